/*
 * Checks the two-flag consent answer read for a country and a targeted-ads choice, and the moment
 * the tracking question counts as settled. The country comes from a source function that the test
 * installs before initializing the consent manager, so the order is source, initialize, optional
 * acceptance, then read.
 */
#include "Plinth/Modules/Advertisement/Config/AdsConsent.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/ThreadManager.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace AdsConsentTest {

using Plinth::Modules::Advertisement::AdsConsent;
using Plinth::Modules::Att::AttManager;
using Plinth::Modules::Consent::ConsentManager;
using Plinth::Modules::Consent::ConsentUtilities;

class AdsConsentFixture : public ::testing::Test {
protected:
    // The country source is static state shared by all tests in the process, so an empty function
    // replaces the test's own.
    void TearDown() override { ConsentUtilities::SetCountryCodeSource({}); }

    // Declared before the engine context and so destroyed after it; the tracking manager is handed
    // its address.
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    BpTest::EngineTestContext _engine;
    BlockPuzzle::Testing::SessionLogCapture _log;
};

TEST_F(AdsConsentFixture, TheConsentAnswersFollowTheCountryAndTheTargetedAdsChoice) {
    struct Case {
        const char* Country;
        bool Accept;
        AdsConsent Expected;
    };
    for (const Case& c : {Case{"DE", false, {true, false}}, Case{"US", false, {false, true}} /* opt-out: given unless withdrawn */,
                          Case{"GB", true, {true, true}}}) {
        SCOPED_TRACE(c.Country);
        ConsentUtilities::SetCountryCodeSource([country = std::string(c.Country)] { return country; });
        ConsentManager::Initialize();
        if (c.Accept) {
            ConsentManager::AcceptTermsAndTargetedAds();
        }
        EXPECT_EQ(AdsConsent::Read(), c.Expected);
    }
}

// Asks with a null manager, a created one and an initialized one in turn, expecting false, false,
// true.
TEST_F(AdsConsentFixture, TrackingIsSettledOnlyOnceThePermissionModuleIsReady) {
    EXPECT_FALSE(AdsConsent::IsTrackingSettled(nullptr));
    Plinth::ThreadManager::Create();
    AttManager* manager = AttManager::CreateInstance();
    EXPECT_FALSE(AdsConsent::IsTrackingSettled(manager)) << "not asked yet";
    manager->Initialize(&_remote, Plinth::EventManager::Instance(), nullptr);
    EXPECT_TRUE(AdsConsent::IsTrackingSettled(manager)) << "no prompt on Android";
}

} // namespace AdsConsentTest

// The Consent page over the real consent manager in an opt-in country: the targeted-ads
// answer turned on and off from the page, the terms accepted, and the texts following.
#include "../DebugMenuTestSupport.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/IConsentAnalytics.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "debug/Pages/Native/ConsentDebugMenu.h"
#include "platform/engine/Log.h"

#include <memory>

namespace {

using namespace DebugMenuTest;
using Plinth::Debugging::NativePages::ConsentDebugMenu;
using Plinth::Modules::Consent::ConsentManager;
using Plinth::Modules::Consent::ConsentUtilities;

// Keeps both kinds of report as text in one list, so a single comparison checks the kind, the
// value and the order of everything sent.
class RecordingAnalytics final : public Plinth::Modules::Consent::IConsentAnalytics {
public:
    void SendConsentAnalytic(bool accepted) override { Sent.push_back(accepted ? "consent:True" : "consent:False"); }
    void SendConsentSettingsAnalytic(bool given) override { Sent.push_back(given ? "settings:True" : "settings:False"); }
    std::vector<std::string> Sent;
};

class ConsentDebugMenuTest : public ::testing::Test {
protected:
    // The country source and the analytics are put in place before Initialize, so the manager
    // starts up with them. The members, _analytics included, are already built when this body
    // runs, although they are declared further down. The closing Step gives the page a frame to
    // fill its texts before a test reads them.
    ConsentDebugMenuTest() {
        ConsentUtilities::SetCountryCodeSource([] { return std::string("DE"); });
        ConsentManager::SetAnalytics(_analytics);
        ConsentManager::Initialize();
        _page = _fixture.Show<ConsentDebugMenu>();
        _fixture.Step();
    }
    // Both settings are static and would outlive the fixture, so they are put back here, while
    // _analytics still exists.
    ~ConsentDebugMenuTest() override {
        ConsentManager::SetAnalytics(nullptr);
        ConsentUtilities::SetCountryCodeSource({});
    }

    // Declared first and so destroyed last, which keeps the log muted while the menu fixture is
    // built and torn down.
    Engine::ScopedLogMute _mute;
    MenuFixture _fixture;
    std::shared_ptr<RecordingAnalytics> _analytics = std::make_shared<RecordingAnalytics>();
    ConsentDebugMenu* _page = nullptr;
};

TEST_F(ConsentDebugMenuTest, TheTargetedAdsAnswerTurnsOnAndOffFromThePage) {
    ASSERT_NE(_page, nullptr);
    // Nobody has answered yet, and in an opt-in country no answer counts as a refusal.
    EXPECT_EQ(ValueOf(*_page, "Targeted Ads Enabled"), "False");
    EXPECT_EQ(ValueOf(*_page, "Is in OptIn country"), "True");
    EXPECT_EQ(ValueOf(*_page, "Current provider"), "OptInConsentProvider");

    Press(*_page, "Enable Targeted Ads");
    _fixture.Step();
    // The manager is asked as well as the page, so a text that changed without the answer being
    // stored would not pass.
    EXPECT_TRUE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(ValueOf(*_page, "Targeted Ads Enabled"), "True");

    Press(*_page, "Disable Targeted Ads");
    _fixture.Step();
    EXPECT_FALSE(ConsentManager::TargetedAds().IsConsentGiven());
    EXPECT_EQ(ValueOf(*_page, "Targeted Ads Enabled"), "False");
}

TEST_F(ConsentDebugMenuTest, AcceptingTheTermsReportsTheFirstAnswerAndLaterChangesOfTheAdsAnswer) {
    EXPECT_EQ(ValueOf(*_page, "Terms Accepted"), "False");
    Press(*_page, "Accept Terms");
    _fixture.Step();
    EXPECT_EQ(ValueOf(*_page, "Terms Accepted"), "True");
    EXPECT_EQ(ValueOf(*_page, "Targeted Ads Enabled"), "False");

    Press(*_page, "Enable Targeted Ads");
    Press(*_page, "Accept Terms And Targeted Ads"); // a second answer: not a first one again
    // Accepting the terms while the ads are still off gives "consent:False", and turning them on
    // gives "settings:True". The combined button finds both already granted and adds no third
    // entry.
    EXPECT_EQ(_analytics->Sent, (std::vector<std::string>{"consent:False", "settings:True"}));
}

} // namespace

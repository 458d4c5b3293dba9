// The mediation and a footer end to end over the mediation library's stand-in: the SDK's
// start reported from its thread, a load answered there and re-raised on the main thread,
// the banner drawn once the unit shows it.
#include "Plinth/Modules/Advertisement/Mediation/AdmobMediation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/mediation/MediationStandIn.h"
#include "support/EngineTestContext.h"

namespace {

namespace Ads = Plinth::Modules::Advertisement;
using Ads::Mediation::AdmobMediation;
using Ads::Mediation::Api::AdsPermissions;

class RoutineHost final : public Engine::Component {};

// Wraps a routine so that its end can be seen from outside. An exception becomes text in `error`,
// and `done` is set on success and failure alike. Both pointers are written later, when the
// routine ends, so their targets must live until then or the routine must be stopped.
Engine::Routine Await(Engine::Routine inner, bool* done, std::string* error) {
    try {
        co_await std::move(inner);
    } catch (const std::exception& e) {
        *error = e.what();
    }
    *done = true;
}

class AdmobMediationStandInTest : public ::testing::Test {
protected:
    AdmobMediationStandInTest() : _engine({}, BpTest::RealTime::FollowsSteps) {
        Plinth::ThreadManager::Create();
        Plinth::Modules::Consent::ConsentManager::Initialize();
        Mediation::MediationSettings settings;
        // Short latencies keep the test quick; Step waits for the answers, so no result hangs on
        // these values.
        settings.LoadLatencyMs = 5;
        settings.InitLatencyMs = 5;
        Mediation::MediationStandIn::SetSettings(settings);
        _host = Engine::GameObject::Create("mediation-host")->AddComponent<RoutineHost>();
    }
    // Steps frames, each after the stand-in's thread has answered, until `routine` ends.
    bool Run(Engine::Routine routine, std::string& error, int frames = 20) {
        bool done = false;
        _host->StartRoutine(Await(std::move(routine), &done, &error));
        for (int i = 0; i < frames && !done; ++i) {
            Step();
        }
        // An unfinished routine still holds pointers to the local `done` and to the caller's
        // `error`, so it is stopped before this function returns.
        if (!done) {
            _host->StopAllRoutines();
        }
        return done;
    }
    // Waiting first makes the frame see every answer asked for so far, whatever the speed of the
    // other thread.
    void Step() {
        EXPECT_TRUE(Mediation::MediationStandIn::WaitIdle());
        _engine.StepSeconds(0.1f);
    }

    BpTest::EngineTestContext _engine;
    RoutineHost* _host = nullptr;
};

TEST_F(AdmobMediationStandInTest, AFooterLoadsAndShowsThroughTheLibrary) {
    Ads::AdsConfig config;
    config.BannerUnitId = "footer-unit";
    // The second flag is the footer's, so the other formats stay without permission.
    const AdsPermissions permissions(false, true, false, false);
    AdmobMediation mediation(config, nullptr, [] {}, [=] { return permissions; });

    std::string error;
    ASSERT_TRUE(Run(mediation.InitializeAsync(), error)) << "the SDK's start was not seen";
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(mediation.IsInitialized());
    // rfind with position 0 matches at the start or not at all, so a result of 0 means the name
    // begins with this prefix.
    EXPECT_EQ(mediation.GetMediationName().rfind("ImplementationVersion ", 0), 0u);

    ASSERT_TRUE(Run(mediation.CreateAdUnitsAsync(permissions), error));
    auto footer = mediation.GetFooterBanner();
    // A format without permission gets an inert unit, so a non-null pointer isn't proof enough;
    // the cast shows that this is the real footer.
    ASSERT_NE(dynamic_cast<Ads::Mediation::Implementation::Units::AdmobFooter*>(footer.get()), nullptr);
    // Creating the unit has already requested an ad. The loop allows up to 20 frames for the
    // answer and ends early once it arrives.
    for (int i = 0; i < 20 && !footer->IsLoaded(); ++i) {
        Step();
    }
    ASSERT_TRUE(footer->IsLoaded());
    EXPECT_GT(footer->GetAdSizeInPixels().x, 0.0f);
    // A loaded banner stays hidden until SetVisibility asks for it.
    EXPECT_FALSE(Mediation::MediationStandIn::IsBannerShown(Mediation::AdFormat::Footer));

    EXPECT_TRUE(footer->SetVisibility(true));
    Step();
    EXPECT_TRUE(Mediation::MediationStandIn::IsBannerShown(Mediation::AdFormat::Footer));

    // Cleanup takes the banner off the screen, while the shared pointer held here stays usable and
    // reports the footer as not visible.
    mediation.Cleanup();
    Step();
    EXPECT_FALSE(Mediation::MediationStandIn::IsBannerShown(Mediation::AdFormat::Footer));
    EXPECT_FALSE(footer->IsCurrentlyVisible());
}

} // namespace

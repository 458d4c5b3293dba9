// The ad timer overlay: the age of a load time, the blocks of the inert units when no
// format is allowed, a unit it cannot read logged once and skipped, the units of a rebuilt
// setup on the next frame, the real banners each with its own timers (the MREC has no
// refresh timer), and a real footer over the mediation library's stand-in with its refresh
// timer running while it is shown.
#include "Plinth/Modules/Advertisement/Mediation/TimerDebugger.h"

#include "../Wrappers/FakeAdUnits.h"
#include "FakeAdClients.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/mediation/MediationStandIn.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace Ads = Plinth::Modules::Advertisement;
namespace Api = Ads::Mediation::Api;
namespace Units = Ads::Mediation::Implementation::Units;
namespace Empty = Units::Empty;
using Ads::Mediation::TimerDebugger;
using Plinth::Time::DateTime;

/// An interstitial that has a loading state but no retry timer the overlay knows.
class UnknownInterstitial final : public Api::AdUnits::IInterstitialUnit, public Api::ILoadingStateContainer {
public:
    std::string GetAdUnitId() const override { return "unknown"; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}
    std::string GetLatestAdResponseInfo() const override { return {}; }
    bool Show(std::function<void()>) override { return false; }
    Api::LoadingState GetLoadingState() const override { return Api::LoadingState::None; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _times; }

private:
    // A member, because GetLastTimesMap returns a reference that has to stay valid after the call.
    Api::LoadingStateTimes _times = Api::MakeLoadingStateTimes();
};

/// A mediation whose units the test picks; a rebuild takes the ones in `Next`.
class UnitsMediation final : public Api::IAdsMediation {
public:
    std::shared_ptr<Api::AdUnits::IBannerUnit> GetFooterBanner() const override { return Footer; }
    std::shared_ptr<Api::AdUnits::IMrecUnit> GetMediumRect() const override { return Mrec; }
    std::shared_ptr<Api::AdUnits::IInterstitialUnit> GetInterstitial() const override { return Interstitial; }
    std::shared_ptr<Api::AdUnits::IRewardedUnit> GetRewardedVideo() const override { return Rewarded; }
    bool IsInitialized() const override { return true; }
    std::string GetMediationName() const override { return "ImplementationVersion test"; }
    std::string GetAdmobSDKVersion() const override { return "SDKVersion test"; }
    bool IsTestModeEnabled() const override { return false; }
    void SetTestModeEnabled(bool) override {}
    void UpdateTestDeviceStatus() override {}
    // Takes a frame like a real asynchronous set-up, so callers have to step the engine before the
    // module can be ready.
    Engine::Routine InitializeAsync() override { co_await Engine::NextFrame(); }
    Engine::Routine CreateAdUnitsAsync(Api::AdsPermissions) override { co_await Engine::NextFrame(); }
    void UpdateConfig(const Ads::AdsConfig&) override {}
    // The permissions are written through a reference after the wait, so the caller has to keep
    // that object alive until the routine ends.
    Engine::Routine RecreateAdUnitsAsync(Api::AdsPermissions& applied) override {
        co_await Engine::NextFrame();
        // The swap happens after the frame wait, so the old units stay in place until then.
        // Without Next, a rebuild keeps the same units.
        if (Next) {
            Next(*this);
        }
        applied = Api::AdsPermissions();
    }
    void Cleanup() override {}
    void OpenAdInspector() override {}

    std::shared_ptr<Api::AdUnits::IBannerUnit> Footer = std::make_shared<Empty::EmptyBanner>();
    // EmptyBanner serves both as footer and as MREC, so the inert set needs no separate MREC
    // class.
    std::shared_ptr<Api::AdUnits::IMrecUnit> Mrec = std::make_shared<Empty::EmptyBanner>();
    std::shared_ptr<Api::AdUnits::IInterstitialUnit> Interstitial = std::make_shared<Empty::EmptyInterstitial>();
    std::shared_ptr<Api::AdUnits::IRewardedUnit> Rewarded = std::make_shared<Empty::EmptyRewarded>();
    // Gets the mediation as its argument, so a test can set it while configuring without capturing
    // a pointer to it.
    std::function<void(UnitsMediation&)> Next;
};

// A plain C string: it can be joined directly to a std::string, but has to be wrapped in one
// before a literal is added.
constexpr const char* Header = "<b>Ad Timers</b>\n\n";

// The exact block of a unit that has never requested anything. It ends with a blank line, so
// blocks can be joined without a separator.
std::string InertBlock(const std::string& name) {
    return "<b>" + name +
           "</b>\nLast Load request: Never\nLast Loaded: Never\nLast Failed: Never\nLoading State: None\n"
           "<color=#FFFFFFFF>TryAgainTimer is Idle</color>\n\n";
}

class TimerDebuggerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine context already exists when the
    // thread manager is created.
    TimerDebuggerTest() {
        Plinth::ThreadManager::Create();
        Plinth::Modules::Consent::ConsentManager::Initialize();
        Plinth::Modules::Consent::ConsentManager::AcceptTermsOnly();
    }
    // The factory is static and captures this fixture, so it has to be removed before the fixture
    // goes, or a later test could call into a dead object.
    ~TimerDebuggerTest() override { Ads::Ads::SetMediationFactory({}); }

    /// The ads module set up over a mediation of the test's units.
    Ads::Ads& StartOver(const std::function<void(UnitsMediation&)>& configure) {
        // Has to be set before Initialize, which builds the mediation. The configure function is
        // captured by copy because the factory is kept after this method returns.
        Ads::Ads::SetMediationFactory([configure, this](const Ads::AdsConfig&, Ads::Common::PaidEventsSender*,
                                                        std::function<void()>, std::function<Api::AdsPermissions()>) {
            auto mediation = std::make_unique<UnitsMediation>();
            // An empty function leaves the inert default units in place.
            if (configure) {
                configure(*mediation);
            }
            // Noted before ownership passes to the ads module; the pointer is valid only as long
            // as the module keeps this mediation.
            _mediation = mediation.get();
            return mediation;
        });
        Ads::Ads* ads = Ads::Ads::Instance();
        ads->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
        // The set-up runs over several frames, as its routines each wait for one, so a single step
        // would not be enough.
        _engine.Step(5);
        EXPECT_EQ(ads->GetStatus(), Plinth::ModuleStatus::Ready);
        return *ads;
    }
    TimerDebugger& Overlay() {
        // Made on demand, so a test decides whether the overlay comes to life before or after the
        // ads module.
        if (_overlay == nullptr) {
            _overlay = Engine::GameObject::Create("overlay")->AddComponent<TimerDebugger>();
        }
        return *_overlay;
    }
    /// The overlay's text after the next frame (made on the first call).
    std::string Shown() {
        // The overlay has to exist before the step, or the first call would read a text that no
        // frame has filled yet.
        Overlay();
        _engine.Step();
        return Overlay().GetText()->GetText();
    }

    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote; // outlives the module listening to it
    BpTest::EngineTestContext _engine;
    UnitsMediation* _mediation = nullptr; ///< owned by the ads module
    TimerDebugger* _overlay = nullptr;
    Engine::ScopedLogMute _mute;
};

// Needs no fixture, because the present time is passed in and no clock is read.
TEST(TimerDebuggerFormatTest, TheAgeOfALoadTimeIsInWholeSecondsAfterAColon) {
    const DateTime now = DateTime::FromParts(2026, 12, 30, 8, 0, 0);
    struct Case {
        DateTime At;
        const char* Shown;
    };
    // The age is rounded to the nearest second, not cut off: 12.4 s gives 12, while 0.6 s gives 1.
    // The minimum date stands for an event that has not happened and is shown as Never.
    for (const Case& c : {Case{DateTime::MinValue(), "Never"}, Case{now - std::chrono::seconds(12), ":12s"},
                          Case{now - std::chrono::milliseconds(12400), ":12s"},
                          Case{now - std::chrono::milliseconds(600), ":1s"}, Case{now, ":0s"}}) {
        EXPECT_EQ(TimerDebugger::FormatDate(c.At, now), c.Shown);
    }
    // The colon belongs to the formatted age, so after the label, which has its own, the line
    // shows two.
    EXPECT_EQ(std::string("Last Loaded: ") + TimerDebugger::FormatDate(now - std::chrono::seconds(12), now),
              "Last Loaded: :12s");
}

TEST_F(TimerDebuggerTest, WithoutTheAdsModuleNothingIsSupportedAndNoModuleIsMade) {
    EXPECT_EQ(Shown(), std::string(Header) + "TimerDebugger doesn't support the currently loaded classes.");
    // The overlay must only look for the ads module, not create it by asking; UnsafeInstance lets
    // the test check this.
    EXPECT_EQ(Ads::Ads::UnsafeInstance(), nullptr);
    EXPECT_FALSE(Overlay().IsHooked());
    auto* canvas = Overlay().GetGameObject()->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetSortingOrder(), TimerDebugger::SortingOrder);
    // The object was created under the name overlay, so the component has renamed it.
    EXPECT_EQ(Overlay().GetGameObject()->GetName(), "TimerDebugger");
}

TEST_F(TimerDebuggerTest, WithNoFormatAllowedTheInertFullScreenUnitsAreListedAndTheBannersAreNot) {
    StartOver({});
    // The interstitial comes before the rewarded unit. The two inert banners in the same mediation
    // leave no block at all.
    EXPECT_EQ(Shown(), Header + InertBlock("EmptyInterstitial") + InertBlock("EmptyRewarded"));
    EXPECT_TRUE(Overlay().IsHooked());
}

TEST_F(TimerDebuggerTest, AUnitItCannotReadIsLoggedOnceAndTheRebuiltSetupShowsOnTheNextFrame) {
    // Started before the set-up, so a message logged during any later frame is counted.
    AdsWrapperTest::LogCapture log;
    Ads::Ads& ads = StartOver([](UnitsMediation& mediation) {
        mediation.Footer = std::make_shared<AdsWrapperTest::FakeBannerUnit>(); // no loading state: skipped
        mediation.Interstitial = std::make_shared<UnknownInterstitial>();
        mediation.Rewarded = std::make_shared<AdsWrapperTest::FakeRewardedUnit>();
        // Used by the rebuild further down; until then the overlay keeps meeting the unreadable
        // interstitial.
        mediation.Next = [](UnitsMediation& next) { next.Interstitial = std::make_shared<Empty::EmptyInterstitial>(); };
    });
    const std::string unsupported = std::string(Header) + "TimerDebugger doesn't support the currently loaded classes.";
    EXPECT_EQ(Shown(), unsupported);
    // Thirty more frames: a lookup repeated on each of them would log some thirty lines instead of
    // one.
    _engine.Step(30);
    EXPECT_EQ(Shown(), unsupported);
    int missing = 0;
    for (const std::string& line : log.Lines) {
        // Adds one when both fragments stand in the same line. They are searched for separately,
        // so whatever is printed between them, such as a namespace before the class name, does not
        // matter.
        missing += line.find("Field _tryAgainTimer on object of type") != std::string::npos &&
                   line.find("UnknownInterstitial not found") != std::string::npos;
    }
    EXPECT_EQ(missing, 1) << "looked up once for that unit, not on every frame";

    // Runs the rebuild, which swaps the unit only after a frame, hence the five steps. The overlay
    // itself is kept, so it has to notice the new unit on its own.
    ads.ApplyConfig(); // a rebuild: the mediation hands out a readable interstitial
    _engine.Step(5);
    EXPECT_EQ(Shown(), Header + InertBlock("EmptyInterstitial"));
}

TEST_F(TimerDebuggerTest, ARealFooterIsListedWithItsRefreshTimerAndARealMrecWithItsRetryTimerOnly) {
    // Shared and captured by copy, because the configure function is stored in the factory and may
    // outlive this scope.
    auto clientCalls = std::make_shared<AdsTest::CallLog>();
    StartOver([clientCalls](UnitsMediation& mediation) {
        // Real units over fake clients, so the overlay meets the actual unit classes and their
        // timers without a library behind them.
        mediation.Footer = std::make_shared<Units::AdmobFooter>(
            std::make_unique<AdsTest::FakeBannerClient>("footer", clientCalls), nullptr, 0.0f, 0.0f);
        mediation.Mrec = std::make_shared<Units::AdmobMrec>(
            std::make_unique<AdsTest::FakeBannerClient>("mrec", clientCalls), nullptr, 0.0f, 0.0f);
    });
    const std::string text = Shown();
    // Cuts out one unit's block, from its bold title to the next blank line. The tags are part of
    // the search, so a timer line such as AdmobFooter_RefreshTimer cannot pass for a title. A
    // missing block gives an empty string, and the checks that look for text in it then fail.
    const auto blockOf = [&text](const std::string& className) {
        const std::size_t start = text.find("<b>" + className + "</b>\n");
        return start == std::string::npos ? std::string() : text.substr(start, text.find("\n\n", start) - start);
    };
    const std::string footer = blockOf("AdmobFooter");
    const std::string mrec = blockOf("AdmobMrec");
    // The pattern stops before the state, as this test does not fix whether the timer is running
    // or idle.
    EXPECT_NE(footer.find("AdmobFooter_RefreshTimer is "), std::string::npos) << text;
    EXPECT_NE(footer.find("AdmobFooter_TryAgainTimer is "), std::string::npos) << text;
    EXPECT_NE(mrec.find("Loading State: "), std::string::npos) << text;
    EXPECT_NE(mrec.find("AdmobMrec_TryAgainTimer is "), std::string::npos) << text;
    EXPECT_EQ(mrec.find("RefreshTimer"), std::string::npos) << "an MREC has no refresh timer\n" << text;
    // Blocks keep a fixed order, footer before MREC. The checks above have already shown that both
    // exist, so neither position here is a failed search.
    EXPECT_LT(text.find("<b>AdmobFooter</b>"), text.find("<b>AdmobMrec</b>")) << text;
}

TEST_F(TimerDebuggerTest, AShownFooterOverTheStandInRunsItsRefreshTimerAndItsRetryTimerIsIdle) {
    ::Mediation::MediationSettings settings;
    settings.LoadLatencyMs = 0;
    settings.InitLatencyMs = 0;
    ::Mediation::MediationStandIn::SetSettings(settings);
    auto* declination = Engine::GameObject::Create("declination")
                            ->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
    // The id has to be in place before Initialize, when the footer is made from it.
    declination->Android.AndroidBannerAdUnit = "footer-unit";
    Ads::Ads* ads = Ads::Ads::Instance();
    _remote.NotifyInitializationFinish(); // the ids are resolved before the setup makes its units
    ads->Initialize(declination, &_remote, nullptr, nullptr, nullptr);
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            ::Mediation::MediationStandIn::WaitIdle(std::chrono::milliseconds(500));
            _engine.Step();
        }
        return done();
    };
    // The footer may still be null while the set-up runs, so that is tested first. The assertion
    // stops the test before the call to Show would use a missing footer.
    ASSERT_TRUE(stepUntil([] { return Ads::Ads::Footer() != nullptr && Ads::Ads::Footer()->IsAvailable(); }));
    Ads::Ads::Footer()->Show();
    ASSERT_TRUE(stepUntil([] { return Ads::Ads::IsFooterVisible(); }));

    const std::string text = Shown();
    // The searches below start at this position, so nothing printed above the footer's block can
    // satisfy them.
    const std::size_t block = text.find("<b>AdmobFooter</b>\n");
    ASSERT_NE(block, std::string::npos) << text;
    // Ages are rounded, so this holds while the load lies less than half a second back.
    EXPECT_NE(text.find("Last Loaded: :0s\n", block), std::string::npos) << text;
    EXPECT_NE(text.find("Last Failed: Never\n", block), std::string::npos) << text;
    EXPECT_NE(text.find("Loading State: Loaded\n", block), std::string::npos) << text;
    // The colour is part of the check: green marks a running timer, and white an idle one, as for
    // the retry timer below. The remaining time is left out because it changes with every frame.
    EXPECT_NE(text.find("<color=#61FF72FF>AdmobFooter_RefreshTimer is Running: ", block), std::string::npos) << text;
    EXPECT_NE(text.find("<color=#FFFFFFFF>AdmobFooter_TryAgainTimer is Idle</color>", block), std::string::npos)
        << text;
    ::Mediation::MediationStandIn::WaitIdle();
}

} // namespace

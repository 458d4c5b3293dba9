// The ads module's flow over a scripted mediation: it waits for the tracking answer, sets
// up once and becomes Ready with the four wrappers bound, installs the default bans once,
// retries a failed setup after a pause on the real-time clock, rebuilds one at a time from
// the configuration in force, and follows the terms and the app's pauses with its bans.
#include "Plinth/Modules/Advertisement/Ads.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/ThreadManager.h"
#include "Wrappers/FakeAdUnits.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Ads = Plinth::Modules::Advertisement;
using Ads::AdVisibilityBanManager;
using Ads::BraskAdType;
using Ads::Mediation::Api::AdsPermissions;
using Plinth::ModuleStatus;
namespace Fakes = AdsWrapperTest;

/// A mediation the test drives: the SDK answers when `Initialized` is set (or the start
/// throws), units are fakes, and every call is counted.
class ScriptedMediation final : public Ads::Mediation::Api::IAdsMediation {
public:
    ScriptedMediation(bool failStart, std::function<AdsPermissions()> resolver)
        : FailStart(failStart), Resolver(std::move(resolver)) {}

    // The unit getters return null until CreateAdUnitsAsync has run, since the fakes are made
    // there and not in the constructor.
    std::shared_ptr<Ads::Mediation::Api::AdUnits::IBannerUnit> GetFooterBanner() const override { return Footer; }
    std::shared_ptr<Ads::Mediation::Api::AdUnits::IMrecUnit> GetMediumRect() const override { return Mrec; }
    std::shared_ptr<Ads::Mediation::Api::AdUnits::IInterstitialUnit> GetInterstitial() const override {
        return Interstitial;
    }
    std::shared_ptr<Ads::Mediation::Api::AdUnits::IRewardedUnit> GetRewardedVideo() const override { return Rewarded; }
    bool IsInitialized() const override { return Initialized; }
    std::string GetMediationName() const override { return "ImplementationVersion 1.0"; }
    std::string GetAdmobSDKVersion() const override { return "SDKVersion 2.0"; }
    bool IsTestModeEnabled() const override { return false; }
    void SetTestModeEnabled(bool) override {}
    void UpdateTestDeviceStatus() override {}
    // Keeps a copy of every configuration in order, so a test can check both how many were pushed
    // and what the last one said.
    void UpdateConfig(const Ads::AdsConfig& config) override { ConfigsGiven.push_back(config); }

    // Polls the flag once a frame, so setting Initialized does nothing by itself: the test must
    // also step the engine. With FailStart set, the throw comes before the first suspension and no
    // frame is needed to reach it.
    Engine::Routine InitializeAsync() override {
        if (FailStart) {
            throw std::runtime_error("the SDK did not start");
        }
        while (!Initialized) {
            co_await Engine::NextFrame();
        }
    }
    // Permissions are recorded and units made before the suspension; completion takes one more
    // frame. A unit that already exists is kept, so pointers a wrapper or a test holds stay the
    // same object.
    Engine::Routine CreateAdUnitsAsync(AdsPermissions permissions) override {
        Created.push_back(permissions);
        Footer = Footer ? Footer : std::make_shared<Fakes::FakeBannerUnit>();
        Mrec = Mrec ? Mrec : std::make_shared<Fakes::FakeBannerUnit>();
        Interstitial = Interstitial ? Interstitial : std::make_shared<Fakes::FakeInterstitialUnit>();
        Rewarded = Rewarded ? Rewarded : std::make_shared<Fakes::FakeRewardedUnit>();
        co_await Engine::NextFrame();
    }
    // The count goes up before the suspension, so it tells how many rebuilds have started, not
    // finished. The permissions are resolved a frame later and written through the reference, so
    // the caller's variable must live until the routine ends.
    Engine::Routine RecreateAdUnitsAsync(AdsPermissions& applied) override {
        ++Recreations;
        co_await Engine::NextFrame();
        applied = Resolver();
    }
    void Cleanup() override {
        // The counter belongs to the fixture because a mediation may be destroyed right after its
        // cleanup, taking its own fields with it.
        if (CleanupCount != nullptr) {
            ++*CleanupCount;
        }
    }
    void OpenAdInspector() override {}

    bool FailStart = false;
    bool Initialized = false;
    int* CleanupCount = nullptr; ///< the fixture's; a replaced mediation is gone
    int Recreations = 0;
    std::vector<AdsPermissions> Created;
    std::vector<Ads::AdsConfig> ConfigsGiven;
    std::function<AdsPermissions()> Resolver;
    std::shared_ptr<Fakes::FakeBannerUnit> Footer;
    std::shared_ptr<Fakes::FakeBannerUnit> Mrec;
    std::shared_ptr<Fakes::FakeInterstitialUnit> Interstitial;
    std::shared_ptr<Fakes::FakeRewardedUnit> Rewarded;
};

// Runs the real ads module against scripted mediations made by an injected factory. Real time is
// manual here, so retry pauses pass only when a test advances the clock.
class AdsModuleTest : public ::testing::Test {
protected:
    AdsModuleTest() : _engine({}, BpTest::RealTime::Manual) {
        Plinth::ThreadManager::Create();
        Plinth::Modules::Consent::ConsentManager::Initialize();
        AdVisibilityBanManager::Clear();
        // The factory must be in place before Start, because initializing the module may create a
        // mediation at once. The two arguments without names, the paid-events sender and the
        // callback, are ignored.
        Ads::Ads::SetMediationFactory([this](const Ads::AdsConfig&, Ads::Common::PaidEventsSender*,
                                             std::function<void()>, std::function<AdsPermissions()> resolver) {
            // Each creation uses up one planned failure: with _failStarts at 2, the first two
            // mediations throw on start and the third can succeed.
            auto mediation = std::make_unique<ScriptedMediation>(_failStarts > 0, std::move(resolver));
            mediation->CleanupCount = &_cleanups;
            _failStarts = std::max(0, _failStarts - 1);
            // The raw pointer is noted before ownership goes to the module, which is how tests
            // reach the fake afterwards.
            _mediations.push_back(mediation.get());
            return mediation;
        });
    }
    ~AdsModuleTest() override {
        // The installed factory captures this fixture, so it is replaced before the fixture's
        // members are destroyed.
        Ads::Ads::SetMediationFactory({});
        AdVisibilityBanManager::Clear();
    }

    /// The module, started with terms accepted unless said otherwise.
    Ads::Ads& Start(Plinth::Modules::Att::AttManager* att = nullptr, bool termsAccepted = true) {
        // Acceptance comes before Initialize, so the module starts with the terms already settled.
        if (termsAccepted) {
            Plinth::Modules::Consent::ConsentManager::AcceptTermsOnly();
        }
        Ads::Ads* ads = Ads::Ads::Instance();
        ads->Initialize(nullptr, &_remote, nullptr, att, nullptr);
        return *ads;
    }
    /// Lets the current mediation's SDK answer and steps the setup through.
    void LetTheSdkStart() {
        // A fatal assertion returns from this helper only, not from the calling test.
        ASSERT_FALSE(_mediations.empty());
        _mediations.back()->Initialized = true;
        // One frame lets the polling loop see the flag and another completes CreateAdUnitsAsync;
        // the third leaves room for the module to finish.
        _engine.Step(3);
    }

    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote; // outlives the module listening to it
    BpTest::EngineTestContext _engine;
    std::vector<ScriptedMediation*> _mediations; ///< owned by the module; only the last is alive
    int _cleanups = 0;
    int _failStarts = 0;
    Engine::ScopedLogMute _mute;
};

TEST_F(AdsModuleTest, SetupWaitsForTheTrackingAnswerThenRunsOnceAndBindsTheWrappers) {
    // The tracking manager is added but not initialized, so its answer stays open until the test
    // raises the event by hand.
    auto* att = Engine::GameObject::Create("att")->AddComponent<Plinth::Modules::Att::AttManager>();
    Ads::Ads& ads = Start(att);
    EXPECT_EQ(ads.GetStatus(), ModuleStatus::Initializing);
    EXPECT_TRUE(_mediations.empty()) << "nothing before the tracking question is settled";
    EXPECT_EQ(Ads::Ads::Footer(), nullptr);
    EXPECT_EQ(ads.MediationName(), "No Mediation");

    att->OnAttStatusChanged().Raise(Plinth::Modules::Att::AttStatus::Accepted);
    att->OnAttStatusChanged().Raise(Plinth::Modules::Att::AttStatus::Accepted);
    ASSERT_EQ(_mediations.size(), 1u) << "a second answer starts nothing";
    // Frames pass with the mediation's flag still false, which shows that the status waits for the
    // SDK and not for a number of frames.
    _engine.Step(5);
    EXPECT_EQ(ads.GetStatus(), ModuleStatus::Initializing) << "the SDK has not answered";
    LetTheSdkStart();
    EXPECT_EQ(ads.GetStatus(), ModuleStatus::Ready);
    ASSERT_EQ(_mediations[0]->Created.size(), 1u);
    EXPECT_EQ(_mediations[0]->Created[0], ads.GetAdsPermissions());
    ASSERT_NE(Ads::Ads::Footer(), nullptr);
    ASSERT_NE(Ads::Ads::Mrec(), nullptr);
    ASSERT_NE(Ads::Ads::Interstitial(), nullptr);
    ASSERT_NE(Ads::Ads::Rewarded(), nullptr);
    // Compares the shared pointers themselves: the wrapper must hold the very unit the mediation
    // made, not merely some unit.
    EXPECT_EQ(Ads::Ads::Footer()->GetUnit(), _mediations[0]->Footer);
    EXPECT_EQ(Ads::Ads::Rewarded()->GetUnit(), _mediations[0]->Rewarded);
    EXPECT_EQ(ads.MediationName(), "ImplementationVersion 1.0");
}

TEST_F(AdsModuleTest, AFailedSetupIsAnErrorAndIsTriedAgainAfterADoublingRealTimePause) {
    _failStarts = 2;
    Ads::Ads& ads = Start();
    ASSERT_EQ(_mediations.size(), 1u);
    // No frame has been stepped yet: the first try runs and fails within Initialize.
    EXPECT_EQ(ads.GetStatus(), ModuleStatus::Error);

    _engine.Step(600); // frames alone do not move the real-time clock
    EXPECT_EQ(_mediations.size(), 1u);
    // The first pause has to end within 5100 ms. For the second, 5100 ms is too short but 5100 +
    // 5000 = 10100 ms is enough, which fits pauses of about 5 s and then 10 s.
    _engine.AdvanceRealTime(std::chrono::milliseconds(5100));
    _engine.Step(2);
    ASSERT_EQ(_mediations.size(), 2u);
    // The failed mediation was cleaned up when the second one took over, so its pointer in
    // _mediations must no longer be used.
    EXPECT_EQ(_cleanups, 1) << "each try starts from a fresh mediation";

    _engine.AdvanceRealTime(std::chrono::milliseconds(5100));
    _engine.Step(2);
    EXPECT_EQ(_mediations.size(), 2u) << "the second pause is twice as long";
    _engine.AdvanceRealTime(std::chrono::milliseconds(5000));
    _engine.Step(2);
    ASSERT_EQ(_mediations.size(), 3u);
    // Acts on the last entry, the third mediation, which is the first one created with no planned
    // failure left.
    LetTheSdkStart();
    EXPECT_EQ(ads.GetStatus(), ModuleStatus::Ready);
}

TEST_F(AdsModuleTest, TheFooterShowsWhenReadyOrOnceTheLastBanIsLifted) {
    Ads::Ads& ads = Start(nullptr, /*termsAccepted=*/false);
    // Two independent bans now hold the footer: the missing terms and the settings. Neither keeps
    // the module from becoming Ready.
    ads.AddSettingsBanOnAds();
    LetTheSdkStart();
    ASSERT_EQ(ads.GetStatus(), ModuleStatus::Ready);
    // The request to show is remembered while banned. Lifting the settings ban leaves the terms
    // ban in force, and accepting the terms then reveals the footer without a second Show.
    Ads::Ads::Footer()->Show(); // as the game's configuration would
    EXPECT_FALSE(_mediations[0]->Footer->Visible) << "the terms and the settings hold it back";
    ads.RemoveSettingsBanOnAds();
    EXPECT_FALSE(_mediations[0]->Footer->Visible);
    Plinth::Modules::Consent::ConsentManager::AcceptTermsOnly();
    EXPECT_TRUE(_mediations[0]->Footer->Visible);
    EXPECT_TRUE(Ads::Ads::IsFooterVisible());
}

TEST_F(AdsModuleTest, DefaultBansFollowTheMrecAndFullScreenAdsAndAreSubscribedOnce) {
    Ads::Ads& ads = Start();
    LetTheSdkStart();
    auto& mediation = *_mediations[0];
    int added = 0;
    // Subscribed after the setup, so bans added earlier are not counted.
    const auto counting = AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe(
        [&](BraskAdType, const Ads::AdVisibilityBanHandle&) { ++added; });

    // Had the rebuild subscribed the default bans a second time, showing the MREC below would add
    // two bans and the counter would read 2.
    ads.ApplyConfig(); // a rebuild binds the wrappers again
    _engine.Step(3);
    ASSERT_EQ(mediation.Recreations, 1);

    // The fake is marked loaded by hand, since no real ad request fills it.
    mediation.Mrec->Loaded = true;
    ASSERT_TRUE(Ads::Ads::Mrec()->Show());
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "the footer gives way to the MREC";
    EXPECT_EQ(added, 1) << "one subscription, not one per setup";
    Ads::Ads::Mrec()->Hide();
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));

    mediation.Interstitial->Loaded = true;
    int closes = 0;
    // A full-screen ad bans both the banner and the medium rectangle, while the MREC above banned
    // the banner alone.
    ASSERT_TRUE(Ads::Ads::Interstitial()->Show(1.0f, [&] { ++closes; }));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect));
    // Closing the unit stands for the player dismissing the ad; it must run the callback exactly
    // once and lift both bans.
    mediation.Interstitial->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect));
}

TEST_F(AdsModuleTest, RebuildsWaitForTheSetupRunOneAtATimeAndUseTheConfigurationInForce) {
    Ads::Ads& ads = Start();
    std::vector<AdsPermissions> announced;
    const auto listening = ads.OnAdsReinitialized.Subscribe([&](AdsPermissions p) { announced.push_back(p); });
    // This request is dropped, not queued: Recreations is still 0 after the setup completes.
    ads.ChangeOrientation(); // the SDK has not started: nothing to rebuild yet
    // The new configuration arrives while the SDK is still starting. It reaches the mediation
    // through one UpdateConfig call during the setup, so no rebuild is needed for it.
    _remote.Initialize(std::map<std::string, std::string>{{"AdsConfig", R"({"ShowMrec":false})"}});
    LetTheSdkStart();
    auto& mediation = *_mediations[0];
    EXPECT_EQ(mediation.Recreations, 0);
    ASSERT_EQ(mediation.ConfigsGiven.size(), 1u);
    EXPECT_FALSE(mediation.ConfigsGiven[0].Remote.ShowMrec) << "the setup's units follow a config that came meanwhile";

    // Once the module is Ready, a new configuration starts a rebuild at once, without a step.
    _remote.Initialize(std::map<std::string, std::string>{{"AdsConfig", R"({"ShowBanners":false})"}});
    ads.ChangeOrientation(); // asked while the first rebuild runs: it follows, not alongside
    EXPECT_EQ(mediation.Recreations, 1);
    // Each fake rebuild suspends for one frame, so four frames let the running one finish and the
    // waiting one follow it.
    _engine.Step(4);
    EXPECT_EQ(mediation.Recreations, 2);
    ASSERT_EQ(announced.size(), 2u);
    // ShowBanners is false in the configuration, and the resolver turns that into a footer that is
    // not allowed. The first rebuild already reports it.
    EXPECT_FALSE(announced[0].IsFooterAllowed) << "the permissions the mediation applied";
    ASSERT_FALSE(mediation.ConfigsGiven.empty());
    EXPECT_FALSE(mediation.ConfigsGiven.back().Remote.ShowBanners) << "units follow the configuration in force";
    EXPECT_EQ(_mediations.size(), 1u) << "a rebuild keeps the mediation";
}

TEST_F(AdsModuleTest, APauseBansOnlyTheFooterAndResumingLiftsItAtTheEndOfTheFrame) {
    Start();
    LetTheSdkStart();
    Engine::Application::NotifyPause(true);
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    // The medium rectangle stays allowed, so the pause ban is narrower than the one a full-screen
    // ad brings.
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect));
    Engine::Application::NotifyPause(false);
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "not before the frame ends";
    // A single step completes the frame in which the app resumed, and only then is the ban gone.
    _engine.Step();
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
}

TEST_F(AdsModuleTest, TheFooterHeightIsCachedFromTheFirstPositiveSize) {
    Ads::Ads& ads = Start();
    // With no setup done there is no footer to measure, and the answer is zero.
    EXPECT_EQ(ads.FooterHeightInPixels(), 0.0f);
    LetTheSdkStart();
    auto& footer = *_mediations[0]->Footer;
    // A zero height must not be cached, or the later real size would never be seen.
    footer.SizeInPixels = {0.0f, 0.0f};
    EXPECT_EQ(ads.FooterHeightInPixels(), 0.0f) << "no ad yet, nothing cached";
    footer.SizeInPixels = {640.0f, 100.0f};
    EXPECT_EQ(ads.FooterHeightInPixels(), 100.0f);
    // The height read once as 100 stays 100 although the unit now reports 150.
    footer.SizeInPixels = {640.0f, 150.0f};
    EXPECT_EQ(ads.FooterHeightInPixels(), 100.0f);
}

} // namespace

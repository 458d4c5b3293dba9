// The rewarded placement: availability, the desired impression on every request, each
// unit callback reaching the caller inside a guard, the loading screen of the on-demand
// ad, and OnAdShown / OnAdHidden pairs that always end the full-screen ban.
#include "Plinth/Modules/Advertisement/Wrappers/RewardedAd.h"

#include "FakeAdUnits.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace AdsWrapperTest;
using Plinth::Modules::Advertisement::AdsUi;
using Plinth::Modules::Advertisement::AdVisibilityBanManager;
using Plinth::Modules::Advertisement::BraskAdType;
using Plinth::Modules::Advertisement::Wrappers::RewardedAd;
using Cause = RewardedAd::RewardedActions::FastRewardedFailureCause;

Engine::GameObject* MakeBlocker(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Blocker", parent);
    root->AddComponent<Engine::UI::Image>();
    root->AddComponent<Engine::UI::Button>();
    root->AddComponent<Plinth::Modules::Advertisement::Ui::BlockerActivator>();
    return root;
}

// A bare object is enough, because the tests read nothing but its active flag.
Engine::GameObject* MakeLoadingScreen(Engine::GameObject* parent) {
    return Engine::GameObject::Create("Loading", parent);
}

class RewardedAdTest : public ::testing::Test {
protected:
    // The bans are static, so they are cleared before the wrapper can add its own. The handlers
    // count and also set the ban, so a test can check both the number of events and their effect.
    RewardedAdTest() {
        AdVisibilityBanManager::Clear();
        _desired = Plinth::EventManager::Instance().OnDesiredImpressionRewardedVideo().Subscribe([this] { ++Desired; });
        // The ads module's default ban, as it hangs it on the wrapper.
        _shown = Ad.OnAdShown.Subscribe([this] {
            ++Shown;
            AdVisibilityBanManager::AddBan(BraskAdType::Banner, AdVisibilityBanManager::FullscreenAdVisibilityBan());
        });
        // The counter matters beside the ban: a second OnAdHidden would find the ban already gone
        // and would show up only here.
        _hidden = Ad.OnAdHidden.Subscribe([this] {
            ++Hidden;
            AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, AdVisibilityBanManager::FullscreenAdVisibilityBan());
        });
    }
    ~RewardedAdTest() override { AdVisibilityBanManager::Clear(); }

    // hasFast tells the wrapper that there is an on-demand fallback, while the unit's
    // HasFastClient decides whether a request without a loaded ad is taken. Tests of the fallback
    // set both.
    void Bind(bool hasFast) {
        Ui = std::make_unique<AdsUi>(&MakeLoadingScreen, &MakeBlocker);
        Ad.Initialize(Unit, hasFast, Ui.get());
    }
    // Reads through Ui, so Bind must come first.
    bool LoadingShown() const { return Ui->GetLoadingScreen()->IsActiveSelf(); }

    // All actions write to one list, so a test checks their order as well as their arguments. The
    // text after "shown" or "closed" tells whether the on-demand flag came through.
    RewardedAd::RewardedActions Recording() {
        RewardedAd::RewardedActions actions;
        actions.OnRewardUser = [this] { Calls.push_back("reward"); };
        actions.OnAdCancelled = [this] { Calls.push_back("cancel"); };
        actions.OnAdShown = [this](bool fast) { Calls.push_back(fast ? "shown fast" : "shown"); };
        actions.OnAdClosed = [this](bool fast) { Calls.push_back(fast ? "closed fast" : "closed"); };
        actions.OnFastAdFailed = [this](Cause cause, const std::string& error) {
            // The cause is written as its enum number, so Cause::Other with "no fill" becomes
            // "failed 3 no fill".
            Calls.push_back("failed " + std::to_string(static_cast<int>(cause)) + " " + error);
        };
        return actions;
    }

    BpTest::EngineTestContext Engine;
    RewardedAd Ad;
    std::shared_ptr<FakeRewardedUnit> Unit = std::make_shared<FakeRewardedUnit>();
    std::unique_ptr<AdsUi> Ui;
    std::vector<std::string> Calls;
    int Desired = 0;
    int Shown = 0;
    int Hidden = 0;

private:
    Engine::Subscription _desired;
    Engine::Subscription _shown;
    Engine::Subscription _hidden;
};

TEST_F(RewardedAdTest, NoPreloadedAdAndNoFallbackRefusesLogsAndStillCountsTheWishOnce) {
    Unit->Loaded = false;
    Bind(false);
    EXPECT_FALSE(Ad.IsAvailable());
    LogCapture log;
    EXPECT_FALSE(Ad.Show(Recording()));
    EXPECT_EQ(log.Count("[BraskAds]: Rewarded video not available"), 1);
    // The request was refused but still counts as desired. OnAdShown must stay silent, because no
    // OnAdHidden would follow to lift the ban.
    EXPECT_EQ(Desired, 1);
    EXPECT_EQ(Unit->Shows, 0);
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Shown, 0);
}

TEST_F(RewardedAdTest, EachUnitCallbackReachesItsActionAndTheWrapperEventsFollowTheAd) {
    Bind(false);
    ASSERT_TRUE(Ad.IsAvailable());
    ASSERT_TRUE(Ad.Show(Recording()));
    // The event comes from Show itself: the unit has not reported the ad as open yet.
    EXPECT_EQ(Shown, 1) << "raised as soon as the unit took the request";
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    // These are std::function members, so false means that the wrapper left them empty.
    EXPECT_FALSE(Unit->Callbacks.OnFastAdFailed) << "no fallback: no on-demand callbacks";
    EXPECT_FALSE(Unit->Callbacks.OnFastAdRequested);

    Unit->Callbacks.OnAdShown(false);
    Unit->Callbacks.OnAdClosed(false);
    EXPECT_EQ(Hidden, 1);
    // The ban is checked before the reward and cancel callbacks run, so the banner is free again
    // by the time the caller gets the reward.
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "the ban ends before the reward";
    Unit->Callbacks.OnRewardUser();
    Unit->Callbacks.OnAdCanceled();
    EXPECT_EQ(Calls, (std::vector<std::string>{"shown", "closed", "reward", "cancel"}));
}

TEST_F(RewardedAdTest, TheLoadingScreenCoversTheOnDemandLoadUntilTheAdOpens) {
    Unit->Loaded = false;
    Unit->HasFastClient = true;
    Bind(true);
    ASSERT_TRUE(Ad.Show(Recording()));
    // Taking the request does not bring up the loading screen; the unit's OnFastAdRequested does.
    EXPECT_FALSE(LoadingShown());
    Unit->Callbacks.OnFastAdRequested();
    EXPECT_TRUE(LoadingShown());
    Unit->Callbacks.OnAdShown(true);
    EXPECT_FALSE(LoadingShown());
    Unit->Callbacks.OnAdClosed(true);
    EXPECT_EQ(Calls, (std::vector<std::string>{"shown fast", "closed fast"}));
    EXPECT_EQ(Hidden, 1);
}

TEST_F(RewardedAdTest, AFailedOnDemandLoadHidesTheLoadingScreenAndLiftsTheBanOnce) {
    Unit->Loaded = false;
    Unit->HasFastClient = true;
    Bind(true);
    ASSERT_TRUE(Ad.Show(Recording()));
    Unit->Callbacks.OnFastAdRequested();
    // The ban already holds during the load, before an ad has opened, so a failed load has to lift
    // it.
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    Unit->Callbacks.OnFastAdFailed(Cause::Other, "no fill");
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Calls, (std::vector<std::string>{"failed 3 no fill"}));
    EXPECT_EQ(Hidden, 1);
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    // The failure has already ended the pair of events, so this late close must not raise
    // OnAdHidden again.
    Unit->Callbacks.OnAdClosed(true); // a stray close after the failure
    EXPECT_EQ(Hidden, 1);
}

TEST_F(RewardedAdTest, AFailureReportedWhileTheRequestIsTakenEndsTheBanRightAfterItBegan) {
    Unit->Loaded = false;
    Unit->HasFastClient = true;
    // Fails the load while the unit's Show is still running. If the wrapper raised OnAdHidden at
    // that moment and OnAdShown afterwards, the ban would be added last and stay.
    Unit->DuringShow = [](const Units::RewardedAdCallbacks& callbacks) {
        callbacks.OnFastAdFailed(Cause::NoInternet, "");
    };
    Bind(true);
    EXPECT_TRUE(Ad.Show(Recording()));
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Hidden, 1);
    // Both events were counted once, and the free banner proves that the ban was added before it
    // was lifted.
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    EXPECT_EQ(Calls, (std::vector<std::string>{"failed 1 "}));
}

TEST_F(RewardedAdTest, ThrowingActionsAreLoggedAndTheWrappersOwnStepStillRuns) {
    Bind(false);
    // The actions not set here stay empty, so the two that throw are the only ones to run.
    RewardedAd::RewardedActions actions;
    actions.OnAdClosed = [](bool) { throw std::runtime_error("closed boom"); };
    actions.OnRewardUser = [] { throw std::runtime_error("reward boom"); };
    LogCapture log;
    ASSERT_TRUE(Ad.Show(actions));
    // The exception must not leave the wrapper's callback, which still has to raise OnAdHidden, or
    // the full-screen ban would hold on.
    Unit->Callbacks.OnAdClosed(false);
    Unit->Callbacks.OnRewardUser();
    EXPECT_EQ(log.Count("Error invoking `actions.OnAdClosed` of rewarded ad: closed boom"), 1);
    EXPECT_EQ(log.Count("Error invoking `actions.OnRewardUser` of rewarded ad: reward boom"), 1);
    EXPECT_EQ(Hidden, 1) << "OnAdHidden after the throwing action";
}

TEST_F(RewardedAdTest, EmptyActionsShowTheAdAndRaiseOnlyTheWrappersEvents) {
    Bind(false);
    // All the actions are empty and calling one would throw, so the wrapper has to pass over them
    // and still raise its own events.
    ASSERT_TRUE(Ad.Show({}));
    Unit->Callbacks.OnAdShown(false);
    Unit->Callbacks.OnAdClosed(false);
    Unit->Callbacks.OnAdCanceled();
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Hidden, 1);
}

// Bind is not called, so the wrapper has neither a unit nor a UI, and a request must be refused
// without raising OnAdShown.
TEST_F(RewardedAdTest, BeforeItsFirstSetupNothingIsAvailable) {
    EXPECT_FALSE(Ad.IsAvailable());
    EXPECT_FALSE(Ad.Show(Recording()));
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(Ad.GetAdUnitId(), "");
}

} // namespace

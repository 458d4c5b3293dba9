// The game's ads wrapper over a recording stand-in of the ads module: each interstitial
// show closes once and the music comes back after the last close, whatever the unit
// calls; a rewarded show answers once.
#include "game/presentation/Adapters/AdsModuleAccess.h"
#include "game/presentation/Adapters/PlinthAdsWrapper.h"
#include "game/presentation/Sounds/MusicController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BlockPuzzle::IAdsModuleAccess;
using BlockPuzzle::InterstitialShowEvent;
using BlockPuzzle::MusicController;
using BlockPuzzle::PlinthAdsWrapper;

/// What the unit does when asked to show.
enum class UnitCall {
    CloseAtOnceNoShow,  ///< calls the close action during Show and reports no show (no ad)
    CloseTwiceAtOnce,   ///< calls it twice during Show, reports a show
    NoShowNoClose,      ///< reports no show and never calls it
    ShowThenCloseLater, ///< reports a show; the test closes it
};

// Records what the wrapper asks for and answers as its public fields say, so a test sets those
// fields before calling the wrapper. The close and reward actions kept here are the ones the
// wrapper passed in; calling them plays the part of the ad unit.
class RecordingAdsModule final : public IAdsModuleAccess {
public:
    bool IsReady() const override { return Ready; }
    bool HasInterstitial() const override { return InterstitialUnit; }
    bool ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> closeAction) override {
        // Recorded before the outcome is chosen, so Shows counts requests, including those that
        // end with no show.
        Shows.push_back(showEvent);
        switch (Call) {
        // The close arrives before the return value does, so the wrapper has to handle a close for
        // a show it does not yet know the result of.
        case UnitCall::CloseAtOnceNoShow: closeAction(); return false;
        case UnitCall::CloseTwiceAtOnce: closeAction(); closeAction(); return true;
        case UnitCall::NoShowNoClose: return false;
        case UnitCall::ShowThenCloseLater: PendingCloses.push_back(std::move(closeAction)); return true;
        }
        return false;
    }
    bool HasRewarded() const override { return true; }
    bool IsRewardedAvailable() const override { return true; }
    bool ShowRewarded(const RewardedActions& actions) override {
        // The actions are kept even when the start is refused, which lets a test send a reward
        // after a failed show.
        Rewarded = actions;
        return RewardedStarts;
    }

    bool Ready = true;
    bool InterstitialUnit = true;
    UnitCall Call = UnitCall::CloseAtOnceNoShow;
    bool RewardedStarts = true;
    std::vector<InterstitialShowEvent> Shows;
    // An action stays in the list after it is called, so a test can call the same close twice.
    std::vector<std::function<void()>> PendingCloses;
    RewardedActions Rewarded;
};

class PlinthAdsWrapperTest : public ::testing::Test {
protected:
    // This is SetUp rather than a constructor because the fatal assertion below can only be used
    // in a function returning void.
    void SetUp() override {
        Engine::GameObject* object = Engine::GameObject::Create("MusicController");
        object->AddComponent<Engine::AudioSource>();
        _music = object->AddComponent<MusicController>();
        // One frame runs with the music controller in place before the wrapper is fetched and
        // used.
        _engine.Step();
        _wrapper = PlinthAdsWrapper::Instance();
        ASSERT_NE(_wrapper, nullptr);
        _module = std::make_shared<RecordingAdsModule>();
        // A new module for each test means the recorded shows and closes start out empty.
        _wrapper->SetModuleAccess(_module);
    }

    void SetMusic(bool on) { _music->SetMusicStatus(on); }
    bool MusicOn() const { return _music->IsMusicOn(); }

    BpTest::EngineTestContext _engine;
    MusicController* _music = nullptr;
    PlinthAdsWrapper* _wrapper = nullptr;
    std::shared_ptr<RecordingAdsModule> _module;
};

// One way a show can go, with the state set beforehand and the expected outcome. Being asked and
// having begun are separate: "NoAdClosesAtOnce" reaches the module, yet no show begins.
struct CloseCase {
    const char* Name;
    bool Ready;
    bool InterstitialUnit;
    UnitCall Call;
    bool MusicBefore;
    bool ExpectShowAsked;
    bool ExpectBegan;
};

class PlinthAdsWrapperCloseTest : public PlinthAdsWrapperTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PlinthAdsWrapperCloseTest, TheCloseActionRunsOnceAndTheMusicComesBackAsItWas) {
    const CloseCase& c = GetParam();
    _module->Ready = c.Ready;
    _module->InterstitialUnit = c.InterstitialUnit;
    _module->Call = c.Call;
    SetMusic(c.MusicBefore);

    int closes = 0;
    // Starts as true so that the check below fails if the close action never ran.
    bool musicDuringClose = true;
    const bool began = _wrapper->ShowInterstitial(InterstitialShowEvent::NewGame, [&] {
        ++closes;
        musicDuringClose = MusicOn();
    });

    EXPECT_EQ(began, c.ExpectBegan);
    EXPECT_EQ(_module->Shows.size(), c.ExpectShowAsked ? 1u : 0u);
    // The caller gets one close whether the unit calls it twice, once or not at all, and also when
    // the module is never asked.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(MusicOn(), c.MusicBefore) << "the music is as it was before the show";
    EXPECT_EQ(_wrapper->GetPlayingInterstitialCount(), 0);
    // The order can be seen only if the music was on and the module was asked; in the other cases
    // there was no music to silence or no show to silence it for.
    if (c.ExpectShowAsked && c.MusicBefore) {
        EXPECT_FALSE(musicDuringClose) << "the caller's close action runs before the music returns";
    }

    // The count was not pushed below zero: a later show still mutes and restores once.
    _module->Ready = true;
    _module->InterstitialUnit = true;
    _module->Call = UnitCall::ShowThenCloseLater;
    SetMusic(true);
    // The close action is empty here, so the wrapper has to check it before the call: invoking an
    // empty std::function throws.
    _wrapper->ShowInterstitial(InterstitialShowEvent::BackFromBackground, {});
    EXPECT_FALSE(MusicOn());
    ASSERT_EQ(_module->PendingCloses.size(), 1u);
    _module->PendingCloses.front()();
    EXPECT_TRUE(MusicOn());
    EXPECT_EQ(_wrapper->GetPlayingInterstitialCount(), 0);
}

// The Name fields become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Units, PlinthAdsWrapperCloseTest,
    ::testing::Values(
        CloseCase{"NoAdClosesAtOnce", true, true, UnitCall::CloseAtOnceNoShow, true, true, false},
        CloseCase{"CloseCalledTwice", true, true, UnitCall::CloseTwiceAtOnce, true, true, true},
        CloseCase{"NoShowAndNoClose", true, true, UnitCall::NoShowNoClose, true, true, false},
        CloseCase{"MusicOffStaysOff", true, true, UnitCall::CloseTwiceAtOnce, false, true, true},
        CloseCase{"ModuleNotReady", false, true, UnitCall::CloseAtOnceNoShow, true, false, false},
        CloseCase{"NoInterstitialUnit", true, false, UnitCall::CloseAtOnceNoShow, true, false, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.Name); });

TEST_F(PlinthAdsWrapperTest, OverlappingShowsKeepTheMusicOffUntilTheLastClose) {
    _module->Call = UnitCall::ShowThenCloseLater;
    SetMusic(true);
    int firstCloses = 0;
    int secondCloses = 0;
    EXPECT_TRUE(_wrapper->ShowInterstitial(InterstitialShowEvent::EndGameBeforeResults, [&] { ++firstCloses; }));
    EXPECT_TRUE(_wrapper->ShowInterstitial(InterstitialShowEvent::BackFromBackground, [&] { ++secondCloses; }));
    EXPECT_FALSE(MusicOn());
    EXPECT_EQ(_wrapper->GetPlayingInterstitialCount(), 2);
    ASSERT_EQ(_module->PendingCloses.size(), 2u);

    // Two shows are up, so the first close takes the count from 2 to 1 and its repeat must leave
    // it there. Counting the repeat would reach 0 and bring the music back under the second show.
    _module->PendingCloses[0]();
    _module->PendingCloses[0](); // the unit calls the first close again
    EXPECT_EQ(firstCloses, 1);
    EXPECT_FALSE(MusicOn()) << "one show is still up";
    EXPECT_EQ(_wrapper->GetPlayingInterstitialCount(), 1);

    _module->PendingCloses[1]();
    EXPECT_EQ(secondCloses, 1);
    EXPECT_TRUE(MusicOn());
    EXPECT_EQ(_wrapper->GetPlayingInterstitialCount(), 0);
}

TEST_F(PlinthAdsWrapperTest, ACloseActionThatThrowsStillBringsTheMusicBack) {
    _module->Call = UnitCall::ShowThenCloseLater;
    SetMusic(true);
    _wrapper->ShowNewGameInterstitial([] { throw std::runtime_error("restart failed"); });
    ASSERT_EQ(_module->PendingCloses.size(), 1u);
    {
        Engine::ScopedLogMute mute;
        // The exception has to stay inside the wrapper: one that escaped this call would fail the
        // test before the music is checked.
        _module->PendingCloses.front()();
    }
    EXPECT_TRUE(MusicOn());
    EXPECT_EQ(_wrapper->GetPlayingInterstitialCount(), 0);
}

struct RewardedCase {
    const char* Name;
    bool Starts;
    std::vector<std::string> UnitCalls; ///< "reward" or "cancel", in order, after Show
    std::vector<std::string> Expected;  ///< what reaches the game
};

class PlinthAdsWrapperRewardedTest : public PlinthAdsWrapperTest,
                                     public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(PlinthAdsWrapperRewardedTest, ARewardedShowAnswersAtMostOnce) {
    const RewardedCase& c = GetParam();
    _module->RewardedStarts = c.Starts;
    // Both callbacks write to one list, so an extra answer of either kind shows up, as does a
    // wrong first one.
    std::vector<std::string> answers;
    EXPECT_EQ(_wrapper->ShowRewarded([&] { answers.push_back("reward"); }, [&] { answers.push_back("cancel"); }),
              c.Starts);
    for (const std::string& call : c.UnitCalls) {
        (call == "reward" ? _module->Rewarded.OnRewardUser : _module->Rewarded.OnAdCancelled)();
    }
    EXPECT_EQ(answers, c.Expected);
}

// The first answer wins, whichever it is. When the show does not start, the caller learns it from
// the return value alone: the late reward is dropped and no cancel is sent in its place.
INSTANTIATE_TEST_SUITE_P(
    Units, PlinthAdsWrapperRewardedTest,
    ::testing::Values(RewardedCase{"RewardThenClose", true, {"reward", "cancel"}, {"reward"}},
                      RewardedCase{"CancelThenReward", true, {"cancel", "reward"}, {"cancel"}},
                      RewardedCase{"RewardTwice", true, {"reward", "reward"}, {"reward"}},
                      RewardedCase{"NoShowThenALateReward", false, {"reward"}, {}}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.Name); });

TEST_F(PlinthAdsWrapperTest, TheFrameworkModuleNeverShowsAFullScreenAdYet) {
    // Over the real module (not started here): not ready, and the close follows at once.
    _wrapper->SetModuleAccess(nullptr);
    // The music is turned on first, so a mute that was not undone would show in the check at the
    // end.
    SetMusic(true);
    int closes = 0;
    EXPECT_FALSE(_wrapper->ShowInterstitial(InterstitialShowEvent::NewGame, [&] { ++closes; }));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(MusicOn());
    EXPECT_FALSE(_wrapper->IsReady());
}

} // namespace

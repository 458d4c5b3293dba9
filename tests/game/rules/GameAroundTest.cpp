// What the game controller does around the board, on a stepped clock with recording fakes:
// the result sequence from a game over to the result screen, the back key and its exit
// question, the restart from the header and the debug panel.
#include "Plinth/EventManager.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/StringIds.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/SettingsController.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ModalDialogs.h"
#include "platform/sdk/android/ActivityWindow.h"
#include "support/EngineTestContext.h"
#include "support/ScriptedNativePopups.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameAroundTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;
using Plinth::EventManager;
using Plinth::Modules::NativePopups::NativePopups;

// Every cell is taken but for a free top-left corner: the 3 by 3 block G fits nowhere.
const std::vector<std::string> FullBoard{"..XXXXXX", ".ooooooo", "Xooooooo", "Xooooooo",
                                         "Xooooooo", "Xooooooo", "Xooooooo", "Xooooooo"};

class GameAroundTest : public ::testing::Test {
protected:
    // The popups fake and the three counters are in place before Initialize runs, so whatever the
    // controller raises from then on is recorded. Initialize(false) sets up a session outside a
    // tutorial step and leaves one back key handler, the exit question; the handler counts of 1
    // and 2 in the tests start from there.
    void SetUp() override {
        Android::ActivityWindow::Reset();
        GameInfoController::Instance().ClearGameInfo();
        NativePopups::SetInstance(_popups);
        EventManager& events = EventManager::Instance();
        _subscriptions.push_back(events.GameEnded().Subscribe([this] { ++_gameEnded; }));
        _subscriptions.push_back(events.GameRoundFinished().Subscribe([this] { ++_roundsFinished; }));
        _subscriptions.push_back(events.OnCanDistractUser().Subscribe([this] { ++_canDistract; }));
        _session.Game().Initialize(false);
    }
    // The subscriptions capture this, so they are dropped while the counters still exist. The
    // popups instance and the window's call log are static and would otherwise carry over into the
    // next test.
    void TearDown() override {
        _subscriptions.clear();
        NativePopups::SetInstance(nullptr);
        Android::ActivityWindow::Reset();
    }

    /// A launch with a stored game in which nothing fits and the revive is used: the game
    /// ends while it is restored. The best score stored before is `best`.
    void LoseAtLaunch(std::int32_t score, std::int32_t best) {
        // The best score is written and then loaded, so the score manager already holds `best`
        // when the stored game comes back. A score of 300 against 200 makes the result screen get
        // 300 twice; 50 against 80 gives it 50 and 80.
        SaveManager::Instance().SaveBestScore({best});
        ScoreManager::Instance().LoadBestScore();
        SaveManager::Instance().SaveGame(MakeGameInfo(FullBoard, {Shape::G}, score, false));
        // An ASSERT leaves only this helper, not the calling test. After a failure here the test
        // body goes on with a game that was not lost, so read the first failure first.
        ASSERT_TRUE(_session.Game().TryToLoadSavedGame());
        ASSERT_EQ(_session.GetGameOvers(), 1);
    }

    /// Steps whole frames until `seconds` of game time passed since the last ResetClock.
    void StepTo(double seconds) {
        // Half a frame of tolerance makes the loop stop at the frame nearest to the asked time;
        // without it a sum of frame times that falls just short would cost one frame more. The
        // time is absolute: StepTo(0.55) after StepTo(0.45) steps about 0.1 s, and a time already
        // passed steps nothing.
        while (_elapsed + SessionHarness::FrameTime * 0.5 < seconds) {
            _session.StepFrame();
            _elapsed += SessionHarness::FrameTime;
        }
    }
    void ResetClock() { _elapsed = 0.0; }

    // Down and up go into separate frames, so the press is handled with the key held and the key
    // is up again on return. A second call is then a new press.
    void PressBack() {
        _context.Device().QueueKeyDown(Engine::Key::Escape);
        _session.StepFrame();
        _context.Device().QueueKeyUp(Engine::Key::Escape);
        _session.StepFrame();
    }

    bool QuitRequested() const { return Engine::Application::IsQuitRequested(); }
    // The window records its calls as text with their argument, so a call with false would not be
    // counted here.
    std::size_t MoveTaskToBackCalls() const {
        const auto calls = Android::ActivityWindow::GetCalls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "moveTaskToBack(true)"));
    }

    // Declaration order matters: the harness is built from the context, so the context must come
    // first, and it is then also destroyed last.
    BpTest::EngineTestContext _context;
    SessionHarness _session{_context.Context()};
    std::shared_ptr<BpTest::ScriptedNativePopups> _popups = std::make_shared<BpTest::ScriptedNativePopups>();
    std::vector<Engine::Subscription> _subscriptions;
    int _gameEnded = 0;
    int _roundsFinished = 0;
    int _canDistract = 0;
    double _elapsed = 0.0;
};

// --- the result sequence -------------------------------------------------------------------

TEST_F(GameAroundTest, TheResultSequenceRunsOnTheClockFromTheEndAnimationToTheResultScreen) {
    LoseAtLaunch(300, 200);
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 300) << "stored before the sequence";
    // Sounds from the restore are dropped, so the single GameFinished counted below belongs to the
    // result sequence.
    _session.Sounds.Played.clear();
    _session.Canvas.AllowUserInput(false); // what the result state does first
    _session.Game().EnterGameResultState();
    // All times below count from here. Each moment is bracketed by a step 0.05 s before it and one
    // 0.05 s after it: the end animation at 0.5 s, the overlay at 2.5 s once the 2 s of animation
    // are over, the result at 3 s, input at 3.5 s and the rating moment at 6 s.
    ResetClock();

    StepTo(0.45);
    EXPECT_TRUE(_session.View.Board.EndOfGameAnimationCalls.empty());
    StepTo(0.55);
    EXPECT_EQ(_session.View.Board.EndOfGameAnimationCalls, std::vector<float>{2.0f}) << "at 0.5 s";

    StepTo(2.45);
    EXPECT_TRUE(_session.Canvas.BlackOverlays.empty());
    StepTo(2.55);
    ASSERT_EQ(_session.Canvas.BlackOverlays.size(), 1u) << "at 2.5 s";
    const auto& overlay = _session.Canvas.BlackOverlays[0];
    // The fade starts at 2.5 s and takes 0.5 s, so it ends at 3 s, just when the result screen
    // opens.
    EXPECT_FLOAT_EQ(overlay.TweenTime, 0.5f);
    EXPECT_FLOAT_EQ(overlay.StartAlpha, 0.0f);
    EXPECT_FLOAT_EQ(overlay.EndAlpha, 0.33f);
    EXPECT_TRUE(overlay.HideOnFinish);
    EXPECT_FLOAT_EQ(overlay.StayOnScreenTime, 0.5f);
    EXPECT_EQ(std::count(_session.Sounds.Played.begin(), _session.Sounds.Played.end(), Sound::GameFinished), 1);

    StepTo(2.95);
    // Advertisement, result screen and finished round all have to wait for the same moment, so
    // none of them may show up just before 3 s.
    EXPECT_TRUE(_session.Ads.Interstitials.empty());
    EXPECT_TRUE(_session.Canvas.ResultScreens.empty());
    EXPECT_EQ(_roundsFinished, 0);
    StepTo(3.05);
    EXPECT_EQ(_session.Ads.Interstitials, std::vector<InterstitialShowEvent>{InterstitialShowEvent::EndGameBeforeResults});
    ASSERT_EQ(_session.Canvas.ResultScreens.size(), 1u) << "at 3 s, the interstitial closed at once";
    // The pair is the game's score and the best score. The old best of 200 was replaced at the
    // game over, so the screen gets the new one on both sides.
    EXPECT_EQ(_session.Canvas.ResultScreens[0], std::make_pair(300, 300)) << "the beaten best score";
    EXPECT_EQ(_session.Canvas.ResultScreenTimes, std::vector<float>{0.5f});
    EXPECT_EQ(_session.Analytics.FinishedScores, std::vector<std::int32_t>{300});
    EXPECT_EQ(_roundsFinished, 1);
    // Input was closed before the sequence began and must stay closed while the result screen
    // takes its 0.5 s to appear; otherwise a tap could reach a half-shown screen.
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);

    StepTo(3.45);
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);
    StepTo(3.55);
    EXPECT_TRUE(_session.Canvas.IsInputAllowed) << "0.5 s after the result screen";

    StepTo(5.95);
    EXPECT_EQ(_canDistract, 0);
    StepTo(6.05);
    EXPECT_EQ(_canDistract, 1) << "3 s after the result screen the rating may ask";

    // The new best score was stored: the next return from the background shows no ad.
    _context.Device().QueueFocus(false);
    // Losing and regaining focus take a frame each, so the controller sees a real return. The
    // count of 1 below is the interstitial from the end of the game; one more would come from the
    // return.
    _session.StepFrame();
    _context.Device().QueueFocus(true);
    _session.StepFrame();
    EXPECT_EQ(_session.Ads.Interstitials.size(), 1u);
}

// The result waits only when an advertisement is ready and does not close at once. With AdsReady
// false nothing is shown that could close, so the result has to come without any callback.
struct InterstitialCase {
    const char* Name;
    bool AdsReady;
    bool ClosesAtOnce;
};

class ResultInterstitialTest : public GameAroundTest, public ::testing::WithParamInterface<InterstitialCase> {};

// The three cases take different ways to the same end: one result screen, one finished round and
// one reported score, whether the close is reported never, once or twice.
TEST_P(ResultInterstitialTest, TheResultScreenFollowsTheCloseOnce) {
    const InterstitialCase& ad = GetParam();
    _session.Ads.Ready = ad.AdsReady;
    _session.Ads.InterstitialClosesAtOnce = ad.ClosesAtOnce;
    LoseAtLaunch(50, 80);
    _session.Game().EnterGameResultState();
    // The result is due at 3 s, so one stop just after it shows both the finished cases and the
    // one still waiting.
    _session.StepSeconds(3.05f);
    if (!ad.ClosesAtOnce && ad.AdsReady) {
        EXPECT_TRUE(_session.Canvas.ResultScreens.empty()) << "the result waits for the ad";
        ASSERT_TRUE(_session.Ads.PendingInterstitialClose);
        // This is a copy, so it can be called a second time even if the first call changes what
        // the fake holds.
        const auto close = _session.Ads.PendingInterstitialClose;
        close();
        close(); // an ad unit that reports its close twice
    }
    ASSERT_EQ(_session.Canvas.ResultScreens.size(), 1u);
    EXPECT_EQ(_session.Canvas.ResultScreens[0], std::make_pair(50, 80));
    EXPECT_EQ(_roundsFinished, 1);
    EXPECT_EQ(_session.Analytics.FinishedScores.size(), 1u);

    // The result screen is open: asking again shows nothing more.
    _session.Game().ShowGameResultScreen();
    // The counts stay at 1 because the controller shows the result once for each game over,
    // whoever asks for it.
    EXPECT_EQ(_session.Canvas.ResultScreens.size(), 1u);
    EXPECT_EQ(_roundsFinished, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultInterstitialTest,
                         ::testing::Values(InterstitialCase{"NoAdsModule", false, false},
                                           InterstitialCase{"ClosesAtOnce", true, true},
                                           InterstitialCase{"ClosesLater", true, false}),
                         [](const ::testing::TestParamInfo<InterstitialCase>& info) {
                             // GoogleTest builds the test's name from this text, so it must be
                             // unique in the suite and hold only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

TEST_F(GameAroundTest, TheRatingMomentComesAlsoAfterAQuickPlayAgainAndAThrowingHandlerIsLogged) {
    LoseAtLaunch(10, 20);
    _session.Game().EnterGameResultState();
    // At 3.6 s the result screen is open and input is back, but the rating moment at 6 s is still
    // ahead. The 2.5 s stepped later lead to 6.1 s, so the timer has to survive the new game
    // started in between.
    _session.StepSeconds(3.6f);
    ASSERT_EQ(_session.Canvas.ResultScreens.size(), 1u);
    _session.Game().RestartGame(); // play again, before the rating moment
    // The fixture subscribed its counter in SetUp, before this handler, and so is called first.
    // The controller must catch the exception; otherwise it would leave StepSeconds and end the
    // test.
    auto throwing = EventManager::Instance().OnCanDistractUser().Subscribe(
        [] { throw std::runtime_error("rating broke"); });
    SessionLogCapture log;
    _session.StepSeconds(2.5f);
    EXPECT_EQ(log.Count("Exception when trying to show Rate Us popup: rating broke"), 1);
    EXPECT_EQ(_canDistract, 1) << "handlers before the throwing one heard it";
}

// --- the back key ----------------------------------------------------------------------

TEST_F(GameAroundTest, InitializeLeavesTheExitQuestionAsTheOnlyBackKeyHandler) {
    // A handler that does nothing still takes a place on the stack, while an empty one does not:
    // the exit question and this one make 2.
    _session.Game().AddBackButtonHandler([] {});
    _session.Game().AddBackButtonHandler({}); // an empty handler is ignored
    EXPECT_EQ(_session.Game().GetBackButtonHandlersCount(), 2u);
    // A second Initialize drops the handlers left from before instead of adding to them, so a
    // stale panel handler cannot cover the exit question.
    _session.Game().Initialize(false);
    EXPECT_EQ(_session.Game().GetBackButtonHandlersCount(), 1u);
    _session.Game().RemoveLastBackButtonHandler();
    _session.Game().RemoveLastBackButtonHandler(); // nothing on an empty stack
    EXPECT_EQ(_session.Game().GetBackButtonHandlersCount(), 0u);
    PressBack();
    EXPECT_TRUE(_popups->Open.empty()) << "an empty stack answers nothing";
}

enum class OpenOnTop { Nothing, Settings, Panel, NativeDialog };

// Each case names what lies on top of the game and which one of the four possible answers a single
// press must give. The other three are checked to stay silent.
struct BackKeyCase {
    const char* Name;
    OpenOnTop Open;
    bool ExitQuestion;  ///< the exit question is asked
    bool SettingsClose; ///< the settings screen closes
    int PanelNo;        ///< the panel's no answer ran
    int DialogBack;     ///< the open dialog took the press
};

class BackKeyTest : public GameAroundTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, TheTopHandlerAnswers) {
    const BackKeyCase& press = GetParam();
    GameController& game = _session.Game();
    int panelNo = 0;
    int dialogBack = 0;
    // Declared outside the switch so that the registration is still held when the key is pressed.
    Engine::ModalDialogs::Registration dialog;
    switch (press.Open) {
    case OpenOnTop::Nothing:
        break;
    case OpenOnTop::Settings:
        game.EnterSettingsState();
        ASSERT_EQ(game.GetBackButtonHandlersCount(), 2u);
        break;
    case OpenOnTop::Panel:
        game.AddBackButtonHandler([&] { ++panelNo; });
        break;
    case OpenOnTop::NativeDialog:
        dialog = Engine::ModalDialogs::Open([&] { ++dialogBack; });
        break;
    }
    // Counted after the case has opened its part, so settings start from 2 and must end at 1,
    // while a panel starts from 2 and stays there.
    const std::size_t handlers = game.GetBackButtonHandlersCount();
    PressBack();
    EXPECT_EQ(_popups->Open.size(), press.ExitQuestion ? 1u : 0u);
    EXPECT_EQ(_session.Canvas.HideSettingsCalls.size(), press.SettingsClose ? 1u : 0u);
    EXPECT_EQ(panelNo, press.PanelNo);
    EXPECT_EQ(dialogBack, press.DialogBack);
    // A handler stays until its owner removes it: only the settings close pops its own.
    EXPECT_EQ(game.GetBackButtonHandlersCount(), press.SettingsClose ? handlers - 1 : handlers);
    // The flag goes up only together with the exit question; a press answered by settings, a panel
    // or a dialog must leave it down.
    EXPECT_EQ(game.GetDontShowInterstitialOnFocus(), press.ExitQuestion);
    EXPECT_FALSE(QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyTest,
                         ::testing::Values(BackKeyCase{"NothingOpenAsksTheExitQuestion", OpenOnTop::Nothing, true,
                                                       false, 0, 0},
                                           BackKeyCase{"SettingsOpenClosesThem", OpenOnTop::Settings, false, true, 0,
                                                       0},
                                           BackKeyCase{"APanelAnswersNo", OpenOnTop::Panel, false, false, 1, 0},
                                           BackKeyCase{"ADialogAlreadyOpenTakesThePress", OpenOnTop::NativeDialog,
                                                       false, false, 0, 1}),
                         [](const ::testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.Name); });

TEST_F(GameAroundTest, ALateSecondCloseOfTheSettingsLeavesTheExitQuestionInPlace) {
    _session.Game().EnterSettingsState();
    // Copied, because the view's own actions are replaced further down and the second call has to
    // reach the same callback.
    const auto close = _session.Canvas.SettingsScreen.Actions.OnClose; // held by a slow view
    ASSERT_TRUE(close);
    close();
    // The stack holds the exit question below the settings handler. Were the second close to pop
    // again, it would take the exit question and the back key would answer nothing.
    close();
    _session.Canvas.SettingsScreen.Actions = {};
    EXPECT_EQ(_session.Canvas.HideSettingsCalls.size(), 1u);
    EXPECT_EQ(_session.Game().GetBackButtonHandlersCount(), 1u);
    PressBack();
    EXPECT_EQ(_popups->Open.size(), 1u) << "the back key still asks";
}

TEST_F(GameAroundTest, TheExitQuestionAsksWithTheLocalizedTextsAndItsFirstButtonKeepsTheGame) {
    using RevizIvuvo::Localization::Core::LocalizationController;
    using RevizIvuvo::Localization::Core::StringIds;
    _session.Game().RestartGame();
    ASSERT_TRUE(_session.WaitForInput());
    // Board and blocks are noted before the question, so the checks at the end can show that
    // staying in the game changed neither.
    const std::uint64_t board = _session.Game().GetModel()->GetBoard().GetOccupiedMask();
    const auto pool = _session.Game().GetModel()->GetBlockPool().GetBlocksInfo();
    PressBack();
    ASSERT_EQ(_popups->Open.size(), 1u);
    const auto& question = _popups->Open[0];
    EXPECT_EQ(question.Title, LocalizationController::Get(StringIds::exitGamePopupTitle));
    EXPECT_EQ(question.Message, LocalizationController::Get(StringIds::exitGamePopupText));
    // The roles are crossed on purpose: the positive, first button says no and keeps the game, and
    // the negative one says yes and leaves. Swapping the texts without the callbacks would make no
    // quit the game.
    EXPECT_EQ(question.Positive, LocalizationController::Get(StringIds::no));
    EXPECT_EQ(question.Negative, LocalizationController::Get(StringIds::yes));
    // The yes callback is copied before the press, because `question` refers to an entry of the
    // popups' list, which the press may change.
    const auto onYes = question.OnNegative;
    _popups->Press(true);
    onYes(); // a late second report of the same dialog
    // Half a second is stepped so that a quit or a move to the background that came with a delay
    // would show up too.
    _session.StepSeconds(0.5f);
    EXPECT_FALSE(QuitRequested());
    EXPECT_EQ(MoveTaskToBackCalls(), 0u);
    EXPECT_EQ(_session.Game().GetModel()->GetBoard().GetOccupiedMask(), board);
    EXPECT_EQ(_session.Game().GetModel()->GetBlockPool().GetBlocksInfo(), pool);
    EXPECT_TRUE(_session.Canvas.IsInputAllowed);
}

struct LeaveCase {
    const char* Name;
    Engine::RuntimePlatform Platform;
    std::size_t MoveTaskToBack;
};

class LeaveTest : public GameAroundTest, public ::testing::WithParamInterface<LeaveCase> {};

// The question is opened through OnExit directly, and both callbacks are copied before the press.
// The late yes must not leave a second time, and the late no must not take back the quit.
TEST_P(LeaveTest, TheSecondButtonLeavesOnce) {
    const LeaveCase& leave = GetParam();
    Engine::Application::SetPlatform(leave.Platform);
    _session.Game().OnExit();
    ASSERT_EQ(_popups->Open.size(), 1u);
    const auto onYes = _popups->Open[0].OnNegative;
    const auto onNo = _popups->Open[0].OnPositive;
    _popups->Press(false);
    onYes();
    onNo();
    // The null device has no window to send to the background: the app quits instead.
    EXPECT_EQ(MoveTaskToBackCalls(), leave.MoveTaskToBack);
    EXPECT_TRUE(QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Platforms, LeaveTest,
                         ::testing::Values(LeaveCase{"AndroidTriesTheBackgroundFirst",
                                                     Engine::RuntimePlatform::Android, 1},
                                           LeaveCase{"ElsewhereQuits", Engine::RuntimePlatform::IPhonePlayer, 0}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.Name); });

// --- restart from the header -------------------------------------------------------------

TEST_F(GameAroundTest, ARestartEndsTheGameOnceAfterItsDelayEvenWhenAskedTwice) {
    // The stored score of 30 makes the new game visible: the later check for a score of 0 could
    // not pass on the restored one.
    SaveManager::Instance().SaveGame(MakeGameInfo({"XXXX...."}, {Shape::A, Shape::B}, 30));
    ASSERT_TRUE(_session.Game().TryToLoadSavedGame());
    ASSERT_TRUE(_session.WaitForInput());
    // The games count is compared with its value before the restart, so the test does not depend
    // on what was counted earlier.
    const std::int32_t gamesBefore = _session.Game().GetSettingsController()->GetSettings().GetGamesCount();
    _session.Ads.InterstitialClosesAtOnce = false;

    _session.Game().Restart(0.5f);
    _session.StepSeconds(0.2f);
    // The second request neither starts its own delay nor pushes the first one back. With 0.2 s
    // and 0.35 s stepped the clock is at 0.55 s, past the first request's end at 0.5 s but before
    // 0.7 s, where a renewed delay would end.
    _session.Game().Restart(0.5f); // a quick second yes
    EXPECT_EQ(_gameEnded, 0);
    EXPECT_TRUE(SaveManager::Instance().LoadGame()) << "the game is still saved during the delay";
    _session.StepSeconds(0.35f);
    EXPECT_EQ(_gameEnded, 1) << "at 0.5 s";
    EXPECT_FALSE(SaveManager::Instance().LoadGame());
    EXPECT_EQ(_session.Ads.Interstitials, std::vector<InterstitialShowEvent>{InterstitialShowEvent::NewGame});
    // The third request comes after the delay but before the advertisement closes, so the restart
    // must count as running until the close and not only until the game has ended.
    _session.Game().Restart(0.5f); // while the interstitial shows
    const auto close = _session.Ads.PendingInterstitialClose;
    ASSERT_TRUE(close);
    close();
    close();
    // One second is longer than the 0.5 s delay, so a game end or advertisement from one of the
    // ignored requests would have come by now.
    _session.StepSeconds(1.0f);
    EXPECT_EQ(_gameEnded, 1);
    EXPECT_EQ(_session.Ads.Interstitials.size(), 1u);
    EXPECT_EQ(_session.Game().GetSettingsController()->GetSettings().GetGamesCount(), gamesBefore + 1);
    EXPECT_EQ(_session.Game().GetModel()->GetHeader().CurrentScore, 0);
    EXPECT_TRUE(_session.WaitForInput()) << "input comes back with the new game's start sequence";
    EXPECT_EQ(_session.GetGameOvers(), 0) << "a restart shows no result";

    // The next restart is asked for again.
    _session.Ads.InterstitialClosesAtOnce = true;
    _session.Game().Restart(0.5f);
    _session.StepSeconds(0.6f);
    EXPECT_EQ(_gameEnded, 2);
}

// The parameter picks how the tutorial is active: true starts a tutorial step's session, false
// keeps the normal session and sets only the tutorial's own flag. Either one alone has to block
// the restart.
class TutorialRestartTest : public GameAroundTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialRestartTest, ARestartDuringTheTutorialDoesNothing) {
    if (GetParam()) {
        _session.Game().Initialize(true); // a tutorial step's session
    } else {
        _session.Tutorial().IsTutorialInProgress = true; // between two steps
    }
    _session.Game().SetGameState(MakeGameInfo({"XX......"}, {Shape::A}, 0, false));
    // Both ways in are tried, the controller's method and the header's button, and neither may
    // open the new game panel. The second stepped afterwards leaves room for a delayed restart.
    _session.Game().OnRestartPressed();
    _session.Canvas.Header.PressRestart();
    EXPECT_TRUE(_session.Canvas.NewGamePanels.empty());
    _session.StepSeconds(1.0f);
    EXPECT_EQ(_gameEnded, 0);
    EXPECT_TRUE(_session.Ads.Interstitials.empty());
}

INSTANTIATE_TEST_SUITE_P(StepOrBetween, TutorialRestartTest, ::testing::Bool());

// --- the mini store over the settings --------------------------------------------------

class MiniStoreTest : public GameAroundTest {
protected:
    // The order matters: with the base SetUp first, Initialize would run while no store panel
    // exists.
    void SetUp() override {
        _storeObject = Engine::GameObject::Create("MiniStore");
        _store = _storeObject->AddComponent<Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel>();
        GameAroundTest::SetUp(); // Initialize finds the panel
    }

    Engine::GameObject* _storeObject = nullptr;
    Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel* _store = nullptr;
};

TEST_F(MiniStoreTest, TheSettingsGiveWayToTheStoreAndComeBackHalfASecondAfterIt) {
    GameController& game = _session.Game();
    game.EnterSettingsState();
    _session.StepSeconds(0.6f);
    ASSERT_EQ(game.GetBackButtonHandlersCount(), 2u);

    _store->Open(nullptr, true);
    ASSERT_EQ(_session.Canvas.HideSettingsCalls.size(), 1u);
    // The settings are hidden in zero time, as the store covers them at once, and their back key
    // handler goes with them, leaving only the exit question.
    EXPECT_EQ(_session.Canvas.HideSettingsCalls[0].View, &_session.Canvas.SettingsScreen);
    EXPECT_FLOAT_EQ(_session.Canvas.HideSettingsCalls[0].AnimationTime, 0.0f);
    EXPECT_FALSE(_session.Canvas.HideSettingsCalls[0].ShowAds) << "the banner stays banned";
    EXPECT_FALSE(game.GetSettingsController()->IsSettingsPopupOpened());
    EXPECT_EQ(game.GetBackButtonHandlersCount(), 1u);

    _store->Close(true);
    // The first show time is the one from EnterSettingsState. Stepping 0.45 s and then 0.1 s
    // brackets the return at 0.5 s, which adds the second.
    _session.StepSeconds(0.45f);
    EXPECT_EQ(_session.Canvas.ShowSettingsTimes.size(), 1u);
    _session.StepSeconds(0.1f);
    EXPECT_EQ(_session.Canvas.ShowSettingsTimes.size(), 2u);
    EXPECT_TRUE(game.GetSettingsController()->IsSettingsPopupOpened());
    EXPECT_EQ(game.GetBackButtonHandlersCount(), 2u);
}

TEST_F(MiniStoreTest, OpenedWithoutTheSettingsItChangesNothing) {
    _store->Open(nullptr, true);
    _store->Close(true);
    // Twice the half second after which hidden settings return, so a wrong return would be seen.
    // The store may only bring back settings that it took away itself.
    _session.StepSeconds(1.0f);
    EXPECT_TRUE(_session.Canvas.HideSettingsCalls.empty());
    EXPECT_TRUE(_session.Canvas.ShowSettingsTimes.empty()) << "no settings nobody asked for";
    EXPECT_EQ(_session.Game().GetBackButtonHandlersCount(), 1u) << "the exit question stays";
}

// --- the debug panel -------------------------------------------------------------------

TEST_F(GameAroundTest, TheDebugPanelTogglesOnlyInADebugBuild) {
    GameController& game = _session.Game();
    Engine::Application::SetDebugBuild(false);
    // Without a debug build the flag still flips, but the canvas is not told. The second toggle
    // below puts the flag back, so the debug part starts from hidden and records true, then false.
    game.ToggleDebugMenu();
    EXPECT_TRUE(game.IsDebugMenuShown());
    EXPECT_TRUE(_session.Canvas.DebugMenuShows.empty());
    game.ToggleDebugMenu();

    Engine::Application::SetDebugBuild(true);
    game.ToggleDebugMenu();
    game.ToggleDebugMenu();
    EXPECT_EQ(_session.Canvas.DebugMenuShows, (std::vector<bool>{true, false}));
    // The panel was toggled off again, yet its information is refreshed once with the new game's
    // blocks.
    game.RestartGame();
    EXPECT_EQ(_session.Canvas.DebugInfoUpdates, 1) << "after the generated set";
    // The build flag is static, so it is put back for the tests that run afterwards.
    Engine::Application::SetDebugBuild(false);
}

} // namespace GameAroundTest

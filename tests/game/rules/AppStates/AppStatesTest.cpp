// The app's flow from launch to play on the null device: the four scenes built the way the
// app builds them (the game scene carries a session of recording fakes), launches from a
// stored state, and the transitions between play, settings and the result screen.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"
#include "Plinth/Modules/Consent/ConsentPanelView.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Consent/OptInCountryView.h"
#include "Plinth/Modules/Consent/OptOutCountryView.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/TypeName.h"
#include "platform/engine/Application.h"
#include "game/presentation/Screens/UserAgreementScreenView.h"
#include "game/rules/AppStates/StateManager.h"
#include "game/rules/BlockPool.h"
#include "game/rules/Board.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/GameModel.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/firebase/Analytics.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace BlockPuzzle {
namespace {

using Plinth::Modules::Consent::AConsentViewComponent;
using Plinth::Modules::Consent::ConsentManager;
using Plinth::Modules::Consent::ConsentPanelView;
using Plinth::Modules::Consent::ConsentPanelViewDef;
using Plinth::Modules::Consent::ConsentUtilities;
using Plinth::Modules::Consent::OptInCountryView;
using Plinth::Modules::Consent::OptOutCountryView;

// A board on which only single squares fit: one free cell per row, none next to another.
const std::vector<std::string> NoFitRows = {".XXXXXXX", "XXX.XXXX", "XXXXXX.X", "X.XXXXXX",
                                            "XXXX.XXX", "XXXXXXX.", "XX.XXXXX", "XXXXX.XX"};
// A board with room for everything.
const std::vector<std::string> RoomyRows = {"XX......", "........", "........", "...XX...",
                                            "...XX...", "........", "........", "X......X"};

/// What was stored before the launch and how the framework starts.
struct Launch {
    // Start hands this to the consent utilities as the country source. In the tests "US" brings up
    // the opt-out view and "DE" the opt-in view.
    std::string Country = "US";
    // When false, Start writes no terms entry at all, as on a fresh install, rather than writing a
    // zero.
    bool TermsAccepted = false;
    // Empty means that no tutorial record is stored, which differs from a stored record that says
    // NoProgress.
    std::optional<TutorialLevel> Tutorial;
    // Empty means that nothing is saved, so entering Play begins a new game and counts one game
    // start.
    std::optional<GameInfo> SavedGame;
    /// The framework's initializer starts when it wakes; else only when the test asks.
    bool FrameworkStartsAtOnce = true;
};

// Only the country is set. The other fields keep their defaults, so nothing is stored and the
// consent screen has to be answered.
Launch FirstRunIn(std::string country) {
    Launch launch;
    launch.Country = std::move(country);
    return launch;
}

/// A later launch: the terms were accepted and the tutorial got to `tutorial`.
Launch LaterRun(TutorialLevel tutorial, std::optional<GameInfo> savedGame = std::nullopt) {
    // The country stays at its default, since the accepted terms keep the consent screen from
    // waiting for an answer.
    Launch launch;
    launch.TermsAccepted = true;
    launch.Tutorial = tutorial;
    launch.SavedGame = std::move(savedGame);
    return launch;
}

// The fixture holds one launch of the app. Start writes the stored data, registers the scenes and
// loads the first; from there the state machine loads the others itself, and tests only step
// frames and press buttons. The scene builders capture the fixture, so what they read or create
// (the ads flag, the banner counter, the session) lives in its members.
class AppStatesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The session was built on the engine's context, so it has to go before the engine ends.
        _session.reset();
        // The country source, the analytics state, the game info and the data cache are static and
        // outlive the fixture. Left as they are, they would carry this test's country, consent or
        // saved game into the next one.
        ConsentUtilities::SetCountryCodeSource({});
        ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
        GameInfoController::Instance().ClearGameInfo();
        _engine.End();
        Plinth::DataCache::SetStorage(nullptr);
    }

    /// Stores `launch`'s data, runs the consent start-up and loads the preloader.
    void Start(const Launch& launch) {
        // The statics are cleared here as well as in TearDown, so that a launch does not depend on
        // what ran before it. This must come before the saves below, which go into the new run's
        // storage.
        Plinth::DataCache::SetStorage(nullptr);
        GameInfoController::Instance().ClearGameInfo();
        // The lambda keeps its own copy of the country, so the source stays valid after the
        // caller's Launch is gone.
        ConsentUtilities::SetCountryCodeSource([country = launch.Country] { return country; });
        if (launch.TermsAccepted) {
            // This is the same entry that the accept button writes; AppLaunchTest reads it back
            // after the press.
            Plinth::DataCache::SaveInt("consent3_terms", 1);
        }
        if (launch.Tutorial) {
            // A failed assert in this helper returns from Start, not from the test that called it.
            ASSERT_TRUE(SaveManager::Instance().SaveTutorialProgress(TutorialInfo{*launch.Tutorial}));
        }
        if (launch.SavedGame) {
            ASSERT_TRUE(SaveManager::Instance().SaveGame(*launch.SavedGame));
        }
        // The consent start-up comes after the saves because it reads the stored terms. In the
        // other order, a returning player would look like a new one.
        ConsentManager::Initialize();
        AddScenes(launch.FrameworkStartsAtOnce);
        // Index 0 is the Preloader, whose builder creates the framework's initializer and the
        // StateManager. Registering the scenes builds nothing yet; a builder runs when its scene
        // is loaded.
        Engine::SceneManager::LoadScene(0);
        _engine.Step();
    }

    // The app's scenes with test contents: the framework's initializer without modules, the
    // consent panel and screen as the app has them, an empty splash and a recorded session.
    void AddScenes(bool frameworkStartsAtOnce) {
        // The flag is captured by value, because the builder runs after AddScenes has returned and
        // its parameter is gone.
        Engine::SceneManager::AddScene("Preloader", 0, [this, frameworkStartsAtOnce] {
            Plinth::PlinthInitializerDef def;
            // When false, the initializer object exists but stays idle until a test calls
            // Initialize on it.
            def.InitializeOnAwake = frameworkStartsAtOnce;
            def.RegisterModules = [](Plinth::PlinthInitializer&) {};
            Engine::GameObject::Create("PlinthInitializer")->AddComponent<Plinth::PlinthInitializer>(std::move(def));
            StateManagerDef managerDef;
            // The event belongs to the view's class and not to an instance, so the StateManager
            // can be given its address here, before the Consent scene has built a view.
            managerDef.ConsentAcceptEvent = &UserAgreementScreenView::ClickAcceptEvent();
            // The flag is read at each call and not copied, so a test can set it while the banner
            // routine is already waiting.
            managerDef.IsAdsModuleReady = [this] { return _adsReady; };
            managerDef.ShowFooterBanner = [this] { ++_footerShows; };
            Engine::GameObject::Create("StateManager")->AddComponent<StateManager>(managerDef);
        });
        Engine::SceneManager::AddScene("Consent", 1, [] {
            // Both country views are children of the panel, and both are built whatever the
            // country is. The panel then leaves one of them active, which is what
            // PressConsentAccept and the opt-in test rely on.
            Engine::GameObject* panelObject = Engine::GameObject::Create("ConsentPanel");
            auto* optIn = Engine::GameObject::Create("OptIn", panelObject)->AddComponent<OptInCountryView>();
            auto* optOut = Engine::GameObject::Create("OptOut", panelObject)->AddComponent<OptOutCountryView>();
            // The panel's definition takes handles to the two views, so they must exist first; in
            // the same way the screen below takes a handle to the panel.
            auto* panel = panelObject->AddComponent<ConsentPanelView>(
                ConsentPanelViewDef{Engine::Handle<AConsentViewComponent>(optIn), Engine::Handle<AConsentViewComponent>(optOut)});
            Engine::GameObject::Create("Screen")->AddComponent<UserAgreementScreenView>(Engine::MakeHandle(panel));
        });
        Engine::SceneManager::AddScene("SplashScreen", 2, [] { Engine::GameObject::Create("Splash"); });
        // The session exists only from the moment this scene is loaded. Until then `_session` is
        // null, so tests assert on it before they use it.
        Engine::SceneManager::AddScene("Main", 3, [this] {
            _session = std::make_unique<Testing::SessionHarness>(_engine.Context());
            _session->Ads.RewardedAvailable = false; // no revive: a lost game ends
        });
    }

    // Gives the full name, such as "BlockPuzzle.PlayState". Without a StateManager or a current
    // state it gives an empty string, so a comparison fails with a readable message instead of a
    // crash.
    static std::string CurrentState() {
        StateManager* manager = StateManager::Instance();
        Plinth::State* state = manager != nullptr ? manager->GetStateMachine().GetCurrentState() : nullptr;
        return state != nullptr ? Plinth::FullTypeNameOf(*state) : "";
    }
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().Name; }

    /// The states entered so far, without the namespace.
    std::vector<std::string> EnteredStates() const {
        // The list is taken from the log and not from the state machine, so it also holds the
        // steps of the tutorial's inner machine, in the order in which they were entered. For
        // example, "Entering State: BlockPuzzle.PlayState" becomes "PlayState".
        std::vector<std::string> states;
        const std::string prefix = "Entering State: BlockPuzzle.";
        for (const std::string& line : _log.Messages()) {
            // Searching backwards from position 0 can match only at the start of the line, so a
            // message that merely contains the prefix further on is left out.
            if (line.rfind(prefix, 0) == 0) {
                states.push_back(line.substr(prefix.size()));
            }
        }
        return states;
    }

    /// The accept button of the view on screen.
    static void PressConsentAccept() {
        // The search does not find a view on an inactive object. A null result therefore means
        // that the opt-out view is hidden and the opt-in view is the one on screen.
        Plinth::Modules::Consent::ASingleButtonCountryView* view = Engine::FindObjectOfType<OptOutCountryView>();
        if (view == nullptr) {
            view = Engine::FindObjectOfType<OptInCountryView>();
        }
        ASSERT_NE(view, nullptr);
        view->AcceptButtonClicked();
    }

    Testing::SessionLogCapture _log; // first: records the whole run
    // Declared before the session, so that the session is destroyed first even when TearDown has
    // not reset it.
    BpTest::EngineTestContext _engine;
    bool _adsReady = false; ///< what the footer-banner routine reads of the ads module
    int _footerShows = 0;
    // Filled by the builder of the Main scene and null before that.
    std::unique_ptr<Testing::SessionHarness> _session;
};

// Launches ----------------------------------------------------------------------------------

struct LaunchCase {
    // Also used as the suffix of the generated test name, so it may hold only letters and digits.
    const char* Name;
    Launch Stored;
    bool ConsentShown;                     ///< the consent scene waits for the player's answer
    std::vector<std::string> StatesToPlay; ///< the states entered until Play
    int TutorialSteps = 0;                 ///< the tutorial steps the player goes through first
};

// Makes a failure message show the case by its name; without it GoogleTest would print the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const LaunchCase& c) { return out << c.Name; }

// AppStatesTest already derives from ::testing::Test, so the parameter comes in through the
// interface alone. TestWithParam would bring in a second Test base.
class AppLaunchTest : public AppStatesTest, public ::testing::WithParamInterface<LaunchCase> {};

// One body serves all launches. It answers the consent if the case shows it, plays the tutorial
// steps that come up, and then checks that each path ends in the same place: in Play, with the
// tutorial stored as done and analytics switched on.
TEST_P(AppLaunchTest, TheFlowReachesPlayThroughTheStatesOfItsStoredProgress) {
    const LaunchCase& c = GetParam();
    Start(c.Stored);
    // Three more frames take the flow through the preloader and into the consent state, where it
    // stops if the terms are still open.
    _engine.Step(3);
    if (c.ConsentShown) {
        EXPECT_EQ(CurrentState(), "BlockPuzzle.ConsentState");
        EXPECT_EQ(ActiveScene(), "Consent");
        EXPECT_FALSE(::Firebase::Analytics::FirebaseAnalytics::IsAnalyticsCollectionEnabled())
            << "nothing is collected before the consent is answered";
        // Thirty further frames show that the consent state does not end by itself after a while.
        _engine.Step(30);
        ASSERT_EQ(CurrentState(), "BlockPuzzle.ConsentState") << "the consent screen waits for the player";
        PressConsentAccept();
        EXPECT_EQ(Plinth::DataCache::GetInt("consent3_terms"), 1);
    }
    // These frames cover the splash and the loading of the Main scene, which creates the session
    // used below.
    _engine.Step(5);
    int tutorialSteps = 0;
    // The limit of three keeps a tutorial that does not end from looping forever. The count is
    // compared with the case afterwards, so both too few and too many steps fail.
    while (CurrentState() == "BlockPuzzle.TutorialState" && tutorialSteps < 3) {
        ASSERT_NE(_session, nullptr);
        ASSERT_TRUE(Testing::PlayTutorialStep(*_session)) << "tutorial step " << tutorialSteps + 1;
        ++tutorialSteps;
    }
    EXPECT_EQ(tutorialSteps, c.TutorialSteps);
    // This holds for the launches that skip the tutorial too, because their record already said
    // Third when the app started.
    EXPECT_EQ(SaveManager::Instance().LoadTutorialProgress(), TutorialInfo{TutorialLevel::Third});

    EXPECT_EQ(EnteredStates(), c.StatesToPlay);
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(::Firebase::Analytics::FirebaseAnalytics::IsAnalyticsCollectionEnabled());
    // The consent state is entered once in each launch, even with the terms accepted; in that case
    // it passes on without waiting.
    EXPECT_EQ(_log.Count("Entering consent state"), 1);
    ASSERT_NE(_session, nullptr);
    GameModel* model = _session->Game().GetModel();
    ASSERT_NE(model, nullptr) << "the Play state initializes the game";
    EXPECT_EQ(model->GetBlockPool().GetBlocksInfo().size(), 3u);
    EXPECT_EQ(_session->Analytics.GameStarts, c.Stored.SavedGame ? 0 : 1)
        << "only a new game plays the start sequence";
    if (c.Stored.SavedGame) {
        // Score and blocks are compared with the stored values, which shows that the save was
        // restored and not replaced by a new game that also has three blocks.
        EXPECT_EQ(model->GetHeader().CurrentScore, c.Stored.SavedGame->CurrentScore);
        EXPECT_EQ(model->GetBlockPool().GetBlocksInfo(), c.Stored.SavedGame->BlocksInfo);
        EXPECT_TRUE(_session->Canvas.IsInputAllowed) << "a restored game is shown at once";
    }
}

// The tutorial's steps run on a machine of their own, inside the Tutorial state.
const std::vector<std::string> ThroughTutorial = {"PreloaderState",         "ConsentState",
                                                  "SplashScreenState",      "TutorialState",
                                                  "TutorialFirstStepState", "TutorialSecondStepState",
                                                  "TutorialThirdStepState", "PlayState"};
// With Second stored, only the third step is left, so the two earlier steps do not appear in the
// list.
const std::vector<std::string> ThroughTutorialsLastStep = {"PreloaderState", "ConsentState", "SplashScreenState",
                                                           "TutorialState", "TutorialThirdStepState", "PlayState"};
// A launch with a saved game passes through the same states as one without. The difference shows
// in the game itself: its score, its blocks and the number of game starts.
const std::vector<std::string> TutorialDone = {"PreloaderState", "ConsentState", "SplashScreenState",
                                               "PlayState"};

// The two first runs differ in country alone and expect the same states, as the country changes
// the view inside the consent state and not the flow. LaterRun(Second) leaves 3 - 2 = 1 step to
// play.
INSTANTIATE_TEST_SUITE_P(
    Launches, AppLaunchTest,
    ::testing::Values(
        LaunchCase{"FirstRun", FirstRunIn("US"), true, ThroughTutorial, 3},
        LaunchCase{"FirstRunInAnOptInCountry", FirstRunIn("DE"), true, ThroughTutorial, 3},
        LaunchCase{"TermsAcceptedTutorialNotDone",
                   LaterRun(TutorialLevel::Second), false, ThroughTutorialsLastStep, 1},
        LaunchCase{"TermsAcceptedTutorialDone", LaterRun(TutorialLevel::Third), false,
                   TutorialDone},
        LaunchCase{"SavedGameComesBackAtOnce",
                   LaterRun(TutorialLevel::Third,
                            Testing::MakeGameInfo(RoomyRows, {Shape::A, Shape::CC, Shape::DDD}, 12)),
                   false, TutorialDone}),
    [](const auto& info) { return std::string(info.param.Name); });

// Accepting the terms and agreeing to targeted ads are two separate answers. The button for
// non-relevant ads gives the first without the second, and that is enough to leave the consent
// state.
TEST_F(AppStatesTest, AnOptInCountryShowsTheOptInViewAndItsAcceptEndsTheConsentState) {
    Start(FirstRunIn("DE"));
    _engine.Step(3);
    auto* optIn = Engine::FindObjectOfType<OptInCountryView>();
    ASSERT_NE(optIn, nullptr);
    EXPECT_TRUE(optIn->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(Engine::FindObjectOfType<OptOutCountryView>(), nullptr) << "the opt-out view is hidden";
    optIn->NonRelevantAdsClicked();
    // The check follows one frame after the press. It asks only that the consent state was left,
    // not which state came next.
    _engine.Step();
    EXPECT_NE(CurrentState(), "BlockPuzzle.ConsentState");
    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
    EXPECT_FALSE(ConsentManager::TargetedAds().IsConsentGiven());
}

// The log is reduced to the lines listed here, so messages from other code do not disturb the
// check. Order and number still count: a state entered twice, or an exit logged before its entry,
// makes the lists differ.
TEST_F(AppStatesTest, TheStatesLogTheirEntriesAndExits) {
    Start(LaterRun(TutorialLevel::Third));
    _engine.Step(5);
    const std::vector<std::string> lines = _log.Messages();
    std::vector<std::string> own;
    for (const std::string& line : lines) {
        for (const char* text : {"OnPreloaderStateEnter", "OnPreloaderStateExit", "Entering consent state",
                                 "Leaving consent state", "Enter SplashScreen state", "Exit SplashScreen state",
                                 "Enter Play state"}) {
            // The whole line has to match, so a longer message that contains one of these texts is
            // not taken.
            if (line == text) {
                own.push_back(line);
            }
        }
    }
    EXPECT_EQ(own, (std::vector<std::string>{"OnPreloaderStateEnter", "OnPreloaderStateExit", "Entering consent state",
                                             "Leaving consent state", "Enter SplashScreen state",
                                             "Exit SplashScreen state", "Enter Play state"}));
    // These are application-wide settings left behind by the launch: 60 frames per second, one
    // touch at a time, and rotation between the two portrait positions only. They are read at the
    // end, so the test does not depend on which state sets them.
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Input::IsMultiTouchEnabled());
    EXPECT_TRUE(Engine::Application::GetAutorotateToPortrait());
    EXPECT_TRUE(Engine::Application::GetAutorotateToPortraitUpsideDown());
    EXPECT_FALSE(Engine::Application::GetAutorotateToLandscapeLeft());
    EXPECT_FALSE(Engine::Application::GetAutorotateToLandscapeRight());
    EXPECT_EQ(Engine::Application::GetOrientation(), Engine::ScreenOrientation::AutoRotation);
}

// The splash ------------------------------------------------------------------------------

TEST_F(AppStatesTest, TheSplashWaitsForTheFrameworkWithoutLimitAndGoesOnWhenItIsInitialized) {
    Launch launch = LaterRun(TutorialLevel::Third);
    launch.FrameworkStartsAtOnce = false;
    Start(launch);
    _engine.StepSeconds(1.0f, 600); // ten minutes of frames
    EXPECT_EQ(CurrentState(), "BlockPuzzle.SplashScreenState");
    EXPECT_EQ(ActiveScene(), "SplashScreen");

    // The initializer was created in the Preloader scene but is still there with the splash
    // active, so it outlives the change of scene.
    Plinth::PlinthInitializer* initializer = Plinth::PlinthInitializer::Instance();
    ASSERT_NE(initializer, nullptr);
    initializer->Initialize();
    ASSERT_TRUE(initializer->IsInitialized());
    // The state changes inside the call to Initialize. The Main scene and its session follow with
    // the next frame, which is why the scene is checked only after a step.
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState") << "OnInitialized moves on in the same frame";
    _engine.Step();
    EXPECT_EQ(ActiveScene(), "Main");
    ASSERT_NE(_session, nullptr);
    EXPECT_NE(_session->Game().GetModel(), nullptr);
}

// Play, settings and result ---------------------------------------------------------------

class AppPlayTest : public AppStatesTest {
protected:
    /// A launch with the terms accepted and the tutorial done, three frames on.
    void StartPlaying(std::optional<GameInfo> saved) {
        // The helper does not check for Play, because a saved game in which no block fits is
        // already in the result state by now. Each test asserts the state it needs.
        Start(LaterRun(TutorialLevel::Third, std::move(saved)));
        _engine.Step(3);
        ASSERT_NE(_session, nullptr);
    }
};

TEST_F(AppPlayTest, ClosingTheSettingsReturnsToPlayWithTheRunningGameUntouched) {
    StartPlaying(Testing::MakeGameInfo(RoomyRows, {Shape::A, Shape::CC, Shape::DDD}, 12));
    ASSERT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    GameController& game = _session->Game();
    // The mask holds one bit for each of the 64 cells, so comparing two masks compares the whole
    // board. RoomyRows fills eight cells.
    const std::uint64_t board = game.GetModel()->GetBoard().GetOccupiedMask();

    game.OnSettingsPressed();
    EXPECT_EQ(CurrentState(), "BlockPuzzle.SettingsState");
    EXPECT_FALSE(_session->Canvas.IsInputAllowed);
    // The canvas was asked to bring the screen in over 0.5 seconds. The step of 0.6 below goes
    // just past that, so input should be back.
    EXPECT_EQ(_session->Canvas.ShowSettingsTimes, std::vector<float>{0.5f});
    ASSERT_TRUE(_session->Canvas.SettingsScreen.Actions.OnClose) << "the settings controller took the screen";
    _session->StepSeconds(0.6f);
    EXPECT_TRUE(_session->Canvas.IsInputAllowed) << "input returns once the screen is in";

    // Calls the action that the settings controller put on the fake screen, as the close button
    // would. The state is back in Play before the call returns.
    _session->Canvas.SettingsScreen.Actions.OnClose();
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    EXPECT_TRUE(_log.Count("Exit Settings State") == 1);
    EXPECT_EQ(game.GetModel()->GetBoard().GetOccupiedMask(), board);
    // A reload or a new game would show here: a new game starts at score 0 and raises the count of
    // game starts to 1.
    EXPECT_EQ(game.GetModel()->GetHeader().CurrentScore, 12);
    EXPECT_EQ(_session->Analytics.GameStarts, 0) << "no new game";
    EXPECT_TRUE(_session->Canvas.IsInputAllowed);

    // The Play state listens again.
    game.OnSettingsPressed();
    // Leaving Play ends its interest in the settings button, so a second press that works shows
    // that entering Play took it up again.
    EXPECT_EQ(CurrentState(), "BlockPuzzle.SettingsState");
}

// The footer banner is asked for at the end of the frame in which the ads module is Ready,
// however long that takes, and again at each later entry into Play; a waiting routine is
// not started twice.
TEST_F(AppPlayTest, TheFooterBannerIsAskedForOnceTheAdsModuleIsReadyAndAtEachLaterEntryIntoPlay) {
    StartPlaying(Testing::MakeGameInfo(RoomyRows, {Shape::A, Shape::CC, Shape::DDD}, 12));
    ASSERT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    StateManager* manager = StateManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Half a minute with the ads module not ready: the routine has to keep waiting, without giving
    // up and without asking for the banner early.
    _engine.StepSeconds(1.0f, 30);
    EXPECT_TRUE(manager->IsFooterBannerRoutineWaiting());
    EXPECT_EQ(_footerShows, 0);
    GameController& game = _session->Game();
    // Goes to the settings and back while the first routine still waits. If entering Play started
    // a second routine, both would ask once the module is ready, and the count below would be 2
    // instead of 1.
    game.OnSettingsPressed();
    _session->StepSeconds(0.6f);
    _session->Canvas.SettingsScreen.Actions.OnClose(); // Play again, the routine still waiting
    ASSERT_EQ(CurrentState(), "BlockPuzzle.PlayState");

    _adsReady = true;
    _engine.Step();
    EXPECT_EQ(_footerShows, 1);
    EXPECT_FALSE(manager->IsFooterBannerRoutineWaiting());
    // A few more frames give a second routine, or one that did not end, the chance to show itself.
    _engine.Step(5);
    EXPECT_EQ(_footerShows, 1);

    // Now nothing is waiting and the module is ready, so the next entry into Play starts a new
    // routine that asks within the following frames. The count goes from 1 to 2.
    game.OnSettingsPressed();
    _session->StepSeconds(0.6f);
    _session->Canvas.SettingsScreen.Actions.OnClose();
    _engine.Step(2);
    EXPECT_EQ(_footerShows, 2);
}

TEST_F(AppPlayTest, ASettingsScreenThatDoesNotOpenLeavesThePlayerInTheRunningGame) {
    StartPlaying(Testing::MakeGameInfo(RoomyRows, {Shape::A, Shape::CC, Shape::DDD}, 12));
    GameController& game = _session->Game();
    const std::uint64_t board = game.GetModel()->GetBoard().GetOccupiedMask();
    // The fake canvas now gives no settings screen. Without a screen there is no close action, so
    // the settings state has to find its own way back.
    _session->Canvas.ProvidesSettingsScreen = false;

    game.OnSettingsPressed();
    // Both changes, into the settings state and back to Play, happen within the one press; no
    // frame is stepped in between.
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState") << "no screen would ever close the settings state";
    EXPECT_EQ(_log.Count("SettingsState: the settings screen did not open; back to Play"), 1);
    // Waits as long as the normal opening takes, so that a block on input left over from the
    // failed opening would still be seen.
    _session->StepSeconds(0.6f);
    EXPECT_TRUE(_session->Canvas.IsInputAllowed);
    EXPECT_EQ(game.GetModel()->GetBoard().GetOccupiedMask(), board) << "the game was not reloaded";
    EXPECT_EQ(game.GetModel()->GetHeader().CurrentScore, 12);
    EXPECT_EQ(_session->Analytics.GameStarts, 0);

    // Once the canvas gives the screen again, the settings open as usual.
    _session->Canvas.ProvidesSettingsScreen = true;
    // Shows that the failed opening left nothing behind that would stop a later press.
    game.OnSettingsPressed();
    EXPECT_EQ(CurrentState(), "BlockPuzzle.SettingsState");
}

// In NoFitRows no free cell touches another, neither in its row nor in its column, so none of the
// three stored blocks has a place. The game is over as soon as it is restored, and the test
// follows it through the result screen to a new game.
TEST_F(AppPlayTest, ASavedGameWhereNoBlockFitsEndsAtOnceAndPlayAgainStartsANewGame) {
    StartPlaying(Testing::MakeGameInfo(NoFitRows, {Shape::CC, Shape::DDD, Shape::CCC}, 40));
    // The game over came while the game was restored, right after the scene loaded.
    EXPECT_EQ(_session->GetGameOvers(), 1);
    EXPECT_EQ(EnteredStates().back(), "GameResultState");
    EXPECT_EQ(CurrentState(), "BlockPuzzle.GameResultState");
    EXPECT_FALSE(SaveManager::Instance().LoadGame()) << "the lost game is no longer saved";
    // No best score was stored before, so the 40 points of the lost game become the record.
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 40);

    // The result screen comes about three seconds after the game over: not yet at 2.9 seconds, but
    // there at 2.9 + 0.2 = 3.1.
    _session->StepSeconds(2.9f);
    EXPECT_TRUE(_session->Canvas.ResultScreens.empty());
    EXPECT_EQ(_session->Canvas.BlackOverlayEndAlphas, std::vector<float>{0.33f});
    _session->StepSeconds(0.2f);
    ASSERT_EQ(_session->Canvas.ResultScreens.size(), 1u);
    // Score and best score are the same here because the lost game itself set the record.
    EXPECT_EQ(_session->Canvas.ResultScreens[0], std::make_pair(40, 40));
    EXPECT_EQ(_session->Analytics.FinishedScores, std::vector<std::int32_t>{40});
    _session->StepSeconds(0.6f);
    EXPECT_TRUE(_session->Canvas.IsInputAllowed) << "the result screen takes touches";

    // Stands in for the play-again button. The state changes and the new game is set up before the
    // call returns, so no step is needed before the checks.
    _session->Game().OnPlayAgain.Raise();
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    // The restored game counted no start, so this 1 belongs to the new game alone.
    EXPECT_EQ(_session->Analytics.GameStarts, 1) << "a new game with its start sequence";
    EXPECT_EQ(_session->Game().GetModel()->GetHeader().CurrentScore, 0);
    EXPECT_EQ(_session->Game().GetModel()->GetBoard().GetOccupiedMask(), 0u);
}

TEST_F(AppPlayTest, RestartFromTheSettingsClosesThemAndStartsANewGameInPlay) {
    StartPlaying(Testing::MakeGameInfo(RoomyRows, {Shape::A, Shape::CC, Shape::DDD}, 12));
    GameController& game = _session->Game();
    game.OnSettingsPressed();
    _session->StepSeconds(0.6f);
    ASSERT_TRUE(_session->Canvas.SettingsScreen.Actions.OnRestart);
    // This asks for the new-game panel and does not restart yet. The panel is told that it was
    // opened from the settings, so that its yes can close them first.
    _session->Canvas.SettingsScreen.Actions.OnRestart();
    ASSERT_EQ(_session->Canvas.NewGamePanels.size(), 1u);
    EXPECT_TRUE(_session->Canvas.NewGamePanels[0].FromSettings);
    EXPECT_EQ(CurrentState(), "BlockPuzzle.SettingsState") << "the question is asked over the settings";

    // The panel's yes from the settings: they close first, then the restart after its delay.
    _session->Canvas.NewGamePanels[0].OnCloseSettings();
    // The restart takes effect after half a second. The checks below first see Play with the old
    // score of 12 and input blocked; 0.6 seconds later the score is 0.
    game.Restart(0.5f);
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    EXPECT_EQ(_session->Canvas.HideSettingsCalls.size(), 1u);
    EXPECT_FALSE(_session->Canvas.IsInputAllowed);
    EXPECT_EQ(game.GetModel()->GetHeader().CurrentScore, 12) << "the game waits for the delay";
    _session->StepSeconds(0.6f);
    EXPECT_EQ(game.GetModel()->GetHeader().CurrentScore, 0);
    EXPECT_EQ(_session->Analytics.GameStarts, 1);
    // The settings and the panel must both have given up their back-button handlers by now. A
    // handler left over would make the count higher and catch a later press of the back button.
    EXPECT_EQ(game.GetBackButtonHandlersCount(), 1u) << "only the exit question is left";
    // Steps on until the canvas takes input again, then the state is checked once more to see that
    // the restart did not lead anywhere else.
    EXPECT_TRUE(_session->WaitForInput());
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    EXPECT_EQ(_session->GetGameOvers(), 0) << "no result screen";
}

TEST_F(AppPlayTest, PlayAgainActsOnce) {
    StartPlaying(Testing::MakeGameInfo(NoFitRows, {Shape::CC, Shape::DDD, Shape::CCC}, 40));
    // At 3.6 seconds the result screen has been up for about half a second.
    _session->StepSeconds(3.6f);
    ASSERT_EQ(_session->Canvas.ResultScreens.size(), 1u);
    _session->Game().OnPlayAgain.Raise();
    // The first raise has already moved the app to Play, so the result state must no longer be
    // listening. If it were, a second new game would begin, and both the game starts and the
    // entries into Play would be one too high.
    _session->Game().OnPlayAgain.Raise(); // a quick second tap
    EXPECT_EQ(CurrentState(), "BlockPuzzle.PlayState");
    EXPECT_EQ(_session->Analytics.GameStarts, 1);
    EXPECT_EQ(_log.Count("Enter Play state"), 2) << "the launch and the one play again";
}

TEST_F(AppPlayTest, WhileTheResultSequencePlaysTheCanvasBlocksInput) {
    StartPlaying(Testing::MakeGameInfo(NoFitRows, {Shape::CC, Shape::DDD, Shape::CCC}, 5));
    ASSERT_EQ(CurrentState(), "BlockPuzzle.GameResultState");
    // Checks at 0, 0.5, 1, 1.5, 2 and 2.5 seconds, each before stepping on. Half seconds are exact
    // in a float, so the loop runs exactly six times.
    for (float t = 0.0f; t < 3.0f; t += 0.5f) {
        EXPECT_FALSE(_session->Canvas.IsInputAllowed) << "at " << t << " s";
        _session->StepSeconds(0.5f);
    }
    // The press must change nothing, although the game controller still passes it on: a settings
    // screen here would cut off the result sequence.
    _session->Game().OnSettingsPressed();
    EXPECT_EQ(CurrentState(), "BlockPuzzle.GameResultState") << "only the Play state follows the settings button";
}

} // namespace
} // namespace BlockPuzzle

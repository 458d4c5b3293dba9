// The tutorial in the app's flow on the null device: where it starts for each stored
// progress, what it stores after each step, that the header's buttons do nothing while it
// runs, and that a relaunch resumes at the step that was left.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/TypeName.h"
#include "game/rules/AppStates/StateManager.h"
#include "game/rules/AppStates/TutorialState.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/GameModel.h"
#include "game/rules/SaveManager.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/firebase/Analytics.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/SessionFakes/SessionLogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace TutorialStateTest {

using namespace BlockPuzzle;

/// One launch of the app with the terms accepted: the framework without modules, an empty
/// splash and the game scene with a recorded session. `folder` set: the preferences live
/// in its database, so what one launch stores the next one reads.
class AppRun {
public:
    // The lambda adjusts the engine's definition before the context is built. Without a folder the
    // defaults stay, and nothing passes from one run to the next. With one, the folder has to
    // outlive the runs that share it.
    explicit AppRun(const BpTest::TempFolder* folder = nullptr)
        : _engine([folder](Engine::EngineContextDef& def) {
              if (folder != nullptr) {
                  def.DataFolder = folder->Path();
                  def.Prefs = Engine::PrefsStorage::Sqlite;
              }
          }) {
        // Drops what an earlier run left in the static cache, so that values read now come from
        // this run's own preferences.
        Plinth::DataCache::SetStorage(nullptr);
        GameInfoController::Instance().ClearGameInfo();
        // Launch registers no Consent scene, so the terms must already be accepted when the flow
        // reaches the consent state.
        Plinth::DataCache::SaveInt("consent3_terms", 1);
    }
    ~AppRun() {
        // The session uses the engine's context, so it is destroyed before the engine ends. The
        // statics are reset as well, which lets a second AppRun in the same test behave like a new
        // process.
        _session.reset();
        ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
        GameInfoController::Instance().ClearGameInfo();
        _engine.End();
        Plinth::DataCache::SetStorage(nullptr);
    }

    // Kept apart from the constructor so that a test can store tutorial progress or set WithHand
    // first; both are read during the launch.
    void Launch() {
        Plinth::Modules::Consent::ConsentManager::Initialize();
        Engine::SceneManager::AddScene("Preloader", 0, [] {
            Plinth::PlinthInitializerDef def;
            def.RegisterModules = [](Plinth::PlinthInitializer&) {};
            Engine::GameObject::Create("PlinthInitializer")->AddComponent<Plinth::PlinthInitializer>(std::move(def));
            // The StateManager gets its default definition here, without the consent event and the
            // ads hooks, as these tests do not use them.
            Engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        });
        // Index 1, the consent screen in the app, is left out; the splash and the game keep their
        // indices of 2 and 3.
        Engine::SceneManager::AddScene("SplashScreen", 2, [] { Engine::GameObject::Create("Splash"); });
        Engine::SceneManager::AddScene("Main", 3, [this] {
            _session = std::make_unique<Testing::SessionHarness>(_engine.Context());
            _session->Ads.RewardedAvailable = false;
            // Read when the Main scene is built, so WithHand has no effect if it is set after
            // Launch.
            if (WithHand) {
                _session->Tutorial().HandPointerTemplate = [] { return Engine::GameObject::Create("Hand"); };
            }
        });
        Engine::SceneManager::LoadScene(0);
        // Eight frames are enough to pass the preloader, the consent state and the splash, and to
        // reach the tutorial or Play.
        _engine.Step(8);
    }

    static std::string CurrentState() {
        StateManager* manager = StateManager::Instance();
        Plinth::State* state = manager != nullptr ? manager->GetStateMachine().GetCurrentState() : nullptr;
        return state != nullptr ? Plinth::FullTypeNameOf(*state) : "";
    }
    // The steps run on a second state machine that belongs to the Tutorial state. Outside that
    // state the result is empty.
    static std::string CurrentStep() {
        StateManager* manager = StateManager::Instance();
        if (manager == nullptr || CurrentState() != "BlockPuzzle.TutorialState") {
            return "";
        }
        // The cast is valid because the name of the current state was checked just above.
        auto* tutorial = static_cast<TutorialState*>(manager->GetStateMachine().GetCurrentState());
        Plinth::State* step = tutorial->TutorialStateMachine.GetCurrentState();
        return step != nullptr ? Plinth::FullTypeNameOf(*step) : "";
    }
    // An empty result means that there is no record, as opposed to a record that says NoProgress.
    static std::optional<TutorialLevel> Stored() {
        const std::optional<TutorialInfo> info = SaveManager::Instance().LoadTutorialProgress();
        return info ? std::optional<TutorialLevel>(info->LastCompleteLevel) : std::nullopt;
    }
    // Needs the session and an initialized game, so call it only after Launch. It holds one block
    // during a tutorial step and three in a normal game.
    std::vector<Shape> Pool() { return _session->Game().GetModel()->GetBlockPool().GetBlocksInfo(); }

    /// Focus loss: the save store writes its database.
    void LoseFocus() {
        // The focus change is only queued here; the step that follows delivers it.
        _engine.Device().QueueFocus(false);
        _engine.Step();
    }

    bool WithHand = false; ///< the game scene's tutorial gets a hand template
    Testing::SessionLogCapture Log; // first: records the whole run
    BpTest::EngineTestContext _engine;
    // Declared last so that it is destroyed first, before the engine it was built on.
    std::unique_ptr<Testing::SessionHarness> _session;
};

// Where the tutorial starts ------------------------------------------------------------------

struct StartCase {
    const char* Name;
    // Empty: no record is written before the launch.
    std::optional<TutorialLevel> Stored;
    std::string FirstStep; ///< empty: straight on to Play
    // The one block that the pool offers in the first step played. The default stands for a case
    // without steps.
    Shape Block = Shape::Invalid;
    int StepsToPlay = 0;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.Name; }

class TutorialStartTest : public ::testing::TestWithParam<StartCase> {};

// Starts from each stored level, plays the remaining steps and reads the stored progress after
// each one, so a step that is saved late or skipped shows up in the list.
TEST_P(TutorialStartTest, TheTutorialStartsAfterTheStoredStepAndStoresEachFinishedOne) {
    const StartCase& c = GetParam();
    AppRun run;
    if (c.Stored) {
        ASSERT_TRUE(SaveManager::Instance().SaveTutorialProgress(TutorialInfo{*c.Stored}));
    }
    run.Launch();
    // With the tutorial done there are no steps to follow, so the test ends here.
    if (c.FirstStep.empty()) {
        EXPECT_EQ(AppRun::CurrentState(), "BlockPuzzle.PlayState");
        return;
    }
    ASSERT_EQ(AppRun::CurrentState(), "BlockPuzzle.TutorialState");
    EXPECT_EQ(AppRun::CurrentStep(), c.FirstStep);
    EXPECT_EQ(run.Pool(), std::vector<Shape>{c.Block});
    EXPECT_TRUE(run._session->Tutorial().IsTutorialInProgress);
    EXPECT_EQ(run.Log.Count("Enter Tutorial state"), 1);
    EXPECT_EQ(run.Log.Count("I WAS HERE"), 1);

    std::vector<TutorialLevel> stored;
    for (int step = 0; step < c.StepsToPlay; ++step) {
        ASSERT_TRUE(Testing::PlayTutorialStep(*run._session)) << "step " << step + 1;
        ASSERT_TRUE(AppRun::Stored());
        stored.push_back(*AppRun::Stored());
    }
    std::vector<TutorialLevel> expected;
    // Builds the levels that should have been stored, beginning after the one found at launch; no
    // record counts as NoProgress. With First stored the loop gives 2 and 3, which matches the two
    // steps of that case.
    for (int level = static_cast<int>(c.Stored.value_or(TutorialLevel::NoProgress)) + 1; level <= 3; ++level) {
        expected.push_back(static_cast<TutorialLevel>(level));
    }
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(AppRun::CurrentState(), "BlockPuzzle.PlayState");
    EXPECT_FALSE(run._session->Tutorial().IsTutorialInProgress);
    EXPECT_EQ(run.Log.Count("Exit Tutorial state"), 1);
    EXPECT_EQ(run.Log.Count("Exit Tutorial Third Step state"), 1);
    // The first game starts with its start sequence and a generated set of three.
    EXPECT_EQ(run._session->Analytics.GameStarts, 1);
    // The pool goes from the tutorial's single block to three, so the game in Play is a new one
    // and not the last step's board carried on.
    EXPECT_EQ(run.Pool().size(), 3u);
    EXPECT_EQ(run._session->Game().GetModel()->GetHeader().CurrentScore, 0);
}

// NoRecord and NoProgress must lead to the same first step, although one finds nothing stored and
// the other finds a record.
INSTANTIATE_TEST_SUITE_P(
    Progress, TutorialStartTest,
    ::testing::Values(StartCase{"NoRecord", std::nullopt, "BlockPuzzle.TutorialFirstStepState", Shape::CC, 3},
                      StartCase{"NoProgress", TutorialLevel::NoProgress, "BlockPuzzle.TutorialFirstStepState",
                                Shape::CC, 3},
                      StartCase{"First", TutorialLevel::First, "BlockPuzzle.TutorialSecondStepState", Shape::C, 2},
                      StartCase{"Second", TutorialLevel::Second, "BlockPuzzle.TutorialThirdStepState", Shape::DDD,
                                1},
                      StartCase{"Third", TutorialLevel::Third, "", Shape::Invalid, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TutorialStateTest, TheHandAndTheHighlightLeadOnlyTheFirstTwoSteps) {
    AppRun run;
    run.WithHand = true;
    run.Launch();
    // Looks up the model on every call, so it shows the board of the step that is running at that
    // moment.
    const auto highlighted = [&run] {
        return run._session->Game().GetModel()->GetBoard().GetCurrentlyHighlightedCellsIndices();
    };
    ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialFirstStepState");
    EXPECT_NE(run._session->Tutorial().HandPointer.Get(), nullptr);
    // On a board eight cells wide, 34 to 36 lie side by side in one row. The 34, 26 and 18 of the
    // second step are 8 apart and so form a column.
    EXPECT_EQ(highlighted(), (std::vector<int>{36, 35, 34}));
    ASSERT_TRUE(Testing::PlayTutorialStep(*run._session));
    ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialSecondStepState");
    EXPECT_NE(run._session->Tutorial().HandPointer.Get(), nullptr);
    EXPECT_EQ(highlighted(), (std::vector<int>{34, 26, 18}));
    // Cell 26 is the middle of that column, and the hand moves towards it.
    EXPECT_EQ(run._session->Tutorial().ToPosition, run._session->View.Board.GetCellPositionByIndex(26));
    ASSERT_TRUE(Testing::PlayTutorialStep(*run._session));
    ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialThirdStepState");
    // The hand template is still set, so a missing hand here is the choice of the third step and
    // not of the setup.
    EXPECT_EQ(run._session->Tutorial().HandPointer.Get(), nullptr);
    EXPECT_TRUE(highlighted().empty());
}

TEST(TutorialStateTest, WhileTheTutorialRunsTheHeaderButtonsDoNothing) {
    AppRun run;
    run.Launch();
    ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialFirstStepState");
    const std::uint64_t board = run._session->Game().GetModel()->GetBoard().GetOccupiedMask();
    run._session->Canvas.Header.PressRestart();
    run._session->Game().OnSettingsPressed();
    // One second leaves time for a panel or screen that would open with a delay.
    run._session->StepSeconds(1.0f);
    EXPECT_TRUE(run._session->Canvas.NewGamePanels.empty()) << "no new-game question";
    EXPECT_TRUE(run._session->Canvas.ShowSettingsTimes.empty()) << "no settings screen";
    EXPECT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialFirstStepState");
    EXPECT_EQ(run._session->Game().GetModel()->GetBoard().GetOccupiedMask(), board);
    EXPECT_EQ(run.Pool(), std::vector<Shape>{Shape::CC});
    // The presses must not have blocked input or changed the step, so it can still be finished in
    // the normal way.
    EXPECT_TRUE(Testing::PlayTutorialStep(*run._session)) << "the step still plays";
}

// A relaunch ---------------------------------------------------------------------------------

TEST(TutorialStateTest, ARelaunchResumesAtTheStepThatWasLeft) {
    // Declared outside the blocks below, since the database in it has to survive from one run to
    // the next. Each block is one launch, and leaving it ends the app.
    BpTest::TempFolder folder("bp-tutorial-relaunch");
    {
        AppRun run(&folder);
        run.Launch();
        ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialFirstStepState");
        ASSERT_TRUE(Testing::PlayTutorialStep(*run._session));
        EXPECT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialSecondStepState");
        // Losing focus is what writes the progress to the database, so it has to happen before the
        // run ends.
        run.LoseFocus();
    }
    {
        AppRun run(&folder);
        // Read before Launch, so the value can only come from the database and not from anything
        // this run did.
        EXPECT_EQ(AppRun::Stored(), TutorialLevel::First) << "the finished step reached the database";
        run.Launch();
        ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialSecondStepState");
        EXPECT_EQ(run.Pool(), std::vector<Shape>{Shape::C});
        ASSERT_TRUE(Testing::PlayTutorialStep(*run._session));
        ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialThirdStepState");
        // The second step is finished but the third is not, so Second is what gets stored and the
        // next launch begins with the third step.
        run.LoseFocus(); // during the third step, and the app is killed
    }
    {
        AppRun run(&folder);
        run.Launch();
        ASSERT_EQ(AppRun::CurrentStep(), "BlockPuzzle.TutorialThirdStepState") << "the third step is played again";
        ASSERT_TRUE(Testing::PlayTutorialStep(*run._session));
        EXPECT_EQ(AppRun::CurrentState(), "BlockPuzzle.PlayState");
        run.LoseFocus();
    }
    {
        AppRun run(&folder);
        run.Launch();
        EXPECT_EQ(AppRun::CurrentState(), "BlockPuzzle.PlayState") << "the finished tutorial never runs again";
        // Each run has its own log, so the count covers this launch alone. It shows that the
        // tutorial was not even entered briefly on the way to Play.
        EXPECT_EQ(run.Log.Count("Enter Tutorial state"), 0);
    }
}

} // namespace TutorialStateTest

// The game's page of the debug menu on the real game scene: dealing chosen shapes into the
// pool, raising the score, the safe-area outline, closing the settings behind the menu,
// and finishing the round after 0.8 s of game time, once, unless the round or the scene
// ends first.
#include "../GameSceneTestSupport.h"
#include "../../../debug/DebugMenuTestSupport.h"

#include "Plinth/Utilities/SafeAreaController.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuSystem.h"
#include "game/presentation/Adapters/BlockPuzzleDebugPage.h"
#include "game/presentation/Adapters/GameDebugPanelPage.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/rules/SettingsController.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/GameController.h"
#include "game/rules/HeaderController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using BlockPuzzle::BlockPuzzleDebugPage;
using BlockPuzzle::Shape;
using Plinth::Debugging::DebugMenuSystem;
using namespace DebugMenuTest;

// Drives the page through a running game scene. The fixture registers the game's pages, creates
// the menu and lets the start sequence finish; the tests then press controls by their label and
// read the effect back from the game's controllers, the views and the recorded log lines. Delays
// are measured in game time, which the tests advance by stepping the scene. The group tests reuse
// this setup with one set of values per button, and the last test runs on a bare engine context
// with no game in it.
class BlockPuzzleDebugPageTest : public ::testing::Test {
protected:
    BlockPuzzleDebugPageTest()
        : _scene([](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = true; }, true) {
        BlockPuzzle::RegisterGameDebugPages();
        Menu().Create();
        // The log is cleared after these steps, so Logged cannot match a line written while the
        // scene was starting.
        _scene.StepSeconds(3.5f); // the start sequence hands the pool over
        ::Firebase::Crashlytics::Clear();
    }

    static DebugMenuSystem& Menu() { return DebugMenuSystem::Instance(); }

    // The callback lets the helper run two frames of the scene, the same number the tests run
    // after they reopen the menu.
    BlockPuzzleDebugPage* Show() { return ShowOnTab(Menu().CreatePage<BlockPuzzleDebugPage>(), [this] { _scene.Step(2); }); }

    // Reads the model rather than the views and keeps the pool's order, which the square test
    // compares. The shapes are copied, so a later deal does not change a list already taken.
    std::vector<Shape> PoolShapes() {
        std::vector<Shape> shapes;
        for (const auto& block : _scene.Game().GetBlockPoolController()->GetBlocks()) {
            shapes.push_back(block->GetShape());
        }
        return shapes;
    }

    // The whole text must match, and one hit is enough: this shows that a line was written, not
    // how often.
    static bool Logged(const std::string& line) {
        const auto entries = ::Firebase::Crashlytics::GetRecentEntries();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.Text == line; });
    }

    int GameOvers() const { return _gameOvers; }
    // Counting starts with this call, so it has to come before the press whose game over is to be
    // counted.
    void CountGameOvers() {
        _gameOverCount = _scene.Game().OnGameOver.Subscribe([this] { ++_gameOvers; });
    }

    // Declared before _scene, so the log is already muted while the scene is built and still muted
    // while it is destroyed.
    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
    // Declared after _scene and therefore destroyed before it: the menu guard ends while the scene
    // still exists.
    DebugMenuTest::ScopedMenuReset _menuReset;
    Engine::Subscription _gameOverCount;
    int _gameOvers = 0;
};

TEST_F(BlockPuzzleDebugPageTest, ThePageHasItsControlsInOrderWithThePolledScore) {
    BlockPuzzleDebugPage* page = Show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageTitle(), "Zaduzu Rovede");
    EXPECT_FALSE(page->IsAvailableInProduction());
    const std::vector<std::string> labels = Labels(*page);
    // The order is part of the check, and so is the line break that starts one of the labels. A
    // control added, moved or renamed on the page has to be changed here as well.
    EXPECT_EQ(labels, (std::vector<std::string>{"Toggle Safe Area", "Finish Round", "Current Score", "Add 500 points",
                                                "\nSimple Shapes", "Create Square Blocks", "Create Vertical Blocks",
                                                "Create Horizontal Blocks", "Other Shapes", "Create Z Blocks",
                                                "Create T Blocks", "Gama Blocks", "Create Gama Small Blocks",
                                                "Create Gama Medium Blocks", "Create Gama Large Blocks"}));

    // The score is compared with its starting value, so the test does not depend on a round
    // starting at 0.
    const std::int32_t before = _scene.Game().GetHeaderController()->GetPlayerScore();
    Press(*page, "Add 500 points");
    EXPECT_EQ(_scene.Game().GetHeaderController()->GetPlayerScore(), before + 500) << "at once, no count-up";
    EXPECT_TRUE(Logged("Debug_blocksPuzzle_addScore_500"));
    // The readout is polled, so it needs a frame after the press before its text follows the
    // score.
    _scene.Step();
    EXPECT_EQ(ValueOf(*page, "Current Score"), std::to_string(before + 500));

    Menu().CloseMenu(); // a second showing keeps the controls made at the first
    Menu().OpenMenu();
    _scene.Step(2);
    // Building the controls again on the second showing would leave 30 of them instead of 15.
    EXPECT_EQ(page->GetControls().size(), labels.size());
}

// One group button: its label, the ending of its log line and the shapes it may deal. The log
// ending is kept apart because it cannot be derived from the label: "Gama Medium" logs
// "mediumGammaBlocks", while "Gama Small" logs "smallGamaBlocks".
struct GroupCase {
    const char* Button;
    const char* LogName;
    std::vector<Shape> Group;
};

class BlockPuzzleDebugPageGroupTest : public BlockPuzzleDebugPageTest,
                                      public ::testing::WithParamInterface<GroupCase> {};

TEST_P(BlockPuzzleDebugPageGroupTest, AGroupFillReplacesThePoolWithThreeShapesOfTheGroup) {
    const GroupCase& c = GetParam();
    BlockPuzzleDebugPage* page = Show();
    std::set<Shape> seen;
    // Twelve deals make 36 draws, so a group of four shapes drawn at random has practically no
    // chance of showing a single shape throughout.
    for (int round = 0; round < 12; ++round) {
        Press(*page, c.Button);
        const std::vector<Shape> shapes = PoolShapes();
        // A fill that added to the pool instead of replacing it would give more than three blocks
        // here.
        ASSERT_EQ(shapes.size(), 3u) << "the current blocks are always replaced";
        for (Shape shape : shapes) {
            // Only membership is checked; the order and repeats within one deal are left open.
            EXPECT_NE(std::find(c.Group.begin(), c.Group.end(), shape), c.Group.end());
            seen.insert(shape);
        }
        EXPECT_EQ(_scene.Pool().GetBlockViews().size(), 3u) << "the views follow the model";
    }
    EXPECT_GT(seen.size(), 1u) << "draws vary";
    EXPECT_TRUE(Logged(std::string("Debug_blocksPuzzle_addBlocks_") + c.LogName));
}

// The square button has no row here because its deal has a fixed order, which its own test
// compares exactly.
INSTANTIATE_TEST_SUITE_P(
    Groups, BlockPuzzleDebugPageGroupTest,
    ::testing::Values(GroupCase{"Create Vertical Blocks", "verticalBlocks", {Shape::B, Shape::C, Shape::D, Shape::F}},
                      GroupCase{"Create Horizontal Blocks", "horizontalBlocks", {Shape::BB, Shape::CC, Shape::E, Shape::V}},
                      GroupCase{"Create Z Blocks", "zBlocks", {Shape::X, Shape::XX, Shape::Z, Shape::ZZ}},
                      GroupCase{"Create T Blocks", "tBlocks", {Shape::DDDD, Shape::D6, Shape::D7, Shape::D8}},
                      GroupCase{"Create Gama Small Blocks", "smallGamaBlocks", {Shape::CCC, Shape::Y, Shape::C5, Shape::CCCC}},
                      GroupCase{"Create Gama Medium Blocks", "mediumGammaBlocks", {Shape::DD, Shape::D5, Shape::D9, Shape::D10}},
                      GroupCase{"Create Gama Large Blocks", "largeGammaBlocks", {Shape::EE, Shape::EEE, Shape::EEEE, Shape::E5}}));

TEST_F(BlockPuzzleDebugPageTest, SquareBlocksAreAlwaysTheThreeSquaresInOrder) {
    BlockPuzzleDebugPage* page = Show();
    // Three rounds tell a fixed deal from a shuffled one: a shuffle of three shapes would match
    // once in 6 deals, and three times running once in 216.
    for (int round = 0; round < 3; ++round) {
        Press(*page, "Create Square Blocks");
        EXPECT_EQ(PoolShapes(), (std::vector<Shape>{Shape::DDD, Shape::A, Shape::G}));
    }
    EXPECT_TRUE(Logged("Debug_blocksPuzzle_addBlocks_squares"));
}

TEST_F(BlockPuzzleDebugPageTest, FinishRoundClosesTheMenuAndEndsTheGameOnceAfterItsDelay) {
    CountGameOvers();
    BlockPuzzleDebugPage* page = Show();
    Press(*page, "Finish Round");
    EXPECT_FALSE(Menu().IsOpened()) << "the menu closes at once";
    EXPECT_TRUE(Logged("Debug_blocksPuzzle_gameOver"));
    EXPECT_TRUE(page->IsFinishRoundPending());

    page->FinishRound(); // a second press while one is pending does nothing
    // The two steps bracket the delay: 0.7 s is still short of 0.8 s, and 0.7 + 0.15 = 0.85 s is
    // past it.
    _scene.StepSeconds(0.7f);
    EXPECT_EQ(GameOvers(), 0) << "not before 0.8 s of game time";
    _scene.StepSeconds(0.15f);
    EXPECT_EQ(GameOvers(), 1);
    EXPECT_FALSE(page->IsFinishRoundPending());
    // This takes the clock to 1.85 s, beyond the due time of a finish that the second call could
    // have queued.
    _scene.StepSeconds(1.0f);
    EXPECT_EQ(GameOvers(), 1) << "the debounced press scheduled nothing";
}

TEST_F(BlockPuzzleDebugPageTest, ARoundThatEndsByItselfCancelsThePendingFinish) {
    CountGameOvers();
    BlockPuzzleDebugPage* page = Show();
    Press(*page, "Finish Round");
    _scene.Game().GameOver(); // the board filled up meanwhile
    EXPECT_EQ(GameOvers(), 1);
    EXPECT_FALSE(page->IsFinishRoundPending());
    // One second is past the 0.8 s delay, so a finish still queued would have raised the count to
    // 2 by now.
    _scene.StepSeconds(1.0f);
    EXPECT_EQ(GameOvers(), 1) << "no second game over";

    page->FinishRound(); // and a new press is taken again
    EXPECT_TRUE(page->IsFinishRoundPending());
}

TEST_F(BlockPuzzleDebugPageTest, ASceneLoadCancelsThePendingFinish) {
    BlockPuzzleDebugPage* page = Show();
    Press(*page, "Finish Round");
    ASSERT_TRUE(page->IsFinishRoundPending());
    // LoadScene asks for this scene by name, so it has to be added first. Its setup is empty: the
    // test needs the game scene to go, not anything in its place.
    ASSERT_TRUE(Engine::SceneManager::AddScene("Elsewhere", 90, [] {}));
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Elsewhere"));
    _scene.Step();
    // The page is still used after the load, so it has to outlive the game scene it was opened
    // over.
    EXPECT_FALSE(page->IsFinishRoundPending());
    _scene.StepSeconds(1.0f); // nothing reaches a game that is gone
}

TEST_F(BlockPuzzleDebugPageTest, ShowingThePageClosesTheSettingsBehindTheMenu) {
    _scene.Game().ShowSettingsScreen();
    _scene.StepSeconds(0.6f);
    BlockPuzzle::SettingsView* view = _scene.Scene.Canvas.Get()->GetSettingsView();
    ASSERT_NE(view, nullptr);
    int closes = 0;
    // The subscription is held in a local to keep the count running to the end of the test; it is
    // destroyed before the counter it refers to.
    auto counter = _scene.Game().GetSettingsController()->OnViewClosed.Subscribe([&] { ++closes; });
    BlockPuzzleDebugPage* page = Show();
    // The settings screen gets the same 0.6 s to close as it had to open before its state is
    // checked.
    _scene.StepSeconds(0.6f);
    EXPECT_EQ(closes, 1) << "through the screen's own close";
    EXPECT_FALSE(view->GetGameObject()->IsActiveSelf());

    Menu().CloseMenu(); // shown again with the settings closed: nothing more to close
    Menu().OpenMenu();
    _scene.Step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Menu().GetSelectedPage(), page);
}

TEST_F(BlockPuzzleDebugPageTest, TheSafeAreaOutlineFlipsAndSaysItsNewValue) {
    auto* safeArea = Plinth::Utilities::SafeAreaController::Instance();
    ASSERT_NE(safeArea, nullptr) << "the game scene has one";
    // Reading the starting value lets the test hold whichever way the outline begins.
    const bool before = safeArea->GetShowSafeArea();
    BlockPuzzleDebugPage* page = Show();
    Press(*page, "Toggle Safe Area");
    EXPECT_EQ(safeArea->GetShowSafeArea(), !before);
    // The line carries the value after the flip: starting from false, the first press logs "True".
    EXPECT_TRUE(Logged(std::string("Debug_blocksPuzzle_toggleSafeArea_") + (before ? "False" : "True")));
    Press(*page, "Toggle Safe Area");
    EXPECT_EQ(safeArea->GetShowSafeArea(), before);
}

TEST(BlockPuzzleDebugPageWithoutGameTest, WithoutAGameTheScoreReadsNullAndButtonsDoNothing) {
    BpTest::EngineTestContext engine;
    Engine::ScopedLogMute mute;
    EXPECT_EQ(BlockPuzzleDebugPage::GetCurrentScore(), "NULL");
    auto* page = Engine::GameObject::Create("Page")->AddComponent<BlockPuzzleDebugPage>();
    // With no game to end, the call must leave nothing pending rather than schedule a finish for
    // later.
    page->FinishRound();
    EXPECT_FALSE(page->IsFinishRoundPending());
    // These two calls have no expectation of their own: they pass by returning normally, and the
    // step after them gives any deferred work a frame to run.
    page->CreateSquareBlocks();
    page->AddScore();
    engine.Step();
}

} // namespace

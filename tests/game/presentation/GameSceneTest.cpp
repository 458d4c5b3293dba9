// The whole game scene as BuildGameScene makes it, headless: a new game's start sequence
// and the launch with or without a saved game.
#include "GameSceneTestSupport.h"

#include "game/presentation/Screens/HeaderView.h"
#include "platform/engine/ui/Text.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/SettingsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using BlockPuzzle::Shape;
using PresentationTest::GameSceneFixture;

/// The score the header shows.
std::string ShownScore(const PresentationTest::GameSceneFixture& scene) {
    // Reads the text on screen and not the model's score, so the tests compare strings such as
    // "42".
    return scene.Scene.Header.Get()->ScoreText.Get()->GetText();
}

// Counts cells and not squares: a cell with several children adds one, so 64 is the most it can
// return. Squares of the start show and squares of the game count alike.
int CellsWithChildren(BlockPuzzle::BoardView& board) {
    int count = 0;
    for (int i = 0; i < 64; ++i) {
        count += board.GetCell(i)->GetFirstChild() != nullptr ? 1 : 0;
    }
    return count;
}

TEST(GameSceneTest, ANewGameShowsTheStartSequenceAndHandsOverAfterTwoSeconds) {
    Engine::ScopedLogMute mute;
    // The game starts inside the fixture's constructor, so the checks before the first step see
    // the scene as the launch leaves it.
    GameSceneFixture scene({}, true);
    BlockPuzzle::CanvasViewController& canvas = *scene.Scene.Canvas.Get();
    EXPECT_FALSE(canvas.IsInputAllowed());
    EXPECT_EQ(CellsWithChildren(scene.Board()), 64) << "the board starts full of coloured squares";
    // The same three views are checked again after the show, so this list must stay valid while
    // the frames run.
    const std::vector<BlockPuzzle::BlockView*> blocks = scene.Pool().GetBlockViews();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks.front()->GetTransform()->GetLocalScale(), Engine::Vector3{}) << "the pool appears later";
    EXPECT_EQ(ShownScore(scene), "0");

    // StepSeconds runs whole frames of 1/60 s: 1.9 s is 114 frames, and the 0.15 s that follow add
    // 9. Input must therefore open after 1.90 s and by 2.05 s.
    scene.StepSeconds(1.9f);
    EXPECT_FALSE(canvas.IsInputAllowed());
    scene.StepSeconds(0.15f);
    EXPECT_TRUE(canvas.IsInputAllowed());
    for (BlockPuzzle::BlockView* block : blocks) {
        EXPECT_EQ(block->GetTransform()->GetLocalScale(), scene.Pool().InitialBlockScale);
    }
    scene.StepSeconds(0.4f);
    EXPECT_EQ(CellsWithChildren(scene.Board()), 0) << "the show's squares are gone";
    // The show fills only the view; the board that the rules use has to be empty for the first
    // move.
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(scene.Game().GetModel()->GetBoard().IsCellFree(i));
    }
}

// The game scene at launch, with the other records stored beside the saved game: a saved
// game comes back as it was left, at once, and is not counted as a game; a new game (no
// save, or one that cannot be restored) plays the start sequence and counts; a saved game
// in which nothing fits goes straight into the game over.
struct LaunchCase {
    // Becomes the test's name, so it must be unique and made of letters, digits or underscores.
    std::string Name;
    // Handed to SaveGame as it is; an empty value stands for a launch without a saved game.
    std::optional<BlockPuzzle::GameInfo> Saved;
    enum class Outcome { NewGame, Restored, GameOver } Expected;
    std::string Log; ///< a line the launch writes; empty: none expected
};

// Cells 0, 1 and 63 are taken, which gives the 3 that the restored case counts. The last cell
// shows that the board is read to its end.
const std::vector<std::string> ThreeSquares{"XX......", "........", "........", "........",
                                            "........", "........", "........", ".......X"};
// Only single cells are free: neither the bar, the square nor the 3 by 3 block fits.
const std::vector<std::string> Checker{"X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X",
                                       "X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X"};
const std::vector<Shape> SavedPool{Shape::A, Shape::CC, Shape::DDD};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of LaunchCase.
// Without it a failure would print the row as raw bytes.
void PrintTo(const LaunchCase& row, std::ostream* out) { *out << row.Name; }

class GameSceneLaunchTest : public ::testing::TestWithParam<LaunchCase> {};

// Stores the records first, launches on top of them and checks what the player sees for the
// expected outcome. After that come the log line, the games count and the stored records, which
// are common to all the outcomes.
TEST_P(GameSceneLaunchTest, ARestoredGameShowsAtOnceAndOnlyANewGameCounts) {
    using Outcome = LaunchCase::Outcome;
    const LaunchCase& row = GetParam();
    Engine::ScopedLogMute mute;
    // Must exist before the scene, because the launch can write its line while the fixture is
    // still being built.
    BlockPuzzle::Testing::BoardLogCapture log;
    const BlockPuzzle::SettingsInfo storedSettings{false, true, 5, 1};
    // Runs once the engine context is up but before BuildGameScene, so the launch finds these
    // records. A failed ASSERT leaves only this lambda: the scene is still built, and the test is
    // marked as failed.
    GameSceneFixture scene({}, true, [&] {
        BlockPuzzle::SaveManager& saves = BlockPuzzle::SaveManager::Instance();
        ASSERT_TRUE(saves.SaveSettings(storedSettings));
        ASSERT_TRUE(saves.SaveBestScore({10}));
        ASSERT_TRUE(saves.SaveGame(row.Saved));
    });
    BlockPuzzle::CanvasViewController& canvas = *scene.Scene.Canvas.Get();
    // Called at three moments, because a start show could begin late. Full-size blocks tell a
    // restored pool from a new game's, which starts at scale zero.
    const auto expectAsLeft = [&](const char* when) {
        EXPECT_TRUE(canvas.IsInputAllowed()) << when;
        EXPECT_EQ(CellsWithChildren(scene.Board()), 3) << when << ": the saved squares and no start show";
        EXPECT_EQ(ShownScore(scene), "42") << when;
        const std::vector<BlockPuzzle::BlockView*> blocks = scene.Pool().GetBlockViews();
        ASSERT_EQ(blocks.size(), 3u) << when;
        for (BlockPuzzle::BlockView* block : blocks) {
            EXPECT_EQ(block->GetTransform()->GetLocalScale(), scene.Pool().InitialBlockScale) << when;
        }
    };

    switch (row.Expected) {
    case Outcome::Restored:
        expectAsLeft("at once");
        scene.Step();
        expectAsLeft("on the first frame");
        scene.StepSeconds(0.6f);
        expectAsLeft("when a start show would have begun");
        break;
    case Outcome::NewGame:
        EXPECT_FALSE(canvas.IsInputAllowed());
        EXPECT_EQ(CellsWithChildren(scene.Board()), 64) << "the start show";
        EXPECT_EQ(ShownScore(scene), "0");
        // 126 frames, just past the hand-over that the start sequence test places between 1.90 and
        // 2.05 s.
        scene.StepSeconds(2.1f);
        EXPECT_TRUE(canvas.IsInputAllowed());
        break;
    // No frame is stepped here: the game over must already be complete when the launch returns,
    // both in memory and in the stored save.
    case Outcome::GameOver:
        EXPECT_EQ(BlockPuzzle::GameInfoController::Instance().GetGameInfo(), nullptr);
        EXPECT_FALSE(BlockPuzzle::SaveManager::Instance().LoadGame()) << "the finished game is cleared";
        break;
    }
    if (!row.Log.empty()) {
        // Exactly one, so a launch that reports the same refused save twice fails too.
        EXPECT_EQ(log.Count(row.Log), 1);
    }

    // Starting from the stored 5, a new game gives 6, also when it replaces a save that was
    // refused. A restored or finished game leaves 5.
    const int counted = row.Expected == Outcome::NewGame ? 1 : 0;
    EXPECT_EQ(scene.Game().GetSettingsController()->GetSettings().GetGamesCount(), 5 + counted);
    // Writes the records out and reads them back, so the count is checked in storage as well as in
    // memory.
    scene.Game().Save();
    const auto settings = BlockPuzzle::SaveManager::Instance().LoadSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GamesCount, 5 + counted);
    EXPECT_FALSE(settings->SoundOn) << "the other records are kept";
    // The stored best is 10 and the saved score 42. Only the game over turns 42 into the best
    // score; a restored game is still running and leaves 10.
    EXPECT_EQ(BlockPuzzle::SaveManager::Instance().LoadBestScoreInfo()->BestScore,
              row.Expected == Outcome::GameOver ? 42 : 10);
}

// Keeps the pool the same, so the rows built with it differ only in board and score. The row where
// nothing fits needs other shapes and builds its own save.
BlockPuzzle::GameInfo Saved(const std::vector<std::string>& rows, std::int32_t score) {
    return BlockPuzzle::Testing::MakeGameInfo(rows, SavedPool, score, true, "Easy");
}

// The two bad scores lie on either side of the accepted range, and each must lead to a new game
// with a score of 0 and a log line naming the value.
INSTANTIATE_TEST_SUITE_P(
    Saves, GameSceneLaunchTest,
    ::testing::Values(
        LaunchCase{"NoSavedGame", std::nullopt, LaunchCase::Outcome::NewGame, ""},
        LaunchCase{"SavedGame", Saved(ThreeSquares, 42), LaunchCase::Outcome::Restored, ""},
        LaunchCase{"NothingFits",
                   BlockPuzzle::Testing::MakeGameInfo(Checker, {Shape::CC, Shape::DDD, Shape::G}, 42, false, "Easy"),
                   LaunchCase::Outcome::GameOver, ""},
        LaunchCase{"ScoreAtTheInt32Limit", Saved(ThreeSquares, 2147483647), LaunchCase::Outcome::NewGame,
                   "the score 2147483647 is outside 0 to 1000000000"},
        LaunchCase{"NegativeScore", Saved(ThreeSquares, -5), LaunchCase::Outcome::NewGame,
                   "the score -5 is outside 0 to 1000000000"}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return info.param.Name; });

} // namespace

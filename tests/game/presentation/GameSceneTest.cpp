// The whole game scene as BuildGameScene makes it, headless: a new game's start sequence
// and a restored game.
#include "GameSceneTestSupport.h"

#include "game/presentation/Layout/ScoreHeaderView.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/rules/GameInfoController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace {

using BlockPuzzle::Shape;
using PresentationTest::GameSceneFixture;

int CellsWithChildren(BlockPuzzle::BoardView& board) {
    int count = 0;
    for (int i = 0; i < 64; ++i) {
        count += board.GetCell(i)->GetFirstChild() != nullptr ? 1 : 0;
    }
    return count;
}

TEST(GameSceneTest, ANewGameShowsTheStartSequenceAndHandsOverAfterTwoSeconds) {
    Engine::ScopedLogMute mute;
    GameSceneFixture scene({}, true);
    BlockPuzzle::GameSceneCanvas& canvas = *scene.Scene.Canvas.Get();
    EXPECT_FALSE(canvas.IsInputAllowed());
    EXPECT_EQ(CellsWithChildren(scene.Board()), 64) << "the board starts full of coloured squares";
    const std::vector<BlockPuzzle::BlockView*> blocks = scene.Pool().GetBlockViews();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks.front()->GetTransform()->GetLocalScale(), Engine::Vector3{}) << "the pool appears later";
    EXPECT_EQ(scene.Scene.Header.Get()->GetShownScore(), 0);

    scene.StepSeconds(1.9f);
    EXPECT_FALSE(canvas.IsInputAllowed());
    scene.StepSeconds(0.15f);
    EXPECT_TRUE(canvas.IsInputAllowed());
    for (BlockPuzzle::BlockView* block : blocks) {
        EXPECT_EQ(block->GetTransform()->GetLocalScale(), scene.Pool().InitialBlockScale);
    }
    scene.StepSeconds(0.4f);
    EXPECT_EQ(CellsWithChildren(scene.Board()), 0) << "the show's squares are gone";
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(scene.Game().GetModel()->GetBoard().IsCellFree(i));
    }
}

TEST(GameSceneTest, ARestoredGameKeepsItsSquaresThroughTheStartShow) {
    Engine::ScopedLogMute mute;
    const std::vector<std::string> rows{"XX......", "........", "........", "........",
                                        "........", "........", "........", ".......X"};
    GameSceneFixture scene({}, true, [&] {
        BlockPuzzle::GameInfoController& infos = BlockPuzzle::GameInfoController::Instance();
        infos.CreateGameInfo();
        *infos.GetGameInfo() = BlockPuzzle::Testing::MakeGameInfo(rows, {Shape::A, Shape::CC, Shape::DDD}, 42);
        ASSERT_TRUE(infos.Save());
    });
    EXPECT_FALSE(scene.Game().GetModel()->GetBoard().IsCellFree(0));
    scene.StepSeconds(2.6f);
    EXPECT_EQ(CellsWithChildren(scene.Board()), 3);
    for (int cell : {0, 1, 63}) {
        ASSERT_EQ(scene.Board().GetCell(cell)->GetChildSquares().size(), 1u) << cell;
        EXPECT_GT(scene.Board().GetCell(cell)->GetFirstChild()->GetTransform()->GetLocalScale().x, 0.0f)
            << "not shrunk away with the show";
    }
    EXPECT_EQ(scene.Scene.Header.Get()->GetShownScore(), 42);
    EXPECT_EQ(scene.Pool().GetBlockViews().size(), 3u);
}

TEST(GameSceneTest, TheHeaderCountsAddedPointsUpOneEveryHundredthOfASecond) {
    Engine::ScopedLogMute mute;
    GameSceneFixture scene;
    BlockPuzzle::ScoreHeaderView& header = *scene.Scene.Header.Get();
    header.SetScore(5);
    header.AddScoreWithAnimation(5, 10);
    EXPECT_EQ(header.GetShownScore(), 5);
    scene.StepExactly(0.05f);
    EXPECT_EQ(header.GetShownScore(), 10);
    scene.StepExactly(0.06f);
    EXPECT_EQ(header.GetShownScore(), 15);
    EXPECT_FALSE(header.IsCounting());
    header.SetBestScore(120);
    EXPECT_EQ(header.GetShownBestScore(), 120);
}

} // namespace

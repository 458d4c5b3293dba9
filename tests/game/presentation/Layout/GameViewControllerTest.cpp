// The game view layout on the real game scene, headless: the cell size and heights it
// hands to the board and the pool for phone and tablet screens, and the later re-layout
// for the footer banner.
#include "../GameSceneTestSupport.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Layout/GameViewController.h"
#include "game/presentation/Layout/ScreenGeometry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using BlockPuzzle::GameViewController;
using BlockPuzzle::ScreenGeometry::RoundToHundredths;
using Plinth::Utilities::SpriteTransformHelper;

class GameViewControllerTest : public ::testing::Test {
protected:
    // The cases below are worked out under a camera of size 5: 10 units high.
    GameViewControllerTest() { _scene.Scene.Camera.Get()->SetOrthographicSize(5.0f); }

    GameViewController& Layout() { return *_scene.Scene.Layout.Get(); }

    /// A header whose bottom is at `header` and a banner whose top is at `fullBanner` (and at
    /// `visibleBanner` for the banner actually showing).
    void SetEdges(float header, float fullBanner, float visibleBanner) {
        Layout().HeaderBottomYPositionGetter = [header] { return header; };
        Layout().BannerTopYPositionGetter = [this, fullBanner](bool visible) {
            return visible ? _visibleBanner : fullBanner;
        };
        _visibleBanner = visibleBanner;
    }

    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
    float _visibleBanner = 0.0f;
};

TEST(ScreenGeometryRounding, CellSizesRoundToHundredthsWithHalvesToEven) {
    EXPECT_FLOAT_EQ(RoundToHundredths(1.12499f), 1.12f);
    EXPECT_FLOAT_EQ(RoundToHundredths(1.125f), 1.12f);
    EXPECT_FLOAT_EQ(RoundToHundredths(1.375f), 1.38f);
    EXPECT_FLOAT_EQ(RoundToHundredths(9.29f / 3.025f), 3.07f);
}

TEST_F(GameViewControllerTest, OnATallPhoneTheBoardIsBoundByTheScreensWidth) {
    // 540 by 960 under a camera of size 5: 5.625 units across.
    SetEdges(3.5f, -4.2f, -5.0f);
    Layout().Initialize(8);
    const float h = (4.2f + 3.5f) * 0.98f;
    const float w = 0.97f * 5.625f;
    ASSERT_LT(w, 0.75f * h);
    EXPECT_FLOAT_EQ(Layout().GetGameAreaHeightInUnits(), h);
    EXPECT_FLOAT_EQ(Layout().GetBoardWidth(), w);
    const float cell = RoundToHundredths(w / 8.0f);
    auto& board = _scene.Board();
    auto& pool = _scene.Pool();
    EXPECT_FLOAT_EQ(board.CellSize, cell);
    EXPECT_FLOAT_EQ(board.Width, cell * 8 + 0.29f);
    EXPECT_FLOAT_EQ(pool.BlockSquareSize, cell);
    EXPECT_FLOAT_EQ(pool.Width, board.Width);
    const float poolHeight = cell * 0.4f * 5.0f;
    EXPECT_FLOAT_EQ(Layout().GetBlockPoolHeight(), poolHeight);
    const float m = (h - w - poolHeight) / 2.0f;
    EXPECT_FLOAT_EQ(Layout().GetBoardHorizontalMarginSize(), m);
    EXPECT_FLOAT_EQ(board.YPosition, 3.5f - m - w / 2.0f) << "the board's top edge m below the header";
    EXPECT_FLOAT_EQ(pool.YPosition, board.YPosition - w / 2.0f - m);
}

TEST_F(GameViewControllerTest, OnAWideTabletTheBoardIsBoundByTheGameAreasHeight) {
    Engine::Screen::Configure(Engine::Screen::TabletDef()); // 768 by 1024: 7.5 units across
    SetEdges(3.5f, -4.2f, -5.0f);
    Layout().Initialize(8);
    const float h = (4.2f + 3.5f) * 0.98f;
    ASSERT_LT(0.75f * h, 0.97f * 7.5f);
    EXPECT_FLOAT_EQ(Layout().GetBoardWidth(), 0.75f * h);
    EXPECT_FLOAT_EQ(_scene.Board().CellSize, RoundToHundredths(0.75f * h / 8.0f));
}

TEST_F(GameViewControllerTest, ACellOfAlmostAnEighthOfNineIsDrawnAt112) {
    Engine::Screen::SetResolution(1000, 1000);
    _scene.Scene.Camera.Get()->SetOrthographicSize(7.0f); // 14 units across: height-bound
    // 0.75 × H = 8.99992: a cell of 1.12499.
    const float sum = 8.99992f / 0.75f / 0.98f;
    SetEdges(6.0f, -(sum - 6.0f), -7.0f);
    Layout().Initialize(8);
    EXPECT_FLOAT_EQ(_scene.Board().CellSize, 1.12f);
    EXPECT_FLOAT_EQ(_scene.Board().Width, 9.25f);
}

TEST_F(GameViewControllerTest, ARepositionMovesTheBoardByHalfTheChangeAndThePoolByAllOfIt) {
    SetEdges(3.5f, -4.2f, -5.0f); // no banner showing at first
    Layout().Initialize(8);
    _scene.Game().Initialize(false); // draws with this layout
    _scene.SetBoard(std::vector<std::string>(8, "........"), {BlockPuzzle::Shape::A});
    auto& board = _scene.Board();
    const float drawnY = board.GetTransform()->GetPosition().y;
    const float poolY = _scene.Pool().GetTransform()->GetPosition().y;
    const float width = Layout().GetBoardWidth();

    // A re-layout for no visible banner: the game area grows by (5 - 4.2) × 0.98. The margins
    // above and below the board grow by half of it each, so the board goes down by half and
    // the pool, under the lower margin, by all of it: it keeps its place above the banner.
    Layout().RepositionGameView();
    const float grow = (5.0f - 4.2f) * 0.98f;
    EXPECT_FLOAT_EQ(Layout().GetBoardWidth(), width) << "the width was not bound by the height";
    EXPECT_NEAR(board.GetTransform()->GetPosition().y, drawnY - grow / 2.0f, 1e-4f);
    EXPECT_NEAR(_scene.Pool().GetTransform()->GetPosition().y, poolY - grow, 1e-4f);
    BlockPuzzle::BlockView* block = _scene.Pool().GetBlockViews().front();
    EXPECT_EQ(block->GetParentPosition(), _scene.Pool().MiddleBlockAnchor.Get()->GetTransform()->GetPosition())
        << "a block dropped back flies to the new place";

    // A tall banner shows: the area shrinks so far that the width formula shrinks too, and it
    // stays at its smallest when the banner goes again.
    _visibleBanner = -1.0f;
    Layout().RepositionGameView();
    const float small = (1.0f + 3.5f) * 0.98f * 0.75f;
    EXPECT_FLOAT_EQ(Layout().GetBoardWidth(), small);
    _visibleBanner = -5.0f;
    Layout().RepositionGameView();
    EXPECT_FLOAT_EQ(Layout().GetBoardWidth(), small);
    EXPECT_FLOAT_EQ(_scene.Board().CellSize, RoundToHundredths(width / 8.0f)) << "nothing is resized";
}

TEST_F(GameViewControllerTest, WithoutCanvasEdgesTheScreenEdgesAndTheAdsHeightAreUsed) {
    Layout().HeaderBottomYPositionGetter = nullptr;
    Layout().BannerTopYPositionGetter = nullptr;
    SpriteTransformHelper::SetAdsHeight(0.8f);
    Layout().Initialize(8);
    EXPECT_FLOAT_EQ(Layout().GetHeaderBottomYPosition(), 5.0f);
    EXPECT_FLOAT_EQ(Layout().GetBannerTopYPosition(), -4.2f);
    SpriteTransformHelper::SetAdsHeight(0.0f);
}

} // namespace

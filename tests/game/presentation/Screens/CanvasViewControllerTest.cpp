// The game scene's screen canvas as the layout's measure of the footer banner, and the scene laid
// out with it on a phone and a tablet: the board and the pool fit between the header and
// the banner's room, centred, nothing cut off.
#include "../GameSceneTestSupport.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Layout/GameViewController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Plinth::Utilities::SpriteTransformHelper;

struct ScreenCase {
    PresentationTest::ScreenLayout Layout;
    /// The banner's full height in pixels: 50 dp on the phone (240 dpi), 180 on a tablet.
    float BannerPixels;
};

void PrintTo(const ScreenCase& screen, std::ostream* os) { *os << screen.Layout.Name; }

class CanvasViewControllerTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    CanvasViewControllerTest()
        : _scene(PresentationTest::ConfigureScreen(GetParam().Layout, false)) {}

    float PixelsPerUnit() const { return Engine::Camera::GetMain()->GetPixelsPerUnit(); }

    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
};

TEST_P(CanvasViewControllerTest, TheBannersRoomIsItsFullHeightWhetherOrNotItShows) {
    const ScreenCase& screen = GetParam();
    EXPECT_FLOAT_EQ(BlockPuzzle::CanvasViewController::GetFooterBannerSizeInPixels().x, static_cast<float>(screen.Layout.Width));
    EXPECT_FLOAT_EQ(BlockPuzzle::CanvasViewController::GetFooterBannerSizeInPixels().y, screen.BannerPixels);

    BlockPuzzle::CanvasViewController& canvas = *_scene.Scene.Canvas.Get();
    const float full = canvas.GetBannerTopYPosition(false);
    EXPECT_NEAR(SpriteTransformHelper::GetAdsHeight(), screen.BannerPixels / PixelsPerUnit(), 1e-4f);
    EXPECT_NEAR(full, SpriteTransformHelper::Down(), 1e-5f);
    EXPECT_NEAR(full, -SpriteTransformHelper::Up() + screen.BannerPixels / PixelsPerUnit(), 1e-4f);
    // No banner shows in this scene: the visible one ends at the screen's bottom edge.
    EXPECT_NEAR(canvas.GetBannerTopYPosition(true), -SpriteTransformHelper::Up(), 1e-4f);
    EXPECT_NEAR(SpriteTransformHelper::GetAdsHeight(), 0.0f, 1e-5f);
}

TEST_P(CanvasViewControllerTest, TheBoardAndThePoolFitBetweenTheHeaderAndTheBannersRoom) {
    const ScreenCase& screen = GetParam();
    _scene.SetBoard(std::vector<std::string>(8, "........"), {BlockPuzzle::Shape::A});
    _scene.Step();
    BlockPuzzle::GameViewController& layout = *_scene.Scene.Layout.Get();
    const BlockPuzzle::BoardView& board = _scene.Board();
    const BlockPuzzle::BlockPoolView& pool = _scene.Pool();

    const Engine::Vector3 boardAt = board.GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(boardAt.x, 0.0f) << "centred";
    const float boardTop = boardAt.y + board.Width / 2.0f;
    const float boardBottom = boardAt.y - board.Width / 2.0f;
    const float poolTop = pool.InitialPosition.y + pool.GetBlockPoolHeight() * 1.02f / 2.0f;
    const float poolBottom = pool.InitialPosition.y - pool.GetBlockPoolHeight() * 1.02f / 2.0f;
    EXPECT_LT(boardTop, layout.GetHeaderBottomYPosition()) << "under the header";
    EXPECT_LT(poolTop, boardBottom) << "the pool below the board";
    EXPECT_GT(poolBottom, layout.GetBannerTopYPosition()) << "above the banner's room";
    EXPECT_NEAR(layout.GetBannerTopYPosition(), -SpriteTransformHelper::Up() + screen.BannerPixels / PixelsPerUnit(),
                1e-4f);
    // The cells stay on screen; on a narrow phone the frame drawn around them runs a few
    // pixels past its sides.
    EXPECT_LE(board.CellSize * 8.0f, SpriteTransformHelper::WorldSizeWidth()) << "no cell cut off at the sides";
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasViewControllerTest,
                         ::testing::Values(ScreenCase{PresentationTest::PhoneLayout, 75.0f},
                                           ScreenCase{PresentationTest::TabletLayout, 180.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.Layout.Name);
                         });

} // namespace

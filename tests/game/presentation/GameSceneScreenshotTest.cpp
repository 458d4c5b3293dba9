// The game scene drawn by the SDL device offscreen: a known board in each skin renders to
// a PNG of the window's size, and the pixels at known cells carry the square's colour.
// With BP_GAME_SCENE_PNG set to a folder, the frames are also written there to look at.
#include "GameSceneTestSupport.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "platform/engine/GameObject.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlImage.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using BlockPuzzle::GameSkin;
using BlockPuzzle::Shape;
using PresentationTest::GameSceneFixture;

// Leaves the size alone. The fixture sets 540 by 960 before it calls this, so the drag test draws
// at the phone's size.
void ConfigureOffscreen(Engine::EngineContextDef& def) {
    def.DeviceName = "sdl";
    def.DeviceSettings.Offscreen = true;
}

using BpTest::DistanceToPicture;

// Name goes into both the test's name and the PNG's file name, so it must differ in each row and
// hold only letters, digits and underscores.
struct SkinCase {
    GameSkin Skin;
    const char* Name;
    /// The picture a placed blue square shows in this skin.
    const char* SquarePath;
    // Picks the layout and with it the PNG size to expect: 768 by 1024 when set, otherwise 540 by
    // 960.
    bool Tablet = false;
};

class GameSceneScreenshotTest : public ::testing::TestWithParam<SkinCase> {};

// Sets the skin and the board, lets a few frames draw, saves the frame and reads the file back.
// Sampled cells are then compared with the skin's own picture, so a wrong skin, cell size or board
// position shows up as a large distance.
TEST_P(GameSceneScreenshotTest, AKnownBoardRendersWithTheSquaresColourAtItsCells) {
    const SkinCase& skinCase = GetParam();
    Engine::ScopedLogMute mute;
    GameSceneFixture scene(
        PresentationTest::ConfigureScreen(skinCase.Tablet ? PresentationTest::TabletLayout : PresentationTest::PhoneLayout, true));
    // The cast is unchecked and relies on ConfigureScreen having been called with sdl set to true,
    // which selects the SDL device.
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());

    scene.Scene.Skins.Get()->SetNewSkin(skinCase.Skin);
    // Cells are numbered row by row from the top, index = row * 8 + column. Cell 20 is row 2,
    // column 4, an X. The bottom row is full and still has to be drawn, since cells 56 and 63 are
    // checked below.
    scene.SetBoard({"XXXXXXX.", "X.......", "X..XX...", "X..XX...", "........", "........", "........", "XXXXXXXX"},
                   {Shape::DDD, Shape::CC, Shape::A});
    scene.Step(3);

    const auto file = scene.Engine().Folder() / (std::string("board-") + skinCase.Name + ".png");
    ASSERT_TRUE(device.SaveScreenshot(file));
    const auto png = Engine::LoadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width, skinCase.Tablet ? 768 : 540);
    EXPECT_EQ(png->Height, skinCase.Tablet ? 1024 : 960);
    // The folder must already exist: copy_file does not create it and throws on failure, which
    // fails the test. Overwriting lets a repeated run replace its earlier frames.
    if (const char* folder = std::getenv("BP_GAME_SCENE_PNG")) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    const Engine::Sprite square = BlockPuzzle::Art::SpriteLibrary::Find(skinCase.SquarePath);
    ASSERT_TRUE(square);
    const float cellSize = scene.Board().CellSize;
    // Both ends of the bottom row and the top left corner are among the samples, so an error in
    // the cell size that adds up across the board is noticed as well as a shift of the whole
    // board.
    for (int cell : {0, 3, 8, 20, 27, 56, 63}) {
        const double distance = DistanceToPicture(*png, scene.Board().GetCellPositionByIndex(cell), cellSize, square);
        EXPECT_LT(distance, 20.0) << "cell " << cell;
    }
    // The same limit from the other side: cells 9, 36 and 40 are dots in the rows above. Without
    // them, a comparison that accepts any pixels would pass.
    for (int cell : {9, 36, 40}) {
        const double distance = DistanceToPicture(*png, scene.Board().GetCellPositionByIndex(cell), cellSize, square);
        EXPECT_GT(distance, 20.0) << "free cell " << cell;
    }
}

// Pointer only queues an event for the next frame, so each phase of the drag is followed by at
// least one step before its effect is checked.
TEST(GameSceneSdlInputTest, ADragMadeOfSdlMouseEventsPlacesTheBlockAndClearsTheLineItCompletes) {
    Engine::ScopedLogMute mute;
    GameSceneFixture scene(ConfigureOffscreen);
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    // Row 3 lacks cells 27 to 29, which the bar of three fills; cell 0 stays as it is.
    std::vector<std::string> rows(8, "........");
    rows[0] = "X.......";
    rows[3] = "XXX...XX";
    scene.SetBoard(rows, {Shape::CC, Shape::A, Shape::DDD});
    scene.Step();
    BlockPuzzle::BlockView* bar = scene.Pool().GetBlockViews().at(1); // the middle slot: the first shape
    ASSERT_EQ(bar->GetName(), "CC");
    // Worked backwards from the target: the block's origin must be at the cell minus the first
    // square's offset, and the pointer lies below that origin by the lift a held block gets. The
    // local position serves as a world distance, which holds only at a world scale of one.
    const Engine::Vector3 firstSquare = bar->GetSquares().front()->GetTransform()->GetLocalPosition();
    const Engine::Vector3 cell = scene.Board().GetCellPositionByIndex(27);
    const Engine::Vector3 pointer{cell.x - firstSquare.x,
                                  cell.y - firstSquare.y - BlockPuzzle::BlockView::BlockPositionVerticalOffsetDuringMove};

    scene.Pointer(Engine::PointerPhase::Down, bar->GetTransform()->GetPosition());
    scene.Step();
    ASSERT_TRUE(bar->IsHeld());
    scene.Pointer(Engine::PointerPhase::Move, pointer);
    scene.Step(2);
    const char* folder = std::getenv("BP_GAME_SCENE_PNG");
    if (folder != nullptr) {
        device.SaveScreenshot(std::filesystem::path(folder) / "drag-wood.png");
    }
    // Only the gain is compared, so the check does not depend on the score SetBoard starts with.
    const std::int32_t scoreBefore = scene.Game().GetModel()->GetHeader().CurrentScore;
    scene.Pointer(Engine::PointerPhase::Up, pointer);
    scene.StepSeconds(0.2f);
    EXPECT_EQ(scene.Game().GetModel()->GetHeader().CurrentScore - scoreBefore, 3 + 10) << "three squares, one line";
    // Row 3 covers 3 * 8 = 24 up to 31: the five squares set at the start and the three from the
    // bar.
    for (int index = 24; index < 32; ++index) {
        EXPECT_TRUE(scene.Game().GetModel()->GetBoard().IsCellFree(index)) << index;
    }
    scene.StepSeconds(2.0f); // the clearing animation, to its end
    // Taken directly from the device, so the pixel checks run whether or not a folder for the
    // frames is set.
    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    if (folder != nullptr) {
        device.SaveScreenshot(std::filesystem::path(folder) / "cleared-wood.png");
    }
    const Engine::Sprite square = BlockPuzzle::Art::SpriteLibrary::Find("Textures/Common/Skins/Wood/woodBlockPhone");
    const float cellSize = scene.Board().CellSize;
    // Both ends of the row held squares from the start, while 27 to 29 came from the bar. Both
    // kinds must be gone from the picture.
    for (int index : {24, 27, 28, 29, 31}) {
        EXPECT_GT(DistanceToPicture(*frame, scene.Board().GetCellPositionByIndex(index), cellSize, square), 20.0)
            << "cleared " << index;
    }
    // Also proves that the comparison still recognises a square in this frame, so the large
    // distances above mean empty cells and not a wrong picture.
    EXPECT_LT(DistanceToPicture(*frame, scene.Board().GetCellPositionByIndex(0), cellSize, square), 20.0)
        << "a square of another row stays";
}

// The tablet rows name their own pictures, because the square is compared with the picture used
// for that layout.
INSTANTIATE_TEST_SUITE_P(Skins, GameSceneScreenshotTest,
                         ::testing::Values(SkinCase{GameSkin::Wood, "wood", "Textures/Common/Skins/Wood/woodBlockPhone"},
                                           SkinCase{GameSkin::Bubbles, "bubbles", "Textures/Phone/Blocks/blue_square"},
                                           SkinCase{GameSkin::Wood, "wood_tablet",
                                                    "Textures/Common/Skins/Wood/woodBlockTablet", true},
                                           SkinCase{GameSkin::Bubbles, "bubbles_tablet",
                                                    "Textures/Tablet/Blocks/blue_square", true}),
                         [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.Name); });

} // namespace

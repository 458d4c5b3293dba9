// The first tutorial step drawn by the SDL device offscreen on a phone and a tablet: the
// preset board, the bright gap, the bar of three in the pool and the white hand on its way
// from the block to the gap. With BP_GAME_SCENE_PNG set to a folder, the frames are also
// written there to look at.
#include "game/presentation/GameSceneTestSupport.h"

#include "game/presentation/Tutorial/HandPointerTemplate.h"
#include "game/rules/Tutorial/TutorialBoards.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlImage.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using PresentationTest::GameSceneFixture;

class TutorialScreenshotTest : public ::testing::TestWithParam<PresentationTest::ScreenLayout> {};

TEST_P(TutorialScreenshotTest, TheFirstStepShowsTheHandBetweenTheBlockAndTheGap) {
    const PresentationTest::ScreenLayout& layout = GetParam();
    Engine::ScopedLogMute mute;
    // As in the app: the scene leaves the game to the tutorial, which initializes it.
    BlockPuzzle::GameSceneDef def;
    def.InitializeGame = false;
    GameSceneFixture scene(PresentationTest::ConfigureScreen(layout, true), false, {}, def);
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());
    BlockPuzzle::TutorialController* tutorial = scene.Scene.Tutorial.Get();
    ASSERT_NE(tutorial, nullptr) << "the game scene carries the tutorial";

    scene.Game().Initialize(true);
    tutorial->StartTutorialStep(BlockPuzzle::TutorialBoards::MakeFirstStepGameInfo(), 35, {34, 35, 36});
    scene.StepSeconds(0.5f);
    Engine::GameObject* hand = tutorial->HandPointer.Get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->IsActiveInHierarchy());

    const auto file = scene.Engine().Folder() / (std::string("tutorial-first-step-") + layout.Name + ".png");
    ASSERT_TRUE(device.SaveScreenshot(file));
    const auto png = Engine::LoadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width, layout.Width);
    EXPECT_EQ(png->Height, layout.Height);
    if (const char* folder = std::getenv("BP_GAME_SCENE_PNG")) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The hand is on its way: above the block, below the gap.
    const Engine::Vector3 at = hand->GetTransform()->GetPosition();
    EXPECT_GT(at.y, tutorial->FromPosition.y);
    EXPECT_LT(at.y, tutorial->ToPosition.y);
    // The glove's fist, below and right of the fingertip, is drawn white over the board.
    const float height = BlockPuzzle::HandPointerTemplate::HeightInCells * scene.Board().CellSize;
    const Engine::Vector3 fist{at.x + 0.18f * height, at.y - 0.58f * height, at.z};
    const std::uint32_t pixel = BpTest::PixelAt(*png, GameSceneFixture::ToScreen(fist));
    EXPECT_LE(BpTest::ChannelDistance(pixel, BpTest::Rgb(236, 238, 244)), 45) << std::hex << pixel;
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScreenshotTest,
                         ::testing::Values(PresentationTest::PhoneLayout, PresentationTest::TabletLayout),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// The game scene's beach scenery drawn by the SDL device offscreen, with the Bubbles skin
// on a phone and a tablet: the crab on the sand, the ball on its bounce and a cloud in the
// sky show their pictures. With BP_GAME_SCENE_PNG set to a folder, the frames are also
// written there to look at.
#include "../GameSceneTestSupport.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Scenery/BallAnimation.h"
#include "game/presentation/Scenery/CloudsAnimation.h"
#include "game/presentation/Scenery/CrabAnimation.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using BlockPuzzle::BallAnimation;
using BlockPuzzle::CloudsAnimation;
using BlockPuzzle::CrabAnimation;
using BlockPuzzle::GameSkin;
using PresentationTest::GameSceneFixture;

/// Pauses at their shortest and the crab's walk to the centre and back.
class ShortPauses final : public BlockPuzzle::IRandomSource {
public:
    float Range(float min, float /*max*/) override { return min; }
    int Range(int /*min*/, int /*max*/) override { return static_cast<int>(CrabAnimation::Walk::LeftAndBack); }
    std::int32_t Next() override { return 0; }
};

class BeachSceneryScreenshotTest : public ::testing::TestWithParam<PresentationTest::ScreenLayout> {};

TEST_P(BeachSceneryScreenshotTest, TheCrabTheBallAndACloudShowWithTheBubblesSkin) {
    const PresentationTest::ScreenLayout& layout = GetParam();
    Engine::ScopedLogMute mute;
    GameSceneFixture scene(PresentationTest::ConfigureScreen(layout, true));
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());

    // Before the first frame, while they have not started: runs that begin at once.
    ShortPauses random;
    auto* ball = Engine::FindObjectOfType<BallAnimation>();
    auto* crab = Engine::FindObjectOfType<CrabAnimation>();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(crab, nullptr);
    ball->Random = &random;
    ball->MinDelayBetweenAnimations = ball->MaxDelayBetweenAnimations = 0.0f;
    crab->Random = &random;
    crab->MinDelayBetweenAnimations = crab->MaxDelayBetweenAnimations = 0.0f;
    auto* cloud = Engine::FindObjectOfType<CloudsAnimation>();
    ASSERT_NE(cloud, nullptr);
    cloud->AnimationTime = 6.0f; // half-way across after a second or so

    scene.Scene.Skins.Get()->SetNewSkin(GameSkin::Bubbles);
    scene.SetBoard({"........", "...XX...", "...XX...", "........", "........", ".XXXXXX.", "........", "XXX.XXXX"}, {});
    scene.StepSeconds(2.5f); // the crab at the centre, the ball past its second bounce

    const auto file = scene.Engine().Folder() / (std::string("scenery-") + layout.Name + ".png");
    ASSERT_TRUE(device.SaveScreenshot(file));
    const auto png = Engine::LoadPng(file);
    ASSERT_TRUE(png);
    if (const char* folder = std::getenv("BP_GAME_SCENE_PNG")) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    const Engine::Camera* camera = Engine::Camera::GetMain();
    // The frame's mean colour over the middle `share` of the picture's box against the picture's own.
    const auto expectPicture = [&](const char* what, Engine::Vector3 at, float width, float height, const char* path,
                                   float share = 0.4f) {
        const Engine::Sprite picture = BlockPuzzle::Art::SpriteLibrary::Find(path);
        ASSERT_TRUE(picture) << path;
        const float half = share / 2.0f;
        const Engine::Vector2 lowLeft = camera->WorldToScreenPoint({at.x - width * half, at.y - height * half, at.z}).XY();
        const Engine::Vector2 upRight = camera->WorldToScreenPoint({at.x + width * half, at.y + height * half, at.z}).XY();
        const std::uint32_t frame = BpTest::MeanPixel(*png, Engine::Rect{lowLeft.x, lowLeft.y, upRight.x - lowLeft.x,
                                                                         upRight.y - lowLeft.y});
        const std::uint32_t own = BpTest::MeanSpritePixel(picture, 0.5f - half, 0.5f + half);
        EXPECT_LT(BpTest::ChannelDistance(frame, own), 40) << what << " at " << at.x << ", " << at.y;
    };
    ASSERT_TRUE(crab->IsShown());
    expectPicture("the crab", crab->GetTransform()->GetPosition(), crab->CrabSpriteWidth, crab->CrabSpriteHeight,
                  "Textures/Common/Scenery/crab");
    EXPECT_NEAR(crab->GetTransform()->GetPosition().x, 0.0f, 0.05f);

    const Engine::Vector3 ballAt = ball->GetTransform()->GetPosition();
    EXPECT_GT(ballAt.x, ball->GetInitialPosition().x + 6.0f) << "past its second bounce";
    // The ball's box against the same box once the ball has gone: its picture made the difference.
    const auto* ballRenderer = ball->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(ballRenderer, nullptr);
    const float ballSize = Plinth::Utilities::SpriteTransformHelper::WorldWidth(*ballRenderer);
    const Engine::Vector2 ballLow = camera->WorldToScreenPoint({ballAt.x - ballSize * 0.3f, ballAt.y - ballSize * 0.3f, 0.0f}).XY();
    const Engine::Vector2 ballHigh = camera->WorldToScreenPoint({ballAt.x + ballSize * 0.3f, ballAt.y + ballSize * 0.3f, 0.0f}).XY();
    const Engine::Rect ballBox{ballLow.x, ballLow.y, ballHigh.x - ballLow.x, ballHigh.y - ballLow.y};
    const std::uint32_t withBall = BpTest::MeanPixel(*png, ballBox);
    Engine::Destroy(ball->GetGameObject());
    scene.Step();
    const auto withoutFile = scene.Engine().Folder() / "without-ball.png";
    ASSERT_TRUE(device.SaveScreenshot(withoutFile));
    const auto without = Engine::LoadPng(withoutFile);
    ASSERT_TRUE(without);
    EXPECT_GT(BpTest::ChannelDistance(withBall, BpTest::MeanPixel(*without, ballBox)), 40) << "the ball's picture shows";

    // The cloud is white over the blue sky: the middle of its rectangle is nearly white.
    const auto corners = cloud->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    const Engine::Vector2 middle{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    ASSERT_GT(middle.x, 0.0f);
    ASSERT_LT(middle.x, static_cast<float>(layout.Width));
    EXPECT_LT(BpTest::ChannelDistance(BpTest::PixelAt(*png, {middle.x, middle.y + (corners[1].y - corners[0].y) * 0.1f}),
                                      BpTest::Rgb(240, 244, 250)),
              40)
        << "the cloud at " << middle.x << ", " << middle.y;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BeachSceneryScreenshotTest,
                         ::testing::Values(PresentationTest::PhoneLayout, PresentationTest::TabletLayout),
                         [](const ::testing::TestParamInfo<PresentationTest::ScreenLayout>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace

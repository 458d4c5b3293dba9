// The splash scene on the SDL device offscreen: the whole screen shows the phone picture
// on a phone and the tablet picture on a tablet, each stretched over the screen's shape.
#include "app/Scenes/SplashScene.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "support/EngineTestContext.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SplashCase {
    const char* Name;
    Engine::DeviceClass Device;
    int Width;
    int Height;
    const char* Shown;
    const char* Other;
};

void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.Name; }

/// Mean channel distance between the frame and `picture` stretched over it, on a grid
/// that keeps clear of the edges.
double DistanceToStretchedPicture(const Engine::TextureData& frame, const Engine::Sprite& picture) {
    double sum = 0.0;
    constexpr int Steps = 24;
    for (int row = 0; row < Steps; ++row) {
        for (int column = 0; column < Steps; ++column) {
            const float u = 0.03f + 0.94f * (static_cast<float>(column) + 0.5f) / Steps;
            const float v = 0.03f + 0.94f * (static_cast<float>(row) + 0.5f) / Steps;
            const Engine::Vector2 screen{u * static_cast<float>(frame.Width), (1.0f - v) * static_cast<float>(frame.Height)};
            sum += BpTest::ChannelDistance(BpTest::PixelAt(frame, screen), BpTest::SpritePixel(picture, u, v));
        }
    }
    return sum / (Steps * Steps);
}

class SplashSceneTest : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashSceneTest, TheDevicesPictureFillsTheScreen) {
    const SplashCase& c = GetParam();
    BpTest::EngineTestContext engine([&](Engine::EngineContextDef& def) {
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = c.Width;
        def.DeviceSettings.Height = c.Height;
        def.Application.Device = c.Device;
    });
    BlockPuzzle::Art::SpriteLibrary::RegisterAll();
    App::BuildSplashScene();
    engine.Step();
    const auto frame = static_cast<Engine::SdlDevice&>(engine.Context().GetDevice()).CaptureFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width, c.Width);

    using BlockPuzzle::Art::SpriteLibrary;
    const Engine::Sprite shown = SpriteLibrary::Find(std::string("Textures/Common/UI/") + c.Shown);
    const Engine::Sprite other = SpriteLibrary::Find(std::string("Textures/Common/UI/") + c.Other);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(other);
    // Stretching moves a pixel by a level or so (well under 1 on average); the other
    // device's picture, laid out for another shape, is some 10 levels off on average.
    const double toShown = DistanceToStretchedPicture(*frame, shown);
    const double toOther = DistanceToStretchedPicture(*frame, other);
    EXPECT_LT(toShown, 2.0) << c.Shown << " fills the screen";
    EXPECT_GT(toOther, 5.0) << "not " << c.Other;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SplashSceneTest,
    ::testing::Values(SplashCase{"Phone", Engine::DeviceClass::Phone, 540, 960, "splashPhone", "splashTablet"},
                      SplashCase{"Tablet", Engine::DeviceClass::Tablet, 768, 1024, "splashTablet", "splashPhone"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// A canvas drawn by the SDL device offscreen: an image lands where its rectangle says, over
// the world, clipped and tinted as the draw list says; a picture wider than the screen
// sweeping past its edges shows the right part every frame from one scaled copy.
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"
#include "support/FramePixels.h"
#include "../DrawingTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr std::uint32_t Red = 0xFF0000FFu;
constexpr std::uint32_t Green = 0x00FF00FFu;
constexpr std::uint32_t Navy = 0x000080FFu;

TEST(UiPixelTest, AnImageIsDrawnWhereItsRectSaysOverTheWorld) {
    BpTest::EngineTestContext engine([](EngineContextDef& def) {
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = 270;
        def.DeviceSettings.Height = 480;
    });
    BpTest::AddCamera(5.0f, {0.0f, 0.0f, 128.0f / 255.0f, 1.0f});
    BpTest::AddSprite("world", BpTest::SolidSprite(Green, 100, 100), {0, 0, 0}); // 48 px at the centre
    // A 540 × 960 layout on the half-size screen: canvas units are half a pixel.
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {540, 960}, 0.0f);
    Image* image = UiFactory::CreateImage(canvas->GetGameObject(), "Red", BpTest::SolidSprite(Red, 10, 10));
    RectTransform* r = image->GetRectTransform();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({40, 60}); // pixels (20, 30)
    r->SetSizeDelta({200, 100});      // 100 × 50 pixels
    engine.Step();

    auto& device = static_cast<SdlDevice&>(engine.Context().GetDevice());
    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    using BpTest::PixelAt;
    EXPECT_EQ(PixelAt(*frame, {21, 31}), Red) << "its bottom-left corner";
    EXPECT_EQ(PixelAt(*frame, {119, 79}), Red) << "its top-right corner";
    EXPECT_EQ(PixelAt(*frame, {19, 31}), Navy) << "left of it";
    EXPECT_EQ(PixelAt(*frame, {21, 81}), Navy) << "above it";
    EXPECT_EQ(PixelAt(*frame, {121, 50}), Navy) << "right of it";
    EXPECT_EQ(PixelAt(*frame, {135, 240}), Green) << "the world around it";

    // Over the world sprite: the UI is in front.
    r->SetAnchoredPosition({250, 460}); // pixels (125, 230)
    engine.Step();
    const auto over = device.CaptureFrame();
    EXPECT_EQ(PixelAt(*over, {135, 240}), Red);
    EXPECT_EQ(PixelAt(*over, {115, 240}), Green);
}

TEST(UiPixelTest, APictureSweepingPastTheScreensEdgesIsDrawnFromOneScaledCopy) {
    BpTest::EngineTestContext engine([](EngineContextDef& def) {
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = 270;
        def.DeviceSettings.Height = 480;
    });
    BpTest::AddCamera(5.0f, {0.0f, 0.0f, 128.0f / 255.0f, 1.0f});
    // Red on the left half, green on the right: the seam (blurred over some pixels by the
    // scaling) shows which part is drawn.
    Sprite halves = BpTest::SolidSprite(Red, 40, 20);
    {
        auto texture = std::make_shared<TextureData>(*halves->Texture);
        for (int y = 0; y < texture->Height; ++y) {
            for (int x = texture->Width / 2; x < texture->Width; ++x) {
                texture->Pixels[static_cast<std::size_t>(y * texture->Width + x)] = Green;
            }
        }
        auto asset = std::make_shared<SpriteAsset>(*halves);
        asset->Texture = std::move(texture);
        halves = std::move(asset);
    }
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {540, 960}, 0.0f);
    Image* image = UiFactory::CreateImage(canvas->GetGameObject(), "Wave", halves);
    RectTransform* r = image->GetRectTransform();
    r->SetSizeDelta({700, 400}); // 350 × 200 pixels on a screen 270 wide: cut at both sides
    auto& device = static_cast<SdlDevice&>(engine.Context().GetDevice());
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
    }
    for (int step = -40; step <= 40; ++step) {
        r->SetAnchoredPosition({static_cast<float>(step) * 2.0f, 0.0f}); // a pixel a frame
        engine.Step();
        const auto shot = device.CaptureFrame();
        ASSERT_TRUE(shot);
        const float seam = 135.0f + static_cast<float>(step);
        EXPECT_EQ(BpTest::PixelAt(*shot, {seam - 10.0f, 240.0f}), Red) << step;
        EXPECT_EQ(BpTest::PixelAt(*shot, {seam + 10.0f, 240.0f}), Green) << step;
        EXPECT_EQ(BpTest::PixelAt(*shot, {1.0f, 240.0f}), Red) << step;
        EXPECT_EQ(BpTest::PixelAt(*shot, {268.0f, 240.0f}), Green) << step;
        EXPECT_EQ(device.GetUploadCount(), 0u) << "drawn from the scaled copy, never the renderer's stand-in, at " << step;
    }
}

} // namespace

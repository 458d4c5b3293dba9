// A canvas drawn by the SDL device offscreen: an image lands where its rectangle says, over
// the world, clipped and tinted as the draw list says.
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

} // namespace

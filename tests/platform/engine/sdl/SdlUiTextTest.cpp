// UI texts drawn by the SDL device offscreen: the colour of each run lands where the
// element's rectangle says.
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTestContext.h"
#include "../ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Alpha, the low byte, is not tested. Blended edge pixels fail both this and IsWhite, so the
// counts below take the solid inside of the strokes.
bool IsRed(std::uint32_t p) { return ((p >> 24) & 0xFF) > 200 && ((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60; }
bool IsWhite(std::uint32_t p) { return ((p >> 24) & 0xFF) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200; }

class SdlUiTextTest : public ::testing::Test {
protected:
    // 270 × 480 pixels, a canvas of scale 1.
    SdlUiTextTest()
        : _engine([](EngineContextDef& def) {
              // Device() casts without a check and relies on this name to have chosen an
              // SdlDevice.
              def.DeviceName = "sdl";
              def.DeviceSettings.Offscreen = true;
              def.DeviceSettings.Width = 270;
              def.DeviceSettings.Height = 480;
          }) {}

    SdlDevice& Device() { return static_cast<SdlDevice&>(_engine.Context().GetDevice()); }

    // Pixels of the frame in raster rows [top, bottom) and columns [left, right) that `test` accepts.
    template <typename Test>
    static int Count(const TextureData& frame, int left, int top, int right, int bottom, Test test) {
        // The rectangle must lie inside the frame, since no index is checked.
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += test(frame.Pixels[static_cast<std::size_t>(y) * frame.Width + x]) ? 1 : 0;
            }
        }
        return count;
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(SdlUiTextTest, AColourTagIsDrawnInItsColourAndPlainTextWhiteInsideTheRectangle) {
    if (!Device().HasText()) {
        GTEST_SKIP() << "no fonts on this machine";
    }
    // The rows are the same counted from the top or the bottom of the frame, as 240 is the middle:
    // 240 ± 20.
    Canvas* canvas = BpTest::MakeCanvas("canvas");
    // Centred, 250 × 40: screen x 10 to 260, raster rows 220 to 260.
    RectTransform* rect =
        BpTest::MakeElement(canvas->GetGameObject(), "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {250.0f, 40.0f});
    Text* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(24.0f);
    text->SetText("<color=#FF0000>RRR</color> WWW");
    _engine.Step();
    const auto frame = Device().CaptureFrame();
    ASSERT_TRUE(frame);

    // At 24 pixels "RRR" ends near x 60 and "WWW" starts near 68.
    EXPECT_GT(Count(*frame, 10, 220, 64, 260, IsRed), 100) << "the red run on the left";
    // Column 64 lies in the gap between the runs, so a white pixel to its left means a tag's
    // colour not applied or a run out of place.
    EXPECT_EQ(Count(*frame, 10, 220, 64, 260, IsWhite), 0);
    EXPECT_GT(Count(*frame, 64, 220, 260, 260, IsWhite), 100) << "the plain run after it, white";
    EXPECT_EQ(Count(*frame, 64, 220, 260, 260, IsRed), 0);
    auto ink = [](std::uint32_t p) { return IsRed(p) || IsWhite(p); };
    // The bounds stay two pixels clear of the rectangle's edges at 220, 260 and 10, so slight
    // rounding passes.
    EXPECT_EQ(Count(*frame, 0, 0, 270, 218, ink), 0) << "nothing above the rectangle";
    EXPECT_EQ(Count(*frame, 0, 262, 270, 480, ink), 0) << "nothing below it";
    EXPECT_EQ(Count(*frame, 0, 0, 8, 480, ink), 0) << "nothing left of it";

    // The red comes from the tag, not from this colour, so a zero count shows that a tagged run
    // does not escape the graphic's alpha. The earlier counts above 100 prove that the same text
    // was visible before.
    text->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    _engine.Step();
    const auto hidden = Device().CaptureFrame();
    ASSERT_TRUE(hidden);
    EXPECT_EQ(Count(*hidden, 0, 0, 270, 480, ink), 0) << "the graphic's alpha tints every run";
}

} // namespace

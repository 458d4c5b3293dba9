// The SDL device's text measures and positioned runs, with the DejaVu fonts, offscreen.
#include "platform/engine/DrawList.h"
#include "platform/engine/sdl/SdlDevice.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceDef def;
        // The surface is 64 × 64 pixels, yet a picture of 200 × 50 is asked for below: its size
        // comes from the request, not from the device.
        def.Offscreen = true;
        def.Width = 64;
        def.Height = 64;
        _device = SdlDevice::Create(def);
        ASSERT_TRUE(_device);
        // A skip here also keeps the test's body from running, so the bodies need no font check of
        // their own.
        if (!_device->HasText()) {
            GTEST_SKIP() << "no fonts on this machine";
        }
    }

    int Width(const char* text, int size, FontStyle style = FontStyle::Normal) {
        // A failed measure is recorded but does not end the test; -1 then stands unless the call
        // wrote to it, and cannot pass for the empty text's 0.
        int width = -1;
        EXPECT_TRUE(_device->MeasureText(text, size, style, width));
        return width;
    }

    // Pixels of `image` in rows [top, bottom) and columns [left, right) that `test` accepts.
    template <typename Test>
    static int Count(const TextureData& image, int left, int top, int right, int bottom, Test test) {
        // No index is checked, so the rectangle must lie inside the image.
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += test(image.Pixels[static_cast<std::size_t>(y) * image.Width + x]) ? 1 : 0;
            }
        }
        return count;
    }

    static TextRun Run(const char* text, int x, int baseline, std::uint32_t rgba, FontStyle style = FontStyle::Normal) {
        TextRun run;
        run.Text = text;
        run.X = x;
        run.Baseline = baseline;
        run.PixelSize = 24;
        run.Style = style;
        run.Rgba = rgba;
        return run;
    }

    std::unique_ptr<SdlDevice> _device;
};

// Red is the top byte and alpha the lowest, so 0xFF0000FF passes. The thresholds leave out the
// faint pixels of smoothed edges.
bool IsOpaqueRed(std::uint32_t p) { return (p >> 24) > 200 && ((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) > 200; }
bool IsOpaqueWhite(std::uint32_t p) { return (p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200; }
bool IsInk(std::uint32_t p) { return (p & 0xFFu) > 0; }

TEST_F(SdlTextTest, MeasuresFollowTheSizeAndTheFace) {
    FontMetrics metrics;
    ASSERT_TRUE(_device->GetFontMetrics(20, FontStyle::Normal, metrics));
    EXPECT_GT(metrics.Ascent, 14);
    EXPECT_GT(metrics.Descent, 2);
    EXPECT_GE(metrics.LineSkip, metrics.Ascent + metrics.Descent - 1);
    FontMetrics large;
    ASSERT_TRUE(_device->GetFontMetrics(40, FontStyle::BoldItalic, large));
    // Twice the size must give about twice the skip, though the face differs too; two pixels are
    // left for rounding.
    EXPECT_NEAR(large.LineSkip, 2 * metrics.LineSkip, 2);

    EXPECT_GT(Width("WWW", 20), Width("iii", 20));
    EXPECT_NEAR(Width("WWW", 40), 2 * Width("WWW", 20), 2);
    EXPECT_GT(Width("WWW", 20, FontStyle::Bold), Width("WWW", 20));
    EXPECT_EQ(Width("", 20), 0);
    // A measure that stopped at the first multi-byte character would equal that of "Gr" and fail.
    EXPECT_GT(Width("Grüße 日本", 20), Width("Gr", 20)) << "UTF-8";
}

TEST_F(SdlTextTest, RunsAreDrawnInTheirColoursWhereTheyArePlaced) {
    TextRunsRequest request;
    request.Width = 200;
    request.Height = 50;
    // The runs start at 5 and 105, so a split at column 100 gives each its own half. Finding none
    // of the other's colour there shows that neither run spills over or is drawn in the wrong
    // colour.
    request.Runs = {Run("HHH", 5, 30, 0xFF0000FFu), Run("HHH", 105, 30, 0xFFFFFFFFu)};
    const auto image = _device->RenderTextRuns(request);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width, 200);
    ASSERT_EQ(image->Height, 50);
    EXPECT_GT(Count(*image, 0, 0, 100, 50, IsOpaqueRed), 60);
    EXPECT_EQ(Count(*image, 0, 0, 100, 50, IsOpaqueWhite), 0);
    EXPECT_GT(Count(*image, 100, 0, 200, 50, IsOpaqueWhite), 60);
    EXPECT_EQ(Count(*image, 100, 0, 200, 50, IsOpaqueRed), 0);
    // "H" stands on the baseline: ink above it up to the capitals' height, none below.
    EXPECT_GT(Count(*image, 0, 26, 200, 30, IsInk), 20);
    EXPECT_EQ(Count(*image, 0, 31, 200, 50, IsInk), 0);
    EXPECT_EQ(Count(*image, 0, 0, 200, 10, IsInk), 0);
    EXPECT_EQ(Count(*image, 0, 0, 4, 50, IsInk), 0) << "nothing left of the first run";
}

TEST_F(SdlTextTest, UnderlineAndObliqueChangeTheGlyphs) {
    TextRunsRequest request;
    request.Width = 100;
    request.Height = 50;
    request.Runs = {Run("HHH", 5, 30, 0xFFFFFFFFu)};
    request.Runs[0].Underline = true;
    const auto underlined = _device->RenderTextRuns(request);
    ASSERT_TRUE(underlined);
    request.Runs[0].Underline = false;
    const auto upright = _device->RenderTextRuns(request);
    ASSERT_TRUE(upright);
    // Plain capitals leave rows 30 and below empty, so the ink found there in the other picture
    // comes from the underline.
    EXPECT_EQ(Count(*upright, 0, 30, 100, 50, IsInk), 0);
    EXPECT_GT(Count(*underlined, 0, 30, 100, 33, IsInk), 20) << "a line along the baseline";

    request.Runs[0].Style = FontStyle::Italic;
    const auto oblique = _device->RenderTextRuns(request);
    ASSERT_TRUE(oblique);
    EXPECT_NE(upright->Pixels, oblique->Pixels);
}

TEST_F(SdlTextTest, AnEmptyPictureIsNone) {
    TextRunsRequest request;
    // A run is given but no width or height, so the missing result comes from the picture's size
    // and not from a lack of text.
    request.Runs = {Run("x", 0, 10, 0xFFFFFFFFu)};
    EXPECT_FALSE(_device->RenderTextRuns(request));
}

} // namespace

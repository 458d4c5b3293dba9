// Whole-pixel sources of sliced pictures, and the frame letterboxed in a window.
#include "platform/engine/sdl/FrameGeometry.h"

#include <gtest/gtest.h>

namespace {

using Engine::PixelRect;

TEST(FrameGeometryTest, SourcesRoundByTheirEdgesAndStayInsideTheTexture) {
    Engine::TextureData texture;
    texture.Width = 349;
    texture.Height = 349;
    const struct {
        Engine::Rect Source;
        PixelRect Expected;
    } cases[] = {
        {{0.0f, 0.0f, 349.0f, 349.0f}, {0, 0, 349, 349}},
        // The right column of a slice: rounding x and width apart gave 335 + 15, past the edge.
        {{334.5f, 0.0f, 14.5f, 14.5f}, {335, 0, 14, 15}},
        {{14.5f, 334.5f, 320.0f, 14.5f}, {15, 335, 320, 14}},
        {{-3.0f, 340.0f, 20.0f, 20.0f}, {0, 340, 17, 9}},
        {{400.0f, 0.0f, 10.0f, 10.0f}, {349, 0, 0, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::SourcePixels(c.Source, texture), c.Expected) << c.Source.x << ", " << c.Source.y;
    }
}

TEST(FrameGeometryTest, TheFrameFillsTheWindowAtItsAspectWithBarsAround) {
    const struct {
        int OuterWidth;
        int OuterHeight;
        PixelRect Expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},     // the window of the frame's size
        {1080, 960, {270, 0, 540, 960}},  // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
        {270, 480, {0, 0, 270, 480}},     // half size
        {0, 480, {0, 0, 0, 480}},         // a minimized window
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::Letterbox(c.OuterWidth, c.OuterHeight, 540, 960), c.Expected)
            << c.OuterWidth << " x " << c.OuterHeight;
    }
}

TEST(FrameGeometryTest, WindowPointsMapToTheFramesPixels) {
    int x = 270 + 100;
    int y = 50;
    Engine::OuterToFrame(1080, 960, 540, 960, x, y); // bars of 270 on each side
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    x = 135;
    y = 240;
    Engine::OuterToFrame(270, 480, 540, 960, x, y); // half size: twice as far in the frame
    EXPECT_EQ(x, 270);
    EXPECT_EQ(y, 480);
    x = 10;
    y = 10;
    Engine::OuterToFrame(1080, 960, 540, 960, x, y); // on a bar: outside the frame
    EXPECT_LT(x, 0);
}

} // namespace

#pragma once
// What a device draws for one frame: a clear colour and textured quads, back to front,
// already placed in screen pixels by the engine (camera, z order, pivots, slicing and
// tints are all worked out above the device). Also the requests a device answers when a
// text needs its pixels. Built by the frame loop each frame into reused storage; the
// pointers in it stay valid only during IDevice::DrawFrame.
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The DejaVu Sans faces: regular, bold, oblique and bold oblique.
enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldItalic };

/// The style with bold and/or italic added.
constexpr FontStyle CombineFontStyle(FontStyle style, bool bold, bool italic) {
    const bool b = bold || style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool i = italic || style == FontStyle::Italic || style == FontStyle::BoldItalic;
    return b ? (i ? FontStyle::BoldItalic : FontStyle::Bold) : (i ? FontStyle::Italic : FontStyle::Normal);
}
enum class TextAlignment : std::uint8_t { Left, Center, Right };

/// One textured quad. Destination and rotation centre are in screen pixels with the origin
/// at the top-left and y down (the usual raster order), unlike the engine's screen points.
struct DrawQuad {
    /// The texture's owner (a sprite's or a text's); the device caches its upload by the
    /// texture's address and frees it once the last owner is gone. Never null in a list.
    const std::shared_ptr<const TextureData>* Texture = nullptr;
    Rect Source;                 ///< texture pixels, top-left origin
    float X = 0.0f;              ///< destination top-left
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    float CenterX = 0.0f;        ///< rotation centre, relative to the destination's top-left
    float CenterY = 0.0f;
    float Angle = 0.0f;          ///< degrees, clockwise on the screen
    bool FlipX = false;
    bool FlipY = false;
    std::uint8_t R = 255;        ///< tint and alpha
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;
};

struct DrawList {
    int ScreenWidth = 0;  ///< the frame's size in pixels (Screen)
    int ScreenHeight = 0;
    Color Clear = Color::Black();
    std::vector<DrawQuad> Quads; ///< back to front
};

/// A text to turn into pixels: white glyphs on transparent, lines split at '\n'.
struct TextRequest {
    std::string Text;        ///< UTF-8
    int PixelSize = 16;      ///< the font's size in pixels
    FontStyle Style = FontStyle::Normal;
    TextAlignment Alignment = TextAlignment::Center; ///< of the lines within the block
};

/// A font's vertical measures at one pixel size, in pixels.
struct FontMetrics {
    int Ascent = 0;   ///< baseline to the top of the tallest glyph
    int Descent = 0;  ///< baseline to the bottom of the lowest glyph (positive, downwards)
    int LineSkip = 0; ///< baseline to baseline of consecutive lines
};

/// One line piece of a laid-out text: placed by the caller, drawn as it is (no wrapping,
/// no '\n').
struct TextRun {
    std::string Text;         ///< UTF-8
    int X = 0;                ///< left edge of the first glyph's advance, pixels from the left
    int Baseline = 0;         ///< pixels from the top
    int PixelSize = 16;
    FontStyle Style = FontStyle::Normal;
    bool Underline = false;
    std::uint32_t Rgba = 0xFFFFFFFFu; ///< glyph colour and alpha, 0xRRGGBBAA
};

/// Runs to draw into one transparent picture of Width × Height pixels; what falls outside
/// is cut.
struct TextRunsRequest {
    int Width = 0;
    int Height = 0;
    std::vector<TextRun> Runs;
};

} // namespace Engine

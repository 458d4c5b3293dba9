#pragma once
// The layout of a UI text, apart from the component so it can be run at several sizes (best
// fit, preferred sizes) and tested alone: styled runs -> words -> lines inside a box, in
// "text space" (canvas units, origin at the box's top-left, x right, y down).
//
// Measures come from the device's fonts at the pixel size the text is drawn at (font size
// × canvas scale, rounded), or, when the device has none, from fixed metrics: every code
// point half the font size wide, ascent 0.8, descent 0.2 and line skip 1.2 font sizes.
#include "platform/engine/DrawList.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class IDevice;
}

namespace Engine::UI {

/// Widths and line measures in canvas units, from the device's fonts or the fixed metrics.
class TextMeasurer {
public:
    /// `device` may be null (fixed metrics); `scale` is canvas units to pixels.
    TextMeasurer(IDevice* device, float scale);

    /// True when the device's fonts give the measures.
    bool UsesFonts() const { return _usesFonts; }
    float GetScale() const { return _scale; }
    /// The pixel size a font of `size` canvas units is drawn at.
    int GetPixelSize(float size) const;

    struct LineMeasures {
        float Ascent = 0.0f;
        float Descent = 0.0f;
        float LineSkip = 0.0f;
    };
    LineMeasures GetLineMeasures(float size, FontStyle style);
    /// The advance of `text` (one line, no '\n').
    float MeasureWidth(std::string_view text, float size, FontStyle style);

private:
    struct CachedMeasures {
        int PixelSize;
        FontStyle Style;
        LineMeasures Measures;
    };
    IDevice* _device;
    float _scale;
    bool _usesFonts = false;
    std::vector<CachedMeasures> _measures; ///< a text uses few sizes; looked up linearly
};

struct TextLayoutSettings {
    float FontSize = 14.0f;
    FontStyle Style = FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode Horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode Vertical = VerticalWrapMode::Truncate;
    float LineSpacing = 1.0f;
    bool BestFit = false;
    float BestFitMin = 10.0f;
    float BestFitMax = 40.0f;
};

/// A piece of one line in one style, placed in text space.
struct PlacedRun {
    std::string Text;
    float X = 0.0f;        ///< left of its advance
    float Baseline = 0.0f;
    float Width = 0.0f;
    float Size = 0.0f;     ///< canvas units
    FontStyle Style = FontStyle::Normal;
    bool Underline = false;
    Color TextColor = Color::White(); ///< white where the text has no colour tag
    std::string LinkId;
};

struct PlacedLine {
    float X = 0.0f;     ///< left of the line after alignment
    float Top = 0.0f;   ///< after vertical alignment
    float Width = 0.0f; ///< without trailing spaces
    float Height = 0.0f; ///< the line's tallest line skip
};

struct LinkBox {
    Rect Box; ///< text space: x, y the top-left
    std::string Id;
};

struct TextLayoutResult {
    float FontSize = 0.0f;      ///< the size used (best fit's choice when on)
    std::vector<PlacedLine> Lines; ///< the lines kept (truncation drops the rest)
    std::vector<PlacedRun> Runs;
    std::vector<LinkBox> Links;
    float Width = 0.0f;   ///< the widest line
    float Height = 0.0f;  ///< top of the first line to the bottom of the last kept one
    bool Fits = false;    ///< every line kept and inside the box, no word cut
};

/// Lays `runs` out in a box of `boxSize` (canvas units). With best fit on, picks the
/// largest whole size between the min and the max at which the text fits (the min when
/// none does). Horizontal overflow keeps one line per paragraph.
TextLayoutResult LayOutText(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings, Vector2 boxSize,
                            TextMeasurer& measurer);

/// The pixel size a font of `size` canvas units is drawn at under `scale` (whole, 1 to 512).
int TextPixelSize(float size, float scale);

/// Number of UTF-8 code points (continuation bytes not counted).
std::size_t CountCodePoints(std::string_view text);

} // namespace Engine::UI

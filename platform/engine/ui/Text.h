#pragma once
// A text on a canvas, laid out inside the element's rectangle: alignment (nine anchors),
// wrapping at the rectangle's width (or overflowing it), lines cut at its height (or
// overflowing it), line spacing, and best fit (the largest size between the min and the
// max at which the text fits). With rich text on, the tags <b>, <i>, <u>, <color=#RRGGBB>
// or <color=#RRGGBBAA> or <color=name>, <size=N> (canvas units) or <size=N%>, and
// <link="id"> or <link=id> are applied and not shown; an unknown or unbalanced tag is
// shown as written. GetLinkAt finds the link under a point; a component on the same object
// that handles clicks (the hyperlink opener) decides what a click on it does.
//
// Pixels come from the device (SDL2_ttf with the DejaVu fonts) at the canvas's scale, and
// are made again only when the text, a setting, the rectangle's size or the scale
// changes. Layout needs no pixels: without fonts (the null device) sizes come from fixed
// metrics (every character half a font size wide, lines 1.2 font sizes apart), so layout
// behaves the same headless, and nothing is drawn. Main thread only.
#include "platform/engine/DrawList.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class IDevice;
}

namespace Engine::UI {

struct RichTextRun;
struct TextLayoutSettings;

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
/// A link's piece on one line, where it is laid out.
struct TextLinkRect {
    std::string Id;
    Rect ScreenRect; ///< screen pixels, bottom-left origin
};

enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// UTF-8; '\n' breaks a line.
    void SetText(std::string text);

    /// Canvas units; at least 1.
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    /// Multiplies the distance between lines.
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool IsRichText() const { return _richText; }
    void SetRichText(bool value);
    bool GetBestFit() const { return _bestFit; }
    void SetBestFit(bool value);
    float GetBestFitMinSize() const { return _bestFitMin; }
    float GetBestFitMaxSize() const { return _bestFitMax; }
    void SetBestFitSizes(float minSize, float maxSize);

    /// The size the layout used last (the best-fit result when best fit is on).
    float GetResolvedFontSize() const;
    /// Width and height the text needs on one line per paragraph / at the current
    /// width, in canvas units, at its font size (not best fit's). What layouts and
    /// fitters ask; a text has no minimum and no flexible size of its own.
    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
    float GetMinWidth() const override { return 0.0f; }
    float GetFlexibleWidth() const override { return -1.0f; }
    float GetMinHeight() const override { return 0.0f; }
    float GetFlexibleHeight() const override { return -1.0f; }

    /// The id of the link drawn at `screenPoint` (pixels), or empty.
    std::string GetLinkAt(Vector2 screenPoint) const;
    /// Every link's pieces, one per line it spans, in reading order: the boxes GetLinkAt
    /// answers for, as screen rectangles around them. For tools and tests.
    std::vector<TextLinkRect> GetLinkRects() const;

    void Draw(UiDrawContext& context, Color tint) override;

private:
    struct Layout;

    /// The layout for the element's current size and scale, remade when stale.
    const Layout& Refresh(IDevice* device) const;
    /// The same for a box of `size` canvas units at `scale` pixels a unit, known by the caller.
    const Layout& Refresh(IDevice* device, Vector2 size, float scale) const;
    const std::vector<RichTextRun>& Runs() const;
    TextLayoutSettings Settings() const;
    void RenderPixels(IDevice& device);

    std::string _text;
    float _fontSize = 14.0f;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    bool _bestFit = false;
    float _bestFitMin = 10.0f;
    float _bestFitMax = 40.0f;
    std::unique_ptr<Layout> _layout; ///< the last layout and its pixels; rebuilt when stale
};

} // namespace Engine::UI

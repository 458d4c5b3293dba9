/*
 * Lays out a styled text in its element's box, renders it to one picture and draws that as a quad.
 * Setters only bump a version; the work waits until a query or Draw asks for it. Runs parses the
 * text, Refresh lays the runs out for a box and scale, and RenderPixels paints the result, in that
 * order, with each step's product kept in the shared Layout. Queries for links and the resolved
 * font size stop after the layout, so only Draw renders pixels.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/Device.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/ui/Internal/TextLayout.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Engine::UI {

namespace {

// A text picture larger than this is cut: a stray size must not cost hundreds of megabytes.
constexpr int MaxPicturePixels = 4096;

// Null while no engine context is current; Refresh then counts the text as laid out without fonts.
IDevice* CurrentDevice() {
    EngineContext* context = EngineContext::GetCurrent();
    return context != nullptr ? &context->GetDevice() : nullptr;
}

std::uint32_t PackColor(Color c) {
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

} // namespace

// The parsed runs, the last layout and its pixels, each remade only when what it was made
// from changes; settings changes bump Version, which every cached result remembers.
struct Text::Layout {
    // Starts above the cached versions, which are 0, so the first use of each cache finds it out
    // of date.
    std::uint64_t Version = 1;

    std::uint64_t RunsVersion = 0;
    std::vector<RichTextRun> Runs;

    std::uint64_t ResultVersion = 0;
    Vector2 BoxSize;
    float Scale = 0.0f;
    // Part of the cache key: a layout made without the device's fonts is redone once they are
    // there.
    bool UsedFonts = false;
    TextLayoutResult Result;

    // Set by each new layout and cleared by RenderPixels.
    bool PixelsStale = true;
    std::shared_ptr<const TextureData> Picture;
    Rect PictureBox; ///< text space (top-left origin, y down), canvas units

    // The preferred sizes have keys of their own, so asking for them does not displace the layout
    // that is being drawn.
    std::uint64_t PreferredWidthVersion = 0;
    float PreferredWidthScale = 0.0f;
    float PreferredWidth = 0.0f;
    std::uint64_t PreferredHeightVersion = 0;
    float PreferredHeightScale = 0.0f;
    float PreferredHeightWidth = 0.0f;
    float PreferredHeight = 0.0f;
};

Text::Text() : _layout(std::make_unique<Layout>()) {}

// Defined here because destroying the Layout needs its full type, which only this file has.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        ++_layout->Version;
    }
}

void Text::SetFontSize(float size) {
    // NaN never equals itself, so letting it in would make each call look like a change and throw
    // the caches away.
    if (!std::isfinite(size)) {
        return;
    }
    size = std::max(size, 1.0f);
    if (size != _fontSize) {
        _fontSize = size;
        ++_layout->Version;
    }
}

void Text::SetFontStyle(FontStyle style) {
    if (style != _fontStyle) {
        _fontStyle = style;
        ++_layout->Version;
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment != _alignment) {
        _alignment = alignment;
        ++_layout->Version;
    }
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode != _horizontalOverflow) {
        _horizontalOverflow = mode;
        ++_layout->Version;
    }
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode != _verticalOverflow) {
        _verticalOverflow = mode;
        ++_layout->Version;
    }
}

void Text::SetLineSpacing(float spacing) {
    if (std::isfinite(spacing) && spacing != _lineSpacing) {
        _lineSpacing = spacing;
        ++_layout->Version;
    }
}

void Text::SetRichText(bool value) {
    if (value != _richText) {
        _richText = value;
        ++_layout->Version;
    }
}

void Text::SetBestFit(bool value) {
    if (value != _bestFit) {
        _bestFit = value;
        ++_layout->Version;
    }
}

void Text::SetBestFitSizes(float minSize, float maxSize) {
    if (!std::isfinite(minSize) || !std::isfinite(maxSize)) {
        return;
    }
    minSize = std::max(minSize, 1.0f);
    // The upper limit gives way to the lower: (20, 10) is stored as 20 and 20, and (0.5, 40) as 1
    // and 40.
    maxSize = std::max(maxSize, minSize);
    if (minSize != _bestFitMin || maxSize != _bestFitMax) {
        _bestFitMin = minSize;
        _bestFitMax = maxSize;
        ++_layout->Version;
    }
}

const Text::Layout& Text::Refresh(IDevice* device) const {
    const RectTransform* rect = GetRectTransform();
    Vector2 size;
    float scale = 1.0f;
    if (rect != nullptr) {
        const Rect r = rect->GetRect();
        size = {r.width, r.height};
        scale = rect->GetScaleFactor();
    }
    return Refresh(device, size, scale);
}

// Returns a reference to the one shared Layout, so a later call with another box or scale replaces
// what the caller holds. Any difference in version, box, scale or use of fonts causes a full new
// layout.
const Text::Layout& Text::Refresh(IDevice* device, Vector2 size, float scale) const {
    Layout& layout = *_layout;
    const bool fonts = device != nullptr && device->HasText();
    if (layout.ResultVersion == layout.Version && layout.BoxSize == size && layout.Scale == scale &&
        layout.UsedFonts == fonts) {
        return layout;
    }
    TextMeasurer measurer(device, scale);
    layout.Result = LayOutText(Runs(), Settings(), size, measurer);
    layout.ResultVersion = layout.Version;
    layout.BoxSize = size;
    layout.Scale = scale;
    layout.UsedFonts = fonts;
    layout.PixelsStale = true;
    return layout;
}

const std::vector<RichTextRun>& Text::Runs() const {
    Layout& layout = *_layout;
    if (layout.RunsVersion != layout.Version) {
        if (_richText) {
            layout.Runs = ParseRichText(_text);
        } else {
            // With tags off the whole text is one run of default style and tags show as written.
            // An empty text gives no run, just as the parser does.
            layout.Runs.clear();
            if (!_text.empty()) {
                layout.Runs.emplace_back();
                layout.Runs.back().Text = _text;
            }
        }
        layout.RunsVersion = layout.Version;
    }
    return layout.Runs;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    settings.FontSize = _fontSize;
    settings.Style = _fontStyle;
    settings.Alignment = _alignment;
    settings.Horizontal = _horizontalOverflow;
    settings.Vertical = _verticalOverflow;
    settings.LineSpacing = _lineSpacing;
    settings.BestFit = _bestFit;
    settings.BestFitMin = _bestFitMin;
    settings.BestFitMax = _bestFitMax;
    return settings;
}

void Text::RenderPixels(IDevice& device) {
    Layout& layout = *_layout;
    // Cleared before the early return, so a text with nothing to paint is not tried again on each
    // Draw, only after the next layout.
    layout.PixelsStale = false;
    layout.Picture.reset();
    const TextLayoutResult& result = layout.Result;
    if (!layout.UsedFonts || result.Runs.empty() || result.Lines.empty()) {
        return;
    }
    const float scale = layout.Scale;
    int largest = 1;
    // The largest glyph size in pixels sets the padding for the whole picture.
    for (const PlacedRun& run : result.Runs) {
        largest = std::max(largest, TextPixelSize(run.Size, scale));
    }
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const PlacedLine& line : result.Lines) {
        left = std::min(left, line.X);
        right = std::max(right, line.X + line.Width);
    }
    const float top = result.Lines.front().Top;
    const float bottom = result.Lines.back().Top + result.Lines.back().Height;
    // Room for what glyphs draw outside their advance: oblique overhangs, low underlines.
    const int padX = largest / 4 + 2;
    // For a largest size of 32 the padding is 32 / 4 + 2 = 10 pixels at the sides and 32 / 8 + 2 =
    // 6 above and below.
    const int padY = largest / 8 + 2;
    // Rounded outwards to whole pixels, and often negative because of the padding. With padX 10,
    // scale 1.5 and lines from 3 to 50, the origin is 4 - 10 = -6 and the width 75 + 10 + 6 = 91.
    const int originX = static_cast<int>(std::floor(left * scale)) - padX;
    const int originY = static_cast<int>(std::floor(top * scale)) - padY;
    const int width = std::min(static_cast<int>(std::ceil(right * scale)) + padX - originX, MaxPicturePixels);
    const int height = std::min(static_cast<int>(std::ceil(bottom * scale)) + padY - originY, MaxPicturePixels);

    TextRunsRequest request;
    request.Width = width;
    request.Height = height;
    request.Runs.reserve(result.Runs.size());
    for (const PlacedRun& run : result.Runs) {
        TextRun out;
        out.Text = run.Text;
        // Positions become whole pixels counted from the picture's own corner, so the origin taken
        // off here must be the one PictureBox is built from.
        out.X = static_cast<int>(std::lround(run.X * scale)) - originX;
        out.Baseline = static_cast<int>(std::lround(run.Baseline * scale)) - originY;
        out.PixelSize = TextPixelSize(run.Size, scale);
        out.Style = run.Style;
        out.Underline = run.Underline;
        out.Rgba = PackColor(run.TextColor);
        request.Runs.push_back(std::move(out));
    }
    layout.Picture = device.RenderTextRuns(request);
    // Back from pixels to canvas units: an origin of -6 at scale 1.5 is -4. It uses the width and
    // height after the limit, so an oversized text loses its right or bottom part and is not
    // squeezed.
    layout.PictureBox = {static_cast<float>(originX) / scale, static_cast<float>(originY) / scale,
                         static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

float Text::GetResolvedFontSize() const { return Refresh(CurrentDevice()).Result.FontSize; }

float Text::GetPreferredWidth() const {
    Layout& layout = *_layout;
    const RectTransform* rect = GetRectTransform();
    const float scale = rect != nullptr ? rect->GetScaleFactor() : 1.0f;
    if (layout.PreferredWidthVersion != layout.Version || layout.PreferredWidthScale != scale) {
        TextLayoutSettings settings = Settings();
        // Without wrapping or best fit the box has no say, so a zero box will do and the width is
        // that of the text at its set font size.
        settings.Horizontal = HorizontalWrapMode::Overflow;
        settings.Vertical = VerticalWrapMode::Overflow;
        settings.BestFit = false;
        TextMeasurer measurer(CurrentDevice(), scale);
        layout.PreferredWidth = LayOutText(Runs(), settings, {0.0f, 0.0f}, measurer).Width;
        layout.PreferredWidthVersion = layout.Version;
        layout.PreferredWidthScale = scale;
    }
    return layout.PreferredWidth;
}

float Text::GetPreferredHeight() const {
    Layout& layout = *_layout;
    const RectTransform* rect = GetRectTransform();
    const float scale = rect != nullptr ? rect->GetScaleFactor() : 1.0f;
    // Wrapping makes the height depend on the width, so the width is part of this cache's key. The
    // horizontal mode stays as set; only the vertical limit and best fit are lifted.
    const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
    if (layout.PreferredHeightVersion != layout.Version || layout.PreferredHeightScale != scale ||
        layout.PreferredHeightWidth != width) {
        TextLayoutSettings settings = Settings();
        settings.Vertical = VerticalWrapMode::Overflow;
        settings.BestFit = false;
        TextMeasurer measurer(CurrentDevice(), scale);
        layout.PreferredHeight = LayOutText(Runs(), settings, {width, 0.0f}, measurer).Height;
        layout.PreferredHeightVersion = layout.Version;
        layout.PreferredHeightScale = scale;
        layout.PreferredHeightWidth = width;
    }
    return layout.PreferredHeight;
}

std::string Text::GetLinkAt(Vector2 screenPoint) const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return {};
    }
    const Layout& layout = Refresh(CurrentDevice());
    if (layout.Result.Links.empty()) {
        return {};
    }
    const Vector2 local = rect->ScreenToLocal(screenPoint);
    const Rect r = rect->GetRect();
    // The element's space runs up from its pivot, text space down from the top-left. In a box with
    // x -50, y -20, width 100 and height 40, the local point (-30, 10) becomes (20, 10).
    const Vector2 inText{local.x - r.x, r.y + r.height - local.y};
    for (const LinkBox& link : layout.Result.Links) {
        // The first box that holds the point wins; a point outside all of them gives an empty
        // string.
        if (link.Box.Contains(inText)) {
            return link.Id;
        }
    }
    return {};
}

std::vector<TextLinkRect> Text::GetLinkRects() const {
    std::vector<TextLinkRect> rects;
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return rects;
    }
    const Layout& layout = Refresh(CurrentDevice());
    const Rect r = rect->GetRect();
    const UiMatrix toScreen = rect->GetLocalToScreenMatrix();
    for (const LinkBox& link : layout.Result.Links) {
        // Text space runs down from the box's top-left; the element's own space runs up from its pivot.
        const float left = r.x + link.Box.x;
        // With r.y -20, height 40 and a link box at y 5 of height 10, the top is 15 and the bottom
        // 5.
        const float top = r.y + r.height - link.Box.y;
        // All four corners are transformed because a rotated element can have any of them
        // outermost. Boxes are not merged by id, so an id can occur more than once.
        const Vector2 corners[] = {toScreen.Apply({left, top - link.Box.height}),
                                   toScreen.Apply({left + link.Box.width, top - link.Box.height}),
                                   toScreen.Apply({left, top}), toScreen.Apply({left + link.Box.width, top})};
        rects.push_back({link.Id, BoundsOf(corners, 4)});
    }
    return rects;
}

void Text::Draw(UiDrawContext& context, Color tint) {
    const RectTransform* rect = GetRectTransform();
    // A fully transparent text returns before any layout or rendering.
    if (rect == nullptr || tint.a <= 0.0f) {
        return;
    }
    IDevice& device = context.GetDevice();
    // The walk placed the element already: no climb through the parents for its box.
    const Rect r = context.GetLocalRect(*rect);
    Refresh(&device, {r.width, r.height}, context.GetScaleFactor(*rect));
    // Must come after Refresh, which marks the pixels stale and supplies the layout they are
    // painted from.
    if (_layout->PixelsStale) {
        RenderPixels(device);
    }
    if (!_layout->Picture) {
        return;
    }
    // The picture's box is kept in text space (down from the top-left), so a moved pivot
    // only moves the quad.
    const Rect& box = _layout->PictureBox;
    // The quad starts at its bottom edge: with r.y -20, height 40 and a picture box at y -4 of
    // height 30, that is 20 + 4 - 30 = -6.
    const Rect local{r.x + box.x, r.y + r.height - box.y - box.height, box.width, box.height};
    // The tint goes only to the quad, so fading or recolouring the graphic does not render the
    // picture again.
    context.AddQuad(*rect, _layout->Picture, Rect{}, local, tint);
}

} // namespace Engine::UI

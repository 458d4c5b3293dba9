/*
 * Turns a sprite and its element's rectangle into textured quads. Draw picks the texture, then
 * emits nine border quads, one whole quad or a partial fill. Outside the nine-part path, quads go
 * through AddPart, which works out the texture region from where the part lies in the whole, so a
 * fill crops the picture and does not squeeze it. Aspect fitting comes before filling, so a fill
 * amount counts within the fitted rectangle.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {

namespace {

// What an image draws from: the sprite's texture and region, or the white texture.
struct Picture {
    // Points at a shared pointer held elsewhere (the sprite's or the white texture's), so a
    // Picture must not outlive the Draw call that builds it.
    const std::shared_ptr<const TextureData>* Texture;
    Rect Region; ///< texture pixels, top-left origin
};

// The part of `region` that shows over `part` of `whole` (local, y up).
Rect SourceOf(Rect region, Rect whole, Rect part) {
    // Fractions of the whole carry over to the region: part x 50, width 100 in a whole of 200
    // gives 0.25 to 0.75, which in a region at x 10, width 40 is x 20, width 20.
    const float u0 = (part.x - whole.x) / whole.width;
    const float u1 = (part.x + part.width - whole.x) / whole.width;
    // Measured down from the top edge, because texture rows run the other way: the bottom quarter
    // of the rectangle gives 0.75 to 1, the region's last rows.
    const float fromTop0 = (whole.y + whole.height - (part.y + part.height)) / whole.height;
    const float fromTop1 = (whole.y + whole.height - part.y) / whole.height;
    return {region.x + region.width * u0, region.y + region.height * fromTop0, region.width * (u1 - u0),
            region.height * (fromTop1 - fromTop0)};
}

void AddPart(UiDrawContext& context, const RectTransform& element, const Picture& picture, Rect whole, Rect part,
             Color tint) {
    // Radial strips whose two cut heights clamp to the same edge end up empty and are dropped
    // here.
    if (part.width <= 0.0f || part.height <= 0.0f) {
        return;
    }
    context.AddQuad(element, *picture.Texture, SourceOf(picture.Region, whole, part), part, tint);
}

// The radial sweep as vertical strips; see the header.
void AddRadial(UiDrawContext& context, const RectTransform& element, const Picture& picture, Rect r, float amount,
               int origin, bool clockwise, Color tint) {
    const UiMatrix m = context.GetLocalToScreen(element);
    const float screenWidth = std::hypot(m.A, m.B) * r.width;
    // A width of 50 screen pixels gives 25 strips, made 26 below. Both limits are even, so that
    // rounding cannot leave the range.
    int strips = std::clamp(static_cast<int>(std::ceil(screenWidth / 2.0f)), 8, 96);
    strips += strips % 2; // even: no strip's centre line runs through the centre
    static constexpr float Starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    const float start = Starts[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    // Origin top, clockwise, amount 0.25: start 90, sweep 90, so the sector is 0 to 90 degrees,
    // the upper right quarter.
    const float lo = clockwise ? start - sweep : start; // the sector is [lo, lo + sweep], counter-clockwise
    const float cx = r.x + r.width * 0.5f;
    const float cy = r.y + r.height * 0.5f;
    constexpr float ToRadians = 0.017453292519943295f;
    for (int i = 0; i < strips; ++i) {
        const float x0 = r.x + r.width * static_cast<float>(i) / static_cast<float>(strips);
        const float x1 = r.x + r.width * static_cast<float>(i + 1) / static_cast<float>(strips);
        const float dx = (x0 + x1) * 0.5f - cx;
        // A vertical line right of the centre sees the directions (-90, 90), left of it (90, 270);
        // kept a hair inside, where the tangent in floats still has the right sign.
        const float halfLo = (dx > 0.0f ? -90.0f : 90.0f) + 1e-3f;
        const float halfHi = halfLo + 180.0f - 2e-3f;
        // The sector may lie whole turns away from the strip's half circle, and a large one can
        // meet it twice. For 0 to 300 degrees, a strip on the right gets 0 to 90 from turn 0 and
        // -90 to -60 from turn -1: two quads with a gap between them.
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = std::max(lo + 360.0f * static_cast<float>(turn), halfLo);
            const float b = std::min(lo + sweep + 360.0f * static_cast<float>(turn), halfHi);
            if (!(b > a)) {
                continue;
            }
            auto yAt = [&](float degrees) {
                // The tangent repeats every 180 degrees and dx is negative on the left, so one
                // formula serves both halves: 135 degrees at dx -10 gives cy + 10. The clamp cuts
                // the huge values near the vertical.
                const float y = cy + dx * std::tan(degrees * ToRadians);
                return std::clamp(y, r.y, r.y + r.height);
            };
            const float ya = yAt(a);
            const float yb = yAt(b);
            // Left of the centre the height falls as the angle grows, so ya can be the upper one.
            const float y0 = std::min(ya, yb);
            const float y1 = std::max(ya, yb);
            AddPart(context, element, picture, r, {x0, y0, x1 - x0, y1 - y0}, tint);
        }
    }
}

} // namespace

void Image::SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

// A NaN would slip past both the full and the empty check in Draw; any non-finite amount therefore
// shows the whole picture.
void Image::SetFillAmount(float amount) { _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 1.0f; }

Vector2 Image::GetNativeSize() const {
    return _sprite ? Vector2{_sprite->Region.width, _sprite->Region.height} : Vector2{};
}

void Image::SetNativeSize() { GetRectTransform()->SetSizeDelta(GetNativeSize()); }

void Image::Draw(UiDrawContext& context, Color tint) {
    const RectTransform& element = *GetRectTransform();
    Rect r = context.GetLocalRect(element);
    // Written as negated comparisons so that a NaN size also returns; the divisions further on
    // need positive sizes.
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) {
        return;
    }
    const bool hasPicture = _sprite && _sprite->Texture && _sprite->Region.width > 0.0f && _sprite->Region.height > 0.0f;
    const Picture picture = hasPicture ? Picture{&_sprite->Texture, _sprite->Region}
                                       : Picture{&UiDrawContext::GetWhiteTexture(), {0.0f, 0.0f, 1.0f, 1.0f}};

    if (_type == ImageType::Sliced && hasPicture) {
        const SpriteBorder& border = _sprite->Border;
        if (border.Left > 0.0f || border.Right > 0.0f || border.Top > 0.0f || border.Bottom > 0.0f) {
            // Borders shrink evenly when the rectangle cannot hold them.
            const float kx = border.Left + border.Right > r.width ? r.width / (border.Left + border.Right) : 1.0f;
            const float ky = border.Bottom + border.Top > r.height ? r.height / (border.Bottom + border.Top) : 1.0f;
            // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving a middle
            // column of zero width that the loop skips.
            const float xs[4] = {r.x, r.x + border.Left * kx, r.x + r.width - border.Right * kx, r.x + r.width};
            const float ys[4] = {r.y, r.y + border.Bottom * ky, r.y + r.height - border.Top * ky, r.y + r.height};
            const Rect g = _sprite->Region;
            const float us[4] = {g.x, g.x + border.Left, g.x + g.width - border.Right, g.x + g.width};
            // Texture rows count from the top; local rows from the bottom.
            const float vs[4] = {g.y + g.height, g.y + g.height - border.Bottom, g.y + border.Top, g.y};
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
                    // vs falls as the row rises, so the next entry is the upper edge: region
                    // height 64 at y 0 with a bottom border of 16 gives row 0 a source from 48 to
                    // 64.
                    const Rect source{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
                    if (part.width > 0.0f && part.height > 0.0f && source.width > 0.0f && source.height > 0.0f) {
                        context.AddQuad(element, *picture.Texture, source, part, tint);
                    }
                }
            }
            return;
        }
    }

    if (_preserveAspect && hasPicture && _type != ImageType::Sliced) {
        // The largest rectangle of the sprite's aspect inside, placed by the pivot.
        const float aspect = _sprite->Region.width / _sprite->Region.height;
        const Vector2 pivot = element.GetPivot();
        // A square sprite in 200 by 100 becomes 100 wide; with pivot 0.5 half of the spare 100
        // goes to its left.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }

    if (_type != ImageType::Filled || _fillAmount >= 1.0f) {
        AddPart(context, element, picture, r, r, tint);
        return;
    }
    if (_fillAmount <= 0.0f) {
        return;
    }
    switch (_fillMethod) {
    case FillMethod::Horizontal: {
        const float w = r.width * _fillAmount;
        // Origin 1 fills from the right, every other value from the left: amount 0.25 of width 200
        // starts at x + 150.
        AddPart(context, element, picture, r, {_fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height}, tint);
        break;
    }
    case FillMethod::Vertical: {
        const float h = r.height * _fillAmount;
        AddPart(context, element, picture, r, {r.x, _fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h}, tint);
        break;
    }
    case FillMethod::Radial360:
        AddRadial(context, element, picture, r, _fillAmount, _fillOrigin, _fillClockwise, tint);
        break;
    }
}

} // namespace Engine::UI

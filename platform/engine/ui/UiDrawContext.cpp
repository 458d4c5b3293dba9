#include "platform/engine/ui/UiDrawContext.h"

#include "platform/engine/ui/Internal/RectFrame.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {

namespace {
std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;
    }
    return channel >= 1.0f ? 255 : static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

} // namespace

UiDrawContext::UiDrawContext(DrawList& list, IDevice& device) : _list(list), _device(device) {}

const std::shared_ptr<const TextureData>& UiDrawContext::GetWhiteTexture() {
    static const std::shared_ptr<const TextureData> white = [] {
        auto texture = std::make_shared<TextureData>();
        texture->Width = 1;
        texture->Height = 1;
        texture->Pixels = {0xFFFFFFFFu};
        return std::shared_ptr<const TextureData>(std::move(texture));
    }();
    return white;
}

void UiDrawContext::PushClip(Rect screenRect) {
    _clips.push_back(_clips.empty() ? screenRect : Intersect(_clips.back(), screenRect));
}

void UiDrawContext::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

void UiDrawContext::SetCurrentElement(const RectTransform* element, Rect localRect, const UiMatrix& toScreen,
                                      float scaleFactor) {
    _element = element;
    _elementRect = localRect;
    _elementToScreen = toScreen;
    _elementScaleFactor = scaleFactor;
}

Rect UiDrawContext::GetLocalRect(const RectTransform& element) const {
    return &element == _element ? _elementRect : element.GetRect();
}

UiMatrix UiDrawContext::GetLocalToScreen(const RectTransform& element) const {
    return &element == _element ? _elementToScreen : element.GetLocalToScreenMatrix();
}

float UiDrawContext::GetScaleFactor(const RectTransform& element) const {
    return &element == _element ? _elementScaleFactor : element.GetScaleFactor();
}

void UiDrawContext::AddSolid(const RectTransform& element, Rect localRect, Color color) {
    AddQuad(element, GetWhiteTexture(), {0.0f, 0.0f, 1.0f, 1.0f}, localRect, color);
}

void UiDrawContext::AddQuad(const RectTransform& element, const std::shared_ptr<const TextureData>& texture,
                            Rect source, Rect localRect, Color tint) {
    if (!texture || texture->Width <= 0 || texture->Height <= 0 || texture->Pixels.empty()) {
        return;
    }
    const std::uint8_t alpha = ToByte(tint.a);
    if (alpha == 0 || !(localRect.width > 0.0f) || !(localRect.height > 0.0f)) {
        return;
    }
    if (!(source.width > 0.0f) || !(source.height > 0.0f)) {
        source = {0.0f, 0.0f, static_cast<float>(texture->Width), static_cast<float>(texture->Height)};
    }
    const UiMatrix m = GetLocalToScreen(element);
    const float screenW = static_cast<float>(_list.ScreenWidth);
    const float screenH = static_cast<float>(_list.ScreenHeight);

    DrawQuad q;
    q.Texture = &texture;
    q.R = ToByte(tint.r);
    q.G = ToByte(tint.g);
    q.B = ToByte(tint.b);
    q.A = alpha;

    if (!m.HasTurn()) {
        // Screen x and y of the local edges; a negative scale mirrors the picture.
        float x0 = m.A * localRect.x + m.Tx;
        float x1 = m.A * (localRect.x + localRect.width) + m.Tx;
        float y0 = m.D * localRect.y + m.Ty;
        float y1 = m.D * (localRect.y + localRect.height) + m.Ty;
        q.FlipX = x1 < x0;
        q.FlipY = y1 < y0;
        if (q.FlipX) {
            std::swap(x0, x1);
        }
        if (q.FlipY) {
            std::swap(y0, y1);
        }
        // Raster order (y down), snapped to whole pixels.
        const float l = std::round(x0);
        const float r = std::round(x1);
        const float t = std::round(screenH - y1);
        const float b = std::round(screenH - y0);
        if (!(r > l) || !(b > t)) {
            return;
        }
        if (!(r > 0.0f) || !(l < screenW) || !(b > 0.0f) || !(t < screenH)) {
            return; // off the screen
        }
        // Only masks cut a quad: a picture that reaches past the screen's edge keeps its
        // whole size and source (the device clips it), so one that slides along the edge,
        // like the sea wave, is drawn from the same scaled copy every frame.
        float cl = l;
        float cr = r;
        float ct = t;
        float cb = b;
        if (!_clips.empty()) {
            const Rect c = _clips.back();
            cl = std::max(cl, std::round(c.x));
            cr = std::min(cr, std::round(c.x + c.width));
            ct = std::max(ct, std::round(screenH - (c.y + c.height)));
            cb = std::min(cb, std::round(screenH - c.y));
        }
        const float nl = std::max(l, cl);
        const float nr = std::min(r, cr);
        const float nt = std::max(t, ct);
        const float nb = std::min(b, cb);
        if (!(nr > nl) || !(nb > nt)) {
            return; // off the screen or outside the mask
        }
        // The cut edges take the same share off the source; a flipped side is mirrored.
        const float w = r - l;
        const float h = b - t;
        const float cutLeft = (q.FlipX ? r - nr : nl - l) / w;
        const float cutRight = (q.FlipX ? nl - l : r - nr) / w;
        const float cutTop = (q.FlipY ? b - nb : nt - t) / h;
        const float cutBottom = (q.FlipY ? nt - t : b - nb) / h;
        q.Source = {source.x + source.width * cutLeft, source.y + source.height * cutTop,
                    source.width * (1.0f - cutLeft - cutRight), source.height * (1.0f - cutTop - cutBottom)};
        q.X = nl;
        q.Y = nt;
        q.Width = nr - nl;
        q.Height = nb - nt;
        _list.Quads.push_back(q);
        return;
    }

    // Turned: the map split into a turn and the scale along each local axis (a mirror goes
    // into y); a shear from non-uniform scales under a turn is not kept.
    const float sx = std::hypot(m.A, m.B);
    if (!(sx > 0.0f)) {
        return;
    }
    const float sy = m.Determinant() / sx;
    const float degrees = std::atan2(m.B, m.A) * 57.29577951308232f;
    float left = localRect.x * sx;
    float right = (localRect.x + localRect.width) * sx;
    float top = -(localRect.y + localRect.height) * sy;
    float bottom = -localRect.y * sy;
    q.FlipY = sy < 0.0f;
    if (q.FlipY) {
        std::swap(top, bottom);
    }
    const float ax = m.Tx;
    const float ay = screenH - m.Ty;
    q.Source = source;
    q.X = ax + left;
    q.Y = ay + top;
    q.Width = right - left;
    q.Height = bottom - top;
    q.CenterX = ax - q.X;
    q.CenterY = ay - q.Y;
    q.Angle = -degrees; // counter-clockwise on the screen is clockwise in raster order
    if (!(q.Width > 0.0f) || !(q.Height > 0.0f)) {
        return;
    }
    // Bounds of the turned corners (screen, y up), against the screen and the mask.
    const Vector2 corners[4] = {m.Apply({localRect.x, localRect.y}),
                                m.Apply({localRect.x, localRect.y + localRect.height}),
                                m.Apply({localRect.x + localRect.width, localRect.y + localRect.height}),
                                m.Apply({localRect.x + localRect.width, localRect.y})};
    const Rect bounds = BoundsOf(corners, 4);
    const float minX = bounds.x;
    const float maxX = bounds.x + bounds.width;
    const float minY = bounds.y;
    const float maxY = bounds.y + bounds.height;
    Rect area{0.0f, 0.0f, screenW, screenH};
    if (!_clips.empty()) {
        area = Intersect(area, _clips.back());
    }
    if (maxX <= area.x || minX >= area.x + area.width || maxY <= area.y || minY >= area.y + area.height) {
        return;
    }
    _list.Quads.push_back(q);
}

} // namespace Engine::UI

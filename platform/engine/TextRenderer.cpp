#include "platform/engine/TextRenderer.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
// Large enough for a title across a tablet, small enough that a stray size can't ask the
// font library for gigabytes.
constexpr int MaxPixelSize = 512;
} // namespace

void TextRenderer::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _dirty = true;
    }
}

void TextRenderer::SetFontSize(float worldUnits) {
    if (worldUnits != _fontSize) {
        _fontSize = worldUnits;
        _dirty = true;
    }
}

void TextRenderer::SetFontStyle(FontStyle style) {
    if (style != _style) {
        _style = style;
        _dirty = true;
    }
}

void TextRenderer::SetAlignment(TextAlignment alignment) {
    if (alignment != _alignment) {
        _alignment = alignment;
        _dirty = true;
    }
}

void TextRenderer::AppendQuads(DrawListBuilder& builder) {
    if (_text.empty() || !(_fontSize > 0.0f) || !std::isfinite(_fontSize) || _color.a <= 0.0f) {
        return;
    }
    // Made at the camera's scale without the object's own scale, so a text that pulses or
    // grows in a tween is not remade every frame.
    const float wanted = _fontSize * builder.GetPixelsPerUnit();
    const int pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, MaxPixelSize);
    if (_dirty || pixelSize != _pixelSize) {
        TextRequest request;
        request.Text = _text;
        request.PixelSize = pixelSize;
        request.Style = _style;
        request.Alignment = _alignment;
        _texture = builder.GetDevice().RenderText(request);
        _pixelSize = pixelSize;
        _dirty = false;
        _renderedSize = {};
        if (_texture && _texture->Width > 0 && _texture->Height > 0) {
            const float unitsPerPixel = _fontSize / static_cast<float>(pixelSize);
            _renderedSize = {static_cast<float>(_texture->Width) * unitsPerPixel,
                             static_cast<float>(_texture->Height) * unitsPerPixel};
        }
    }
    if (!_texture || _renderedSize.x <= 0.0f) {
        return;
    }
    const Transform& t = *GetTransform();
    const Vector3 lossy = t.GetLossyScale();
    const float left = -_pivot.x * _renderedSize.x;
    const float bottom = -_pivot.y * _renderedSize.y;
    const Rect source{0.0f, 0.0f, static_cast<float>(_texture->Width), static_cast<float>(_texture->Height)};
    builder.AddRect(_texture, source, left, bottom, left + _renderedSize.x, bottom + _renderedSize.y, t.GetPosition(),
                    {lossy.x, lossy.y}, t.GetRotation(), _color);
}

} // namespace Engine

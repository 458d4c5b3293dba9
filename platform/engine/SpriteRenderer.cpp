/*
 * Turns a sprite into textured rectangles for the draw list: one for a plain sprite, up to nine
 * for a sliced one with borders. The corners are laid out in local units around the pivot, and the
 * object's position, scale and rotation go to the builder with each rectangle.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/DrawListBuilder.h"

#include <algorithm>

namespace Engine {

Vector2 SpriteRenderer::GetSpriteSize() const {
    // The negated comparison also turns away a NaN scale, which a test for <= 0 would let through
    // to the division.
    if (!_sprite || !(_sprite->PixelsPerUnit > 0.0f)) {
        return {};
    }
    return {_sprite->Region.width / _sprite->PixelsPerUnit, _sprite->Region.height / _sprite->PixelsPerUnit};
}

void SpriteRenderer::AppendQuads(DrawListBuilder& builder) {
    if (!_sprite || !_sprite->Texture || !(_sprite->PixelsPerUnit > 0.0f) || _color.a <= 0.0f) {
        return;
    }
    const SpriteAsset& s = *_sprite;
    const Transform& t = *GetTransform();
    const Vector3 anchor = t.GetPosition();
    const Vector3 lossy = t.GetLossyScale();
    const Vector2 scale{lossy.x, lossy.y};
    const float degrees = t.GetRotation();
    const Vector2 natural = GetSpriteSize();

    const bool sliced = _drawMode == SpriteDrawMode::Sliced;
    const Vector2 size = sliced && _size.x > 0.0f && _size.y > 0.0f ? _size : natural;
    const float left = -s.Pivot.x * size.x;
    const float bottom = -s.Pivot.y * size.y;

    const SpriteBorder& b = s.Border;
    const bool hasBorder = b.Left > 0.0f || b.Right > 0.0f || b.Top > 0.0f || b.Bottom > 0.0f;
    if (!sliced || !hasBorder) {
        builder.AddRect(s.Texture, s.Region, left, bottom, left + size.x, bottom + size.y, anchor, scale, degrees,
                        _color);
        return;
    }

    // Nine parts: the borders keep their size in local units; when the size is smaller than
    // two borders, both shrink in proportion so they still meet.
    const float ppu = s.PixelsPerUnit;
    float bl = b.Left / ppu;
    float br = b.Right / ppu;
    float bb = b.Bottom / ppu;
    float bt = b.Top / ppu;
    // Borders of 1 and 3 units in a width of 2 give k = 0.5: they become 0.5 and 1.5, and the
    // middle column ends up with no width.
    if (bl + br > size.x && bl + br > 0.0f) {
        const float k = size.x / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > size.y && bb + bt > 0.0f) {
        const float k = size.y / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float lx[4] = {left, left + bl, left + size.x - br, left + size.x};
    // Local y grows upward but region y grows downward, so listing ly from the top makes row 0 the
    // top row in both tables.
    const float ly[4] = {bottom + size.y, bottom + size.y - bt, bottom + bb, bottom}; // top row first
    const Rect& r = s.Region;
    const float sx[4] = {r.x, r.x + b.Left, r.x + r.width - b.Right, r.x + r.width};
    const float sy[4] = {r.y, r.y + b.Top, r.y + r.height - b.Bottom, r.y + r.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // A border of zero, or borders that use up the region, leave a part without source
            // pixels.
            if (source.width <= 0.0f || source.height <= 0.0f) {
                continue;
            }
            builder.AddRect(s.Texture, source, lx[col], ly[row + 1], lx[col + 1], ly[row], anchor, scale, degrees,
                            _color);
        }
    }
}

} // namespace Engine

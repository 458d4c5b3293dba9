#pragma once
// Draws a sprite at its object: the sprite's pivot sits on the object's position, its
// region is region pixels / pixels per unit world units wide before the object's scale,
// turned with the object about z. Tinted by a colour whose alpha fades it. In sliced mode
// the sprite is drawn at a size of its own with its borders kept (nine parts).
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <utility>

namespace Engine {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    /// Null: nothing is drawn.
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    SpriteDrawMode GetDrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// The sliced size in local units (before the object's scale). Zero: the sprite's own size.
    Vector2 GetSize() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    /// The sprite's own size in local units (region / pixels per unit); zero without a sprite.
    Vector2 GetSpriteSize() const;

private:
    void AppendQuads(DrawListBuilder& builder) override;

    Sprite _sprite;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size;
};

} // namespace Engine

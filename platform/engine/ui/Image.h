#pragma once
// A picture on a canvas: a sprite (or a plain colour without one) drawn over the
// element's rectangle, tinted by the colour. Simple stretches the sprite (or keeps its
// aspect inside the rectangle with PreserveAspect, placed by the pivot); Sliced keeps the
// sprite's border and stretches the middle (borders shrink evenly when the rectangle is
// smaller than they are); Filled shows a part of the sprite by FillAmount, horizontally or
// vertically from the origin side, or as a radial sweep about the centre.
//
// Sizes: one texture pixel is one canvas unit, whatever the sprite's pixels per unit (the
// game's sprites are all at 100, the UI's reference), so the native size is the sprite's
// region in pixels and the border is its SpriteBorder in pixels.
//
// The frame has only quads, so a radial fill is drawn as vertical strips (about two screen
// pixels wide, 8 to 96 of them), each cut at its centre line to the swept sector with its
// texture coordinates: the sweep's straight edges step at strip width.
//
// As a layout element an image asks for its native size (priority 0, no flexible size).
// Main thread only.
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Layout.h"

#include <cstdint>

namespace Engine::UI {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
/// 2 top, 3 left (where the sweep starts).
using FillOrigin = int;

class Image : public Graphic, public ILayoutElement {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    ImageType GetType() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    /// 0..1 (clamped); 1 shows all of it.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Radial fills turn clockwise unless this is false.
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }

    /// The sprite's region size in pixels, which are canvas units; zero without a sprite.
    /// What a layout asks of an image.
    Vector2 GetNativeSize() const;
    /// Sets the size delta to the native size.
    void SetNativeSize();

    void Draw(UiDrawContext& context, Color tint) override;

    float GetMinWidth() const override { return 0.0f; }
    float GetPreferredWidth() const override { return GetNativeSize().x; }
    float GetFlexibleWidth() const override { return -1.0f; }
    float GetMinHeight() const override { return 0.0f; }
    float GetPreferredHeight() const override { return GetNativeSize().y; }
    float GetFlexibleHeight() const override { return -1.0f; }

private:
    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
};

} // namespace Engine::UI

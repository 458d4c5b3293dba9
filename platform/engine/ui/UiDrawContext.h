#pragma once
// What a graphic draws with: quads in its element's own space (canvas units around the
// pivot), which the context turns into screen-pixel quads of the frame through the
// element's position, scale and rotation and the canvas's scale factor, and clips to the
// masks above the element (a clipped quad is cut, texture coordinates included; a rotated
// one is kept whole when it reaches into the clip and dropped when it lies outside).
// Unturned quads snap to whole pixels, so the nine parts of a sliced image meet without
// seams. Made by the UI for each frame's draw; valid only during Graphic::Draw.
#include "platform/engine/DrawList.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/UiMatrix.h"

#include <memory>
#include <vector>

namespace Engine {
class IDevice;
}

namespace Engine::UI {

class RectTransform;

class UiDrawContext {
public:
    UiDrawContext(DrawList& list, IDevice& device);

    /// One quad of `texture`'s `source` region (texture pixels, top-left origin; the whole
    /// texture when empty) over `localRect` of `element` (its own space, y up), tinted.
    /// A null or empty texture or a zero alpha adds nothing. The frame keeps the address
    /// of `texture`: pass the owner's own pointer (a sprite's, a text's), not a copy.
    void AddQuad(const RectTransform& element, const std::shared_ptr<const TextureData>& texture, Rect source,
                 Rect localRect, Color tint);
    /// A plain colour over `localRect` (a shared 1 x 1 white texture, tinted).
    void AddSolid(const RectTransform& element, Rect localRect, Color color);

    /// The element's rectangle in its own space, as this frame placed it.
    Rect GetLocalRect(const RectTransform& element) const;
    /// Where `element`'s own space lands in screen pixels this frame.
    UiMatrix GetLocalToScreen(const RectTransform& element) const;
    /// Canvas units to screen pixels for `element` (its canvas's scale factor).
    float GetScaleFactor(const RectTransform& element) const;

    IDevice& GetDevice() { return _device; }
    /// The shared opaque white texture.
    static const std::shared_ptr<const TextureData>& GetWhiteTexture();

    // For the UI's draw walk: masks in screen pixels, nested by intersection.
    void PushClip(Rect screenRect);
    void PopClip();
    bool HasClip() const { return !_clips.empty(); }
    Rect GetClip() const { return _clips.empty() ? Rect{} : _clips.back(); }
    void ClearClips() { _clips.clear(); }
    /// For the UI's draw walk: the element drawing now, its placement and its canvas's scale
    /// factor, so its quads and its text need no climb through the parents.
    void SetCurrentElement(const RectTransform* element, Rect localRect, const UiMatrix& toScreen, float scaleFactor);

private:
    DrawList& _list;
    IDevice& _device;
    std::vector<Rect> _clips;
    const RectTransform* _element = nullptr;
    Rect _elementRect;
    UiMatrix _elementToScreen;
    float _elementScaleFactor = 1.0f;
};

} // namespace Engine::UI

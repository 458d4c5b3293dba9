#pragma once
// A component that clips what is under its object (a rectangular mask, a scroll view's
// viewport): the quads of every graphic below it are cut to its clip rectangle, and
// presses outside it do not hit them. Nested clippers intersect. A component takes part by
// deriving from IUiClipper next to Component; only enabled ones on active objects clip.
#include "platform/engine/Math.h"

namespace Engine::UI {

class IUiClipper {
public:
    /// The clip rectangle in screen pixels (bottom-left origin), e.g. the object's
    /// RectTransform::GetWorldRect(). Asked once per frame after layout.
    virtual Rect GetClipRect() const = 0;

protected:
    ~IUiClipper() = default;
};

} // namespace Engine::UI

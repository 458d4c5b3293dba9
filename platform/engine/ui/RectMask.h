#pragma once
// Clips everything under its element to the element's rectangle (its axis-aligned screen
// rectangle): quads are cut at its edges, and a press outside it hits nothing below it,
// so a scrolled-away row can neither be seen nor pressed. Masks nest by intersection; a
// disabled mask clips nothing. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/ui/Clipping.h"

namespace Engine::UI {

class RectMask final : public Component, public IUiClipper {
public:
    /// The element's rectangle in screen pixels.
    Rect GetClipRect() const override;
};

} // namespace Engine::UI

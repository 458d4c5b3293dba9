#pragma once
// Keeps the menu's content out of the notches: on its first frame it raises the bottom edge
// of its rectangle by the bottom notch and lowers the top edge by the top notch (the sides
// stay). Main thread only.
#include "platform/engine/Component.h"

namespace Plinth::Debugging {

class DebugMenuContentsResizer : public Engine::Component {
protected:
    void Start() override;
};

} // namespace Plinth::Debugging

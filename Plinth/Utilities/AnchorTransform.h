#pragma once
// Keeps its object at an anchor of the visible world every frame: (0, 0) is the left end of
// the usable bottom edge (above the footer banner) and (1, 1) the right end of the top
// edge. The object keeps its own z. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Plinth::Utilities {

class AnchorTransform : public Engine::Component {
public:
    Engine::Vector2 Anchor{0.5f, 0.5f};
    Engine::Vector2 Offset{0.0f, 0.0f};

protected:
    void Update() override;
};

} // namespace Plinth::Utilities

#pragma once
// A cloud of the canvas drifting sideways without end: each pass moves its anchored x
// from where it started (x0) to -x0 and then starts again from x0. A cloud that is not a
// UI element does not move. Game time; the drift ends with the object. Scene component;
// main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Engine::UI {
class RectTransform;
}

namespace BlockPuzzle {

class CloudsAnimation : public Engine::Component {
public:
    /// Seconds of one pass.
    float AnimationTime = 2.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Pass();
    /// The anchored x at `x`, on the nearest whole screen pixel.
    void Place(float x);

    Engine::Handle<Engine::UI::RectTransform> _rect;
    float _startX = 0.0f;
    float _x = 0.0f; ///< the pass's exact anchored x, canvas units
};

} // namespace BlockPuzzle

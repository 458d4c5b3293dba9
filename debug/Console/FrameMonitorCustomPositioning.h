#pragma once
// Moves the frame-rate monitor's panel below the top notch, once, at start: with a top
// notch its anchored position goes down by the notch's height plus one unit; without one it
// stays. The monitor's canvas is unscaled, so the notch's pixels are its units. Main thread.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Engine::UI {
class RectTransform;
}

namespace Plinth::Modules::InGameConsole {

class FrameMonitorCustomPositioning final : public Engine::Component {
public:
    /// The monitor panel's rectangle (set before the first frame; may be null).
    void SetRectToAdjust(Engine::UI::RectTransform* rect);

protected:
    void Start() override;

private:
    Engine::Handle<Engine::UI::RectTransform> rectToAdjust;
};

} // namespace Plinth::Modules::InGameConsole

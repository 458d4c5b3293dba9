#pragma once
// Developer aid of the debug menu's safe-area page: outlines, in magenta and 8 pixels thick,
// the part of the screen inside the four notches, as DeviceNotchUtility reported them when
// the visualizer started. Main thread only.
#include "Plinth/Utilities/SafeArea/ScreenRectOutline.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Plinth::Utilities::SafeArea {

class SafeAreaObjectVisualizer : public Engine::Component {
public:
    static constexpr float LineThickness = 8.0f;

    /// The outlined rectangle (screen pixels, y up); empty before the first frame.
    Engine::Rect GetRect() const { return _rect; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Rect _rect;
    ScreenRectOutline _outline;
};

} // namespace Plinth::Utilities::SafeArea

/*
 * Shrinks a rectangle once, in Start, by the heights of the device's top and bottom notches,
 * converted from screen pixels to canvas units.
 */
#include "debug/DebugMenuContentsResizer.h"

#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Plinth::Debugging {

void DebugMenuContentsResizer::Start() {
    using Utilities::DeviceNotchUtility::DeviceNotchUtility;
    if (!DeviceNotchUtility::HasTopNotch() && !DeviceNotchUtility::HasBottomNotch()) {
        return;
    }
    Engine::UI::RectTransform* rect = Engine::UI::GetRectTransform(GetGameObject());
    // The notches are in screen pixels; the rectangle's offsets in canvas units.
    const float scale = rect->GetScaleFactor() > 0.0f ? rect->GetScaleFactor() : 1.0f;
    const Engine::Vector2 min = rect->GetOffsetMin();
    const Engine::Vector2 max = rect->GetOffsetMax();
    // With a scale of 3, a bottom notch of 90 pixels raises the bottom offset by 30 units, and a
    // top notch of 120 lowers the top one by 40.
    rect->SetOffsetMin({min.x, min.y + DeviceNotchUtility::GetBottomNotchHeight() / scale});
    rect->SetOffsetMax({max.x, max.y - DeviceNotchUtility::GetTopNotchHeight() / scale});
}

} // namespace Plinth::Debugging

/*
 * Lowers one panel a single time, at start, and only on a device with a top notch.
 */
#include "debug/Console/FrameMonitorCustomPositioning.h"

#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"
#include "platform/engine/ui/RectTransform.h"

namespace Plinth::Modules::InGameConsole {

using Utilities::DeviceNotchUtility::DeviceNotchUtility;

void FrameMonitorCustomPositioning::SetRectToAdjust(Engine::UI::RectTransform* rect) {
    rectToAdjust = Engine::Handle<Engine::UI::RectTransform>(rect);
}

void FrameMonitorCustomPositioning::Start() {
    auto* rect = rectToAdjust.Get();
    if (rect == nullptr || !DeviceNotchUtility::HasTopNotch()) {
        return;
    }
    const Engine::Vector2 position = rect->GetAnchoredPosition();
    // The change is added to the position already set: with a notch height of 90, a y of 0 becomes
    // -91.
    rect->SetAnchoredPosition({position.x + 0.0f, position.y + (-1.0f - DeviceNotchUtility::GetTopNotchHeight())});
}

} // namespace Plinth::Modules::InGameConsole

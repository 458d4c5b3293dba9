/*
 * Turns the four notch sizes into one rectangle at start, then redraws its outline from that
 * stored copy, so a later rotation does not move it.
 */
#include "Plinth/Utilities/SafeArea/SafeAreaObjectVisualizer.h"

#include "Plinth/Utilities/SafeArea/DeviceNotchUtility.h"
#include "platform/engine/Screen.h"

namespace Plinth::Utilities::SafeArea {

void SafeAreaObjectVisualizer::Start() {
    using Notches = DeviceNotchUtility::DeviceNotchUtility;
    const float left = Notches::GetLeftNotchWidth();
    const float bottom = Notches::GetBottomNotchHeight();
    // A 1000 x 2000 screen whose only notch is 100 at the top gives {0, 0, 1000, 1900}.
    _rect = {left, bottom, static_cast<float>(Engine::Screen::GetWidth()) - left - Notches::GetRightNotchWidth(),
             static_cast<float>(Engine::Screen::GetHeight()) - bottom - Notches::GetTopNotchHeight()};
}

void SafeAreaObjectVisualizer::LateUpdate() {
    _outline.Draw(GetGameObject(), _rect, Engine::Color{1.0f, 0.0f, 1.0f, 1.0f}, LineThickness);
}

} // namespace Plinth::Utilities::SafeArea

/*
 * Derives each notch size from a fresh safe-area query and keeps no state, so four results belong
 * together only if the screen did not change between the calls.
 */
#include "Plinth/Utilities/SafeArea/SafeAreaProvider.h"

#include "platform/engine/Screen.h"

namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders {

float SafeAreaProvider::GetTopNotchHeight() const {
    const Engine::Rect s = Engine::Screen::GetSafeArea();
    // With y up, this is what remains above the area: 2000 - 1800 - 80 = 120.
    return static_cast<float>(Engine::Screen::GetHeight()) - s.height - s.y;
}

float SafeAreaProvider::GetBottomNotchHeight() const { return Engine::Screen::GetSafeArea().y; }

float SafeAreaProvider::GetLeftNotchWidth() const { return Engine::Screen::GetSafeArea().x; }

float SafeAreaProvider::GetRightNotchWidth() const {
    const Engine::Rect s = Engine::Screen::GetSafeArea();
    return static_cast<float>(Engine::Screen::GetWidth()) - s.width - s.x;
}

} // namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders

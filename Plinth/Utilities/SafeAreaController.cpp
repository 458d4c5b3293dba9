/*
 * Records the safe area's insets once on waking, while the outline, drawn or hidden each frame by
 * the flag, follows the live area.
 */
#include "Plinth/Utilities/SafeAreaController.h"

#include "platform/engine/Screen.h"

#include <cmath>

namespace Plinth::Utilities {

Engine::Rect SafeAreaController::GetSafeArea() { return Engine::Screen::GetSafeArea(); }

void SafeAreaController::OnAwake() {
    _safeArea = Engine::Screen::GetSafeArea();
    const auto screenHeight = static_cast<float>(Engine::Screen::GetHeight());
    // Only heights are compared, so insets at the sides alone leave this false.
    _hasSafeArea = std::abs(_safeArea.height - screenHeight) >= 1.0f;
    if (_hasSafeArea) {
        // Screen height 2000 with y 80 and height 1800 gives top 120 and bottom 1920.
        _safeAreaTop = screenHeight - (_safeArea.y + _safeArea.height);
        _safeAreaBottom = screenHeight - _safeArea.y;
    }
}

void SafeAreaController::LateUpdate() {
    if (_showSafeArea) {
        GUIDrawRect(GetSafeArea(), _lineColor);
    } else {
        _outline.Hide();
    }
}

void SafeAreaController::GUIDrawRect(Engine::Rect rect, Engine::Color color) {
    _outline.Draw(GetGameObject(), rect, color, _lineThickness);
}

} // namespace Plinth::Utilities

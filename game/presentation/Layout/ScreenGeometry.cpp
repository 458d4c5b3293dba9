/*
 * Converts the bottom inset to world units through the main camera and rounds lengths to
 * hundredths, keeping no state between calls.
 */
#include "game/presentation/Layout/ScreenGeometry.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

#include <cfenv>
#include <cmath>

namespace BlockPuzzle::ScreenGeometry {

float GetBottomSafeAreaInset() {
    const Engine::Camera* camera = Engine::Camera::GetMain();
    const Engine::Rect safe = Engine::Screen::GetSafeArea();
    if (camera == nullptr || safe.width <= 0.0f || safe.height <= 0.0f || safe.y <= 0.0f) {
        return 0.0f;
    }
    // Subtracting two world heights cancels the camera's own position: with 10 units over 2000
    // pixels, an inset of 100 pixels gives 0.5.
    const float safeBottom = camera->ScreenToWorldPoint({0.0f, safe.y, 0.0f}).y;
    const float screenBottom = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).y;
    return safeBottom - screenBottom;
}

float RoundToHundredths(float value) {
    // Through double, so 1.125 stays 112.5 hundredths and goes to the even 1.12.
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set here and put back for the
    // caller.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    std::fesetround(previous);
    return static_cast<float>(rounded);
}

} // namespace BlockPuzzle::ScreenGeometry

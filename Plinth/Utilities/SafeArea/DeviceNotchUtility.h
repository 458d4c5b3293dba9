#pragma once
// The notch on each edge of the screen, for the status bar and the developer tools. The
// sizes come from one notch provider, made by NotchProviderFactory on first use and kept for
// the process. Screen pixels; a side has a notch when its size is above 0. Main thread only.
#include <string>

namespace Plinth::Utilities::DeviceNotchUtility {

class DeviceNotchUtility {
public:
    static float GetTopNotchHeight();
    static float GetBottomNotchHeight();
    static float GetLeftNotchWidth();
    static float GetRightNotchWidth();

    static bool HasTopNotch() { return GetTopNotchHeight() > 0.0f; }
    static bool HasBottomNotch() { return GetBottomNotchHeight() > 0.0f; }
    static bool HasLeftNotch() { return GetLeftNotchWidth() > 0.0f; }
    static bool HasRightNotch() { return GetRightNotchWidth() > 0.0f; }
    /// Any of the four.
    static bool HasNotch() { return HasTopNotch() || HasBottomNotch() || HasLeftNotch() || HasRightNotch(); }

    /// "Notch Data", then a line per side, the screen size and the engine's safe area.
    static std::string GetDebugString();
};

/// A rectangle's text form: "(x:0.00, y:0.00, width:1080.00, height:2340.00)".
std::string RectToText(float x, float y, float width, float height);

} // namespace Plinth::Utilities::DeviceNotchUtility

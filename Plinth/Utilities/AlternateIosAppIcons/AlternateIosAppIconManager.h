#pragma once
// Queries and switches the app's alternate iOS home-screen icon (used by the debug menu).
// Off iOS nothing is supported, the names are empty and the switches do nothing. Under
// --platform ios the chosen icon's picture also becomes the window's icon, when this build
// carries the picture (the configuration's pictures are for the build tools: a run without
// one logs it and keeps the window's icon). Main thread.
#include <string>

namespace Plinth::Utilities::AlternateIosAppIcons {

class AlternateIosAppIconManager {
public:
    static bool SupportsAlternateIcons();
    /// The alternate icon in use; empty for the default icon.
    static std::string AlternateIconName();
    /// The icon in use.
    static std::string AppIconName();
    static void SetAlternateIconName(const std::string& iconName);
    static void ResetToDefaultIcon();
};

} // namespace Plinth::Utilities::AlternateIosAppIcons

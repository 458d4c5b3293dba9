#pragma once
// Stand-ins of the iOS native functions for alternate home-screen icons, answered by the
// desktop under --platform ios: alternate icons are supported and the icon in use is kept
// for the process (the window shows the picture, see AlternateIosAppIconManager). "AppIcon"
// is the default icon's name. Any thread.
#include <string>

namespace Ios {

bool natSupportsAlternateIcons();
/// The alternate icon in use; empty for the default icon.
std::string natAlternateIconName();
/// The icon in use: the alternate's name, else "AppIcon".
std::string natGetAppIconName();
/// Switches to `iconName`; empty: back to the default icon.
void natSetAlternateIconName(const std::string& iconName);

} // namespace Ios

#pragma once
// Installed-app checks of other apps by package identifier. Only the check the framework
// needs so far. Main thread.
#include <string>

namespace Plinth::Modules::DeviceApps {

class DeviceApps {
public:
    /// Whether the app is installed: Android asks the package manager; iOS, the editor and
    /// other platforms answer false here. No exception for an unknown id.
    static bool IsInstalled(const std::string& appId);
};

} // namespace Plinth::Modules::DeviceApps

#pragma once
// Another app on the device: is it installed, launch it, open its store page. The id is the
// platform's: the package name on Android, the URL scheme (check, launch) or the store id
// (store page) on iOS. Main thread.
#include <string>

namespace Plinth::Modules::DeviceApps {

class IDeviceApps {
public:
    virtual ~IDeviceApps() = default;
    virtual bool IsInstalled(const std::string& appId) = 0;
    virtual void OpenInNativeStore(const std::string& appId) = 0;
    /// Whether the app was launched.
    virtual bool Run(const std::string& appId) = 0;
    virtual bool IsFacebookMessengerInstalled() = 0;
    virtual bool IsWhatsappInstalled() = 0;
};

} // namespace Plinth::Modules::DeviceApps

#pragma once
// The facade every caller uses for other apps on the device: forwards to one IDeviceApps,
// chosen for the running platform at first use and kept while that platform runs
// (DeviceAppsFactory). Main thread.
#include "Plinth/Modules/DeviceApps/IDeviceApps.h"

#include <memory>

namespace Plinth::Modules::DeviceApps {

class DeviceApps {
public:
    static bool IsInstalled(const std::string& appId);
    static void OpenInNativeStore(const std::string& appId);
    static bool Run(const std::string& appId);
    static bool IsFacebookMessengerInstalled();
    static bool IsWhatsappInstalled();

    /// The implementation in use; made on the first call. Never null.
    static IDeviceApps& GetImpl();
    /// Replaces the implementation, whatever platform runs (tests); null: the next use picks
    /// one again.
    static void SetImplForTesting(std::shared_ptr<IDeviceApps> impl);
};

class DeviceAppsFactory {
public:
    /// Android: AndroidApps; iOS: IosApps; anything else: DummyDeviceApps.
    static std::shared_ptr<IDeviceApps> Create();
};

class DeviceAppsHelper {
public:
    /// Launches the app when installed, else opens its store page.
    static void OpenInStoreOrRun(IDeviceApps& deviceApps, const std::string& appId);
};

} // namespace Plinth::Modules::DeviceApps

/*
 * Forwards questions about other apps to one shared IDeviceApps. GetImpl() has DeviceAppsFactory
 * create it when none is held, and again when the running platform differs from the one it was
 * made for, unless a test has fixed its own. A reference from GetImpl() is good only until the
 * implementation is replaced.
 */
#include "Plinth/Modules/DeviceApps/DeviceApps.h"

#include "Plinth/Modules/DeviceApps/DeviceAppsPlatforms.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/Application.h"

#include <utility>

namespace Plinth::Modules::DeviceApps {
namespace {

struct Chosen {
    std::shared_ptr<IDeviceApps> Impl;
    // The platform Impl was made for; it has meaning only when the factory made Impl.
    Engine::RuntimePlatform Platform = Engine::RuntimePlatform::Android;
    bool Fixed = false; ///< set by a test: kept whatever platform runs
};

// Built on the first call, so it exists even for a caller that runs during static initialization.
Chosen& TheChosen() {
    static Chosen chosen;
    return chosen;
}

} // namespace

IDeviceApps& DeviceApps::GetImpl() {
    Chosen& chosen = TheChosen();
    // A process runs one platform; only tests start engine contexts of another one, and
    // they get that platform's implementation.
    const Engine::RuntimePlatform platform = Engine::Application::GetPlatform();
    // With an Android implementation held and iOS now running, a new one is made; with Fixed set,
    // the same difference is ignored.
    if (!chosen.Impl || (!chosen.Fixed && chosen.Platform != platform)) {
        chosen.Impl = DeviceAppsFactory::Create();
        chosen.Platform = platform;
        chosen.Fixed = false;
    }
    return *chosen.Impl;
}

void DeviceApps::SetImplForTesting(std::shared_ptr<IDeviceApps> impl) {
    Chosen& chosen = TheChosen();
    // Read before the move below, which empties impl. Null clears both fields, so the next
    // GetImpl() creates an implementation.
    chosen.Fixed = impl != nullptr;
    chosen.Impl = std::move(impl);
}

bool DeviceApps::IsInstalled(const std::string& appId) { return GetImpl().IsInstalled(appId); }

void DeviceApps::OpenInNativeStore(const std::string& appId) { GetImpl().OpenInNativeStore(appId); }

bool DeviceApps::Run(const std::string& appId) { return GetImpl().Run(appId); }

bool DeviceApps::IsFacebookMessengerInstalled() { return GetImpl().IsFacebookMessengerInstalled(); }

bool DeviceApps::IsWhatsappInstalled() { return GetImpl().IsWhatsappInstalled(); }

std::shared_ptr<IDeviceApps> DeviceAppsFactory::Create() {
    if (Native::Native::IsRunOnAndroid()) {
        return std::make_shared<AndroidApps>();
    }
    if (Native::Native::IsRunOnIos()) {
        return std::make_shared<IosApps>();
    }
    return std::make_shared<DummyDeviceApps>();
}

void DeviceAppsHelper::OpenInStoreOrRun(IDeviceApps& deviceApps, const std::string& appId) {
    if (deviceApps.IsInstalled(appId)) {
        deviceApps.Run(appId);
    } else {
        deviceApps.OpenInNativeStore(appId);
    }
}

} // namespace Plinth::Modules::DeviceApps

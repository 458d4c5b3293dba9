#include "Plinth/Modules/DeviceApps/DeviceApps.h"

#include "platform/engine/Application.h"
#include "platform/sdk/android/PackageManager.h"

namespace Plinth::Modules::DeviceApps {

bool DeviceApps::IsInstalled(const std::string& appId) {
    if (Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android) {
        return Android::PackageManager::IsPackageInstalled(appId);
    }
    return false;
}

} // namespace Plinth::Modules::DeviceApps

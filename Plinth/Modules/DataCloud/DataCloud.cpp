#include "Plinth/Modules/DataCloud/DataCloud.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "platform/engine/Application.h"

namespace Plinth::Modules::DataCloud {

bool DataCloud::NativeCloudEnabled() {
    const auto* manager = AppDeclinations::AppDeclinationManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    switch (Engine::Application::GetPlatform()) {
    case Engine::RuntimePlatform::IPhonePlayer:
        return manager->IOS.iCloudEnabled;
    case Engine::RuntimePlatform::Android:
        return manager->Android.GoogleDriveEnabled;
    default:
        return false;
    }
}

} // namespace Plinth::Modules::DataCloud

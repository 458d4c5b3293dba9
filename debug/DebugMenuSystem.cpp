#include "debug/DebugMenuSystem.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "platform/engine/PlayerPrefs.h"

namespace Plinth::Debugging {

using Modules::DebugMenuConfig::DebugMenuRemoteConfig;

void DebugMenuSystem::OpenMenuWithProductionSecurity() {
    DebugMenuRemoteConfig& config = DebugMenuRemoteConfig::Instance();
    config.UpdateConfigs();
    if (!config.IsLocalDebugDevice() && _productionTaps < ProductionSecurityTapCount) {
        ++_productionTaps;
        if (_productionTaps < ProductionSecurityTapCount) {
            return;
        }
    }
    Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 0);
    OpenMenu();
}

void DebugMenuSystem::OpenMenu() {
    ++_openRequests;
    Debug::Log("DebugMenuSystem: there is no debug menu in this build");
}

void DebugMenuSystem::ResetForTesting() {
    _productionTaps = 0;
    _openRequests = 0;
}

} // namespace Plinth::Debugging

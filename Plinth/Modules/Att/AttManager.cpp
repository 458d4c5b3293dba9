#include "Plinth/Modules/Att/AttManager.h"

namespace Plinth::Modules::Att {

void AttManager::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, IEventManager& eventManager) {
    _remoteConfigSystem = remoteConfigSystem;
    _eventManager = &eventManager;
    SetStatus(ModuleStatus::Ready);
}

} // namespace Plinth::Modules::Att

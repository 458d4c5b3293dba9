#pragma once
// The tracking-permission module. It keeps its own status; until the permission providers
// exist there is no prompt to wait for, so Initialize makes it Ready at once. Main thread.
#include "Plinth/Module.h"

namespace Plinth {
class IEventManager;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::Att {

class AttManager : public Module<AttManager> {
public:
    bool UseInternalStatus() const override { return true; }

    /// Keeps its inputs (the remote configuration may be null) and sets Ready.
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, IEventManager& eventManager);

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }

private:
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
    IEventManager* _eventManager = nullptr;                           ///< the hub lives for the whole run
};

} // namespace Plinth::Modules::Att

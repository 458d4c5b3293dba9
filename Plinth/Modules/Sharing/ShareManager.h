#pragma once
// The share module, a plain singleton. For now it only keeps the remote configuration it
// is started with; sharing comes with the rest of the module. Main thread.
#include "Plinth/Singleton.h"

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::Sharing {

class ShareManager : public Singleton<ShareManager> {
public:
    /// Keeps `remoteConfigSystem` (may be null).
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) { _remoteConfigSystem = remoteConfigSystem; }

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }

private:
    friend class Singleton<ShareManager>;
    ShareManager() = default;

    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
};

} // namespace Plinth::Modules::Sharing

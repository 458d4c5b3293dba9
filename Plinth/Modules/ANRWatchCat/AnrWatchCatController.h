#pragma once
// Switches the Android side's ANR watchdog on or off from remote configuration. For now it
// only keeps the remote configuration it is started with; the watchdog bridge comes with
// the rest of the module. Main thread.
#include "Plinth/Singleton.h"

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::ANRWatchCat {

class AnrWatchCatController : public Singleton<AnrWatchCatController> {
public:
    static constexpr const char* AnrWatchCatConfig = "AnrWatchCatConfig";

    /// Keeps `remoteConfig` (may be null).
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfig);

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfig() const { return _remoteConfig; }

private:
    friend class Singleton<AnrWatchCatController>;
    AnrWatchCatController() = default;

    RemoteConfig::IRemoteConfigSystem* _remoteConfig = nullptr; ///< may be null
};

} // namespace Plinth::Modules::ANRWatchCat

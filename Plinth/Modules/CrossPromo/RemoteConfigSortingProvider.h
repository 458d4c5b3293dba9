#pragma once
// The sorting driven by remote configuration. Until its remote record is read it keeps the
// local order. Main thread.
#include "Plinth/Modules/CrossPromo/ISortingProvider.h"

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::CrossPromo {

class RemoteConfigSortingProvider final : public ISortingProvider {
public:
    static constexpr const char* RemoteConfigKey = "cp_sorting_provider";

    /// `remoteConfigSystem` may be null.
    explicit RemoteConfigSortingProvider(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem)
        : _remoteConfigSystem(remoteConfigSystem) {}

    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override { return entries; }

private:
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null; read by the full sorting
};

} // namespace Plinth::Modules::CrossPromo

#pragma once
// The item inventory module. For now it only keeps the services it is started with; items
// and their record come with the rest of the module. Its status is set from outside (by
// the start-up). Main thread.
#include "Plinth/Module.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Plinth::Time {
class ITimeProvider;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}
namespace Plinth::Modules::DataCloud {
class DataCloud;
}

namespace Plinth::Modules::Inventory {

class Inventory : public Module<Inventory> {
public:
    /// Keeps the three services; any may be null.
    void Initialize(DataCloud::DataCloud* dataCloud, std::shared_ptr<Time::ITimeProvider> timeProvider,
                    RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);

    DataCloud::DataCloud* GetDataCloud() const;
    Time::ITimeProvider* GetTimeProvider() const { return _timeProvider.get(); }
    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }

private:
    Engine::Handle<DataCloud::DataCloud> _dataCloud;
    std::shared_ptr<Time::ITimeProvider> _timeProvider;
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
};

} // namespace Plinth::Modules::Inventory

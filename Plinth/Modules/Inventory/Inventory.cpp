#include "Plinth/Modules/Inventory/Inventory.h"

#include "Plinth/Modules/DataCloud/DataCloud.h"
#include "Plinth/Time/ITimeProvider.h"

namespace Plinth::Modules::Inventory {

void Inventory::Initialize(DataCloud::DataCloud* dataCloud, std::shared_ptr<Time::ITimeProvider> timeProvider,
                           RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    _dataCloud = Engine::Handle<DataCloud::DataCloud>(dataCloud);
    _timeProvider = std::move(timeProvider);
    _remoteConfigSystem = remoteConfigSystem;
}

DataCloud::DataCloud* Inventory::GetDataCloud() const { return _dataCloud.Get(); }

} // namespace Plinth::Modules::Inventory

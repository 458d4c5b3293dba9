#include "Plinth/Modules/CustomEvents/CustomEventLib.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Modules/CustomEvents/CustomEventsDataProvider.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Modules::CustomEvents {

void CustomEventLib::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                                std::shared_ptr<CustomEventsDataProvider> dataProvider,
                                ICustomEventLibFrameworks* frameworks, IEventManager& eventManager) {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _remoteConfigSystem = remoteConfigSystem;
    _dataProvider = std::move(dataProvider);
    _frameworks = frameworks;
    _eventManager = &eventManager;
    Firebase::Crashlytics::Log("Cel init");
}

bool CustomEventLib::HasCustomEventsData() { return DataCacheLite::HasData(DataKey); }

} // namespace Plinth::Modules::CustomEvents

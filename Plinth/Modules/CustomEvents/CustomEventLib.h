#pragma once
// The custom event library module. For now Initialize keeps its inputs and leaves its
// mark in the crash-report log; the counters and remote rules come with the rest of the
// library. Its status is set from outside (by the start-up). Main thread.
#include "Plinth/Module.h"

#include <memory>

namespace Plinth {
class IEventManager;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::CustomEvents {

class CustomEventsDataProvider;
class ICustomEventLibFrameworks;

class CustomEventLib : public Module<CustomEventLib> {
public:
    /// The key of the library's record in the save store.
    static constexpr const char* DataKey = "custom_event_lib_data";

    /// Runs once: keeps its inputs (any pointer may be null) and writes "Cel init" to the
    /// crash-report log.
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                    std::shared_ptr<CustomEventsDataProvider> dataProvider, ICustomEventLibFrameworks* frameworks,
                    IEventManager& eventManager);

    /// The record "custom_event_lib_data" exists in the save store: the app has run before.
    static bool HasCustomEventsData();

private:
    bool _initialized = false;
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    std::shared_ptr<CustomEventsDataProvider> _dataProvider;
    ICustomEventLibFrameworks* _frameworks = nullptr;
    IEventManager* _eventManager = nullptr;
};

} // namespace Plinth::Modules::CustomEvents

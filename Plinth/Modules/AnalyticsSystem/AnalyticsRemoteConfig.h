#pragma once
// The group filter: the remote key "analytics_config" lists event groups that are not sent,
// e.g. {"IgnoreGroups": ["ads_rewarded", "auto_tracker"]}. Read on every readiness signal of
// remote configuration; until the first one nothing is ignored. Main thread.
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::AnalyticsSystem {

class RemoteConfig {
public:
    static constexpr const char* configKey = "analytics_config";

    struct Data {
        std::vector<std::string> IgnoreGroups;
        PLINTH_JSON_FIELDS(IgnoreGroups)
    };

    /// Subscribes to readiness; reads nothing now. `remoteConfigSystem` may be null.
    explicit RemoteConfig(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);

    /// False until a record was read; then whether the list holds the name exactly
    /// (ordinal, case-sensitive).
    bool IsGroupIgnored(const std::string& groupName) const;
    void UpdateOnConfig();
    const std::optional<Data>& GetData() const { return data; }

private:
    ::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfig;
    std::optional<Data> data;
    Engine::Subscription _subscription;
};

} // namespace Plinth::Modules::AnalyticsSystem

/*
 * Keeps the latest list of ignored event groups: a readiness signal rereads the record, and the
 * group check looks only at the stored copy.
 */
#include "Plinth/Modules/AnalyticsSystem/AnalyticsRemoteConfig.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"

#include <algorithm>

namespace Plinth::Modules::AnalyticsSystem {

RemoteConfig::RemoteConfig(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem)
    : remoteConfig(remoteConfigSystem) {
    if (remoteConfig != nullptr) {
        _subscription = remoteConfig->OnConfigReady().Subscribe([this] { UpdateOnConfig(); });
    }
}

void RemoteConfig::UpdateOnConfig() {
    if (remoteConfig == nullptr) {
        return;
    }
    // Starting from the current record keeps the old list in force when the read throws.
    std::optional<Data> read = data;
    try {
        read = remoteConfig->GetValue<Data>(configKey);
    } catch (const std::exception& error) {
        Debug::LogError("[Analytics] Can't update analytics remote config.");
        Debug::LogException(error);
    }
    // A read that yields no record stores an empty one, which clears the earlier list.
    data = read ? std::move(read) : Data{};
}

bool RemoteConfig::IsGroupIgnored(const std::string& groupName) const {
    if (!data) {
        return false;
    }
    return std::find(data->IgnoreGroups.begin(), data->IgnoreGroups.end(), groupName) != data->IgnoreGroups.end();
}

} // namespace Plinth::Modules::AnalyticsSystem

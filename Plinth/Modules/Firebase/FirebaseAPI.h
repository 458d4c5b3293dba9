#pragma once
// The production IFirebaseAPI: each call forwards to the Firebase SDK (its default app,
// Remote Config and Installations instances).
#include "Plinth/Modules/Firebase/IFirebaseAPI.h"

namespace Plinth::Modules::Firebase {

class FirebaseAPI final : public IFirebaseAPI {
public:
    FirebaseAPI() = default;

    ::Firebase::RemoteConfig::LastFetchStatus GetRemoteConfigLastFetchStatus() const override;
    ::Firebase::RemoteConfig::FetchFailureReason GetRemoteConfigLastFetchFailureReason() const override;
    std::vector<std::string> GetRemoteConfigKeys() const override;
    ::Firebase::FirebaseApp* GetDefaultInstance() const override;
    std::chrono::system_clock::time_point GetThrottledEndTime() const override;
    ::Firebase::Task<void> SetRemoteConfigDefaultsAsync(const std::map<std::string, std::string>& defaults) override;
    ::Firebase::RemoteConfig::ConfigValue GetRemoteConfigValue(const std::string& key) const override;
    void SetLogLevel(::Firebase::LogLevel logLevel) override;
    ::Firebase::Task<::Firebase::DependencyStatus> CheckAndFixDependenciesAsync() override;
    ::Firebase::Task<std::string> FetchTokenIdAsync() override;
    ::Firebase::Task<void> FetchRemoteConfigAsync(std::chrono::milliseconds cacheExpiration) override;
    ::Firebase::Task<bool> ActivateRemoteConfigAsync() override;
    ::Firebase::Task<void> SetConfigSettingsAsync(const ::Firebase::RemoteConfig::ConfigSettings& settings) override;
};

} // namespace Plinth::Modules::Firebase

#include "Plinth/Modules/Firebase/FirebaseAPI.h"

#include "platform/sdk/firebase/Installations.h"

namespace Plinth::Modules::Firebase {
namespace {

::Firebase::RemoteConfig::FirebaseRemoteConfig& RemoteConfig() {
    return ::Firebase::RemoteConfig::FirebaseRemoteConfig::DefaultInstance();
}

} // namespace

::Firebase::RemoteConfig::LastFetchStatus FirebaseAPI::GetRemoteConfigLastFetchStatus() const {
    return RemoteConfig().GetInfo().LastFetchStatus;
}

::Firebase::RemoteConfig::FetchFailureReason FirebaseAPI::GetRemoteConfigLastFetchFailureReason() const {
    return RemoteConfig().GetInfo().LastFetchFailureReason;
}

std::vector<std::string> FirebaseAPI::GetRemoteConfigKeys() const { return RemoteConfig().GetKeys(); }

::Firebase::FirebaseApp* FirebaseAPI::GetDefaultInstance() const { return ::Firebase::FirebaseApp::DefaultInstance(); }

std::chrono::system_clock::time_point FirebaseAPI::GetThrottledEndTime() const {
    return RemoteConfig().GetInfo().ThrottledEndTime;
}

::Firebase::Task<void> FirebaseAPI::SetRemoteConfigDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    return RemoteConfig().SetDefaultsAsync(defaults);
}

::Firebase::RemoteConfig::ConfigValue FirebaseAPI::GetRemoteConfigValue(const std::string& key) const {
    return RemoteConfig().GetValue(key);
}

void FirebaseAPI::SetLogLevel(::Firebase::LogLevel logLevel) { ::Firebase::FirebaseApp::SetLogLevel(logLevel); }

::Firebase::Task<::Firebase::DependencyStatus> FirebaseAPI::CheckAndFixDependenciesAsync() {
    return ::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
}

::Firebase::Task<std::string> FirebaseAPI::FetchTokenIdAsync() {
    return ::Firebase::Installations::FirebaseInstallations::DefaultInstance().GetTokenAsync(true);
}

::Firebase::Task<void> FirebaseAPI::FetchRemoteConfigAsync(std::chrono::milliseconds cacheExpiration) {
    return RemoteConfig().FetchAsync(cacheExpiration);
}

::Firebase::Task<bool> FirebaseAPI::ActivateRemoteConfigAsync() { return RemoteConfig().ActivateAsync(); }

::Firebase::Task<void> FirebaseAPI::SetConfigSettingsAsync(const ::Firebase::RemoteConfig::ConfigSettings& settings) {
    return RemoteConfig().SetConfigSettingsAsync(settings);
}

} // namespace Plinth::Modules::Firebase

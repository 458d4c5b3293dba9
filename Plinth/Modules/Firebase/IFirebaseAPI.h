#pragma once
// Every call the framework makes into the Firebase SDK for remote configuration, the
// dependency check and the installation token, behind one interface so tests can script
// the SDK (FirebaseAPIMock). FirebaseAPI forwards to the SDK. Tasks end on the SDK's
// threads; the other calls may be made from any thread.
#include "platform/sdk/firebase/FirebaseApp.h"
#include "platform/sdk/firebase/RemoteConfig.h"
#include "platform/sdk/firebase/Task.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Plinth::Modules::Firebase {

class IFirebaseAPI {
public:
    virtual ~IFirebaseAPI() = default;

    virtual ::Firebase::RemoteConfig::LastFetchStatus GetRemoteConfigLastFetchStatus() const = 0;
    virtual ::Firebase::RemoteConfig::FetchFailureReason GetRemoteConfigLastFetchFailureReason() const = 0;
    /// Every key that has a default or an activated value.
    virtual std::vector<std::string> GetRemoteConfigKeys() const = 0;
    /// The default Firebase app; non-null when the client is usable.
    virtual ::Firebase::FirebaseApp* GetDefaultInstance() const = 0;
    /// When the throttled period ends.
    virtual std::chrono::system_clock::time_point GetThrottledEndTime() const = 0;
    /// The defaults become readable values for their keys.
    virtual ::Firebase::Task<void> SetRemoteConfigDefaultsAsync(const std::map<std::string, std::string>& defaults) = 0;
    virtual ::Firebase::RemoteConfig::ConfigValue GetRemoteConfigValue(const std::string& key) const = 0;
    virtual void SetLogLevel(::Firebase::LogLevel logLevel) = 0;
    /// Available when the client can be used.
    virtual ::Firebase::Task<::Firebase::DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    /// The installation token, with a forced refresh.
    virtual ::Firebase::Task<std::string> FetchTokenIdAsync() = 0;
    /// Ends when the fetch has ended; the outcome is read from the last fetch status.
    virtual ::Firebase::Task<void> FetchRemoteConfigAsync(std::chrono::milliseconds cacheExpiration) = 0;
    /// Fetched values become the values read.
    virtual ::Firebase::Task<bool> ActivateRemoteConfigAsync() = 0;
    /// Fetch time-out and minimum fetch interval; nothing in the framework calls it.
    virtual ::Firebase::Task<void> SetConfigSettingsAsync(const ::Firebase::RemoteConfig::ConfigSettings& settings) = 0;
};

} // namespace Plinth::Modules::Firebase

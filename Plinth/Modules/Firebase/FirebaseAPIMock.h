#pragma once
// A scripted IFirebaseAPI for tests: keeps the defaults it is given (their keys are the
// remote config keys, their texts the values, marked as default values) and answers with
// results the test sets. Its fetch faults with a FirebaseException when ExceptionOnFetch
// is set, ends 1 ms later on a thread of its own when DelayOnFetch is set, and at once
// otherwise; activation and settings end at once; the log level is ignored. Nothing in
// the system constructs it. Set the fields before the calls that read them.
#include "Plinth/Modules/Firebase/IFirebaseAPI.h"

#include <mutex>
#include <thread>

namespace Plinth::Modules::Firebase {

class FirebaseAPIMock : public IFirebaseAPI {
public:
    FirebaseAPIMock() = default;
    ~FirebaseAPIMock() override;
    FirebaseAPIMock(const FirebaseAPIMock&) = delete;
    FirebaseAPIMock& operator=(const FirebaseAPIMock&) = delete;

    ::Firebase::RemoteConfig::LastFetchStatus RemoteConfigLastFetchStatus = ::Firebase::RemoteConfig::LastFetchStatus::Success;
    ::Firebase::RemoteConfig::FetchFailureReason RemoteConfigLastFetchFailureReason =
        ::Firebase::RemoteConfig::FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEndTime;
    ::Firebase::DependencyStatus DependencyStatus = ::Firebase::DependencyStatus::Available;
    std::string TokenId;
    bool ExceptionOnFetch = false;
    bool DelayOnFetch = false;

    /// Changes one stored value (adds the key when it is new).
    void ReplaceValue(const std::string& key, const std::string& newValue);
    /// The cache expiration of the last fetch (tests).
    std::chrono::milliseconds GetLastCacheExpiration() const;
    int GetFetchCount() const;
    int GetActivateCount() const;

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

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
    std::chrono::milliseconds _lastCacheExpiration{-1};
    int _fetchCount = 0;
    int _activateCount = 0;
    std::vector<std::thread> _delayThreads;
};

} // namespace Plinth::Modules::Firebase

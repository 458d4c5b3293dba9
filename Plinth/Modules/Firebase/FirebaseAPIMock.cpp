/*
 * Answers the Firebase calls from memory, without reaching the SDK. The defaults fill one
 * key-to-text map that the key and value getters read, and neither a fetch nor an activation
 * changes it, so after the defaults are set ReplaceValue is the way to alter a value, and the
 * change is readable at once. One mutex guards the map, the counters, the last expiration and the
 * growing list of delay threads. The public fields are plain members written without that mutex.
 */
#include "Plinth/Modules/Firebase/FirebaseAPIMock.h"

namespace Plinth::Modules::Firebase {

using ::Firebase::Task;
using ::Firebase::TaskCompletionSource;

FirebaseAPIMock::~FirebaseAPIMock() {
    // A std::thread that is still joinable when destroyed ends the program, so each one is either
    // joined or detached here.
    for (auto& thread : _delayThreads) {
        // The last owner may be a continuation running on that very thread.
        if (thread.get_id() == std::this_thread::get_id()) {
            // A thread cannot join itself. The delay lambda holds only its completion source and
            // no pointer to this object, so it can finish after the object is gone.
            thread.detach();
        } else {
            thread.join();
        }
    }
}

void FirebaseAPIMock::ReplaceValue(const std::string& key, const std::string& newValue) {
    std::lock_guard lock(_mutex);
    _values[key] = newValue;
}

std::chrono::milliseconds FirebaseAPIMock::GetLastCacheExpiration() const {
    std::lock_guard lock(_mutex);
    return _lastCacheExpiration;
}

int FirebaseAPIMock::GetFetchCount() const {
    std::lock_guard lock(_mutex);
    return _fetchCount;
}

int FirebaseAPIMock::GetActivateCount() const {
    std::lock_guard lock(_mutex);
    return _activateCount;
}

::Firebase::RemoteConfig::LastFetchStatus FirebaseAPIMock::GetRemoteConfigLastFetchStatus() const {
    return RemoteConfigLastFetchStatus;
}

::Firebase::RemoteConfig::FetchFailureReason FirebaseAPIMock::GetRemoteConfigLastFetchFailureReason() const {
    return RemoteConfigLastFetchFailureReason;
}

std::vector<std::string> FirebaseAPIMock::GetRemoteConfigKeys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out in ascending order.
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}

::Firebase::FirebaseApp* FirebaseAPIMock::GetDefaultInstance() const { return ::Firebase::FirebaseApp::DefaultInstance(); }

std::chrono::system_clock::time_point FirebaseAPIMock::GetThrottledEndTime() const { return ThrottledEndTime; }

Task<void> FirebaseAPIMock::SetRemoteConfigDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    {
        std::lock_guard lock(_mutex);
        // Replaces the whole map: keys from earlier defaults or from ReplaceValue that are not in
        // the new set are gone.
        _values = defaults;
    }
    return ::Firebase::CompletedTask();
}

::Firebase::RemoteConfig::ConfigValue FirebaseAPIMock::GetRemoteConfigValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    // An unknown key gives an empty text rather than an exception, with the same source mark as a
    // known one.
    return ::Firebase::RemoteConfig::ConfigValue(it != _values.end() ? it->second : std::string(),
                                                 ::Firebase::RemoteConfig::ValueSource::DefaultValue);
}

void FirebaseAPIMock::SetLogLevel(::Firebase::LogLevel /*logLevel*/) {}

Task<::Firebase::DependencyStatus> FirebaseAPIMock::CheckAndFixDependenciesAsync() {
    return ::Firebase::FromResult(DependencyStatus);
}

Task<std::string> FirebaseAPIMock::FetchTokenIdAsync() { return ::Firebase::FromResult(TokenId); }

Task<void> FirebaseAPIMock::FetchRemoteConfigAsync(std::chrono::milliseconds cacheExpiration) {
    std::lock_guard lock(_mutex);
    _lastCacheExpiration = cacheExpiration;
    // Counted before the outcome is chosen, so a fetch that faults counts too.
    ++_fetchCount;
    // Tested before DelayOnFetch: with both set, the fetch faults at once and starts no thread.
    if (ExceptionOnFetch) {
        return Task<void>::FromException(
            std::make_exception_ptr(::Firebase::FirebaseException(1, "Remote config fetch failed (scripted)")));
    }
    if (DelayOnFetch) {
        TaskCompletionSource<void> source;
        // The thread is kept in the list so that the destructor can wait for it. Continuations of
        // the task may run on this thread.
        _delayThreads.emplace_back([source]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            source.SetResult();
        });
        return source.GetTask();
    }
    return ::Firebase::CompletedTask();
}

Task<bool> FirebaseAPIMock::ActivateRemoteConfigAsync() {
    {
        std::lock_guard lock(_mutex);
        // Only the count changes.
        ++_activateCount;
    }
    return ::Firebase::FromResult(true);
}

Task<void> FirebaseAPIMock::SetConfigSettingsAsync(const ::Firebase::RemoteConfig::ConfigSettings& /*settings*/) {
    return ::Firebase::CompletedTask();
}

} // namespace Plinth::Modules::Firebase

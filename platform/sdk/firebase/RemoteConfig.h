#pragma once
// Stand-in of the Firebase Remote Config client. It keeps three sets of values as the real
// client does: the defaults the app registers, the last fetched template and the activated
// one that reads return (a key's activated value wins over its default). Fetches read the
// template from the source the app set (RemoteConfigSource: a JSON file, or an http(s) URL
// fetched with libcurl); without a source the template is empty, so the defaults stay.
// A template is one JSON object: a string member gives its text, any other member its
// compact JSON text. A broken template (not JSON, not an object, or nested deeper than
// Engine::MaxJsonDepth, refused before it is parsed) fails the fetch and keeps the values
// held, in memory and in the state file.
//
// Like the real client it serves a fetch from the last fetched template while that is
// younger than the cache expiration, refuses fetches past a per-window limit (Throttled,
// with the end of the throttled period) and keeps the fetched and activated templates, the
// fetch time and the status in the data folder ("firebase_remote_config.json"), so values
// activated on an earlier run are read on the next one. The state follows the data folder:
// a new folder (a new test) starts from what that folder holds.
//
// Asynchronous calls end on the worker thread. Thread-safe.
#include "platform/sdk/firebase/Task.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Firebase::RemoteConfig {

enum class LastFetchStatus : std::uint8_t { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason : std::uint8_t { Invalid = 0, Throttled = 1, Error = 2 };
enum class ValueSource : std::uint8_t { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

/// Member names: "Success", "Throttled", "DefaultValue".
std::string_view ToString(LastFetchStatus status);
std::string_view ToString(FetchFailureReason reason);
std::string_view ToString(ValueSource source);

/// One value as read: its text and where it came from (empty text, StaticValue: no value).
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    ValueSource GetSource() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::StaticValue;
};

/// What the client knows of its last fetch.
struct ConfigInfo {
    /// When the last successful fetch got its template; the epoch when there was none.
    std::chrono::system_clock::time_point FetchTime;
    /// When the throttled period ends; the epoch when not throttled.
    std::chrono::system_clock::time_point ThrottledEndTime;
    ::Firebase::RemoteConfig::LastFetchStatus LastFetchStatus = ::Firebase::RemoteConfig::LastFetchStatus::Pending;
    ::Firebase::RemoteConfig::FetchFailureReason LastFetchFailureReason =
        ::Firebase::RemoteConfig::FetchFailureReason::Invalid;
};

/// The client's settings (milliseconds), as the real client has them.
struct ConfigSettings {
    std::uint64_t FetchTimeoutInMilliseconds = 30000;
    std::uint64_t MinimumFetchIntervalInMilliseconds = 12ull * 60 * 60 * 1000;
};

/// How the stand-in behaves where the real client asks a server; tests tighten these.
struct StandInSettings {
    /// Fetches that reach the source within ThrottleWindow before the client refuses more.
    int MaxFetchesPerWindow = 5;
    std::chrono::seconds ThrottleWindow{3600};
    /// A template (file or HTTP body) larger than this fails the fetch.
    std::size_t MaxTemplateBytes = 1024 * 1024;
    /// Redirects an HTTP fetch follows (http and https only).
    long MaxRedirects = 3;
    /// The connection phase of an HTTP fetch; the whole fetch is bounded by the
    /// client's FetchTimeoutInMilliseconds.
    std::chrono::milliseconds ConnectTimeout{10000};
};

class FirebaseRemoteConfig {
public:
    /// The one client, kept for the whole run.
    static FirebaseRemoteConfig& DefaultInstance();

    /// Replaces the defaults (key to value text). Ends on the worker thread.
    Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults);
    /// Fetches with the settings' minimum fetch interval as the cache expiration.
    Task<void> FetchAsync();
    /// Fetches unless the last fetched template is younger than `cacheExpiration` (zero
    /// always reaches the source). The task completes also when the fetch failed; the
    /// outcome is in GetInfo(). It faults only when the client itself breaks.
    Task<void> FetchAsync(std::chrono::milliseconds cacheExpiration);
    /// Makes the fetched template the activated one; true when it changed what reads return.
    Task<bool> ActivateAsync();
    Task<void> SetConfigSettingsAsync(ConfigSettings settings);
    ConfigSettings GetConfigSettings() const;

    /// The activated value of `key`, else its default, else an empty StaticValue.
    ConfigValue GetValue(std::string_view key) const;
    /// Every key with a default or an activated value, sorted.
    std::vector<std::string> GetKeys() const;
    ConfigInfo GetInfo() const;

    static void SetStandInSettings(const StandInSettings& settings);
    static StandInSettings GetStandInSettings();

private:
    FirebaseRemoteConfig() = default;
};

} // namespace Firebase::RemoteConfig

#include "platform/sdk/firebase/RemoteConfig.h"

#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Internal/FolderState.h"
#include "platform/engine/HttpGet.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <variant>

namespace Firebase::RemoteConfig {
namespace {

using Clock = std::chrono::system_clock;
using Values = std::map<std::string, std::string>;
using Json = nlohmann::json;

constexpr const char* StateFileName = "firebase_remote_config.json";

struct State {
    std::mutex Mutex;
    std::filesystem::path File; ///< empty: kept in memory only
    Values Defaults;
    std::optional<Values> Fetched;
    bool FetchedIsActivated = false;
    Values Activated;
    std::int64_t FetchTimeMs = 0;
    std::int64_t ThrottledEndMs = 0;
    LastFetchStatus Status = LastFetchStatus::Pending;
    FetchFailureReason Reason = FetchFailureReason::Invalid;
    std::vector<std::int64_t> RecentFetchesMs;
    ConfigSettings Settings;
};

std::int64_t ToMs(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}
Clock::time_point FromMs(std::int64_t ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

void Log(Engine::LogType type, const std::string& message) { Engine::WriteLog(type, message, "firebase"); }

std::optional<Values> ValuesFromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            return std::nullopt;
        }
        values[key] = value.get<std::string>();
    }
    return values;
}

void Load(State& state, const std::filesystem::path& folder) {
    if (folder.empty()) {
        return;
    }
    state.File = folder / StateFileName;
    const auto json = Internal::ReadJsonFile(state.File);
    if (!json) {
        return;
    }
    // A state file is the stand-in's own; a field of the wrong kind counts as absent.
    const auto number = [&](const char* name) -> std::int64_t {
        const auto it = json->find(name);
        return it != json->end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
    };
    if (const auto it = json->find("Fetched"); it != json->end()) {
        state.Fetched = ValuesFromJson(*it);
    }
    if (const auto it = json->find("Activated"); it != json->end()) {
        state.Activated = ValuesFromJson(*it).value_or(Values{});
    }
    if (const auto it = json->find("FetchedIsActivated"); it != json->end() && it->is_boolean()) {
        state.FetchedIsActivated = it->get<bool>();
    }
    state.FetchTimeMs = number("FetchTimeMs");
    state.ThrottledEndMs = number("ThrottledEndMs");
    const auto status = number("Status");
    state.Status = status >= 0 && status <= 2 ? static_cast<LastFetchStatus>(status) : LastFetchStatus::Pending;
    const auto reason = number("Reason");
    state.Reason = reason >= 0 && reason <= 2 ? static_cast<FetchFailureReason>(reason) : FetchFailureReason::Invalid;
    if (const auto it = json->find("RecentFetchesMs"); it != json->end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (entry.is_number_integer()) {
                state.RecentFetchesMs.push_back(entry.get<std::int64_t>());
            }
        }
    }
}

// Caller holds the state's lock.
void Save(const State& state) {
    if (state.File.empty()) {
        return;
    }
    Json json = Json::object();
    json["Fetched"] = state.Fetched ? Json(*state.Fetched) : Json(nullptr);
    json["FetchedIsActivated"] = state.FetchedIsActivated;
    json["Activated"] = state.Activated;
    json["FetchTimeMs"] = state.FetchTimeMs;
    json["ThrottledEndMs"] = state.ThrottledEndMs;
    json["Status"] = static_cast<int>(state.Status);
    json["Reason"] = static_cast<int>(state.Reason);
    json["RecentFetchesMs"] = state.RecentFetchesMs;
    Internal::WriteJsonFile(state.File, json);
}

Internal::FolderStates<State>& States() {
    static auto* states = new Internal::FolderStates<State>(&Load); // kept for jobs still running at exit
    return *states;
}

std::mutex g_settingsMutex;
StandInSettings g_standInSettings;

// What a fetch read: the template's values, or why there are none.
using TemplateResult = std::variant<Values, std::string>;

TemplateResult ParseTemplate(const std::string& text) {
    // Checked before parsing: each non-text member is printed back, which recurses per level.
    if (const auto scan = Engine::ScanJsonDepth(text); scan.TooDeep) {
        return "it is " + scan.Describe();
    }
    auto json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::string("it is not JSON");
    }
    if (!json.is_object()) {
        return std::string("it is not a JSON object");
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        values[key] = value.is_string() ? value.get<std::string>()
                                        : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return values;
}

TemplateResult ReadFileTemplate(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return "cannot read the file: " + error.message();
    }
    if (size > maxBytes) {
        return "the file is larger than " + std::to_string(maxBytes) + " bytes";
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        return std::string("cannot read the file");
    }
    return ParseTemplate(text.str());
}

TemplateResult ReadTemplate(const std::string& source, const ConfigSettings& settings, const StandInSettings& standIn) {
    if (source.empty()) {
        return Values{};
    }
    if (!RemoteConfigSource::IsUrl(source)) {
        return ReadFileTemplate(source, standIn.MaxTemplateBytes);
    }
    Engine::HttpGetDef def;
    def.Timeout = std::chrono::milliseconds(settings.FetchTimeoutInMilliseconds);
    def.ConnectTimeout = standIn.ConnectTimeout;
    def.MaxBodyBytes = standIn.MaxTemplateBytes;
    def.MaxRedirects = standIn.MaxRedirects;
    def.ShouldAbort = [] { return Internal::Worker::IsStopping(); };
    auto answer = Engine::HttpGet(source, def);
    if (!answer.Ok) {
        return answer.Error;
    }
    return ParseTemplate(answer.Body);
}

// The source as it may appear in a log line: no user part, no query (either may hold a key).
std::string SourceForLog(const std::string& source) {
    if (!RemoteConfigSource::IsUrl(source)) {
        return source;
    }
    std::string text = source.substr(0, source.find_first_of("?#"));
    const auto schemeEnd = text.find("://");
    const auto at = text.find('@', schemeEnd + 3);
    const auto pathStart = text.find('/', schemeEnd + 3);
    if (at != std::string::npos && (pathStart == std::string::npos || at < pathStart)) {
        text.erase(schemeEnd + 3, at - (schemeEnd + 3) + 1);
    }
    return text;
}

void RunFetch(const std::shared_ptr<State>& state, std::chrono::milliseconds cacheExpiration) {
    const auto now = Clock::now();
    const auto standIn = FirebaseRemoteConfig::GetStandInSettings();
    ConfigSettings settings;
    {
        std::lock_guard lock(state->Mutex);
        settings = state->Settings;
        const bool fresh = state->Fetched && cacheExpiration.count() > 0 &&
                           now - FromMs(state->FetchTimeMs) < cacheExpiration;
        if (fresh) {
            // Served from the template already on the device, as the real client does.
            state->Status = LastFetchStatus::Success;
            state->Reason = FetchFailureReason::Invalid;
            Save(*state);
            return;
        }
        const auto windowStart = ToMs(now - standIn.ThrottleWindow);
        std::erase_if(state->RecentFetchesMs, [&](std::int64_t ms) { return ms <= windowStart; });
        if (static_cast<int>(state->RecentFetchesMs.size()) >= standIn.MaxFetchesPerWindow) {
            const auto oldest = *std::min_element(state->RecentFetchesMs.begin(), state->RecentFetchesMs.end());
            state->Status = LastFetchStatus::Failure;
            state->Reason = FetchFailureReason::Throttled;
            state->ThrottledEndMs = oldest + std::chrono::duration_cast<std::chrono::milliseconds>(standIn.ThrottleWindow).count();
            Save(*state);
            return;
        }
        state->RecentFetchesMs.push_back(ToMs(now));
        Save(*state);
    }

    const std::string source = RemoteConfigSource::Get();
    // Read without the lock: an HTTP fetch may take the whole fetch time-out.
    auto result = ReadTemplate(source, settings, standIn);

    std::lock_guard lock(state->Mutex);
    if (auto* values = std::get_if<Values>(&result)) {
        state->Fetched = std::move(*values);
        state->FetchedIsActivated = false;
        state->FetchTimeMs = ToMs(now);
        state->ThrottledEndMs = 0;
        state->Status = LastFetchStatus::Success;
        state->Reason = FetchFailureReason::Invalid;
    } else {
        Log(Engine::LogType::Warning, "Remote config template from " + SourceForLog(source) +
                                          " is not usable (" + std::get<std::string>(result) +
                                          "); the values held stay");
        state->Status = LastFetchStatus::Failure;
        state->Reason = FetchFailureReason::Error;
    }
    Save(*state);
}

// Runs `job` on the worker and ends the task with what it returns.
template <class T, class Job>
Task<T> RunOnWorker(Job job) {
    TaskCompletionSource<T> source;
    Internal::Worker::Post([source, job = std::move(job)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
                source.SetResult();
            } else {
                source.SetResult(job());
            }
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

} // namespace

std::string_view ToString(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

std::string_view ToString(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::Invalid: return "Invalid";
    case FetchFailureReason::Throttled: return "Throttled";
    case FetchFailureReason::Error: return "Error";
    }
    return "Unknown";
}

std::string_view ToString(ValueSource source) {
    switch (source) {
    case ValueSource::StaticValue: return "StaticValue";
    case ValueSource::RemoteValue: return "RemoteValue";
    case ValueSource::DefaultValue: return "DefaultValue";
    }
    return "Unknown";
}

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
    static FirebaseRemoteConfig instance;
    return instance;
}

Task<void> FirebaseRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    auto state = States().Current();
    return RunOnWorker<void>([state, defaults = std::move(defaults)]() mutable {
        std::lock_guard lock(state->Mutex);
        state->Defaults = std::move(defaults);
    });
}

Task<void> FirebaseRemoteConfig::FetchAsync() {
    return FetchAsync(std::chrono::milliseconds(GetConfigSettings().MinimumFetchIntervalInMilliseconds));
}

Task<void> FirebaseRemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration) {
    auto state = States().Current();
    {
        std::lock_guard lock(state->Mutex);
        state->Status = LastFetchStatus::Pending;
    }
    return RunOnWorker<void>([state, cacheExpiration] { RunFetch(state, cacheExpiration); });
}

Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    auto state = States().Current();
    return RunOnWorker<bool>([state] {
        std::lock_guard lock(state->Mutex);
        if (!state->Fetched || state->FetchedIsActivated) {
            return false;
        }
        const bool changed = state->Activated != *state->Fetched;
        state->Activated = *state->Fetched;
        state->FetchedIsActivated = true;
        Save(*state);
        return changed;
    });
}

Task<void> FirebaseRemoteConfig::SetConfigSettingsAsync(ConfigSettings settings) {
    auto state = States().Current();
    return RunOnWorker<void>([state, settings] {
        std::lock_guard lock(state->Mutex);
        state->Settings = settings;
    });
}

ConfigSettings FirebaseRemoteConfig::GetConfigSettings() const {
    auto state = States().Current();
    std::lock_guard lock(state->Mutex);
    return state->Settings;
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const {
    auto state = States().Current();
    const std::string name(key);
    std::lock_guard lock(state->Mutex);
    if (const auto it = state->Activated.find(name); it != state->Activated.end()) {
        return ConfigValue(it->second, ValueSource::RemoteValue);
    }
    if (const auto it = state->Defaults.find(name); it != state->Defaults.end()) {
        return ConfigValue(it->second, ValueSource::DefaultValue);
    }
    return {};
}

std::vector<std::string> FirebaseRemoteConfig::GetKeys() const {
    auto state = States().Current();
    std::lock_guard lock(state->Mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : state->Defaults) {
        keys.push_back(key);
    }
    for (const auto& [key, value] : state->Activated) {
        if (!state->Defaults.contains(key)) {
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

ConfigInfo FirebaseRemoteConfig::GetInfo() const {
    auto state = States().Current();
    std::lock_guard lock(state->Mutex);
    ConfigInfo info;
    info.FetchTime = FromMs(state->FetchTimeMs);
    info.ThrottledEndTime = FromMs(state->ThrottledEndMs);
    info.LastFetchStatus = state->Status;
    info.LastFetchFailureReason = state->Reason;
    return info;
}

void FirebaseRemoteConfig::SetStandInSettings(const StandInSettings& settings) {
    std::lock_guard lock(g_settingsMutex);
    g_standInSettings = settings;
}

StandInSettings FirebaseRemoteConfig::GetStandInSettings() {
    std::lock_guard lock(g_settingsMutex);
    return g_standInSettings;
}

} // namespace Firebase::RemoteConfig

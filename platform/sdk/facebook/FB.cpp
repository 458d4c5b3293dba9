/*
 * Records client calls as JSON lines and keeps the matching flags in a ClientState chosen by the
 * current data folder. Each public function fetches that state through States().Current(), then
 * reads or changes it and, where the call reports something, appends to its Log. The mutex guards
 * the three initialization flags, while the switches are atomics that need no lock. Call order
 * matters to LogAppEvent, which throws until Init has been called for the same folder.
 */
#include "platform/sdk/facebook/FB.h"

#include "platform/sdk/Internal/FolderStates.h"
#include "platform/sdk/Internal/JsonLineLog.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace FacebookSdk {
namespace {

struct ClientState {
    // An empty folder is passed on as an empty path; joined with FileName it would become a
    // relative path in the working directory.
    explicit ClientState(const std::filesystem::path& folder)
        : Log(folder.empty() ? std::filesystem::path() : folder / FB::FileName, "facebook") {}

    Sdk::Internal::JsonLineLog Log;
    std::mutex Mutex;
    // Set by every Init call, even one that does not succeed; LogAppEvent tests this flag and not
    // Initialized.
    bool InitCalled = false;
    bool Initialized = false;
    bool InitSucceeds = true;
    std::atomic<bool> AutoLog{false};
    std::atomic<bool> AdvertiserTracking{false};
    std::atomic<bool> AdvertiserIdCollection{false};
};

Sdk::Internal::FolderStates<ClientState>& States() {
    static Sdk::Internal::FolderStates<ClientState> states(
        [](const std::filesystem::path& folder) { return std::make_shared<ClientState>(folder); });
    return states;
}

nlohmann::json ToJson(const Parameters& parameters) {
    // Starting from object() makes an empty map come out as {}, distinct from the null that
    // callers write for a missing map. The held type picks the JSON type: an integer 3 named
    // "level" gives {"level":3}.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : parameters) {
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        std::visit([&object, &key = name](const auto& v) { object[key] = v; }, value);
    }
    return object;
}

// The setters pass in the flag to change. A line is appended even when the flag already had this
// value.
void Switch(const char* name, std::atomic<bool>& field, bool enabled) {
    auto state = States().Current();
    field.store(enabled);
    state->Log.Append({{"type", "setting"}, {"name", name}, {"enabled", enabled}});
}

} // namespace

bool FB::IsInitialized() {
    auto state = States().Current();
    std::lock_guard lock(state->Mutex);
    return state->Initialized;
}

void FB::Init(const InitDef& def, std::function<void()> onInitComplete) {
    auto state = States().Current();
    bool succeeded = false;
    {
        std::lock_guard lock(state->Mutex);
        state->InitCalled = true;
        // Success sticks: after one good Init, a later one with InitSucceeds false still yields
        // true || false = true. After a failure, Init can be tried again.
        state->Initialized = state->Initialized || state->InitSucceeds;
        succeeded = state->Initialized;
    }
    state->Log.Append({{"type", "init"},
                       {"cookie", def.Cookie},
                       {"status", def.Status},
                       {"xfbml", def.Xfbml},
                       {"frictionless_requests", def.FrictionlessRequests},
                       {"logging", def.Logging},
                       {"locale", def.JavascriptSdkLocale},
                       {"initialized", succeeded}});
    // Outside the lock: the callback may call the client again.
    if (onInitComplete) {
        onInitComplete();
    }
}

void FB::ActivateApp() { States().Current()->Log.Append({{"type", "activate_app"}}); }

void FB::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters* parameters) {
    auto state = States().Current();
    {
        std::lock_guard lock(state->Mutex);
        if (!state->InitCalled) {
            throw FacebookException("Facebook object is not yet loaded. Did you call FB.Init()?");
        }
    }
    nlohmann::json line{{"type", "app_event"}, {"name", name}};
    // Both keys are written in either case, with null for what is absent. The float is widened to
    // double, so 0.1f appears as 0.10000000149011612.
    line["value_to_sum"] = valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json();
    line["parameters"] = parameters != nullptr ? ToJson(*parameters) : nlohmann::json();
    state->Log.Append(std::move(line));
}

void FB::LogPurchase(double amount, const std::string& currency, const Parameters* parameters) {
    // Init is not tested here, so a purchase is also recorded before it.
    auto state = States().Current();
    nlohmann::json line{{"type", "purchase"}, {"amount", amount}, {"currency", currency}};
    line["parameters"] = parameters != nullptr ? ToJson(*parameters) : nlohmann::json();
    state->Log.Append(std::move(line));
}

void FB::Mobile::SetAutoLogAppEventsEnabled(bool enabled) {
    Switch("auto_log_app_events", States().Current()->AutoLog, enabled);
}

void FB::Mobile::SetAdvertiserTrackingEnabled(bool enabled) {
    Switch("advertiser_tracking", States().Current()->AdvertiserTracking, enabled);
}

void FB::Mobile::SetAdvertiserIDCollectionEnabled(bool enabled) {
    Switch("advertiser_id_collection", States().Current()->AdvertiserIdCollection, enabled);
}

bool FB::Mobile::IsAutoLogAppEventsEnabled() { return States().Current()->AutoLog.load(); }

bool FB::Mobile::IsAdvertiserTrackingEnabled() { return States().Current()->AdvertiserTracking.load(); }

bool FB::Mobile::IsAdvertiserIDCollectionEnabled() { return States().Current()->AdvertiserIdCollection.load(); }

std::vector<std::string> FB::GetRecentLines() { return States().Current()->Log.GetRecent(); }

void FB::SetInitSucceedsForTesting(bool succeeds) {
    auto state = States().Current();
    // Init reads the flag under this mutex. An Initialized that is already true is left alone.
    std::lock_guard lock(state->Mutex);
    state->InitSucceeds = succeeds;
}

} // namespace FacebookSdk

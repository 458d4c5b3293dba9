/*
 * Turns analytics calls into entries that are kept in a bounded in-memory queue and appended as
 * JSON lines to a file. The public functions take g_mutex, apply the collection switch and hand an
 * entry to Append, which does both jobs while the lock is still held, so the file and the queue
 * have the same order. The getters return copies made under that lock, which callers can use
 * freely afterwards.
 */
#include "platform/sdk/firebase/Analytics.h"

#include "platform/engine/Application.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Firebase::Analytics {
namespace {

std::mutex g_mutex;
bool g_collectionEnabled = true;
std::map<std::string, std::string> g_userProperties;
std::deque<LoggedEntry> g_entries;

nlohmann::json ToJson(const std::vector<Parameter>& parameters) {
    // Pairs rather than an object: the SDK takes a parameter name twice, so may the file.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { list.push_back(nlohmann::json::array({parameter.Name, value})); },
                   parameter.Value);
    }
    return list;
}

// Caller holds g_mutex.
void Append(LoggedEntry entry) {
    // The JSON is built from entry before entry is moved into the queue below; later it would read
    // moved-from strings.
    nlohmann::json line{{"type", entry.Type}};
    if (!entry.Name.empty()) {
        line["name"] = entry.Name;
    }
    if (entry.Type == "event") {
        line["parameters"] = ToJson(entry.Parameters);
    } else if (entry.Type != "collection") {
        line["value"] = entry.Value;
    } else {
        // The switch travels as text in Value and becomes a JSON boolean here: "true" gives true,
        // "false" gives false.
        line["enabled"] = entry.Value == "true";
    }
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    g_entries.push_back(std::move(entry));
    // With 300 entries kept, the 301st pushes out the oldest. This happens before the folder test,
    // so the memory copy works without a data folder too.
    while (g_entries.size() > FirebaseAnalytics::KeptEntries) {
        g_entries.pop_front();
    }
    const std::filesystem::path folder = Engine::Application::GetPersistentDataPath();
    if (folder.empty()) {
        return;
    }
    std::ofstream out(folder / FirebaseAnalytics::FileName, std::ios::app | std::ios::binary);
    // Indent -1 keeps the JSON on one line. The replace handler swaps invalid UTF-8 for the
    // replacement character, where the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

} // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(g_mutex);
    g_collectionEnabled = enabled;
    // Recorded without testing the switch, so turning collection off leaves a line as well.
    Append({"collection", "", enabled ? "true" : "false", {}});
}

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() {
    std::lock_guard lock(g_mutex);
    return g_collectionEnabled;
}

void FirebaseAnalytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    std::lock_guard lock(g_mutex);
    if (g_collectionEnabled) {
        Append({"event", std::string(name), "", parameters});
    }
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(g_mutex);
    // Stored before the switch is tested: a property set while collection is off is remembered but
    // not logged. A repeated name overwrites the earlier value.
    g_userProperties[std::string(name)] = std::string(value);
    if (g_collectionEnabled) {
        Append({"user_property", std::string(name), std::string(value), {}});
    }
}

void FirebaseAnalytics::SetUserId(std::string_view userId) {
    std::lock_guard lock(g_mutex);
    // Unlike a user property, an id given while collection is off is not kept anywhere.
    if (g_collectionEnabled) {
        Append({"user_id", "", std::string(userId), {}});
    }
}

void FirebaseAnalytics::SetSessionTimeoutDuration(std::chrono::milliseconds duration) {
    std::lock_guard lock(g_mutex);
    if (g_collectionEnabled) {
        // Whole seconds, cut and not rounded: 1800000 ms gives "1800" and 1500 ms gives "1".
        Append({"session_timeout", "", std::to_string(duration.count() / 1000), {}});
    }
}

std::map<std::string, std::string> FirebaseAnalytics::GetUserProperties() {
    std::lock_guard lock(g_mutex);
    return g_userProperties;
}

std::vector<LoggedEntry> FirebaseAnalytics::GetRecentEntries() {
    std::lock_guard lock(g_mutex);
    return {g_entries.begin(), g_entries.end()};
}

std::vector<std::string> FirebaseAnalytics::GetRecentEventNames() {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> names;
    for (const auto& entry : g_entries) {
        // Other entry types share the same 300 places, so many property changes can push event
        // names out of this list.
        if (entry.Type == "event") {
            names.push_back(entry.Name);
        }
    }
    return names;
}

void FirebaseAnalytics::ResetForTesting() {
    std::lock_guard lock(g_mutex);
    g_collectionEnabled = true;
    g_userProperties.clear();
    g_entries.clear();
}

} // namespace Firebase::Analytics

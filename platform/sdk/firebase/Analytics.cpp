#include "platform/sdk/firebase/Analytics.h"

#include "platform/engine/Application.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Firebase::Analytics {
namespace {

constexpr const char* FileName = "analytics_firebase.jsonl";

std::mutex g_mutex;
bool g_collectionEnabled = true;
std::map<std::string, std::string> g_userProperties;

// Caller holds g_mutex.
void Append(nlohmann::json line) {
    const std::filesystem::path folder = Engine::Application::GetPersistentDataPath();
    if (folder.empty()) {
        return;
    }
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::ofstream out(folder / FileName, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

} // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(g_mutex);
    g_collectionEnabled = enabled;
    Append({{"type", "collection"}, {"enabled", enabled}});
}

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() {
    std::lock_guard lock(g_mutex);
    return g_collectionEnabled;
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(g_mutex);
    g_userProperties[std::string(name)] = std::string(value);
    if (g_collectionEnabled) {
        Append({{"type", "user_property"}, {"name", name}, {"value", value}});
    }
}

std::map<std::string, std::string> FirebaseAnalytics::GetUserProperties() {
    std::lock_guard lock(g_mutex);
    return g_userProperties;
}

void FirebaseAnalytics::ResetForTesting() {
    std::lock_guard lock(g_mutex);
    g_collectionEnabled = true;
    g_userProperties.clear();
}

} // namespace Firebase::Analytics

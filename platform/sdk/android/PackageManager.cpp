/*
 * Answers package queries from an in-memory set of ids and keeps an ordered record of the launches
 * that succeeded. One mutex guards both, and each query, launch or test call holds it for its
 * whole body. The store path touches neither: it checks the form of the id, then hands a link to
 * NativeUtility.
 */
#include "platform/sdk/android/PackageManager.h"

#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/sdk/android/NativeUtility.h"

#include <mutex>
#include <utility>

namespace Android {
namespace {

std::mutex g_mutex;
std::set<std::string> g_installed;
std::vector<std::string> g_launched;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool PackageManager::IsPackageInstalled(const std::string& packageId) {
    std::lock_guard lock(g_mutex);
    return g_installed.contains(packageId);
}

bool PackageManager::LaunchApp(const std::string& packageId) {
    std::lock_guard lock(g_mutex);
    if (!g_installed.contains(packageId)) {
        return false;
    }
    // The same id is recorded once per launch, so two launches leave two entries.
    g_launched.push_back(packageId);
    Engine::WriteLog(Engine::LogType::Log, "Launched " + packageId, "android");
    return true;
}

void PackageManager::LaunchStoreForApp(const std::string& packageId) {
    if (!IsPackageName(packageId)) {
        Engine::WriteLog(Engine::LogType::Warning, "Store page not opened: \"" + packageId + "\" is not a package name",
                         "android");
        return;
    }
    // A desktop has no store app; the Play page in the browser stands for it.
    NativeUtility::OpenUrl("https://play.google.com/store/apps/details?id=" + Engine::ExternalUrl::Escape(packageId), "");
}

// "com.game_1" passes; "game" fails for want of a dot, and "com..game" for its empty part. The
// empty test must come first, since front() and back() need at least one character.
bool PackageManager::IsPackageName(const std::string& packageId) {
    if (packageId.empty() || packageId.front() == '.' || packageId.back() == '.' ||
        packageId.find('.') == std::string::npos || packageId.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : packageId) {
        if (c != '.' && !IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

void PackageManager::SetInstalledPackagesForTesting(std::set<std::string> packageIds) {
    std::lock_guard lock(g_mutex);
    g_installed = std::move(packageIds);
}

std::vector<std::string> PackageManager::TakeLaunchedForTesting() {
    std::lock_guard lock(g_mutex);
    // The exchange leaves an empty list behind under the same lock, so no launch is lost or
    // returned twice.
    return std::exchange(g_launched, {});
}

} // namespace Android

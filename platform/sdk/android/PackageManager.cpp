#include "platform/sdk/android/PackageManager.h"

#include <mutex>

namespace Android {
namespace {

std::mutex g_mutex;
std::set<std::string> g_installed;

} // namespace

bool PackageManager::IsPackageInstalled(const std::string& packageId) {
    std::lock_guard lock(g_mutex);
    return g_installed.contains(packageId);
}

void PackageManager::SetInstalledPackagesForTesting(std::set<std::string> packageIds) {
    std::lock_guard lock(g_mutex);
    g_installed = std::move(packageIds);
}

} // namespace Android

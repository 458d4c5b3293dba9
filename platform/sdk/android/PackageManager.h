#pragma once
// Stand-in of the Android package manager's installed-app check. No app is installed on
// a desktop: the answer is false unless a test declares some package ids installed.
// Thread-safe.
#include <set>
#include <string>

namespace Android {

class PackageManager {
public:
    static bool IsPackageInstalled(const std::string& packageId);

    /// The package ids that count as installed (tests); empty by default.
    static void SetInstalledPackagesForTesting(std::set<std::string> packageIds);
};

} // namespace Android

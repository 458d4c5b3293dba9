#pragma once
// Stand-in of the Java class zav.oruvudodiv.ezirive.nativeplugins.NativePackageManager: the
// installed-app check, the launch of another app and its store page. No app is installed
// on a desktop: the answer is false unless a test declares some package ids installed. A
// launch of an installed one is only recorded (and logged); the store page opens as the
// Play web page through the native utility's link opener (http and https only, never a
// shell), and only for an id that is a well-formed package name.
// Thread-safe, but LaunchStoreForApp opens links and so runs on the main thread.
#include <set>
#include <string>
#include <vector>

namespace Android {

class PackageManager {
public:
    static constexpr const char* JavaClassName = "zav.oruvudodiv.ezirive.nativeplugins.NativePackageManager";

    static bool IsPackageInstalled(const std::string& packageId);
    /// True when the app is installed (and then recorded as launched).
    static bool LaunchApp(const std::string& packageId);
    /// Opens the app's store page; a malformed id is refused with a log line.
    static void LaunchStoreForApp(const std::string& packageId);

    /// Letters, digits, "_" and "." only, at least one dot, no empty part.
    static bool IsPackageName(const std::string& packageId);

    /// The package ids that count as installed (tests); empty by default.
    static void SetInstalledPackagesForTesting(std::set<std::string> packageIds);
    /// The ids launched since the last call, in order; clears the record.
    static std::vector<std::string> TakeLaunchedForTesting();
};

} // namespace Android

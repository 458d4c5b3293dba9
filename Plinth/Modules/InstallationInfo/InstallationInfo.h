#pragma once
// What the device has run before: the launch type of this start and the version history.
// Initialize runs once at load, before the framework's start-up writes InfoString to the
// crash-report log; until then the launch type reads Normal and the history is empty.
// The info and history texts are built on first use and kept for the run. Main thread.
#include "Plinth/Modules/InstallationInfo/IInfoProvider.h"
#include "Plinth/Modules/InstallationInfo/LaunchTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::InstallationInfo {

class InstallationInfo {
public:
    /// The version an installation older than these records counts as.
    static AppVersion EmulatedFirstVersion() { return AppVersion(0, 0, 1); }
    /// The running version: the app's version text; 0.0 (logged) when it is not a version.
    static AppVersion CurrentVersion();

    /// Makes the provider over DataCache (the launch decision and its writes happen here).
    static void Initialize();
    /// Uses `provider` instead (tests); the kept texts are built afresh.
    static void Initialize(std::shared_ptr<IInfoProvider> provider);

    /// Null before Initialize.
    static IInfoProvider* GetProvider() { return _provider.get(); }
    static LaunchTypes GetLaunchType();
    static std::vector<AppVersion> GetVersionHistory();
    static std::vector<Time::DateTime> GetFirstRunHistory();
    /// The next-to-last version of the history; 0.0 with fewer than two.
    static AppVersion GetPreviousVersion();
    /// One line "#{0}. v{1} at {2}" per version that has run, with its first run in local
    /// time, "yyyy-MM-dd HH:mm:ss" ("unknown" for the oldest versions when the first-run
    /// history is shorter).
    static const std::string& GetHistoryString();
    /// "Launch Type: {0}", an empty line, then the history lines.
    static const std::string& GetInfoString();

    /// DataCache.SaveString with the key registered in the key list.
    static void SaveStringToPrefs(const std::string& id, const std::string& value);

private:
    static inline std::shared_ptr<IInfoProvider> _provider;
    static inline std::optional<std::string> _infoString;
    static inline std::optional<std::string> _historyString;
};

} // namespace Plinth::Modules::InstallationInfo

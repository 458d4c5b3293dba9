#pragma once
// The launch decision and the two version histories, over storage functions given by the
// creator. The constructor decides the launch type and records a change of version:
//   - no stored version, but an earlier installation (the migration function finds its
//     date): the histories start as [first version] at that date, so the start counts as
//     an update from it;
//   - a stored version equal to the running one: Normal, nothing written;
//   - another stored version: Updated or Downgraded, and the change is recorded;
//   - nothing stored: FirstLaunch, and the change is recorded.
// Recording stores the running version and appends it, with the current time, to both
// histories. A stored version or history that cannot be read is logged and read as empty,
// so it never stops the start; histories of unequal length are read only as far as both go.
// Main thread.
#include "Plinth/Modules/InstallationInfo/IInfoProvider.h"

#include <functional>
#include <optional>
#include <string>

namespace Plinth::Modules::InstallationInfo {

class InfoProvider final : public IInfoProvider {
public:
    static constexpr const char* InstalledVersionKey = "inst_info_installed_version";
    static constexpr const char* VersionHistoryKey = "inst_info_version_history";
    static constexpr const char* FirstRunHistoryKey = "inst_info_first_run_history";

    using HasKeyFunc = std::function<bool(const std::string& key)>;
    /// May throw; a failure reads as no text.
    using LoadStringFunc = std::function<std::optional<std::string>(const std::string& key)>;
    using SaveStringFunc = std::function<void(const std::string& key, const std::string& value)>;
    using NowFunc = std::function<Time::DateTime()>;
    /// Sets the earlier installation's date and answers true when there was one.
    using MigrateFunc = std::function<bool(Time::DateTime& installationTime)>;

    InfoProvider(AppVersion currentVersion, AppVersion emulatedFirstVersion, HasKeyFunc hasKey,
                 LoadStringFunc loadString, SaveStringFunc saveString, NowFunc now, MigrateFunc migrate);

    LaunchTypes LaunchType() const override { return _launchType; }
    const std::vector<AppVersion>& VersionHistory() override;
    const std::vector<Time::DateTime>& FirstRunHistory() override;

private:
    void RecordChange();
    std::optional<std::string> Load(const std::string& key) const;

    AppVersion _currentVersion;
    HasKeyFunc _hasKeyFunc;
    LoadStringFunc _loadStringFunc;
    SaveStringFunc _saveStringFunc;
    NowFunc _now;
    LaunchTypes _launchType = LaunchTypes::Normal;
    std::optional<std::vector<AppVersion>> _versionHistory;     ///< loaded on first use
    std::optional<std::vector<Time::DateTime>> _firstRunHistory; ///< loaded on first use
};

} // namespace Plinth::Modules::InstallationInfo

/*
 * Decides in the constructor how this start relates to the last one, and keeps the version list
 * and the date list behind it. The constructor compares the stored version with the running one,
 * and RecordChange writes when they differ. Both lists are read from storage on first use and then
 * kept in memory, where RecordChange appends to them before it saves them whole. Failed reads go
 * through Load or a local catch, which log and carry on with nothing read.
 */
#include "Plinth/Modules/InstallationInfo/InfoProvider.h"

#include "Plinth/Debug.h"
#include "Plinth/Serialization/JsonSerializer.h"
#include "Plinth/Time/TimeHelper.h"

#include <exception>
#include <utility>

namespace Plinth::Modules::InstallationInfo {
namespace {

using Serialization::JsonSerializer;

constexpr const char* Tag = "[InstallationInfo] ";

void LogUnreadable(const std::string& key, const std::string& why) {
    Debug::LogWarning(std::string(Tag) + "Stored \"" + key + "\" is unreadable, read as empty: " + why);
}

} // namespace

InfoProvider::InfoProvider(AppVersion currentVersion, AppVersion emulatedFirstVersion, HasKeyFunc hasKey,
                           LoadStringFunc loadString, SaveStringFunc saveString, NowFunc now, MigrateFunc migrate)
    : _currentVersion(currentVersion), _hasKeyFunc(std::move(hasKey)), _loadStringFunc(std::move(loadString)),
      _saveStringFunc(std::move(saveString)), _now(std::move(now)) {
    std::optional<AppVersion> installed;
    if (_hasKeyFunc(InstalledVersionKey)) {
        const auto text = Load(InstalledVersionKey);
        installed = text ? AppVersion::Parse(*text) : std::nullopt;
        if (!installed) {
            LogUnreadable(InstalledVersionKey, "not a version");
        }
    }
    // An unreadable version counts as none stored, so an earlier installation still migrates.
    if (!installed) {
        Time::DateTime installationTime;
        // `migrate` is called only here and is not kept. Filling both lists now stops
        // VersionHistory and FirstRunHistory from loading, so RecordChange appends to these seeds:
        // with a first version of 0.0.1 and 1.2.0 running, it saves [0.0.1, 1.2.0].
        if (migrate && migrate(installationTime)) {
            _versionHistory = std::vector<AppVersion>{emulatedFirstVersion};
            _firstRunHistory = std::vector<Time::DateTime>{installationTime};
            _saveStringFunc(InstalledVersionKey, emulatedFirstVersion.ToString());
            installed = emulatedFirstVersion;
        }
    }
    if (!installed) {
        RecordChange();
        _launchType = LaunchTypes::FirstLaunch;
    } else if (*installed == _currentVersion) {
        _launchType = LaunchTypes::Normal;
    } else {
        RecordChange();
        // `installed` is a copy taken before RecordChange overwrote the stored version, so the
        // comparison still sees the old one: 1.2.0 stored and 1.3.0 running gives Updated.
        _launchType = _currentVersion > *installed ? LaunchTypes::Updated : LaunchTypes::Downgraded;
    }
}

std::optional<std::string> InfoProvider::Load(const std::string& key) const {
    // No stored text and a failed read both end as nullopt; only the failure is logged.
    try {
        return _loadStringFunc(key);
    } catch (const std::exception& error) {
        LogUnreadable(key, error.what());
        return std::nullopt;
    }
}

const std::vector<AppVersion>& InfoProvider::VersionHistory() {
    if (!_versionHistory) {
        // Set before reading, so a failed load leaves an empty list that is not tried again.
        _versionHistory.emplace();
        const auto text = Load(VersionHistoryKey);
        if (text && !text->empty()) {
            try {
                for (const auto& entry : JsonSerializer::Deserialize<std::vector<std::string>>(*text)) {
                    const auto version = AppVersion::Parse(entry);
                    if (!version) {
                        throw std::invalid_argument("\"" + entry + "\" is not a version");
                    }
                    _versionHistory->push_back(*version);
                }
            } catch (const std::exception& error) {
                LogUnreadable(VersionHistoryKey, error.what());
                // All or nothing: if the second of two entries fails to parse, the first is
                // dropped too.
                _versionHistory->clear();
            }
        }
    }
    return *_versionHistory;
}

const std::vector<Time::DateTime>& InfoProvider::FirstRunHistory() {
    if (!_firstRunHistory) {
        _firstRunHistory.emplace();
        const auto text = Load(FirstRunHistoryKey);
        if (text && !text->empty()) {
            try {
                for (const std::int64_t seconds : JsonSerializer::Deserialize<std::vector<std::int64_t>>(*text)) {
                    _firstRunHistory->push_back(Time::TimeHelper::ToDateTime(seconds));
                }
            } catch (const std::exception& error) {
                LogUnreadable(FirstRunHistoryKey, error.what());
                _firstRunHistory->clear();
            }
        }
    }
    return *_firstRunHistory;
}

void InfoProvider::RecordChange() {
    _saveStringFunc(InstalledVersionKey, _currentVersion.ToString());

    // Called for its loading: the optional must hold a list before it is dereferenced, and the
    // stored entries must be in it before the whole list is written back. Duplicates are not
    // filtered, so going from 1.2 to 1.3 and back lists 1.2 twice.
    VersionHistory();
    _versionHistory->push_back(_currentVersion);
    std::vector<std::string> versions;
    for (const auto& version : *_versionHistory) {
        versions.push_back(version.ToString());
    }
    _saveStringFunc(VersionHistoryKey, JsonSerializer::Serialize(versions));

    FirstRunHistory();
    _firstRunHistory->push_back(_now().ToUniversalTime());
    std::vector<std::int64_t> seconds;
    for (const auto& date : *_firstRunHistory) {
        seconds.push_back(Time::TimeHelper::ToUnixTime(date));
    }
    _saveStringFunc(FirstRunHistoryKey, JsonSerializer::Serialize(seconds));
}

} // namespace Plinth::Modules::InstallationInfo

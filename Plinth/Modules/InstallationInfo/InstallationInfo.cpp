/*
 * Gives the rest of the program static access to one provider, and turns its lists into text.
 * Initialize builds the provider over DataCache, which settles the launch type at once, and the
 * getters then pass its answers on. Without a provider they fall back to Normal and empty lists.
 * The two texts are cached in static members, which Initialize clears so that they follow the new
 * provider.
 */
#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/InstallationInfo/FirstInstallationTimeMigrator.h"
#include "Plinth/Modules/InstallationInfo/InfoProvider.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Application.h"

#include <algorithm>
#include <cstdio>

namespace Plinth::Modules::InstallationInfo {
namespace {

std::string LocalText(const Time::DateTime& date) {
    const Time::DateTime local = date.ToLocalTime();
    char text[32];
    // A four-digit year gives 19 characters; snprintf cuts at 31 and always terminates the text.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.GetYear(), local.GetMonth(), local.GetDay(),
                  local.GetHour(), local.GetMinute(), local.GetSecond());
    return text;
}

} // namespace

std::string ToString(LaunchTypes launchType) {
    switch (launchType) {
    case LaunchTypes::Normal:
        return "Normal";
    case LaunchTypes::FirstLaunch:
        return "FirstLaunch";
    case LaunchTypes::Updated:
        return "Updated";
    case LaunchTypes::Downgraded:
        return "Downgraded";
    }
    // Reached only by a value outside the four members, which is shown as its number: 2 gives "2".
    return std::to_string(static_cast<std::int32_t>(launchType));
}

AppVersion InstallationInfo::CurrentVersion() {
    const std::string text = Engine::Application::GetVersion();
    if (const auto version = AppVersion::Parse(text)) {
        return *version;
    }
    Debug::LogWarning("[InstallationInfo] The app's version \"" + text + "\" is not a version; taken as 0.0");
    return AppVersion();
}

void InstallationInfo::Initialize() {
    // The provider is built completely before the other overload stores it, so if its constructor
    // throws, the previous provider and texts stay in place.
    Initialize(std::make_shared<InfoProvider>(
        CurrentVersion(), EmulatedFirstVersion(), [](const std::string& key) { return DataCache::HasData(key); },
        [](const std::string& key) { return DataCache::LoadString(key); }, &SaveStringToPrefs,
        [] { return Time::DateTime::Now(); },
        [](Time::DateTime& time) { return FirstInstallationTimeMigrator::MigrateInstallationTime(time); }));
}

void InstallationInfo::Initialize(std::shared_ptr<IInfoProvider> provider) {
    _provider = std::move(provider);
    // This ends the life of the cached strings, so references obtained earlier from GetInfoString
    // or GetHistoryString must not be used after it.
    _infoString.reset();
    _historyString.reset();
}

void InstallationInfo::SaveStringToPrefs(const std::string& id, const std::string& value) {
    DataCache::SaveString(id, value, true);
}

LaunchTypes InstallationInfo::GetLaunchType() { return _provider ? _provider->LaunchType() : LaunchTypes::Normal; }

std::vector<AppVersion> InstallationInfo::GetVersionHistory() {
    // The caller gets a copy, which stays valid when the provider is replaced.
    return _provider ? _provider->VersionHistory() : std::vector<AppVersion>();
}

std::vector<Time::DateTime> InstallationInfo::GetFirstRunHistory() {
    return _provider ? _provider->FirstRunHistory() : std::vector<Time::DateTime>();
}

AppVersion InstallationInfo::GetPreviousVersion() {
    const auto history = GetVersionHistory();
    // The last entry is the newest: [0.0.1, 1.2.0] gives 0.0.1. The size check also keeps the
    // subtraction from wrapping.
    return history.size() < 2 ? AppVersion() : history[history.size() - 2];
}

const std::string& InstallationInfo::GetHistoryString() {
    if (!_historyString) {
        std::string text;
        const auto versions = GetVersionHistory();
        const auto dates = GetFirstRunHistory();
        // The two histories are stored apart, so one may be shorter (an unreadable one reads
        // as empty). Every change appends to both, so they are matched from their ends.
        const std::size_t matched = std::min(versions.size(), dates.size());
        // With 3 versions and 2 dates, matched is 2, firstDated 1 and dateOffset 0: the first
        // version is "unknown" and the others take dates 0 and 1. With 1 version and 3 dates,
        // dateOffset is 2, so the version takes the last date.
        const std::size_t firstDated = versions.size() - matched;
        const std::size_t dateOffset = dates.size() - matched;
        for (std::size_t i = 0; i < versions.size(); ++i) {
            const std::string date = i >= firstDated ? LocalText(dates[i - firstDated + dateOffset]) : "unknown";
            text += Format("#{0}. v{1} at {2}", i + 1, versions[i].ToString(), date) + "\n";
        }
        _historyString = std::move(text);
    }
    return *_historyString;
}

const std::string& InstallationInfo::GetInfoString() {
    if (!_infoString) {
        _infoString = Format("Launch Type: {0}\n\n", ToString(GetLaunchType())) + GetHistoryString();
    }
    return *_infoString;
}

} // namespace Plinth::Modules::InstallationInfo

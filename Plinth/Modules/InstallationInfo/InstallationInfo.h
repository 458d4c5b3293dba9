#pragma once
// What the device has run before: the launch type of this start and the version history.
// Until the version history is recorded the launch type reads Normal and the history is
// empty. Main thread.
#include <cstdint>
#include <string>

namespace Plinth::Modules::InstallationInfo {

enum class LaunchTypes : std::int32_t {
    Normal = 0,
    FirstLaunch = 1,
    Updated = 0x401,
    Downgraded = 0x801,
};

/// The member name ("Updated"), never the number.
std::string ToString(LaunchTypes launchType);

class InstallationInfo {
public:
    static LaunchTypes GetLaunchType() { return LaunchTypes::Normal; }
    /// One line "#{0}. v{1} at {2}" per version that has run; empty for now.
    static const std::string& GetHistoryString();
    /// "Launch Type: {0}", an empty line, then the history lines; built once and kept.
    /// The start-up writes it to the crash-report log.
    static const std::string& GetInfoString();
};

} // namespace Plinth::Modules::InstallationInfo

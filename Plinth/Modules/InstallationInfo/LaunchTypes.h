#pragma once
// How this start relates to the last one on the device. Stored nowhere; shown by name.
#include <cstdint>
#include <string>

namespace Plinth::Modules::InstallationInfo {

enum class LaunchTypes : std::int32_t {
    Normal = 0,        ///< the same version as last time
    FirstLaunch = 1,   ///< nothing ran before
    Updated = 0x401,   ///< a newer version than last time
    Downgraded = 0x801 ///< an older version than last time
};

/// The member name ("Updated"), never the number.
std::string ToString(LaunchTypes launchType);

} // namespace Plinth::Modules::InstallationInfo

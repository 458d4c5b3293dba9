#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"

#include "Plinth/StringFormat.h"

namespace Plinth::Modules::InstallationInfo {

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
    return std::to_string(static_cast<std::int32_t>(launchType));
}

const std::string& InstallationInfo::GetHistoryString() {
    static const std::string history;
    return history;
}

const std::string& InstallationInfo::GetInfoString() {
    static const std::string info = Format("Launch Type: {0}\n\n", ToString(GetLaunchType())) + GetHistoryString();
    return info;
}

} // namespace Plinth::Modules::InstallationInfo

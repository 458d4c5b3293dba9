#pragma once
// What the installation info knows of this device's versions. Main thread.
#include "Plinth/Modules/InstallationInfo/AppVersion.h"
#include "Plinth/Modules/InstallationInfo/LaunchTypes.h"
#include "Plinth/Time/DateTime.h"

#include <vector>

namespace Plinth::Modules::InstallationInfo {

class IInfoProvider {
public:
    virtual ~IInfoProvider() = default;
    virtual LaunchTypes LaunchType() const = 0;
    /// Every version that ran, in the order each first ran.
    virtual const std::vector<AppVersion>& VersionHistory() = 0;
    /// When each of them first ran (UTC); entry i belongs to version i.
    virtual const std::vector<Time::DateTime>& FirstRunHistory() = 0;
};

} // namespace Plinth::Modules::InstallationInfo

#pragma once
// The installation date of a device that ran the app before the installation info existed,
// taken from the custom-event library's stored record. Main thread.
#include "Plinth/Time/DateTime.h"

namespace Plinth::Modules::InstallationInfo {

class FirstInstallationTimeMigrator {
public:
    static constexpr const char* DataKey = "custom_event_lib_data";

    /// False (time zero) when no record is stored. Otherwise sets `time` to the record's
    /// "InstalationDate" and answers true; a date that cannot be read is logged and gives
    /// false, so the start goes on as a first launch.
    static bool MigrateInstallationTime(Time::DateTime& time);
};

} // namespace Plinth::Modules::InstallationInfo

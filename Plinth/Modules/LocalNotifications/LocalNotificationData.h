#pragma once
// One notification as the module hands it to its platform.
#include "Plinth/Time/DateTime.h"

#include <string>

namespace Plinth::Modules::LocalNotifications {

struct LocalNotificationData {
    int Id = 0;         ///< below CustomNotificationStartId: a day of the series; from it up: custom
    std::string Title;
    std::string Body;
    Time::DateTime ScheduledTime; ///< local time
    std::string SmallIcon;        ///< icon id; empty: the default
    std::string LargeIcon;        ///< icon id; empty: the default
};

} // namespace Plinth::Modules::LocalNotifications

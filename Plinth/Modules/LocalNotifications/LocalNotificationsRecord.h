#pragma once
// The module's stored record ("local_notifications_data") and the older record it replaced
// ("local_notofications"), with the one-off conversion. Values that cannot be read (dates
// outside the calendar, hours outside 0-23, negative counts) are logged and skipped, so one
// bad entry never costs the rest of the record. Main thread.
#include "Plinth/Serialization/JsonSerializer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::LocalNotifications {

/// Local hour of the day (0-23) to how often a series was scheduled in it, in the order the
/// hours were first seen: ties go to the hour seen first, also after a restart.
struct HourCounter {
    std::vector<std::pair<int, int>> Entries;

    /// Adds one at `hour`, appending the hour when it is new.
    void Add(int hour);
    int Get(int hour) const;
};

/// One scheduled notification of the series.
struct Notification {
    int MessageId = 0;          ///< the index of the message it shows (the rotation continues after it)
    std::int64_t FireTime = 0;  ///< the 64-bit date form of its local fire time
    PLINTH_JSON_FIELDS(MessageId, FireTime)
};

struct Data {
    HourCounter AppOpenedHourCounter;
    std::vector<Notification> ScheduledNotifications; ///< time order
    int TargetMessageId = -1;
    int CountOfOpenAppByNotification = 0;
    PLINTH_JSON_FIELDS(AppOpenedHourCounter, ScheduledNotifications, TargetMessageId, CountOfOpenAppByNotification)
};

class NotificationDataMigrator {
public:
    static constexpr const char* DataSaveId = "local_notifications_data";
    static constexpr const char* OldDataSaveId = "local_notofications";

    /// The record: converted once from the older key (which is then deleted), else the stored
    /// one, else a new one. Never throws; what cannot be read is logged.
    static Data LoadData();
    static void SaveData(const Data& data);
    /// Drops stored entries that cannot be valid (logged), keeping the rest.
    static void Sanitize(Data& data);
};

} // namespace Plinth::Modules::LocalNotifications

namespace Plinth::Serialization {

template <>
struct JsonConverter<Modules::LocalNotifications::HourCounter> {
    static Json Write(const Modules::LocalNotifications::HourCounter& value);
    static void Read(const Json& json, Modules::LocalNotifications::HourCounter& value);
};

} // namespace Plinth::Serialization

#pragma once
// The trackers' counters, kept under "analytics_data" in the data cache. One shared record,
// loaded on first use; an old "analytics-data.json" in the data folder is imported once and
// deleted. Main thread.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>
#include <optional>

namespace Plinth::Modules::AnalyticsSystem {

class Data {
public:
    bool FirstLaunch = true;
    std::int32_t LaunchNumber = 0;
    std::int64_t PlayedSeconds = 0; ///< foreground seconds, in steps of 5
    PLINTH_JSON_FIELDS(FirstLaunch, LaunchNumber, PlayedSeconds)

    /// The shared record: loaded when there is none, a new one when nothing loads.
    static Data& Get();
    /// Replaces the shared record without saving (nullopt: load again on next use).
    static void Set(std::optional<Data> data);
    /// The old file when it holds a record (then deleted), else the stored record, else
    /// nullopt. Failures are logged; a file that failed to import stays.
    static std::optional<Data> Load();
    /// Stores the shared record and lists its key; a failure is logged.
    static void Save();

    /// The largest old file that is read.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;
};

} // namespace Plinth::Modules::AnalyticsSystem

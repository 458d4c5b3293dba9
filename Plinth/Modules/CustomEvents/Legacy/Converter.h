#pragma once
// Turns the older custom event component's data (two files in the data folder and four
// preferences) into the custom event library's record. Nothing in the app starts a
// conversion by itself; MigrateObsoleteData is the one safe sequence for a caller: the
// older data is deleted only after the new record is saved. Main thread.
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Plinth::Modules::CustomEvents {

class Converter {
public:
    /// The format version of the older data.
    static constexpr int ObsoletFormatVersion = 0;
    static constexpr const char* ConditionsFileName = "/conditions.et";
    static constexpr const char* EventsFileName = "/events.et";
    /// Longest older file read; a longer one is taken as unreadable.
    static constexpr std::size_t MaxFileLength = 4 * 1024 * 1024;

    /// The older preference keys, by number; each member's name is its key.
    enum class BraskCustomPrefsPaths : std::int32_t {
        PrefsTimeDayInstallationCustomEvents = 0,
        PrefsTotalTimePlayed = 1,
        PrefsStartSessionTimeStamp = 2,
        PrefsDailySessionTimeStamp = 3,
    };
    static const char* PrefsKey(BraskCustomPrefsPaths path);

    /// The data folder followed by the file name; empty without a data folder, so nothing
    /// outside it is ever read or deleted.
    static std::string PathSerializationConditions();
    static std::string PathSerializationEvents();

    /// The older installation preference exists.
    static bool HasObsoleteData();
    /// The library's stored version; else 0 when older data exists; else none.
    static std::optional<int> GetVersion();
    /// The version is 0 or less.
    static bool HasToBeConverted();
    /// The converted record when the version is 0, else none.
    static std::optional<Data> ConvertToTheLatestVersion();
    /// The older data as a library record; none (logged) when it cannot be converted.
    static std::optional<Data> ConvertFromObsoletDataToLatest();
    /// The older rules with whether each was triggered; names cut as the library cuts
    /// them, and rules that then share a name (ignoring case) merged, triggered when any was.
    static std::vector<std::pair<ComposedRule, bool>> ConvertConditions();
    /// Deletes both files and the four older preferences.
    static void ClearObsoletData();

    /// When there is older data to convert: converts it, saves the record, and only then
    /// deletes the older data; a file that could not be read is left in place. False, with
    /// everything kept, when there is nothing to convert or a step fails.
    static bool MigrateObsoleteData();

    /// An older preference date: a local time written "M/d/yyyy h:mm:ss" (with an optional
    /// AM/PM), "d.M.yyyy H:mm:ss" or "yyyy-MM-dd HH:mm:ss" (seconds optional); as UTC.
    static std::optional<Time::DateTime> ParseLocalDate(std::string_view text);
};

} // namespace Plinth::Modules::CustomEvents

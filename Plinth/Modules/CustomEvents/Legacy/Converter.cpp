/*
 * Builds one library record from the older component's two files and its date preferences, then
 * removes those sources. MigrateObsoleteData drives the sequence: the version check decides, the
 * conversion fills a Data in memory, the library saves it, and deletion comes last. Trouble takes
 * two routes. A file that does not read is logged and reported as a state, so it costs only its
 * own part of the record. An unreadable date, or key and value lists of different length, throws
 * and ends the whole conversion with nothing saved.
 */
#include "Plinth/Modules/CustomEvents/Legacy/Converter.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/CustomEventClock.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/CustomEvents/Legacy/OldBraskCustomEvents.h"
#include "Plinth/Serialization/JsonUtility.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Plinth::Modules::CustomEvents {

namespace {

using OldBraskCustomEvents::BraskCustomEventTriggerType;
using OldBraskCustomEvents::DictionaryOfBraskComposedRulesBoolean;
using OldBraskCustomEvents::DictionaryOfBraskCustomEventTriggerTypeLong;

// Both deletion loops run over this list. The conversion reads only the installation and daily
// session dates; the other two are here so that they are deleted as well.
constexpr std::array AllPrefs = {Converter::BraskCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents,
                                 Converter::BraskCustomPrefsPaths::PrefsTotalTimePlayed,
                                 Converter::BraskCustomPrefsPaths::PrefsStartSessionTimeStamp,
                                 Converter::BraskCustomPrefsPaths::PrefsDailySessionTimeStamp};

// Absent and Unreadable both leave the record empty, but only Unreadable keeps MigrateObsoleteData
// from deleting the file.
enum class FileState { Absent, Read, Unreadable };

std::string InDataFolder(const char* fileName) {
    const std::string folder = Engine::Application::GetPersistentDataPath();
    // The file names begin with a slash, so an empty folder would otherwise give "/events.et" at
    // the root of the file system. ReadFile takes the empty path as Absent and DeleteFile ignores
    // it.
    return folder.empty() ? std::string() : folder + fileName;
}

/// The file's record; Absent or Unreadable (logged with `failure`) otherwise.
template <class T>
FileState ReadFile(const std::string& path, const char* failure, T& record) {
    std::error_code error;
    // With the error code overload a failed lookup answers false instead of throwing, so it counts
    // as Absent, as a directory of that name does.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return FileState::Absent;
    }
    try {
        // The size is checked before anything is loaded, which bounds the memory used: 4194304
        // bytes still pass, one more throws. This file_size overload throws on failure, and the
        // catch below turns that into Unreadable too.
        const auto size = std::filesystem::file_size(path);
        if (size > Converter::MaxFileLength) {
            throw std::runtime_error(std::to_string(size) + " bytes is too long");
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            throw std::runtime_error("cannot be read");
        }
        // Assigned only once the whole text has parsed, so after a failure the caller's record is
        // still as it was passed in.
        record = Serialization::JsonUtility::FromJson<T>(text.str());
        return FileState::Read;
    } catch (const std::exception& exception) {
        Debug::LogError(std::string(failure) + ": " + path + ": " + exception.what());
        return FileState::Unreadable;
    }
}

FileState ReadConditions(DictionaryOfBraskComposedRulesBoolean& record) {
    return ReadFile(Converter::PathSerializationConditions(), "Could not load Conditions File", record);
}

FileState ReadEvents(DictionaryOfBraskCustomEventTriggerTypeLong& record) {
    return ReadFile(Converter::PathSerializationEvents(), "Could not load Event File", record);
}

// The mapping goes name by name and does not rely on equal numbers. A value outside the five gives
// none, and the caller then drops that counter.
std::optional<CustomEventTrigger> NewTrigger(BraskCustomEventTriggerType trigger) {
    switch (trigger) {
    case BraskCustomEventTriggerType::ENDGAME:
        return CustomEventTrigger::EndGame;
    case BraskCustomEventTriggerType::INTERSTITIAL:
        return CustomEventTrigger::Interstitial;
    case BraskCustomEventTriggerType::STARTSESSION:
        return CustomEventTrigger::StartSession;
    case BraskCustomEventTriggerType::DAILYSESSION:
        return CustomEventTrigger::DailySession;
    case BraskCustomEventTriggerType::SECONDSPLAYED:
        return CustomEventTrigger::SecondsPlayed;
    }
    return std::nullopt;
}

/// The preference's date, now when it is absent. Throws for a date that does not read.
Time::DateTime PrefsDate(Converter::BraskCustomPrefsPaths path) {
    const char* key = Converter::PrefsKey(path);
    if (!Engine::PlayerPrefs::HasKey(key)) {
        return CustomEventClock::Now();
    }
    const std::string text = Engine::PlayerPrefs::GetString(key);
    const auto date = Converter::ParseLocalDate(text);
    // A missing date may become now, but one that is present and unreadable must not be replaced
    // silently. The exception abandons the conversion, and the older data stays.
    if (!date) {
        throw std::runtime_error(std::string("the preference ") + key + " is no date: \"" + text + "\"");
    }
    return *date;
}

void DeleteFile(const std::string& path) {
    std::error_code error;
    if (!path.empty()) {
        std::filesystem::remove(path, error);
    }
}

/// Reads up to `count` numbers separated by `separator` from `text` at `at`.
bool ReadNumbers(std::string_view text, std::size_t& at, char separator, int count, std::array<int, 3>& out) {
    // On failure `at` may already have moved and `out` may be partly filled, so callers reset the
    // position or pass a copy of it before trying another form.
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != separator) {
                return false;
            }
            ++at;
        }
        const std::size_t start = at;
        int value = 0;
        // Four digits at most keep the value within 9999, so it cannot overflow. A fifth digit
        // stays in the text and fails the next separator check: "12345-01-01" reads 1234, then
        // meets 5 where a dash is due. The cast is needed because isdigit is undefined for
        // negative char values.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 && at - start < 4) {
            value = value * 10 + (text[at] - '0');
            ++at;
        }
        if (at == start) {
            return false;
        }
        out[static_cast<std::size_t>(i)] = value;
    }
    return true;
}

} // namespace

const char* Converter::PrefsKey(BraskCustomPrefsPaths path) {
    switch (path) {
    case BraskCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents:
        return "PrefsTimeDayInstallationCustomEvents";
    case BraskCustomPrefsPaths::PrefsTotalTimePlayed:
        return "PrefsTotalTimePlayed";
    case BraskCustomPrefsPaths::PrefsStartSessionTimeStamp:
        return "PrefsStartSessionTimeStamp";
    case BraskCustomPrefsPaths::PrefsDailySessionTimeStamp:
        return "PrefsDailySessionTimeStamp";
    }
    return "";
}

std::string Converter::PathSerializationConditions() { return InDataFolder(ConditionsFileName); }

std::string Converter::PathSerializationEvents() { return InDataFolder(EventsFileName); }

bool Converter::HasObsoleteData() {
    // The two files alone do not count as older data; without this preference they are not
    // converted.
    return Engine::PlayerPrefs::HasKey(PrefsKey(BraskCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents));
}

std::optional<int> Converter::GetVersion() {
    // The stored version wins over older data that is still around, so a library record above
    // version 0 is not overwritten by a conversion.
    if (const auto stored = CustomEventLib::GetStoredVersion()) {
        return stored;
    }
    if (HasObsoleteData()) {
        return ObsoletFormatVersion;
    }
    return std::nullopt;
}

bool Converter::HasToBeConverted() {
    const auto version = GetVersion();
    return version.has_value() && *version <= 0;
}

std::optional<Data> Converter::ConvertToTheLatestVersion() {
    // An empty optional never equals 0, so a missing version gives none. So does a negative one,
    // although HasToBeConverted accepts it.
    if (GetVersion() == ObsoletFormatVersion) {
        return ConvertFromObsoletDataToLatest();
    }
    return std::nullopt;
}

std::vector<std::pair<ComposedRule, bool>> Converter::ConvertConditions() {
    std::vector<std::pair<ComposedRule, bool>> converted;
    DictionaryOfBraskComposedRulesBoolean record;
    if (ReadConditions(record) != FileState::Read) {
        return converted;
    }
    for (const auto& [old, triggered] : record.GetEntries()) {
        ComposedRule rule;
        // Cutting can make two different older names equal, which is why the merge below is
        // needed.
        rule.Name = CustomEventLib::ValidateConditionName(old.name);
        // The metric numbers are the same in both enumerations.
        const auto convert = [](const OldBraskCustomEvents::BraskRule& from) {
            Rule to;
            to.Metric = static_cast<Metric>(static_cast<std::int32_t>(from.metric));
            to.MinValue = from.minValue;
            to.MaxValue = from.maxValue;
            return to;
        };
        rule.Limit = convert(old.limit);
        for (const auto& list : old.conditions) {
            ListOfRule rules;
            for (const auto& oldRule : list.values) {
                rules.Rules.emplace_back(convert(oldRule));
            }
            rule.Conditions.emplace_back(std::move(rules));
        }
        auto same = std::find_if(converted.begin(), converted.end(),
                                 [&](const auto& entry) { return entry.first == rule; });
        // The first rule of a name keeps its limit and conditions; later ones only add their flag.
        // "Win" not triggered followed by "WIN" triggered leaves one entry, "Win", triggered.
        if (same != converted.end()) {
            same->second = same->second || triggered;
        } else {
            converted.emplace_back(std::move(rule), triggered);
        }
    }
    return converted;
}

std::optional<Data> Converter::ConvertFromObsoletDataToLatest() {
    try {
        Data data;
        // Cleared so that only counters from the older file count; the daily session default is
        // put back below when the file has none.
        data.Events.clear();
        for (const auto& [rule, triggered] : ConvertConditions()) {
            // Only the names of triggered rules enter the record; their limits and conditions are
            // not carried over.
            if (triggered && !rule.Name.empty() && !ContainsRuleName(data.TriggeredConditions, rule.Name)) {
                data.TriggeredConditions.push_back(rule.Name);
            }
        }
        DictionaryOfBraskCustomEventTriggerTypeLong events;
        if (ReadEvents(events) == FileState::Read) {
            for (const auto& [trigger, count] : events.GetEntries()) {
                if (const auto converted = NewTrigger(trigger)) {
                    // Assigned, not added: if the file lists a trigger twice, with 3 and then 5,
                    // the counter ends at 5.
                    data.Events[*converted] = count;
                }
            }
        }
        if (!data.Events.contains(CustomEventTrigger::DailySession)) {
            data.Events[CustomEventTrigger::DailySession] = 1; // as in every new record
        }
        data.InstalationDate = PrefsDate(BraskCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents);
        data.DailySessionTimeStamp = PrefsDate(BraskCustomPrefsPaths::PrefsDailySessionTimeStamp);
        return data;
    } catch (const std::exception& error) {
        Debug::LogError("[CEL] The older custom event data cannot be converted; it is kept");
        Debug::LogException(error);
        return std::nullopt;
    }
}

// Unconditional, unlike the deletion in MigrateObsoleteData: a file that could not be read goes as
// well.
void Converter::ClearObsoletData() {
    DeleteFile(PathSerializationConditions());
    DeleteFile(PathSerializationEvents());
    for (const auto path : AllPrefs) {
        Engine::PlayerPrefs::DeleteKey(PrefsKey(path));
    }
}

bool Converter::MigrateObsoleteData() {
    if (!HasToBeConverted()) {
        return false;
    }
    const auto data = ConvertToTheLatestVersion();
    if (!data) {
        return false;
    }
    try {
        CustomEventLib::SaveData(*data);
    } catch (const std::exception& error) {
        Debug::LogError("[CEL] The converted custom event record was not saved; the older data is kept");
        Debug::LogException(error);
        return false;
    }
    // Deleted only now that the new record is in place; what could not be read stays.
    DictionaryOfBraskComposedRulesBoolean conditions;
    // Read a second time just for its state, since the conversion does not report which file
    // failed. An Absent file passes too, and deleting it does nothing.
    if (ReadConditions(conditions) != FileState::Unreadable) {
        DeleteFile(PathSerializationConditions());
    }
    DictionaryOfBraskCustomEventTriggerTypeLong events;
    if (ReadEvents(events) != FileState::Unreadable) {
        DeleteFile(PathSerializationEvents());
    }
    // With the installation preference gone HasObsoleteData answers false, so these preferences no
    // longer call for a conversion.
    for (const auto path : AllPrefs) {
        Engine::PlayerPrefs::DeleteKey(PrefsKey(path));
    }
    return true;
}

std::optional<Time::DateTime> Converter::ParseLocalDate(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    std::array<int, 3> date{};
    std::size_t at = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    // A dashed date needs a year of four digits: "12-05-2020" reads as numbers but fails the 1000
    // check, and then fails the other two forms at its first dash. Each further attempt starts
    // again from position 0.
    if (std::array<int, 3> iso{}; ReadNumbers(text, at, '-', 3, iso) && iso[0] >= 1000) {
        year = iso[0];
        month = iso[1];
        day = iso[2];
    } else if (at = 0; ReadNumbers(text, at, '/', 3, date)) {
        // The separator alone decides the order: "3/4/2021" is March 4, while "3.4.2021" is April
        // 3.
        month = date[0];
        day = date[1];
        year = date[2];
    } else if (at = 0; ReadNumbers(text, at, '.', 3, date)) {
        day = date[0];
        month = date[1];
        year = date[2];
    } else {
        return std::nullopt;
    }
    std::array<int, 3> time{};
    // A date with nothing after it keeps the zeroed time, midnight.
    if (at < text.size()) {
        if (text[at] != ' ' && text[at] != 'T') {
            return std::nullopt;
        }
        ++at;
        // Tried on a copy, so a failed attempt with seconds does not move `at`. For "7:05 PM" the
        // first attempt reads 7 and 5 and stops at the space; the second then reads the two
        // numbers from the start again.
        std::size_t probe = at;
        if (ReadNumbers(text, probe, ':', 3, time)) {
            at = probe;
        } else if (probe = at; ReadNumbers(text, probe, ':', 2, time)) {
            at = probe;
            time[2] = 0;
        } else {
            return std::nullopt;
        }
        std::string_view rest = text.substr(at);
        // The suffix must match exactly, with one space and capitals; other trailing text, such as
        // fractions of a second, rejects the date.
        if (rest == " AM" || rest == " PM") {
            if (time[0] < 1 || time[0] > 12) {
                return std::nullopt;
            }
            // The remainder turns hour 12 into 0 before the afternoon is added: 12 AM gives 0, 12
            // PM gives 12 and 7 PM gives 19.
            time[0] = time[0] % 12 + (rest == " PM" ? 12 : 0);
        } else if (!rest.empty()) {
            return std::nullopt;
        }
    }
    try {
        // The text names no zone, so it is read as this device's local time. Month and day are not
        // range checked above; parts that FromParts refuses with a range exception give none.
        return Time::DateTime::FromParts(year, month, day, time[0], time[1], time[2], Time::DateTimeKind::Local)
            .ToUniversalTime()
            .WithKind(Time::DateTimeKind::Utc);
    } catch (const Time::DateTimeRangeException&) {
        return std::nullopt;
    }
}

} // namespace Plinth::Modules::CustomEvents

/*
 * Loads, converts and saves the notification record. LoadData looks under the older key first,
 * then under the current one, and ends with a default Data when neither gives a record. Older text
 * goes through ConvertOld, which picks its fields one at a time, and what either key yields is
 * passed through Sanitize. ReadCounter serves both ConvertOld and the JsonConverter at the end, so
 * the same limits on hours and counts hold for either key.
 */
#include "Plinth/Modules/LocalNotifications/LocalNotificationsRecord.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Time/DateTime.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

namespace Plinth::Modules::LocalNotifications {
namespace {

using Serialization::Json;

void Warn(const std::string& message) { Debug::LogWarning("[LocalNotifications] " + message); }

// Gives a value only for an integer that fits an int. A missing name, a text such as "5" or a
// fraction gives nothing, which lets callers chain value_or or skip the entry.
std::optional<int> ReadInt(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = it->get<std::int64_t>();
    // Compared while still 64 bits wide, since the cast below would otherwise turn a large number
    // into an unrelated int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// FromBinary reports a bad value by throwing, so this decodes the date once just to turn that into
// a yes or no.
bool IsReadableDate(std::int64_t binary) {
    try {
        (void)Time::DateTime::FromBinary(binary);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The older record kept its dates as text ("2023-05-01T13:20:00", local) or in the 64-bit form.
std::optional<std::int64_t> ReadOldTime(const Json& value) {
    try {
        if (value.is_number_integer()) {
            const auto binary = value.get<std::int64_t>();
            return IsReadableDate(binary) ? std::optional<std::int64_t>(binary) : std::nullopt;
        }
        if (value.is_string()) {
            int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
            const std::string text = value.get<std::string>();
            // All six numbers must be found: "2023-05-01" alone matches three and gives nothing.
            // Text after the seconds is ignored. An exception from FromParts ends in the catch
            // below and also gives nothing.
            if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6) {
                return Time::DateTime::FromParts(y, mo, d, h, mi, s, Time::DateTimeKind::Local).ToBinary();
            }
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void ReadCounter(const Json& json, HourCounter& counter) {
    if (!json.is_object()) {
        return;
    }
    for (const auto& [key, value] : json.items()) {
        int hour = -1;
        // The whole key must be the number: for "7x" the parse yields 7 but stops before the x, so
        // `end` falls short and the entry is skipped. "24" parses fully and fails the range check.
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), hour);
        const bool hourOk = ec == std::errc() && end == key.data() + key.size() && hour >= 0 && hour <= 23;
        // The type test comes first because get would throw on a text, and that exception would
        // cost the remaining hours too.
        const bool countOk = value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                             value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!hourOk || !countOk) {
            Warn("skipped an unreadable hour count \"" + key + "\": " + value.dump());
            continue;
        }
        counter.Entries.emplace_back(hour, static_cast<int>(value.get<std::int64_t>()));
    }
}

// The older record, read leniently: what is missing or unreadable keeps its default.
Data ConvertOld(const Json& json) {
    Data data;
    if (!json.is_object()) {
        Debug::Log("[LocalNotifications] the older record holds no object; starting anew");
        ::Firebase::Crashlytics::Log("LN data fixed when fix after deserializing");
        return data;
    }
    if (const auto it = json.find("AppOpenedHourCounter"); it != json.end()) {
        ReadCounter(*it, data.AppOpenedHourCounter);
    }
    if (const auto it = json.find("scheduledNotifications"); it != json.end() && it->is_array()) {
        for (const Json& item : *it) {
            const auto messageId = item.is_object() ? ReadInt(item, "messageId") : std::nullopt;
            // `contains` guards the lookup, as operator[] on a const object needs the key to
            // exist.
            const auto time = item.is_object() && item.contains("time") ? ReadOldTime(item["time"]) : std::nullopt;
            if (!messageId || !time) {
                Warn("skipped an unreadable older notification: " + item.dump().substr(0, 200));
                continue;
            }
            data.ScheduledNotifications.push_back({*messageId, *time});
        }
    }
    // Two spellings of the name are accepted, the lower-case one winning. With neither, -1 stands
    // for "before the first message", so the next series starts at index 0.
    data.TargetMessageId = ReadInt(json, "targetMessageId").value_or(ReadInt(json, "TargetMessageId").value_or(-1));
    data.CountOfOpenAppByNotification = ReadInt(json, "countOfOpenAppByNotification")
                                            .value_or(ReadInt(json, "CountOfOpenAppByNotification").value_or(0));
    // ReadInt lets negative numbers through, so message ids and counts below their limits are
    // caught here.
    NotificationDataMigrator::Sanitize(data);
    return data;
}

} // namespace

// A linear search is enough for at most 24 hours. New hours go to the end and known ones stay in
// place, because the order of Entries decides ties in UpdatePreferredHour.
void HourCounter::Add(int hour) {
    for (auto& [h, count] : Entries) {
        if (h == hour) {
            ++count;
            return;
        }
    }
    Entries.emplace_back(hour, 1);
}

int HourCounter::Get(int hour) const {
    for (const auto& [h, count] : Entries) {
        if (h == hour) {
            return count;
        }
    }
    return 0;
}

void NotificationDataMigrator::Sanitize(Data& data) {
    // Removal keeps the order of the remaining entries, which UpdateTargetMessageId depends on
    // when it stops at the first notification still to come.
    std::erase_if(data.ScheduledNotifications, [](const Notification& n) {
        if (IsReadableDate(n.FireTime) && n.MessageId >= 0) {
            return false;
        }
        Warn("skipped a stored notification that cannot be read (message " + std::to_string(n.MessageId) +
             ", time " + std::to_string(n.FireTime) + ")");
        return true;
    });
    // -1 is a valid value here, the state before any message was shown; only smaller ones are
    // reset.
    if (data.TargetMessageId < -1) {
        Warn("the stored message rotation " + std::to_string(data.TargetMessageId) + " is out of range; starting over");
        data.TargetMessageId = -1;
    }
    if (data.CountOfOpenAppByNotification < 0) {
        Warn("the stored count of opens by notification is negative; counting from 0");
        data.CountOfOpenAppByNotification = 0;
    }
}

// The older key wins when both exist. The result is only returned, not stored under the new key;
// that takes a call to SaveData.
Data NotificationDataMigrator::LoadData() {
    try {
        if (DataCache::HasData(OldDataSaveId)) {
            Data converted;
            try {
                const auto text = DataCache::LoadString(OldDataSaveId);
                // An absent text is parsed as an empty object, which leaves the fields at their
                // defaults.
                converted = ConvertOld(Serialization::JsonSerializer::Parse(text.value_or("{}")));
            } catch (const std::exception& error) {
                Debug::LogWarning(std::string("[LocalNotifications] the older record cannot be read: ") + error.what());
                ::Firebase::Crashlytics::Log("LN data fixed when deserializing");
            }
            // Reached after a failed parse as well, so a broken older record is dropped instead of
            // being tried again at each load, and `converted` is then still the default.
            DataCache::RemoveData(OldDataSaveId);
            return converted;
        }
        if (DataCache::HasData(DataSaveId)) {
            Data data = DataCache::LoadData<Data>(DataSaveId).value_or(Data{});
            Sanitize(data);
            return data;
        }
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[LocalNotifications] the stored record cannot be read, starting anew: ") +
                          error.what());
    }
    return {};
}

void NotificationDataMigrator::SaveData(const Data& data) { DataCache::SaveData(DataSaveId, data); }

} // namespace Plinth::Modules::LocalNotifications

namespace Plinth::Serialization {

// JSON keys are text, so hour 13 with count 6 is written as "13": 6, the form ReadCounter parses
// back.
Json JsonConverter<Modules::LocalNotifications::HourCounter>::Write(const Modules::LocalNotifications::HourCounter& value) {
    Json json = Json::object();
    for (const auto& [hour, count] : value.Entries) {
        json[std::to_string(hour)] = count;
    }
    return json;
}

void JsonConverter<Modules::LocalNotifications::HourCounter>::Read(const Json& json,
                                                                   Modules::LocalNotifications::HourCounter& value) {
    // ReadCounter only appends, so old entries must go first or they would be doubled. JSON that
    // is no object leaves the counter empty.
    value.Entries.clear();
    Modules::LocalNotifications::ReadCounter(json, value);
}

} // namespace Plinth::Serialization

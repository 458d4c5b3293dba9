/*
 * Recovers the first installation time from a JSON record in the data cache and hands it out in
 * UTC. MigrateInstallationTime loads the record and takes its date either as ISO text, through
 * ParseIsoDate, or as a binary integer. The helpers report bad input by throwing, and the one
 * catch in MigrateInstallationTime turns that into a warning and false. The record is only read,
 * never changed or removed.
 */
#include "Plinth/Modules/InstallationInfo/FirstInstallationTimeMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Serialization/JsonSerializer.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>

namespace Plinth::Modules::InstallationInfo {
namespace {

using Serialization::Json;

int Number(const std::string& text, std::size_t at, std::size_t digits) {
    int value = 0;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    // Parsing must stop exactly after the requested digits: "5:" read as two digits is refused.
    if (at + digits > text.size() || error != std::errc() || end != begin + digits) {
        throw std::invalid_argument("not a date");
    }
    return value;
}

// The round-trip text form "2024-05-01T10:00:00[.fffffff][Z|+hh:mm|-hh:mm]".
Time::DateTime ParseIsoDate(const std::string& text) {
    // The length is tested first, so the fixed positions that follow exist. 19 characters reach to
    // the end of the seconds.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        throw std::invalid_argument("not a date");
    }
    Time::DateTime date = Time::DateTime::FromParts(Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2),
                                                    Number(text, 11, 2), Number(text, 14, 2), Number(text, 17, 2));
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        std::int64_t ticks = 0;
        // The fraction is read as seven digits of ticks. Further digits are skipped without
        // rounding, and fewer are padded below: ".5" gives 5, then 5000000.
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits) {
            if (digits < 7) {
                ticks = ticks * 10 + (text[at] - '0');
            }
        }
        for (; digits < 7; ++digits) {
            ticks *= 10;
        }
        date = date + Time::TimeSpan(ticks);
    }
    // Text without a zone is taken as local time, so the result depends on the device's time zone.
    if (at == text.size()) {
        return date.WithKind(Time::DateTimeKind::Local).ToUniversalTime();
    }
    if (text[at] == 'Z' && at + 1 == text.size()) {
        return date.WithKind(Time::DateTimeKind::Utc);
    }
    // The length test comes before text[at + 3] is read, and it also refuses anything after the
    // offset.
    if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
        const std::int64_t minutes = Number(text, at + 1, 2) * 60 + Number(text, at + 4, 2);
        const Time::TimeSpan offset(minutes * 60 * Time::DateTime::TicksPerSecond);
        // Local time is UTC plus the offset, so a plus sign is subtracted: 10:00 with "+02:00" is
        // 120 minutes ahead and becomes 08:00 UTC.
        return (text[at] == '+' ? date - offset : date + offset).WithKind(Time::DateTimeKind::Utc);
    }
    throw std::invalid_argument("not a date");
}

} // namespace

bool FirstInstallationTimeMigrator::MigrateInstallationTime(Time::DateTime& time) {
    // Reset first, so that the caller does not keep an old value when the result is false.
    time = Time::DateTime();
    if (!DataCache::HasData(DataKey)) {
        return false;
    }
    try {
        const auto text = DataCache::LoadString(DataKey);
        if (!text) {
            // A missing record is no error and logs nothing, unlike an unreadable one.
            return false;
        }
        const Json record = Serialization::JsonSerializer::Parse(*text);
        // A record that is not an object is treated like one without the field, and both take the
        // warning path.
        const auto it = record.is_object() ? record.find("InstalationDate") : record.end();
        if (it == record.end()) {
            throw std::invalid_argument("no InstalationDate");
        }
        // The date as the serializer writes dates: the round-trip text, or the binary form.
        time = it->is_string() ? ParseIsoDate(it->get<std::string>())
                               : Time::DateTime::FromBinary(it->get<std::int64_t>()).ToUniversalTime();
        return true;
    } catch (const std::exception& error) {
        // Broken JSON, a missing field, a wrong value type and a malformed date all end here, so
        // old data cannot stop the caller with an exception.
        Debug::LogWarning(std::string("[InstallationInfo] The custom-event record's installation date is unreadable: ") +
                          error.what());
        time = Time::DateTime();
        return false;
    }
}

} // namespace Plinth::Modules::InstallationInfo

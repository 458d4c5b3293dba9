/*
 * Turns a date into JSON text and back. Writing relies on DateTime::ToIsoString; reading hands the
 * JSON string to ParseIsoDateTime, which picks the date and time out by fixed position, then takes
 * an optional fraction and an optional zone ending. The parser answers nullopt for text it cannot
 * use, and Read turns that into an exception.
 */
#include "Plinth/Time/DateTimeJson.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace Plinth::Time {

namespace {

/// `count` digits at `text[at]` as a number; nullopt when one is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Tested before the loop so that indexing stays inside the text; a text cut short fails here.
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool CharAt(std::string_view text, std::size_t at, char expected) { return at < text.size() && text[at] == expected; }

} // namespace

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    // The digits were read by position alone, so the separators between them are checked here. A
    // space may stand in for the 'T'.
    if (!year || !month || !day || !hour || !minute || !second || !CharAt(text, 4, '-') || !CharAt(text, 7, '-') ||
        !(CharAt(text, 10, 'T') || CharAt(text, 10, ' ')) || !CharAt(text, 13, ':') || !CharAt(text, 16, ':')) {
        return std::nullopt;
    }
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (CharAt(text, at, '.')) {
        ++at;
        int digits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            if (++digits > 7) {
                return std::nullopt;
            }
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Pads to seven digits so that the number counts ticks: ".5" is read as 5 and becomes
        // 5,000,000, half a second.
        for (int i = digits; i < 7; ++i) {
            fraction *= 10;
        }
    }
    try {
        // FromParts throws for a day such as February 30; the catch below turns that into nullopt.
        DateTime date = DateTime::FromParts(*year, *month, *day, *hour, *minute, *second) + TimeSpan(fraction);
        if (at == text.size()) {
            return date;
        }
        if (text[at] == 'Z' && at + 1 == text.size()) {
            return date.WithKind(DateTimeKind::Utc);
        }
        if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && CharAt(text, at + 3, ':')) {
            const auto offsetHours = Digits(text, at + 1, 2);
            const auto offsetMinutes = Digits(text, at + 4, 2);
            if (!offsetHours || !offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) {
                return std::nullopt;
            }
            const TimeSpan offset = std::chrono::hours(*offsetHours) + std::chrono::minutes(*offsetMinutes);
            // A positive offset is ahead of UTC, so it is taken off: 10:00+01:00 becomes 09:00
            // UTC. Near either end of the date range this shift can throw too.
            const DateTime utc = text[at] == '+' ? date - offset : date + offset;
            return utc.WithKind(DateTimeKind::Utc);
        }
    } catch (const DateTimeRangeException&) {
        return std::nullopt;
    }
    // Reached when the text goes on with something that is neither a lone 'Z' nor a complete
    // offset.
    return std::nullopt;
}

} // namespace Plinth::Time

namespace Plinth::Serialization {

Json JsonConverter<Time::DateTime>::Write(const Time::DateTime& value) { return Json(value.ToIsoString()); }

void JsonConverter<Time::DateTime>::Read(const Json& json, Time::DateTime& value) {
    if (!json.is_string()) {
        throw std::invalid_argument("a date is a text like \"2024-03-01T10:00:00Z\"");
    }
    const auto parsed = Time::ParseIsoDateTime(json.get_ref<const std::string&>());
    if (!parsed) {
        throw std::invalid_argument("not a date: \"" + json.get<std::string>() + "\"");
    }
    // Assigned last, so a failed read leaves the caller's date as it was.
    value = *parsed;
}

} // namespace Plinth::Serialization

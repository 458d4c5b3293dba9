/*
 * Builds the request address of a time service and turns its JSON answer into the clock's UTC
 * time. A configured host passes through SetHost, which normalises and checks it before it lands
 * in one static string shared by the whole program. An object works from the host it was
 * constructed with, so a later SetHost does not change its Url. ParseResponse hands the "datetime"
 * text to ParseIsoDateTime and calls SetNowUtc last, so an answer that fails any check leaves the
 * time unset.
 */
#include "Plinth/Modules/OnlineTime/WorldTimeApiService.h"

#include "Plinth/Debug.h"
#include "Plinth/Serialization/JsonSerializer.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace Plinth::Modules::OnlineTime {
namespace {

std::string& Host() {
    static std::string host;
    return host;
}

bool IsHttpUrl(const std::string& text) {
    std::string lower;
    for (const char c : text.substr(0, 8)) {
        // The cast to unsigned char matters: tolower is undefined for the negative values a plain
        // char can hold.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// Reads `count` digits at `at`; false when there are fewer.
bool ReadDigits(std::string_view text, std::size_t& at, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
            return false;
        }
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

// Moves on only when the character matches, so a caller can try alternatives at the same position,
// as with 'T' and 't'.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::string WorldTimeApiService::Url() const { return _host + Path; }

void WorldTimeApiService::ParseResponse(const std::string& response) {
    Serialization::Json body;
    try {
        body = Serialization::JsonSerializer::Parse(response);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("the time answer is not JSON: ") + error.what());
    }
    if (!body.is_object() || !body.contains("datetime") || !body["datetime"].is_string()) {
        throw std::runtime_error("the time answer has no \"datetime\" text");
    }
    const std::string text = body["datetime"].get<std::string>();
    const auto utc = ParseIsoDateTime(text);
    if (!utc) {
        // The quoted text is cut to 64 characters to keep a long answer from flooding the message.
        throw std::runtime_error("the time answer's \"datetime\" is not a date and time: \"" + text.substr(0, 64) +
                                 "\"");
    }
    SetNowUtc(*utc);
}

void WorldTimeApiService::SetHost(const std::string& host) {
    std::string value = host;
    while (!value.empty() && value.back() == '/') {
        value.pop_back();
    }
    if (!value.empty() && !IsHttpUrl(value)) {
        Debug::LogWarning("OnlineTime: the time service address is not an http(s) URL; no time service is asked");
        value.clear();
    }
    Host() = value;
}

// Returns a reference to the shared string itself; a later SetHost shows through it.
const std::string& WorldTimeApiService::GetHost() { return Host(); }

std::optional<std::string> WorldTimeApiService::HostFromEnvironment() {
    const char* value = std::getenv(EnvironmentVariable);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<Time::DateTime> WorldTimeApiService::ParseIsoDateTime(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The || chain stops at the first mismatch, and each step continues where the previous one
    // left the position. Fields have fixed widths, so "2026-3-01" fails at the month.
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !(Expect(text, at, 'T') || Expect(text, at, 't')) ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, at, '.')) {
        // Each digit is worth a tenth of the one before: ".25" adds two tenths and five hundredths
        // of a second in ticks. Digits finer than one tick are read past but add nothing.
        std::int64_t scale = Time::DateTime::TicksPerSecond;
        const std::size_t first = at;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
            if (scale > 1) {
                scale /= 10;
                fraction += (text[at] - '0') * scale;
            }
        }
        // A point with no digit after it is refused.
        if (at == first) {
            return std::nullopt;
        }
    }
    std::int64_t offsetTicks = 0;
    if (Expect(text, at, 'Z') || Expect(text, at, 'z')) {
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadDigits(text, at, 2, offsetHours) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, offsetMinutes) ||
            offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        // The sign is kept for the subtraction below: "-05:30" gives -19800 seconds in ticks.
        offsetTicks = sign * (offsetHours * 3600LL + offsetMinutes * 60LL) * Time::DateTime::TicksPerSecond;
    } else {
        return std::nullopt; // without an offset the instant is unknown
    }
    // Trailing text of any kind, even a space, makes the whole text invalid.
    if (at != text.size()) {
        return std::nullopt;
    }
    try {
        const Time::DateTime local = Time::DateTime::FromParts(year, month, day, hour, minute, second);
        // Local time minus offset is UTC: 12:00 at +01:00 becomes 11:00, and 12:00 at -05:30
        // becomes 17:30.
        return Time::DateTime(local.GetTicks() + fraction - offsetTicks, Time::DateTimeKind::Utc);
    } catch (const std::exception&) {
        return std::nullopt; // a day or time that does not exist, or out of range once offset
    }
}

} // namespace Plinth::Modules::OnlineTime

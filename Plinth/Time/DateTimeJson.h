#pragma once
// Dates in the shared serializer's records: the round-trip text of DateTime
// ("2024-03-01T10:00:00.0000000Z" for UTC, the device's offset for local time, nothing for
// an unspecified date). Reading takes that text with 0 to 7 fraction digits; a date with an
// offset is read as that instant in UTC. Anything else throws JsonException.
#include "Plinth/Serialization/JsonSerializer.h"
#include "Plinth/Time/DateTime.h"

#include <optional>
#include <string_view>

namespace Plinth::Time {

/// The date of a round-trip text as described above; nullopt for any other text.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

} // namespace Plinth::Time

namespace Plinth::Serialization {

template <>
struct JsonConverter<Time::DateTime> {
    static Json Write(const Time::DateTime& value);
    static void Read(const Json& json, Time::DateTime& value);
};

} // namespace Plinth::Serialization

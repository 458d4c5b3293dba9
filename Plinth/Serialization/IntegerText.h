#pragma once
// Reading integers from stored or resource text the way the data was written: decimal
// digits with an optional sign, white space allowed around them ("  -12\n"), nothing else.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Plinth::Serialization {

/// The 32-bit value of `text`, or nullopt when it is not such a number or out of range.
std::optional<std::int32_t> TryParseInt32(std::string_view text);
/// The 64-bit value of `text`, or nullopt when it is not such a number or out of range.
std::optional<std::int64_t> TryParseInt64(std::string_view text);

} // namespace Plinth::Serialization

#pragma once
// Pieces both JSON policies share: the value type, parsing and printing with the library's
// errors turned into JsonException, numbers, type tests and error messages.
// Included only by the policy headers of this folder.
#include "Plinth/Serialization/DataFormatException.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Plinth::Serialization {

/// The JSON value both policies build and read; objects keep their members in insertion
/// order, so records come out in field order.
using Json = nlohmann::ordered_json;

namespace Detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
inline constexpr bool IsText = std::is_same_v<T, std::string>;

template <class T>
inline constexpr bool IsCharacter = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> ||
                                    std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                                    std::is_same_v<T, char32_t>;

/// Integer fields; bool and the character types are not numbers here.
template <class T>
inline constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !IsCharacter<T>;

template <class>
inline constexpr bool AlwaysFalse = false;

/// Parses `text` as one JSON value (nothing may follow it). Throws JsonException, also
/// (after one log line) for text nested deeper than Engine::MaxJsonDepth.
Json ParseJson(std::string_view text, bool allowComments);

/// Prints `value`; `indent` < 0 gives the compact form. Bytes that are not UTF-8 are
/// written as U+FFFD rather than failing the whole record.
std::string DumpJson(const Json& value, int indent, bool escapeNonAscii);

/// A finite float or double as the JSON number whose shortest text reads back to the same
/// value in the field's own precision (0.1f is written 0.1, not 0.10000000149011612).
Json FiniteNumberToJson(float value);
Json FiniteNumberToJson(double value);

/// "Board[3].Score" style paths for messages.
std::string FieldPath(const std::string& path, std::string_view field);
std::string IndexPath(const std::string& path, std::size_t index);

/// Throws JsonException: "Cannot read <found> as <expected> at '<path>'".
[[noreturn]] void ThrowMismatch(const Json& found, std::string_view expected, const std::string& path);
[[noreturn]] void ThrowAt(std::string_view message, const std::string& path);

/// An integer field from a JSON number: integers in range, or a float with no fraction.
template <class I>
I ReadInteger(const Json& json, const std::string& path) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (std::in_range<I>(value)) {
            return static_cast<I>(value);
        }
        ThrowMismatch(json, "an integer in range", path);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (std::in_range<I>(value)) {
            return static_cast<I>(value);
        }
        ThrowMismatch(json, "an integer in range", path);
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Bounds as powers of two, so the comparisons are exact in double.
        const double upper = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double lower = std::is_signed_v<I> ? -upper : 0.0;
        if (std::isfinite(value) && std::trunc(value) == value && value >= lower && value < upper) {
            return static_cast<I>(value);
        }
        ThrowMismatch(json, "an integer in range", path);
    }
    ThrowMismatch(json, "an integer", path);
}

/// A float or double field from a JSON number. A finite number beyond the field's range
/// is refused: converting it would be undefined. Up to half a unit past the largest value
/// (how the largest value's own shortest text reads back) rounds to that value.
template <class F>
F ReadFloatingPoint(const Json& json, const std::string& path) {
    const double value = json.get<double>();
    const double largest = static_cast<double>(std::numeric_limits<F>::max());
    if (!std::isfinite(value) || std::fabs(value) <= largest) {
        return static_cast<F>(value);
    }
    const double roundsDown = largest + std::ldexp(largest, -std::numeric_limits<F>::digits - 1);
    if (std::fabs(value) >= roundsDown) {
        ThrowMismatch(json, "a number in range", path);
    }
    return std::copysign(std::numeric_limits<F>::max(), static_cast<F>(value > 0 ? 1 : -1));
}

} // namespace Detail
} // namespace Plinth::Serialization

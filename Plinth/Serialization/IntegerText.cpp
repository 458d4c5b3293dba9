#include "Plinth/Serialization/IntegerText.h"

#include <charconv>
#include <limits>

namespace Plinth::Serialization {

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt; // from_chars would accept a second sign
    }
    // Parsed as unsigned so that the most negative value fits before the sign is applied.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
        if (magnitude > maxPositive + 1) {
            return std::nullopt;
        }
        if (magnitude == maxPositive + 1) {
            return std::numeric_limits<T>::min();
        }
        return static_cast<T>(-static_cast<T>(magnitude));
    }
    if (magnitude > maxPositive) {
        return std::nullopt;
    }
    return static_cast<T>(magnitude);
}

} // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

} // namespace Plinth::Serialization

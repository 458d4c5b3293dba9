#pragma once
// Composite formatting with numbered placeholders: Format("{0} of {1}", a, b).
// Log lines and messages across the framework are written in this form. "{{" and "}}"
// write a brace; a placeholder whose number has no argument is written unchanged.
#include <charconv>
#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Plinth {

namespace Detail {

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

std::string FloatToText(float value);
std::string FloatToText(double value);
std::string ApplyFormat(std::string_view format, const std::vector<std::string>& args);

} // namespace Detail

/// The text form of one value: text as is, bool as "True"/"False", numbers in their
/// shortest exact form, anything else through its stream operator.
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(char value) { return std::string(1, value); }

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

inline std::string ToText(float value) { return Detail::FloatToText(value); }
inline std::string ToText(double value) { return Detail::FloatToText(value); }

template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             Detail::Streamable<T>)
std::string ToText(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Detail::ApplyFormat(format, std::vector<std::string>{ToText(args)...});
}

} // namespace Plinth

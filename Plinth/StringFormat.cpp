/*
 * Turns numbers into text and fills numbered placeholders in one left-to-right pass over the
 * format. Inserted arguments are not scanned again, so braces inside an argument come out as they
 * are.
 */
#include "Plinth/StringFormat.h"

#include <cmath>

namespace Plinth::Detail {

namespace {

template <class T>
std::string ShortestText(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // to_chars adds no terminator, so result.ptr marks the end of the text.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

// The float overload keeps its own precision: 0.1f gives "0.1", while widened to double it would
// show the extra digits of its binary value.
std::string FloatToText(float value) { return ShortestText(value); }
std::string FloatToText(double value) { return ShortestText(value); }

std::string ApplyFormat(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        // Doubled braces are consumed first, so "{{{0}}}" with 5 gives "{5}". Whatever is not
        // wholly a number in range, such as "{}" or "{0:x}", falls through and is copied character
        // by character.
        if (c == '{') {
            std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (ec == std::errc() && ptr == digits.data() + digits.size() && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace Plinth::Detail

/*
 * Fills numbered placeholders in one pass from left to right, with no exceptions. Plain characters
 * and doubled braces are copied, and each placeholder is read as number, optional alignment and
 * optional format part before its argument is appended. The first problem ends the call through
 * Fail, and the partly built text is dropped.
 */
#include "Plinth/Modules/Localization/Internal/Format.h"

#include <cstddef>

namespace RevizIvuvo::Localization::Internal {

namespace {

// Indexes and widths stay below this, so a long digit run cannot overflow.
constexpr std::size_t MaxNumber = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns nullopt so that a caller can report and leave in one statement. On success `error` is
// not touched, so an old reason may still be in it.
std::optional<std::string> Fail(std::string* error, std::string reason) {
    if (error) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const std::string> arguments,
                                     std::string* error) {
    std::string out;
    out.reserve(pattern.size() + 16);
    const std::size_t n = pattern.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        // Outside a placeholder a '}' counts only when doubled: "{{{0}}}" with "a" gives "{a}".
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return Fail(error, "unexpected '}' at " + std::to_string(i));
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }

        // `open` keeps the position of the brace for the error messages while `i` moves on.
        const std::size_t open = i++;
        if (i >= n || !IsDigit(pattern[i])) {
            return Fail(error, "placeholder without a number at " + std::to_string(open));
        }
        std::size_t index = 0;
        while (i < n && IsDigit(pattern[i])) {
            index = index * 10 + static_cast<std::size_t>(pattern[i] - '0');
            // Checked after each digit, so the value is below 1000000 before the next step and
            // cannot pass 9999999.
            if (index >= MaxNumber) {
                return Fail(error, "placeholder number too large at " + std::to_string(open));
            }
            ++i;
        }
        while (i < n && pattern[i] == ' ') {
            ++i;
        }

        // Optional alignment: ",width" pads on the left, ",-width" on the right.
        bool leftAlign = false;
        // Zero means no padding, as no value is shorter than that.
        std::size_t width = 0;
        if (i < n && pattern[i] == ',') {
            ++i;
            while (i < n && pattern[i] == ' ') {
                ++i;
            }
            if (i < n && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || !IsDigit(pattern[i])) {
                return Fail(error, "bad alignment at " + std::to_string(open));
            }
            while (i < n && IsDigit(pattern[i])) {
                width = width * 10 + static_cast<std::size_t>(pattern[i] - '0');
                if (width >= MaxNumber) {
                    return Fail(error, "alignment too large at " + std::to_string(open));
                }
                ++i;
            }
            while (i < n && pattern[i] == ' ') {
                ++i;
            }
        }

        // Optional format part, up to the closing brace; texts ignore it.
        if (i < n && pattern[i] == ':') {
            ++i;
            // The first '}' ends this part, even when doubled: "{0:a}}" closes at 4 and then fails
            // on the brace at 5.
            while (i < n && pattern[i] != '}') {
                if (pattern[i] == '{') {
                    if (i + 1 < n && pattern[i + 1] == '{') {
                        i += 2;
                        continue;
                    }
                    return Fail(error, "unexpected '{' in format part at " + std::to_string(i));
                }
                ++i;
            }
        }
        // Catches the end of the pattern as well as stray characters, as in "{0 x}".
        if (i >= n || pattern[i] != '}') {
            return Fail(error, "unclosed placeholder at " + std::to_string(open));
        }
        ++i;

        // Comes after the syntax checks, so a malformed placeholder is reported as such even when
        // its number has no argument.
        if (index >= arguments.size()) {
            return Fail(error, "no argument {" + std::to_string(index) + "}");
        }
        const std::string& value = arguments[index];
        // Sizes are unsigned, so the comparison must guard the subtraction. Width counts bytes:
        // "{0,5}" with "abc" puts two spaces in front, and "{0,-5}" puts them behind.
        if (width > value.size() && !leftAlign) {
            out.append(width - value.size(), ' ');
        }
        // The value is appended and not scanned, so braces inside an argument appear unchanged.
        out += value;
        if (width > value.size() && leftAlign) {
            out.append(width - value.size(), ' ');
        }
    }
    return out;
}

} // namespace RevizIvuvo::Localization::Internal

/*
 * Checks ids character by character against fixed ASCII rules; an id passes whole or is refused,
 * and nothing is trimmed or altered.
 */
#include "Plinth/Modules/CrossPromo/PackageId.h"

namespace Plinth::Modules::CrossPromo {
namespace {

// Plain range tests, so the result does not depend on the locale and bytes beyond ASCII are
// refused.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool PackageId::IsValid(std::string_view id) {
    if (id.empty() || id.size() > MaxLength) {
        return false;
    }
    std::size_t segments = 0;
    std::size_t start = 0;
    // start may equal the size: after a final dot, as in "a.b.", one more pass sees an empty
    // segment and refuses the id. "a.b" leaves at the break with two segments, "ab" with one,
    // which is too few.
    while (start <= id.size()) {
        const std::size_t dot = id.find('.', start);
        const std::string_view segment = id.substr(start, dot == std::string_view::npos ? id.npos : dot - start);
        if (segment.empty() || IsDigit(segment.front())) {
            return false;
        }
        for (const char c : segment) {
            if (!IsLetter(c) && !IsDigit(c) && c != '_') {
                return false;
            }
        }
        ++segments;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return segments >= 2;
}

bool PackageId::IsValidTrackId(std::string_view trackId) {
    if (trackId.empty() || trackId.size() > 20) {
        return false;
    }
    for (const char c : trackId) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool PackageId::IsValidResourceName(std::string_view name) {
    // The empty test must come first, as front and back need a character. A '/' is refused in the
    // loop below.
    if (name.empty() || name.size() > MaxLength || name.front() == '.' || name.back() == '.' ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        if (!IsLetter(c) && !IsDigit(c) && c != '_' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

} // namespace Plinth::Modules::CrossPromo

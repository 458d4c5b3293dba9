/*
 * Compares, searches and trims text byte by byte. The searches and the prefix and suffix tests all
 * rest on EqualsIgnoreCaseAscii, so they share one rule for letter case.
 */
#include "Plinth/StringHelper.h"

#include "Plinth/UiUtility.h"

namespace Plinth {

bool StringHelper::EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::size_t StringHelper::FindIgnoreCase(std::string_view haystack, std::string_view needle) {
    if (needle.size() > haystack.size()) {
        return std::string_view::npos;
    }
    // Tries each start at which the needle still fits; an empty needle matches at 0.
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        if (EqualsIgnoreCaseAscii(haystack.substr(i, needle.size()), needle)) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool StringHelper::EqualsIgnoreCase(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    return a && b && EqualsIgnoreCaseAscii(*a, *b);
}

std::optional<std::string> StringHelper::ReplaceIgnoreCase(std::optional<std::string_view> original,
                                                           std::optional<std::string_view> a,
                                                           std::optional<std::string_view> b) {
    if (!original) {
        return std::nullopt;
    }
    // Only an absent original gives an absent result; a missing search or replacement text yields
    // a plain copy.
    if (!a || !b) {
        return std::string(*original);
    }
    return UiUtility::Replace(*original, *a, *b, StringComparison::OrdinalIgnoreCase);
}

bool StringHelper::StartsWithIgnoreCase(std::optional<std::string_view> s, std::optional<std::string_view> b) {
    return s && b && s->size() >= b->size() && EqualsIgnoreCaseAscii(s->substr(0, b->size()), *b);
}

bool StringHelper::EndsWithIgnoreCase(std::optional<std::string_view> s, std::optional<std::string_view> b) {
    // The size test must come first: the sizes are unsigned, so the subtraction would wrap for a
    // suffix longer than the text.
    return s && b && s->size() >= b->size() && EqualsIgnoreCaseAscii(s->substr(s->size() - b->size()), *b);
}

std::string StringHelper::PopSymbols(std::string_view s, char r) {
    if (s.size() < 2) {
        return std::string(s);
    }
    std::string out;
    out.reserve(s.size());
    // Comparing with the last character written, not the last one read, reduces a run of any
    // length: "a//b///c" with '/' becomes "a/b/c".
    for (char c : s) {
        if (c == r && !out.empty() && out.back() == r) {
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace Plinth

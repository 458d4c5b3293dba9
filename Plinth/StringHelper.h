#pragma once
// Text comparison and replacement helpers. Letter case is folded for ASCII letters only,
// byte by byte, so UTF-8 text compares safely but accented letters stay case-sensitive.
// An absent text is std::nullopt (never pass nullptr: it does not make an absent text).
#include <optional>
#include <string>
#include <string_view>

namespace Plinth {

/// How a search compares characters: exactly, or with ASCII letter case folded.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

class StringHelper {
public:
    /// False when either is absent; else ordinal equality ignoring case.
    static bool EqualsIgnoreCase(std::optional<std::string_view> a, std::optional<std::string_view> b);
    /// `original` with its first occurrence of `a` (ignoring case) replaced by `b`; unchanged
    /// when any argument is absent or `a` does not occur.
    static std::optional<std::string> ReplaceIgnoreCase(std::optional<std::string_view> original,
                                                        std::optional<std::string_view> a,
                                                        std::optional<std::string_view> b);
    static bool StartsWithIgnoreCase(std::optional<std::string_view> s, std::optional<std::string_view> b);
    static bool EndsWithIgnoreCase(std::optional<std::string_view> s, std::optional<std::string_view> b);
    static bool IsNullOrEmpty(std::optional<std::string_view> str) { return !str || str->empty(); }
    /// Collapses every run of `r` into one `r`; texts shorter than two characters are kept.
    static std::string PopSymbols(std::string_view s, char r);

    /// Byte-wise ASCII case folding, shared by the helpers above and UiUtility::Replace.
    static char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
    static bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);
    /// Position of the first occurrence of `needle` ignoring case, or npos.
    static std::size_t FindIgnoreCase(std::string_view haystack, std::string_view needle);
};

} // namespace Plinth

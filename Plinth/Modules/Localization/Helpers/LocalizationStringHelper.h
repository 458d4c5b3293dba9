#pragma once
// Text operations of the localization package: named replacements (L::Param pairs applied
// to a looked-up text) and the short lookup forms. Replacements match the key ignoring
// ASCII case and replace only its first occurrence. Main thread (lookups).
#include "Plinth/StringHelper.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RevizIvuvo::Localization::Helpers {

/// A named replacement: the key's first occurrence in a text is replaced by the value.
using Replacement = std::pair<std::string, std::string>;

class L {
public:
    static Replacement Param(std::string key, std::string value) { return {std::move(key), std::move(value)}; }
};

class LocalizationStringHelper {
public:
    /// LocalizationController::Get(tag).
    static std::string L(std::string_view tag);
    /// Apply(Get(tag), replace).
    static std::string L(std::string_view tag, const std::optional<std::vector<Replacement>>& replace);

    /// For each pair in order with a non-empty key, its first occurrence in `text`
    /// (ignoring case) replaced by the value. No list: `text` unchanged.
    static std::string Apply(std::string text, const std::optional<std::vector<Replacement>>& replace);
    /// The first occurrence of `a` in `original` replaced by `b`, ignoring case; `original`
    /// unchanged when any of them is absent.
    static std::optional<std::string> ReplaceIgnoreCase(std::optional<std::string_view> original,
                                                        std::optional<std::string_view> a,
                                                        std::optional<std::string_view> b);
    /// The first occurrence of `oldString` (by `comparison`) replaced by `newString`.
    static std::string Replace(std::string_view source, std::string_view oldString, std::string_view newString,
                               Plinth::StringComparison comparison);
};

} // namespace RevizIvuvo::Localization::Helpers

/*
 * Checks how TryFormat fills numbered placeholders in a text, and which patterns it refuses. Each
 * table row gives a pattern, its arguments and either the finished text or nullopt, and one test
 * body runs them all. A refusal must also leave a reason in the error text, so callers can tell a
 * bad pattern from an empty result.
 */
#include "Plinth/Modules/Localization/Internal/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using RevizIvuvo::Localization::Internal::TryFormat;

struct FormatCase {
    const char* Name;
    std::string Pattern;
    std::vector<std::string> Arguments;
    std::optional<std::string> Expected; ///< nullopt: the pattern must be refused
};

class LocalizationFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LocalizationFormatTest, FormatsOrRefuses) {
    const FormatCase& c = GetParam();
    std::string error;
    const auto result = TryFormat(c.Pattern, c.Arguments, &error);
    // Compares the optionals themselves, so an empty text, as in the row "Empty", is a success and
    // differs from nullopt.
    EXPECT_EQ(result, c.Expected) << "pattern: " << c.Pattern;
    // The error text is checked only after a refusal; nothing is promised here about it after a
    // success.
    if (!c.Expected) {
        EXPECT_FALSE(error.empty()) << "a refusal names its reason";
    }
}

// Alignment pads but never cuts: width 4 turns "ab" into two spaces and "ab", -4 puts the spaces
// behind, and width 1 leaves "abc" whole. The index in "HugeIndex" is too large for 64 bits and
// must be refused, not wrapped round to a valid one.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LocalizationFormatTest,
    ::testing::Values(
        FormatCase{"NoPlaceholder", "Score", {}, "Score"},
        FormatCase{"Empty", "", {}, ""},
        FormatCase{"OnePlaceholder", "Punkte: {0}", {"12"}, "Punkte: 12"},
        FormatCase{"OrderAndRepeat", "{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        FormatCase{"UnusedArgumentsAreFine", "{0}", {"x", "y"}, "x"},
        FormatCase{"MultiDigitIndex", "{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        FormatCase{"EscapedBraces", "{{0}} is {0}", {"7"}, "{0} is 7"},
        FormatCase{"EscapedBracesOnly", "}}{{", {}, "}{"},
        FormatCase{"RightAligned", "[{0,4}]", {"ab"}, "[  ab]"},
        FormatCase{"LeftAligned", "[{0,-4}]", {"ab"}, "[ab  ]"},
        FormatCase{"AlignmentNarrowerThanText", "[{0,1}]", {"abc"}, "[abc]"},
        FormatCase{"FormatPartIgnoredForTexts", "{0:D2}", {"5"}, "5"},
        FormatCase{"SpaceBeforeClose", "{0 }", {"x"}, "x"},
        FormatCase{"Utf8Untouched", "Größe: {0}", {"Ελληνικά"}, "Größe: Ελληνικά"},
        FormatCase{"MissingArgument", "Punkte: {1}", {"12"}, std::nullopt},
        FormatCase{"NoArgumentsAtAll", "{0}", {}, std::nullopt},
        FormatCase{"UnclosedPlaceholder", "Score {0", {"1"}, std::nullopt},
        FormatCase{"LoneOpenBrace", "a { b", {"1"}, std::nullopt},
        FormatCase{"LoneCloseBrace", "a } b", {"1"}, std::nullopt},
        FormatCase{"EmptyPlaceholder", "{}", {"1"}, std::nullopt},
        FormatCase{"NamedPlaceholder", "{app_name}", {"1"}, std::nullopt},
        FormatCase{"NegativeIndex", "{-1}", {"1"}, std::nullopt},
        FormatCase{"HugeIndex", "{99999999999999999999}", {"1"}, std::nullopt},
        FormatCase{"BadAlignment", "{0,x}", {"1"}, std::nullopt},
        FormatCase{"BraceAtEnd", "abc{", {}, std::nullopt}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.Name); });

} // namespace

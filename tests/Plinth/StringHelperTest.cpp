/*
 * Tests string helpers whose arguments may be absent, passed as std::nullopt, which is kept apart
 * from an empty string. Comparisons and replacement ignore case, and a last helper shortens runs
 * of a chosen character.
 */
#include "Plinth/StringHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Plinth::StringHelper;

TEST(StringHelperTest, ComparisonsIgnoringCase) {
    EXPECT_TRUE(StringHelper::EqualsIgnoreCase("Hello", "hELLO"));
    EXPECT_FALSE(StringHelper::EqualsIgnoreCase("Hello", "Hell"));
    // An absent string equals nothing, not even another absent one, while two empty strings are
    // equal.
    EXPECT_FALSE(StringHelper::EqualsIgnoreCase(std::nullopt, std::nullopt));
    EXPECT_FALSE(StringHelper::EqualsIgnoreCase("", std::nullopt));
    EXPECT_TRUE(StringHelper::EqualsIgnoreCase("", ""));

    EXPECT_TRUE(StringHelper::StartsWithIgnoreCase("DateStarted", "date"));
    EXPECT_TRUE(StringHelper::EndsWithIgnoreCase("lastDATE", "Date"));
    EXPECT_FALSE(StringHelper::StartsWithIgnoreCase("da", "date"));
    EXPECT_FALSE(StringHelper::EndsWithIgnoreCase(std::nullopt, "x"));
    EXPECT_FALSE(StringHelper::StartsWithIgnoreCase("x", std::nullopt));
    EXPECT_TRUE(StringHelper::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(StringHelper::IsNullOrEmpty(""));
    EXPECT_FALSE(StringHelper::IsNullOrEmpty(" "));
}

TEST(StringHelperTest, ReplaceIgnoreCaseReplacesOnlyTheFirst) {
    // The search ignores case, so {Name} finds {name}; the later {NAME} stays because replacing
    // stops after one match.
    EXPECT_EQ(StringHelper::ReplaceIgnoreCase("Dear {name}, {NAME}!", "{Name}", "Ann"), "Dear Ann, {NAME}!");
    EXPECT_EQ(StringHelper::ReplaceIgnoreCase("no placeholder", "{x}", "y"), "no placeholder");
    EXPECT_EQ(StringHelper::ReplaceIgnoreCase("keep", std::nullopt, "y"), "keep");
    // An absent replacement leaves the text unchanged, unlike an empty one, which deletes the
    // match and turns "ab" into "a" below.
    EXPECT_EQ(StringHelper::ReplaceIgnoreCase("keep", "k", std::nullopt), "keep");
    // Absent input stays absent and does not become an empty string.
    EXPECT_EQ(StringHelper::ReplaceIgnoreCase(std::nullopt, "k", "y"), std::nullopt);
    EXPECT_EQ(StringHelper::ReplaceIgnoreCase("ab", "B", ""), "a");
}

TEST(StringHelperTest, PopSymbolsCollapsesRunsOfOneSymbol) {
    struct Case {
        const char* text;
        char symbol;
        const char* expected;
    };
    // Only runs of the given symbol shrink, each to one character: "x@@@y..z" with '@' keeps its
    // two dots.
    const Case cases[] = {
        {"a  b   c", ' ', "a b c"},
        {"  ", ' ', " "},
        {" ", ' ', " "},
        {"", ' ', ""},
        {"x@@@y..z", '@', "x@y..z"},
        {"aabb", ' ', "aabb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::PopSymbols(c.text, c.symbol), c.expected) << '"' << c.text << '"';
    }
}

} // namespace

/*
 * Checks the exact text that a set of string helpers produces: rich-text tags, clock times,
 * coloured debug values and stored dates, along with two ancestor queries on engine objects. The
 * larger text tests fill a table with results and expected strings, then compare them in one loop,
 * so every helper in a table has run before the first comparison. The text helpers are called
 * without an engine context. The ancestor queries need real game objects and so go through a
 * fixture derived from the shared engine test.
 */
#include "Plinth/UiUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PlinthTestSupport.h"
#include "platform/engine/GameObject.h"

namespace {

using Engine::Color;
using Plinth::StringComparison;
using Plinth::UiUtility;

constexpr const char* White = "#FFFFFFFF";
constexpr const char* Yellow = "#FFFF62FF";

// Puts the bold tag outside the colour tag. The nesting matters because results are compared as
// whole strings, so the same tags in the other order would fail.
std::string BoldIn(const char* colour, const std::string& text) {
    return std::string("<b><color=") + colour + ">" + text + "</color></b>";
}

TEST(UiUtilityTest, RichTextForms) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // The argument's type decides how a size is written: the int 24 stays 24, while the float or
    // double 1.25 is a factor and becomes 125%. An alpha of 0.5 scales to 127.5 out of 255 and is
    // expected as hex 80, which is 128. A null C string yields empty text inside its tags instead
    // of failing.
    const Case cases[] = {
        {UiUtility::EncodeColor(Color{1, 0, 0, 1}), "#FF0000FF"},
        {UiUtility::ColoredText("hi", Color{0, 0, 1, 0.5f}), "<color=#0000FF80>hi</color>"},
        {UiUtility::ColoredText(static_cast<const char*>(nullptr), Color{1, 0, 0, 1}), "<color=#FF0000FF></color>"},
        {UiUtility::Hyperlink("site", "https://x.y/?a=1"), "<link=https://x.y/?a=1>site</link>"},
        {UiUtility::HyperlinkUnderlined("terms", "terms"), "<link=\"terms\"><u>terms</u></link>"},
        {UiUtility::Underline("u"), "<u>u</u>"},
        {UiUtility::BoldText("b"), "<b>b</b>"},
        {UiUtility::Bold("b"), "<b>b</b>"},
        {UiUtility::ItalicText("i"), "<i>i</i>"},
        {UiUtility::Italic("i"), "<i>i</i>"},
        {UiUtility::SizedText("s", 24), "<size=24>s</size>"},
        {UiUtility::SizedText("s", 1.25f), "<size=125%>s</size>"},
        {UiUtility::SizedText("s", 1.25), "<size=125%>s</size>"},
        {UiUtility::Size("s", 0.5f), "<size=50%>s</size>"},
        {UiUtility::SizedText("s", 0.125f), "<size=12%>s</size>"}, // 12.5 rounds to even
        {UiUtility::Percent(0.375f), "38%"},                        // 37.5 rounds to even
        {UiUtility::Percent(0.5f), "50%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(UiUtilityTest, TimeTexts) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds; without a full hour the hour part
    // is left out, so 125 gives 2:5. A negative time gives a bare 0 with no padding. 90000 seconds
    // are 25 hours, of which one hour remains. SecondsToStringFloat rounds 64.2 up to 65, whereas
    // SecondsToFormat keeps the fraction as milliseconds in four digits, so 65.5 ends in 0500, and
    // it shows minutes even for zero.
    const Case cases[] = {
        {UiUtility::SecondsToString(3725, "00"), "01:02:05"},
        {UiUtility::SecondsToString(125, "0"), "2:5"},
        {UiUtility::SecondsToString(59, "00"), "00:59"},
        {UiUtility::SecondsToString(-1, "00"), "0"},
        {UiUtility::SecondsToString(90000, "00"), "01:00:00"}, // days are not shown
        {UiUtility::SecondsToString(65, "D2"), "01:05"},
        {UiUtility::SecondsToString(65, ""), "1:5"},
        {UiUtility::SecondsToStringFloat(64.2f, "00"), "01:05"},
        {UiUtility::SecondsToFormat(65.5f), "01:05:0500"},
        {UiUtility::SecondsToFormat(3725.25f), "01:02:05:0250"},
        {UiUtility::SecondsToFormat(0.0f), "00:00:0000"},
        {UiUtility::SecondsToFormat(-0.5f), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(UiUtilityTest, TextHelpers) {
    // Just the first match is replaced; the second b stays.
    EXPECT_EQ(UiUtility::Replace("a-b-b", "b", "c", StringComparison::Ordinal), "a-c-b");
    EXPECT_EQ(UiUtility::Replace("a-B", "b", "c", StringComparison::Ordinal), "a-B");
    EXPECT_EQ(UiUtility::Replace("a-B", "b", "c", StringComparison::OrdinalIgnoreCase), "a-c");
    // An empty search text matches nothing, so the input comes back unchanged.
    EXPECT_EQ(UiUtility::Replace("abc", "", "x", StringComparison::Ordinal), "abc");
    // Spaces and the line feed go, but the tab before the 2 is kept.
    EXPECT_EQ(UiUtility::StripJson("{ \"a\" : 1,\n \"b\":\t2 }"), "{\"a\":1,\"b\":\t2}");
    EXPECT_EQ(UiUtility::StripJson(""), "");
    // A missing text stays missing and is not turned into an empty one, which the line above keeps
    // apart.
    EXPECT_EQ(UiUtility::StripJson(std::nullopt), std::nullopt);
    EXPECT_EQ(UiUtility::GetIntIDs(3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(UiUtility::GetIntIDs(0).empty());
}

TEST(UiUtilityTest, ColouredValues) {
    // An empty optional and a null pointer must both end in the same NULL text as nullptr itself.
    // A pointer to a value is followed, so &seven prints 7.
    const std::optional<int> none;
    const int* nullPointer = nullptr;
    const int seven = 7;
    struct Case {
        std::string built;
        std::string expected;
    };
    // The name passed along can change how a 64-bit number is shown: expiryDate and DATEofBirth
    // both contain the word date, whatever its case, and turn the number into a date, while count
    // leaves it a number. The large value is 2^62, the UTC mark, plus 630822816000000000 ticks,
    // which is the start of the year 2000.
    const Case cases[] = {
        {UiUtility::ToColoredString(nullptr), BoldIn(Yellow, "NULL")},
        {UiUtility::ToColoredString(none), BoldIn(Yellow, "NULL")},
        {UiUtility::ToColoredString(nullPointer), BoldIn(Yellow, "NULL")},
        {UiUtility::ToColoredString(static_cast<const char*>(nullptr)), BoldIn(Yellow, "NULL")},
        {UiUtility::ToColoredString(std::string()), BoldIn(Yellow, "Empty")},
        {UiUtility::ToColoredString(true), BoldIn("#5698FFFF", "True")},
        {UiUtility::ToColoredString(false), BoldIn("#6CFFFDFF", "False")},
        {UiUtility::ToColoredString(&seven), BoldIn(White, "7")},
        {UiUtility::ToColoredString("text"), BoldIn(White, "text")},
        {UiUtility::ToColoredString(std::int64_t{5242508834427387904}, "expiryDate"),
         BoldIn(White, "01/01/2000 00:00:00")},
        {UiUtility::ToColoredString(std::int64_t{5242508834427387904}, "DATEofBirth"),
         BoldIn(White, "01/01/2000 00:00:00")},
        {UiUtility::ToColoredString(std::int64_t{42}, "count"), BoldIn(White, "42")},
        {UiUtility::ToColoredString(42, "date"), BoldIn(White, "42")}, // only 64-bit values are dates
        {UiUtility::ToColoredString(0.25f), BoldIn(White, "0.25")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(UiUtilityTest, DebugLines) {
    std::string builder;
    UiUtility::AppendValue(builder, "Level", 3);
    // The status lines use their own pair of colours for True and False, different from the pair
    // ToColoredString uses for a plain bool.
    UiUtility::AppendBoolStatus(builder, "Ready", true);
    UiUtility::AppendBoolStatus(builder, "Loaded", false);
    // A missing text and an empty one are told apart as NULL and EMPTY, and both take the colour
    // of a False status, not the yellow used by ToColoredString.
    UiUtility::AppendNonEmptyStr(builder, "Token", std::nullopt);
    UiUtility::AppendNonEmptyStr(builder, "Token", "");
    UiUtility::AppendNonEmptyStr(builder, "Token", "abc");
    // There are ten million ticks in a second, so the added 36'610'000'000 ticks are 3661 seconds,
    // or 1 hour, 1 minute and 1 second after midnight.
    std::string& last = UiUtility::AppendDate(builder, "Next", 5242508834427387904 + 36'610'000'000);
    // The addresses are compared, not the texts: the call must hand back the caller's own builder
    // so that appends can be chained.
    EXPECT_EQ(&last, &builder);
    EXPECT_EQ(builder, "Level: " + BoldIn(White, "3") + "\n" +
                           "Ready: " + BoldIn("#61FF72FF", "True") + "\n" +
                           "Loaded: " + BoldIn("#FF7862FF", "False") + "\n" +
                           "Token: " + BoldIn("#FF7862FF", "NULL") + "\n" +
                           "Token: " + BoldIn("#FF7862FF", "EMPTY") + "\n" +
                           "Token: " + BoldIn(White, "abc") + "\n" +
                           "Next: " + BoldIn(White, "01/01/2000 01:01:01") + "\n");
}

TEST(UiUtilityTest, StoredDates) {
    // Unspecified kind: bare ticks. UTC: bit 62. Out-of-range ticks are pinned, never wrapped.
    EXPECT_EQ(UiUtility::DateText(630822816000000000), "01/01/2000 00:00:00");
    EXPECT_EQ(UiUtility::DateText(5242508834427387904), "01/01/2000 00:00:00");
    EXPECT_EQ(UiUtility::DateText(0), "01/01/0001 00:00:00");
    EXPECT_EQ(UiUtility::DateText(3155378975999999999), "12/31/9999 23:59:59");
    // All 62 tick bits set make 4611686018427387903, which lies beyond the last tick of the year
    // 9999 tested above, so the result is pinned to that last moment.
    EXPECT_EQ(UiUtility::DateText((std::int64_t{1} << 62) - 1), "12/31/9999 23:59:59");
}

class UiUtilityObjectsTest : public PlinthTest::EngineTest {};

TEST_F(UiUtilityObjectsTest, AncestorQueries) {
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::GameObject* mid = Engine::GameObject::Create("mid", root);
    Engine::GameObject* leaf = Engine::GameObject::Create("leaf", mid);
    Engine::GameObject* other = Engine::GameObject::Create("other");

    // IsChild takes the ancestor first and the object second, and it looks through more than one
    // level: root is the grandparent of leaf.
    EXPECT_TRUE(UiUtility::IsChild(root, leaf));
    EXPECT_TRUE(UiUtility::IsChild(mid, leaf));
    EXPECT_FALSE(UiUtility::IsChild(leaf, leaf)) << "a proper ancestor only";
    EXPECT_FALSE(UiUtility::IsChild(leaf, root));
    EXPECT_FALSE(UiUtility::IsChild(other, leaf));
    EXPECT_FALSE(UiUtility::IsChild(nullptr, leaf));
    EXPECT_FALSE(UiUtility::IsChild(root, nullptr));

    // IsParent takes its arguments the other way round, the object first and the ancestor second,
    // and it also accepts the object as its own parent. Swapping one query for the other therefore
    // changes the answer for equal arguments.
    EXPECT_TRUE(UiUtility::IsParent(leaf, leaf));
    EXPECT_TRUE(UiUtility::IsParent(leaf, root));
    EXPECT_FALSE(UiUtility::IsParent(root, leaf));
    EXPECT_FALSE(UiUtility::IsParent(nullptr, root));
}

} // namespace

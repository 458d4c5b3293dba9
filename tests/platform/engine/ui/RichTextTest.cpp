// The rich-text parser over a table of written texts and the runs they must give.
#include "platform/engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// A run in the table: styles as letters ("b", "iu", ...), size as written by the case.
struct Expected {
    // The defaults describe ordinary text: factor 1.0 of the font size, no colour, no link. A row
    // therefore writes only what differs, as in {"b", "b"}.
    Expected(std::string text, std::string styles, float size = 1.0f, bool absolute = false, std::uint32_t rgba = 0,
             std::string link = {})
        : Text(std::move(text)), Styles(std::move(styles)), Size(size), Absolute(absolute), Rgba(rgba),
          Link(std::move(link)) {}
    std::string Text;
    std::string Styles;
    float Size;
    // Tells how Size is read. True makes it a size in itself, 20 for <size=20>; false makes it a
    // factor of the font size, 1.25 for <size=125%>.
    bool Absolute;
    // Since 0 stands for "none", a run coloured transparent black (#00000000) can't be expressed
    // in the table.
    std::uint32_t Rgba; ///< 0: no colour
    std::string Link;
};

struct Case {
    const char* Name;
    std::string Input;
    std::vector<Expected> Runs;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a row fails,
// in place of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.Name; }

// Red goes in the top byte and alpha in the lowest, so values read like the eight-digit tags:
// #FF8000 with full alpha is 0xFF8000FF. Rounding matters, because 128 / 255 * 255 may land just
// below 128 in floats and a plain cast would cut it to 127. Channels must lie in 0..1, or their
// bits spill into the neighbouring byte.
std::uint32_t Pack(Color c) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

const std::vector<Case>& Cases() {
    // A function-local static is built on the first call, so the suite registration, which runs
    // during static initialization, finds it ready. Rows also fix how nesting works: a percentage
    // multiplies the size around it (50% inside 20 gives 10 absolute, 50% inside 50% gives 0.25),
    // and neighbouring text of equal style joins into one run, as "xy" in "Same tag nested".
    static const std::vector<Case> cases = {
        {"Plain", "hello world", {{"hello world", ""}}},
        {"Empty", "", {}},
        {"Bold", "a<b>b</b>c", {{"a", ""}, {"b", "b"}, {"c", ""}}},
        {"Nested", "<b>x<i>y<u>z</u></i></b>", {{"x", "b"}, {"y", "bi"}, {"z", "biu"}}},
        {"Overlapping names pair by name", "<b>x<i>y</b>z</i>", {{"x", "b"}, {"y", "bi"}, {"z", "i"}}},
        {"Same tag nested", "<b><b>x</b>y</b>z", {{"xy", "b"}, {"z", ""}}},
        {"Colour six digits", "<color=#FF8000>x</color>", {{"x", "", 1.0f, false, 0xFF8000FFu}}},
        {"Colour eight digits", "<color=#FF000080>x</color>", {{"x", "", 1.0f, false, 0xFF000080u}}},
        {"Colour lower-case hex", "<color=#00ff00ff>x</color>", {{"x", "", 1.0f, false, 0x00FF00FFu}}},
        {"Colour names", "<color=red>r</color><color=grey>g</color><color=Orange>o</color>",
         {{"r", "", 1.0f, false, 0xFF0000FFu}, {"g", "", 1.0f, false, 0x808080FFu},
          {"o", "", 1.0f, false, 0xFFA500FFu}}},
        {"Nested colours", "<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", "", 1.0f, false, 0xFF0000FFu}, {"b", "", 1.0f, false, 0x0000FFFFu},
          {"c", "", 1.0f, false, 0xFF0000FFu}}},
        {"The framework's bold colour", "<b><color=#FFFC00>key</color></b> missing",
         {{"key", "b", 1.0f, false, 0xFFFC00FFu}, {" missing", ""}}},
        {"Size absolute", "<size=20>x</size>", {{"x", "", 20.0f, true}}},
        {"Size percent", "<size=125%>x</size>", {{"x", "", 1.25f, false}}},
        {"Percent of an absolute size", "<size=20><size=50%>x</size></size>", {{"x", "", 10.0f, true}}},
        {"Percent of a percent", "<size=50%><size=50%>x</size>y</size>", {{"x", "", 0.25f}, {"y", "", 0.5f}}},
        {"Decimal size", "<size=12.5>x</size>", {{"x", "", 12.5f, true}}},
        {"Link quoted", "<link=\"https://example.com/terms?a=1&b=<2>\"><u>Terms of Service</u></link>",
         {{"Terms of Service", "u", 1.0f, false, 0, "https://example.com/terms?a=1&b=<2>"}}},
        {"Link unquoted", "see <link=help>here</link>.",
         {{"see ", ""}, {"here", "", 1.0f, false, 0, "help"}, {".", ""}}},
        {"Unknown tag shown", "<sup>x</sup>", {{"<sup>x</sup>", ""}}},
        {"Unclosed tag shown", "<b>x", {{"<b>x", ""}}},
        {"Stray closing tag shown", "x</b>y", {{"x</b>y", ""}}},
        {"Unclosed inside a closed one", "<i><b>x</i>", {{"<b>x", "i"}}},
        {"Bad colour shown", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", ""}}},
        {"Unknown colour name shown", "<color=chartreuse>x</color>", {{"<color=chartreuse>x</color>", ""}}},
        {"Bad sizes shown", "<size=-3>a</size><size=abc>b</size><size=0>c</size>",
         {{"<size=-3>a</size><size=abc>b</size><size=0>c</size>", ""}}},
        {"Unterminated tag shown", "a <b and <i>c</i>", {{"a <b and ", ""}, {"c", "i"}}},
        {"Lone angle brackets", "1 < 2 > 0", {{"1 < 2 > 0", ""}}},
        {"Unterminated quote shown", "<link=\"x>y</link>", {{"<link=\"x>y</link>", ""}}},
        {"Upper-case tag names are not tags", "<B>x</B>", {{"<B>x</B>", ""}}},
        {"UTF-8 kept whole", "<b>Grüße</b> → 日本<color=red>語</color>",
         {{"Grüße", "b"}, {" → 日本", ""}, {"語", "", 1.0f, false, 0xFF0000FFu}}},
        {"Newlines kept", "a\n<b>b\nc</b>", {{"a\n", ""}, {"b\nc", "b"}}},
        {"Tags alone give no run", "<b></b><i></i>", {}},
    };
    return cases;
}

class RichTextParseTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParseTest, GivesTheRunsOfTheTable) {
    const Case& c = GetParam();
    const std::vector<RichTextRun> runs = ParseRichText(c.Input);
    // Must be fatal: the loop indexes c.Runs by the parser's count and would read past its end if
    // the parser gave more runs than expected.
    ASSERT_EQ(runs.size(), c.Runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RichTextRun& got = runs[i];
        const Expected& want = c.Runs[i];
        // Adds the run's index to each failure below, which would otherwise show just the two
        // values.
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(got.Text, want.Text);
        // Each style is compared both ways, so a flag the row doesn't list fails just as a missing
        // one does. The order of the letters is free.
        EXPECT_EQ(got.Bold, want.Styles.find('b') != std::string::npos);
        EXPECT_EQ(got.Italic, want.Styles.find('i') != std::string::npos);
        EXPECT_EQ(got.Underline, want.Styles.find('u') != std::string::npos);
        EXPECT_EQ(got.SizeIsAbsolute, want.Absolute);
        EXPECT_FLOAT_EQ(got.Size, want.Size);
        EXPECT_EQ(got.TextColor.has_value(), want.Rgba != 0);
        // The presence check above doesn't stop the test, so this keeps an empty optional from
        // being dereferenced.
        if (got.TextColor && want.Rgba != 0) {
            EXPECT_EQ(Pack(*got.TextColor), want.Rgba);
        }
        EXPECT_EQ(got.LinkId, want.Link);
    }
}

// Test names carry the row's index, so a row inserted in the middle renumbers those after it. The
// printed case name still identifies the row.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextParseTest, ::testing::ValuesIn(Cases()));

TEST(RichTextTest, RunsResolveTheirSizeAgainstTheFontSize) {
    const std::vector<RichTextRun> runs = ParseRichText("a<size=150%>b</size><size=9>c</size>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].ResolveSize(20.0f), 20.0f);
    // A factor scales the font size, 1.5 * 20 = 30, while the absolute 9 below ignores it.
    EXPECT_FLOAT_EQ(runs[1].ResolveSize(20.0f), 30.0f);
    EXPECT_FLOAT_EQ(runs[2].ResolveSize(20.0f), 9.0f);
}

} // namespace

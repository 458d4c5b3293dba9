// Text layout on the fixed metrics a device without fonts gives: a code point is half the
// font size wide, a line 1.2 font sizes tall with its baseline 0.9 font sizes down.
#include "platform/engine/ui/Internal/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// GoogleTest builds a new fixture for each test, so changes to `settings` don't leak between
// tests. Within one test they last from call to call.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutResult LayOut(const std::string& text, Vector2 box) {
        TextMeasurer measurer(nullptr, 1.0f);
        return LayOutText(ParseRichText(text), settings, box, measurer);
    }

    // Gathers the text of each line by finding the line whose vertical span holds the run's
    // baseline: with tops 0 and 12, a baseline of 21 belongs to the second line. A line without
    // runs stays as an empty string. Runs must come in reading order, and lines must not overlap,
    // or a run could be counted in two of them.
    static std::vector<std::string> LineTexts(const TextLayoutResult& result) {
        std::vector<std::string> lines(result.Lines.size());
        for (const PlacedRun& run : result.Runs) {
            for (std::size_t l = 0; l < result.Lines.size(); ++l) {
                const PlacedLine& line = result.Lines[l];
                if (run.Baseline > line.Top && run.Baseline < line.Top + line.Height) {
                    lines[l] += run.Text;
                }
            }
        }
        return lines;
    }

    TextLayoutSettings settings{.FontSize = 10.0f};
};

using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, WrapsAtTheBoxWidthAndBreaksAtNewlines) {
    struct Case {
        const char* Text;
        float Width;
        Lines Expected;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 40.0f, {"aaa bbb", "ccc"}},
        {"aaaa bbb", 40.0f, {"aaaa bbb"}},             // exactly the width: one line
        {"aaa   bbb", 20.0f, {"aaa", "bbb"}},          // blanks at a break are dropped
        {"abcdefghij", 20.0f, {"abcd", "efgh", "ij"}}, // a word wider than the box is cut
        {"a\n\nb", 100.0f, {"a", "", "b"}},
        {"  indented", 100.0f, {"  indented"}},
        {"x <b>bold</b>er y", 30.0f, {"x", "bolder", "y"}}, // a word goes on across styles
        {"äöü äöü", 35.0f, {"äöü äöü"}},                   // code points, not bytes
        {"日本語日本語", 10.0f, {"日本", "語日", "本語"}},    // never cut inside a code point
    };
    for (const Case& c : cases) {
        // The box is tall enough that no line is dropped, so only the width decides. In the first
        // case "aaa bbb" takes 7 * 5 = 35 of 40, and adding " ccc" would need 55.
        const TextLayoutResult result = LayOut(c.Text, {c.Width, 1000.0f});
        EXPECT_EQ(LineTexts(result), c.Expected) << c.Text;
    }
}

TEST_F(TextLayoutTest, OverflowKeepsOneLinePerParagraph) {
    settings.Horizontal = HorizontalWrapMode::Overflow;
    const TextLayoutResult result = LayOut("aaa bbb ccc\nd", {20.0f, 1000.0f});
    EXPECT_EQ(LineTexts(result), (Lines{"aaa bbb ccc", "d"}));
    EXPECT_FLOAT_EQ(result.Width, 55.0f);
    // No text is lost, yet the 55-wide line exceeds the box's 20, and that alone means it doesn't
    // fit.
    EXPECT_FALSE(result.Fits);
}

TEST_F(TextLayoutTest, NineAnchorsPlaceTheBlockInTheBox) {
    struct Case {
        TextAnchor Anchor;
        float X;
        float Top;
    };
    // "ab" is 10 wide and 12 tall in a 100 x 100 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.0f, 0.0f},    {TextAnchor::UpperCenter, 45.0f, 0.0f},
        {TextAnchor::UpperRight, 90.0f, 0.0f},  {TextAnchor::MiddleLeft, 0.0f, 44.0f},
        {TextAnchor::MiddleCenter, 45.0f, 44.0f}, {TextAnchor::MiddleRight, 90.0f, 44.0f},
        {TextAnchor::LowerLeft, 0.0f, 88.0f},   {TextAnchor::LowerCenter, 45.0f, 88.0f},
        {TextAnchor::LowerRight, 90.0f, 88.0f},
    };
    for (const Case& c : cases) {
        settings.Alignment = c.Anchor;
        const TextLayoutResult result = LayOut("ab", {100.0f, 100.0f});
        ASSERT_EQ(result.Runs.size(), 1u);
        // Centred is (100 - 10) / 2 = 45 across and (100 - 12) / 2 = 44 down; right and bottom
        // leave the full 90 and 88.
        EXPECT_FLOAT_EQ(result.Runs[0].X, c.X) << static_cast<int>(c.Anchor);
        // The table holds the block's top, while a run stores its baseline, 0.9 * 10 = 9 further
        // down.
        EXPECT_FLOAT_EQ(result.Runs[0].Baseline, c.Top + 9.0f) << static_cast<int>(c.Anchor);
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
    settings.Alignment = TextAnchor::UpperRight;
    const TextLayoutResult result = LayOut("aaaa\nb", {50.0f, 100.0f});
    ASSERT_EQ(result.Lines.size(), 2u);
    // The lines are 20 and 5 wide, so they start at 50 - 20 = 30 and 50 - 5 = 45 rather than
    // sharing the left edge of the widest.
    EXPECT_FLOAT_EQ(result.Lines[0].X, 30.0f);
    EXPECT_FLOAT_EQ(result.Lines[1].X, 45.0f);
}

TEST_F(TextLayoutTest, TruncateDropsTheLinesBelowTheBox) {
    // Three lines need 36 and the box has 30, so two stay and the height counts just those, 2 * 12
    // = 24. Fits turns false to report the loss.
    const TextLayoutResult cut = LayOut("a\nb\nc", {100.0f, 30.0f});
    EXPECT_EQ(LineTexts(cut), (Lines{"a", "b"}));
    EXPECT_FLOAT_EQ(cut.Height, 24.0f);
    EXPECT_FALSE(cut.Fits);

    settings.Vertical = VerticalWrapMode::Overflow;
    settings.Alignment = TextAnchor::MiddleLeft;
    const TextLayoutResult all = LayOut("a\nb\nc", {100.0f, 30.0f});
    EXPECT_EQ(LineTexts(all), (Lines{"a", "b", "c"}));
    // The block is taller than the box, so centring gives a negative top: (30 - 36) / 2 = -3.
    EXPECT_FLOAT_EQ(all.Lines[0].Top, -3.0f) << "centred, spilling over both edges";

    settings.Vertical = VerticalWrapMode::Truncate;
    // A line is kept whole or not at all: 12 doesn't go into 11, and the result is empty.
    EXPECT_TRUE(LayOut("a", {100.0f, 11.0f}).Lines.empty()) << "not even the first line fits";
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheDistanceBetweenLines) {
    settings.LineSpacing = 2.0f;
    const TextLayoutResult result = LayOut("a\nb\nc", {100.0f, 1000.0f});
    ASSERT_EQ(result.Lines.size(), 3u);
    EXPECT_FLOAT_EQ(result.Lines[1].Top, 24.0f);
    EXPECT_FLOAT_EQ(result.Lines[2].Top, 48.0f);
    // Spacing stretches the step from line to line to 24 but isn't added after the last: 48 + 12 =
    // 60, not 72.
    EXPECT_FLOAT_EQ(result.Height, 60.0f);
}

TEST_F(TextLayoutTest, ALineIsAsTallAsItsLargestRun) {
    const TextLayoutResult result = LayOut("<size=20>A</size>b\nc", {100.0f, 1000.0f});
    // Runs are "A", "b" and "c": a change of size starts a new run within the line.
    ASSERT_EQ(result.Runs.size(), 3u);
    EXPECT_FLOAT_EQ(result.Lines[0].Height, 24.0f);
    // The larger run sets the line's figures, 1.2 * 20 = 24 tall with the baseline at 0.9 * 20 =
    // 18. The small "b" sits on that baseline, not on its own 9.
    EXPECT_FLOAT_EQ(result.Runs[0].Baseline, 18.0f);
    EXPECT_FLOAT_EQ(result.Runs[1].Baseline, 18.0f) << "one baseline per line";
    // "A" at size 20 is 10 wide, so "b" starts there.
    EXPECT_FLOAT_EQ(result.Runs[1].X, 10.0f);
    EXPECT_FLOAT_EQ(result.Lines[1].Top, 24.0f);
}

TEST_F(TextLayoutTest, RunsCarryTheirStyleAndColour) {
    // The base style is combined with the tags' styles, not replaced by them: italic here plus <b>
    // gives BoldItalic.
    settings.Style = FontStyle::Italic;
    const TextLayoutResult result = LayOut("a <b><color=#FF0000>b</color></b> <u>c</u>", {100.0f, 100.0f});
    // The runs are "a ", "b", " " and "c". The blank between the two tagged words is a run of its
    // own, which puts the underlined "c" at index 3.
    ASSERT_EQ(result.Runs.size(), 4u);
    EXPECT_EQ(result.Runs[0].Style, FontStyle::Italic);
    EXPECT_EQ(result.Runs[0].TextColor, Color::White()) << "white where no colour is asked";
    EXPECT_EQ(result.Runs[1].Style, FontStyle::BoldItalic);
    EXPECT_EQ(result.Runs[1].TextColor, Color::Red());
    EXPECT_FLOAT_EQ(result.Runs[1].X, 10.0f);
    EXPECT_TRUE(result.Runs[3].Underline);
}

TEST_F(TextLayoutTest, LinksKeepTheirBoxes) {
    const TextLayoutResult result = LayOut("go <link=\"terms\">here</link>\n<link=x>y</link>", {100.0f, 100.0f});
    ASSERT_EQ(result.Links.size(), 2u);
    EXPECT_EQ(result.Links[0].Id, "terms");
    // "go " is 3 * 5 = 15 wide and "here" 4 * 5 = 20. The box takes the line's full height of 12.
    EXPECT_EQ(result.Links[0].Box, (Rect{15.0f, 0.0f, 20.0f, 12.0f}));
    EXPECT_EQ(result.Links[1].Id, "x");
    EXPECT_EQ(result.Links[1].Box, (Rect{0.0f, 12.0f, 5.0f, 12.0f}));
}

// Width needs half the size per code point, height 1.2 sizes per line. For "aa aa" in 30 x 40, one
// line allows 12 at most, while two lines allow 40 / 2.4 = 16.67, so 16. When not even the minimum
// fits, the minimum is used all the same.
TEST_F(TextLayoutTest, BestFitPicksTheLargestWholeSizeThatFits) {
    struct Case {
        const char* Text;
        Vector2 Box;
        float Min;
        float Max;
        float Expected;
    };
    const Case cases[] = {
        {"aaaa", {40.0f, 100.0f}, 10.0f, 40.0f, 20.0f},        // width-bound
        {"a", {1000.0f, 1000.0f}, 10.0f, 40.0f, 40.0f},        // the max
        {"aa aa", {30.0f, 40.0f}, 1.0f, 40.0f, 16.0f},         // two lines beat one
        {"aaaaaaaaaa", {10.0f, 10.0f}, 10.0f, 40.0f, 10.0f},   // nothing fits: the min
        {"a\nb\nc", {100.0f, 36.0f}, 2.5f, 40.0f, 10.0f},      // height-bound
        {"aaaa", {41.0f, 100.0f}, 10.5f, 30.9f, 20.0f},        // whole sizes only
    };
    settings.BestFit = true;
    for (const Case& c : cases) {
        settings.BestFitMin = c.Min;
        settings.BestFitMax = c.Max;
        const TextLayoutResult result = LayOut(c.Text, c.Box);
        EXPECT_FLOAT_EQ(result.FontSize, c.Expected) << c.Text;
        // And it is the largest: one size up does not fit.
        if (c.Expected < c.Max && c.Expected > c.Min) {
            // A copy, so that best fit stays on for the cases that follow. Results at the minimum
            // or maximum are skipped: the first may not fit at all, and the second was stopped by
            // the limit, not by the box.
            TextLayoutSettings fixed = settings;
            fixed.BestFit = false;
            fixed.FontSize = c.Expected + 1.0f;
            TextMeasurer measurer(nullptr, 1.0f);
            // "aaaa" at 21 is 42 wide in a box of 40. Cut in two it would have room below, so a
            // word that must be cut has to count as not fitting.
            EXPECT_FALSE(LayOutText(ParseRichText(c.Text), fixed, c.Box, measurer).Fits) << c.Text;
        }
    }
}

TEST_F(TextLayoutTest, AbsoluteSizesStayWhileBestFitScalesTheRest) {
    settings.BestFit = true;
    settings.BestFitMin = 1.0f;
    settings.BestFitMax = 100.0f;
    // The height is ample, so only the width limits the size. The four letters form one word
    // across two runs, and it must stay on one line.
    const TextLayoutResult result = LayOut("<size=8>ab</size>aa", {40.0f, 1000.0f});
    // 2 × 4 + 2 × s / 2 <= 40
    EXPECT_FLOAT_EQ(result.FontSize, 32.0f);
    ASSERT_EQ(result.Runs.size(), 2u);
    // The tagged run keeps its 8 although the text around it grew to 32.
    EXPECT_FLOAT_EQ(result.Runs[0].Size, 8.0f);
}

TEST_F(TextLayoutTest, AnEmptyTextHasNoLine) {
    const TextLayoutResult result = LayOut("", {100.0f, 100.0f});
    // An empty text has no line at all, unlike the empty paragraph in "a\n\nb", which takes up a
    // line. Having nothing to place counts as fitting.
    EXPECT_TRUE(result.Lines.empty());
    EXPECT_FLOAT_EQ(result.Height, 0.0f);
    EXPECT_TRUE(result.Fits);
}

} // namespace

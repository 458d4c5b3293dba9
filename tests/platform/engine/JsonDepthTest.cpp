// The nesting scan that guards every reader of outside JSON.
#include "platform/engine/JsonDepth.h"

#include "support/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One text and the expected scan result. Name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
struct ScanCase {
    const char* Name;
    std::string Text;
    int Limit;
    bool TooDeep;
    // Zero-based position of the first bracket that goes past Limit.
    std::size_t Offset; ///< checked only when TooDeep
};

class JsonDepthScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(JsonDepthScanTest, CountsOnlyBracketsThatNest) {
    const auto& c = GetParam();
    const auto scan = Engine::ScanJsonDepth(c.Text, c.Limit);
    EXPECT_EQ(scan.TooDeep, c.TooDeep);
    // Cases within the limit put a plain 0 in Offset, so neither it nor the description is
    // compared for them.
    if (c.TooDeep) {
        EXPECT_EQ(scan.Offset, c.Offset);
        EXPECT_EQ(scan.Describe(), "nested deeper than " + std::to_string(c.Limit) + " levels (at byte " +
                                       std::to_string(c.Offset) + ")");
    }
}

// Offsets count bytes from zero: in ObjectsCountLikeArrays the braces open at 0, 5 and 10, and the
// third breaks a limit of 2. StrayClosersDoNotLowerTheCount shows that the depth stops at zero:
// after four closers the openers at 4, 5 and 6 still count 1, 2, 3, whereas a count gone negative
// would miss the excess. Malformed text such as an unterminated string is not reported as too
// deep, because the scan judges nesting and not syntax.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDepthScanTest,
    ::testing::Values(
        ScanCase{"AtTheLimit", BpTest::NestedArrays(Engine::MaxJsonDepth), Engine::MaxJsonDepth, false, 0},
        ScanCase{"OnePast", BpTest::NestedArrays(Engine::MaxJsonDepth + 1), Engine::MaxJsonDepth, true,
                 static_cast<std::size_t>(Engine::MaxJsonDepth)},
        ScanCase{"HundredThousand", BpTest::NestedArrays(100000), Engine::MaxJsonDepth, true,
                 static_cast<std::size_t>(Engine::MaxJsonDepth)},
        ScanCase{"SiblingsDoNotAdd", R"({"a":[1],"b":{"c":[2]},"d":[[3]]})", 3, false, 0},
        ScanCase{"ObjectsCountLikeArrays", R"({"a":{"b":{"c":1}}})", 2, true, 10},
        ScanCase{"BracketsInsideStrings", R"(["[[[[{{{{", "}}]]"])", 1, false, 0},
        ScanCase{"EscapedQuoteKeepsTheStringOpen", R"(["\"[[[[", "\\"])", 1, false, 0},
        ScanCase{"EscapedBackslashEndsBeforeTheQuote", R"(["\\", [[1]]])", 2, true, 8},
        ScanCase{"Comments", "[ // [[[[\n 1 /* [[[[ */ ]", 1, false, 0},
        ScanCase{"StrayClosersDoNotLowerTheCount", "]]]][[[", 2, true, 6},
        ScanCase{"UnterminatedString", "[\"[[[[", 1, false, 0},
        ScanCase{"Empty", "", Engine::MaxJsonDepth, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

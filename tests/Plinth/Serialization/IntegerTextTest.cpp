/*
 * Checks that integer parsing accepts one decimal number with an optional sign and surrounding
 * whitespace, and gives std::nullopt for other text instead of a partial value. The 32-bit cases
 * go as a table through one parameterized test, while the 64-bit limits are checked directly.
 */
#include "Plinth/Serialization/IntegerText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Plinth::Serialization::TryParseInt32;
using Plinth::Serialization::TryParseInt64;

struct Case {
    const char* Text;
    std::optional<std::int32_t> Expected;
};

class Int32TextTest : public ::testing::TestWithParam<Case> {};

TEST_P(Int32TextTest, Parses) {
    EXPECT_EQ(TryParseInt32(GetParam().Text), GetParam().Expected) << '"' << GetParam().Text << '"';
}

// 2147483647 is the largest 32-bit value, so 2147483648 must be refused rather than wrap round to
// the minimum.
INSTANTIATE_TEST_SUITE_P(Cases, Int32TextTest,
                         ::testing::Values(Case{"1234", 1234}, Case{"1234\n", 1234}, Case{"  -12\t", -12},
                                           Case{"+7", 7}, Case{"2147483647", 2147483647},
                                           Case{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                           Case{"2147483648", std::nullopt}, Case{"12a", std::nullopt},
                                           Case{"", std::nullopt}, Case{" ", std::nullopt}, Case{"-", std::nullopt},
                                           Case{"--1", std::nullopt}, Case{"+-1", std::nullopt},
                                           Case{"1 2", std::nullopt}, Case{"0x10", std::nullopt},
                                           Case{"1.0", std::nullopt}));

TEST(IntegerTextTest, SixtyFourBitRange) {
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TryParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
    // Twenty digits exceed even the unsigned 64-bit range, so the overflow must be caught while
    // the digits are read.
    EXPECT_EQ(TryParseInt64("99999999999999999999"), std::nullopt);
}

} // namespace

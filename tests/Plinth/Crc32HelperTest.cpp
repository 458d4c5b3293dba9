/*
 * Checks a CRC-32 over the bytes of a text, its lower-case hex form and the parser that reads that
 * form back.
 */
#include "Plinth/Crc32Helper.h"

#include <gtest/gtest.h>

namespace {

using Plinth::Crc32Helper;

TEST(Crc32HelperTest, StandardChecksumOfTheUtf8Bytes) {
    EXPECT_EQ(Crc32Helper::ComputeHash("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32Helper::ComputeHash("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(Crc32Helper::ComputeHash("h\xC3\xA9llo"), 0x9E3B8236u);
}

TEST(Crc32HelperTest, HexFormHasNoLeadingZeros) {
    EXPECT_EQ(Crc32Helper::ComputeHexHash(""), "0");
    EXPECT_EQ(Crc32Helper::ComputeHexHash("123456789"), "cbf43926");
    // The sum has five hex digits, and the form is not padded to eight.
    EXPECT_EQ(Crc32Helper::ComputeHexHash("key174"), "e9237");
}

TEST(Crc32HelperTest, ParseUint) {
    EXPECT_EQ(Crc32Helper::ParseUint("cbf43926"), 0xCBF43926u);
    EXPECT_EQ(Crc32Helper::ParseUint("  CBF43926 \n"), 0xCBF43926u);
    EXPECT_EQ(Crc32Helper::ParseUint("e9237"), 0xE9237u);
    // Signs, a 0x prefix and inner spaces are refused, and so is 100000000, which is 2^32 and no
    // longer fits 32 bits.
    for (const char* bad : {"", "  ", "0x1F", "12g", "-1", "+1", "1 2", "100000000"}) {
        EXPECT_FALSE(Crc32Helper::ParseUint(bad).has_value()) << bad;
    }
}

} // namespace

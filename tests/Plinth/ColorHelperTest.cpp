/*
 * Checks the conversions between colours, hex text and packed integers, and the digit helpers of
 * MathHelper. Text and the packed integers of ColorHelper hold the channels as RRGGBBAA, while
 * ToUint puts alpha first. Rounding differs too: the encoders round, ToUint truncates. Bad or
 * missing hex digits do not fail but read as 15, and several expected values below follow from
 * that.
 */
#include "Plinth/ColorHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "Plinth/MathHelper.h"

namespace {

using Engine::Color;
using Plinth::ColorExtensions;
using Plinth::ColorHelper;
using Plinth::MathHelper;

TEST(ColorHelperTest, EncodedForms) {
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    };
    const Case cases[] = {
        {Color{1, 1, 1, 1}, "FFFFFF", "FFFFFFFF"},
        {Color{0, 0, 0, 0}, "000000", "00000000"},
        {Color{1, 0, 0, 1}, "FF0000", "FF0000FF"},
        {Color{0.5f, 0.5f, 0.5f, 1}, "808080", "808080FF"}, // 127.5 rounds to even: 128
        {ColorHelper::HexToColor(0x6CFFFDFFu), "6CFFFD", "6CFFFDFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorHelper::Encode(c.color), c.rgb);
        EXPECT_EQ(ColorHelper::EncodeColor24(c.color), c.rgb);
        EXPECT_EQ(ColorHelper::Encode32(c.color), c.rgba);
        EXPECT_EQ(ColorHelper::EncodeColor32(c.color), c.rgba);
    }
    // Red fills the top byte, so the packed value has its sign bit set. The expected number is
    // cast to match the signed result.
    EXPECT_EQ(ColorHelper::ColorToInt(Color{1, 0, 0, 1}), static_cast<std::int32_t>(0xFF0000FFu));
    // Halves go to even (382.5 -> 382) and nothing is clamped, so the value spills a bit.
    EXPECT_EQ(ColorHelper::ColorToInt(Color{0, 0, 0, 1.5f}), 0x17E);
}

TEST(ColorHelperTest, EncodeAlphaIsClamped) {
    // 0.5 * 255 = 127.5, which rounds to 128, hex 80.
    EXPECT_EQ(ColorHelper::EncodeAlpha(0.5f), "80");
    EXPECT_EQ(ColorHelper::EncodeAlpha(1.0f), "FF");
    EXPECT_EQ(ColorHelper::EncodeAlpha(2.0f), "FF");
    EXPECT_EQ(ColorHelper::EncodeAlpha(-1.0f), "00");
}

TEST(ColorHelperTest, Parsers) {
    // The pairs are FF = 255, 80 = 128, 00 = 0 and C0 = 192. Over 255 that gives 1, about 0.502, 0
    // and about 0.753.
    Color c = ColorHelper::ParseColor32("FF8000C0", 0);
    EXPECT_FLOAT_EQ(c.r, 255 * ColorHelper::ByteScale);
    EXPECT_NEAR(c.g, 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_NEAR(c.a, 0.753f, 0.001f);

    // A letter that is not a hex digit reads as 15.
    Color g = ColorHelper::ParseColor32("G0000000", 0);
    EXPECT_FLOAT_EQ(g.r, (15 * 16) * ColorHelper::ByteScale);

    // Index 1 steps over the # sign. The form without alpha gives an opaque colour, so a is 1.
    Color at = ColorHelper::ParseColor24("#00ff80", 1);
    EXPECT_FLOAT_EQ(at.r, 0.0f);
    EXPECT_FLOAT_EQ(at.g, 255 * ColorHelper::ByteScale);
    EXPECT_FLOAT_EQ(at.b, 128 * ColorHelper::ByteScale);
    EXPECT_FLOAT_EQ(at.a, 1.0f);
    EXPECT_EQ(ColorHelper::Encode32(ColorHelper::ParseColor(std::string("#00ff80"), 1)), "00FF80FF");

    // The character at the index is skipped.
    EXPECT_NEAR(ColorHelper::ParseAlpha("x80", 0), 128.0f / 255.0f, 1e-6f);
    // Past the end of the text reads like a bad digit, never outside the text.
    EXPECT_FLOAT_EQ(ColorHelper::ParseAlpha("", 5), 1.0f);
    // The text holds one pair, 12, for red. The four digits past the end read as 15 each, which
    // makes green and blue FF.
    EXPECT_EQ(ColorHelper::Encode(ColorHelper::ParseColor24("12", 0)), "12FFFF");
}

TEST(ColorHelperTest, PackedFormsRoundTrip) {
    EXPECT_EQ(ColorHelper::Encode32(ColorHelper::HexToColor(0x12345678u)), "12345678");
    EXPECT_EQ(ColorHelper::Encode32(ColorHelper::IntToColor(static_cast<std::int32_t>(0xFF00FF80u))), "FF00FF80");
    EXPECT_EQ(ColorHelper::Encode32(ColorHelper::SetAlpha(Color{1, 0, 0, 1}, 3.0f)), "FF0000FF");
    EXPECT_EQ(ColorHelper::SetAlpha(Color{1, 0, 0, 1}, -1.0f).a, 0.0f);

    // AARRGGBB, channels truncated.
    EXPECT_EQ(ColorExtensions::ToUint(Color{1, 0.5f, 0, 0.999f}), 0xFEFF7F00u);
}

TEST(MathHelperTest, HexDigits) {
    EXPECT_EQ(MathHelper::HexToDecimal('7'), 7);
    EXPECT_EQ(MathHelper::HexToDecimal('b'), 11);
    EXPECT_EQ(MathHelper::HexToDecimal('F'), 15);
    EXPECT_EQ(MathHelper::HexToDecimal('z'), 15);
    EXPECT_EQ(MathHelper::DecimalToHexChar(3), '3');
    EXPECT_EQ(MathHelper::DecimalToHexChar(10), 'A');
    EXPECT_EQ(MathHelper::DecimalToHexChar(15), 'F');
    EXPECT_EQ(MathHelper::DecimalToHexChar(99), 'F');
    // A value above 15 is held at F, but a negative one is not held at 0: -1 gives the character
    // just before '0'.
    EXPECT_EQ(MathHelper::DecimalToHexChar(-1), '/');
    // Only the low 8 bits are written, so 0x1AB loses its 1.
    EXPECT_EQ(MathHelper::DecimalToHex8(0x1AB), "AB");
    EXPECT_EQ(MathHelper::DecimalToHex24(-1), "FFFFFF");
    EXPECT_EQ(MathHelper::DecimalToHex32(255), "000000FF");
}

TEST(MathHelperTest, IntToBinaryGroupsBytes) {
    EXPECT_EQ(MathHelper::IntToBinary(5, 4), "0101");
    // A space precedes a full group of eight digits counted from the low end, here even with no
    // digits before it. Ten digits split into 01 and 11111111; the 32-digit form has no leading
    // space.
    EXPECT_EQ(MathHelper::IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(MathHelper::IntToBinary(0x1FF, 10), "01 11111111");
    EXPECT_EQ(MathHelper::IntToBinary(-1, 32), "11111111 11111111 11111111 11111111");
    EXPECT_EQ(MathHelper::IntToBinary(1, 0), "");
}

TEST(MathHelperTest, SmallIntegerHelpers) {
    // One byte short of 3 MB gives 2, as the division drops the fraction. It drops it towards
    // zero, so -1048577 gives -1 and not -2.
    EXPECT_EQ(MathHelper::BytesToMBytes(3 * 1048576 - 1), 2);
    EXPECT_EQ(MathHelper::BytesToMBytes(-1048577), -1);
    // Returns the index after the given one, wrapped at the length: 0 leads to 1, and 2 in a
    // length of 3 leads back to 0.
    EXPECT_EQ(MathHelper::Repeat(0, 3), 1);
    EXPECT_EQ(MathHelper::Repeat(2, 3), 0);
}

} // namespace

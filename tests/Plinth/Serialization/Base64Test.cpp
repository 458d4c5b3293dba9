/*
 * Checks Base64 in both directions against known pairs, then decoding alone for tolerated white
 * space and for malformed text, which must throw.
 */
#include "Plinth/Serialization/Base64.h"

#include "Plinth/Serialization/DataFormatException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Base64 = Plinth::Serialization::Base64;
using Plinth::Serialization::Base64Exception;

// Bytes is a std::string so it can hold a NUL, given an explicit length; encoded text never
// contains one.
struct Vector {
    std::string Bytes;
    const char* Text;
};

class Base64VectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64VectorTest, EncodesAndDecodesKnownVectors) {
    EXPECT_EQ(Base64::Encode(GetParam().Bytes), GetParam().Text);
    EXPECT_EQ(Base64::Decode(GetParam().Text), GetParam().Bytes);
}

// The RFC 4648 vectors, all byte values that use "+" and "/", and a NUL inside the data.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{"\xFB\xFF\xBF", "+/+/"},
                                           Vector{std::string("a\0b", 3), "YQBi"}));

TEST(Base64Test, SkipsWhiteSpaceBetweenCharacters) {
    // Dropping the CR, LF and trailing space leaves 8 of 11 characters, two full groups of four.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy "), "foobar");
}

class Base64InvalidTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Base64InvalidTest, Throws) {
    EXPECT_THROW(Base64::Decode(GetParam()), Base64Exception);
}

// The cases cover incomplete groups, characters outside the alphabet, including the URL-safe "-"
// and "_", and padding that is misplaced or followed by more data.
INSTANTIATE_TEST_SUITE_P(Invalid, Base64InvalidTest,
                         ::testing::Values("Zm9", "Zm9vY", "Zm9v!", "Zg=a", "Z===", "=Zg=", "Zg==Zg==",
                                           "Zm9v-_", "{\"Ids\":[]}"));

} // namespace

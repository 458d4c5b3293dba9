// Cache names of URLs: the MD5 digest of the URL's ASCII text and the URL's extension.
#include "Plinth/Modules/WebResources/MD5.h"
#include "Plinth/Modules/WebResources/WebResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Plinth::Modules::WebResources::MD5;
using Plinth::Modules::WebResources::WebResources;

struct NameCase {
    std::string Url;
    std::string FileName;
};

class WebResourceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WebResourceNameTest, IsTheDigestOfTheUrlFollowedByItsExtension) {
    EXPECT_EQ(WebResources::ConvertToFileName(GetParam().Url), GetParam().FileName);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, WebResourceNameTest,
    ::testing::Values(
        NameCase{"http://example.com/images/promo.png", "33a58f5809231389db460057096a43bf.png"},
        NameCase{"http://example.com/images/promo", "0f48a7fa3b39762f5807f03068238511"},
        NameCase{"http://example.com/images/promo.png?v=2", "9311f44627c5f3f3d55826ab0c3daf64.png?v=2"},
        NameCase{"http://example.com/dir.d/file", "ae3b265d35f84d4b97668a8c3ede4ed5"},
        NameCase{"http://example.com/file.", "f044ccc3b4bff21a2e6a33aea5eca924"},
        // Characters outside ASCII are digested as "?" (two for one beyond 16 bits); the
        // extension keeps the URL's own text.
        NameCase{"http://example.com/\xC3\xA9.png", "5a2e7348ad3bc4938eb65ccd4862703d.png"},
        NameCase{"http://example.com/\xF0\x9F\x98\x80.png", "e15122a8a9af61d98cfadf25b356ff3f.png"}));

TEST(MD5Test, GivesThirtyTwoLowerCaseHexDigits) {
    EXPECT_EQ(MD5::Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5::ToAsciiBytes("a\xC3\xA9z\xFF"), "a?z?") << "a stray byte is one unknown character";
}

} // namespace

// The build's own facts: the identifier the build stamps is 32 hexadecimal digits, not the
// fall-back of an unstamped build.
#include "platform/engine/BuildInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

TEST(BuildInfoTest, TheBuildIsStampedWithAHexadecimalIdentifier) {
    const std::string guid = Engine::BuildInfo::GetBuildGUID();
    ASSERT_EQ(guid.size(), 32u) << guid;
    EXPECT_TRUE(std::all_of(guid.begin(), guid.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) << guid;
    EXPECT_FALSE(Engine::BuildInfo::GetEngineVersion().empty());
}

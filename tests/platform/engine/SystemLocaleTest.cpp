/*
 * Checks how a two-letter region is derived from the system's preferred locales, and how an
 * override takes precedence over it. The table tests pass locale lists directly to the selection
 * function; the others set the environment variables through a scoped helper and query the region
 * as a whole. Both the environment and the override are shared by the whole process, so each is
 * restored after use.
 */
#include "platform/engine/Log.h"
#include "platform/engine/SystemLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Sets the locale variables SDL reads for the test's life and puts the old values back.
class ScopedLocaleEnvironment {
public:
    ScopedLocaleEnvironment(const char* lang, const char* language) {
        // Both old values are saved before either variable is changed; the destructor depends on
        // them.
        Save("LANG", _lang);
        Save("LANGUAGE", _language);
        Put("LANG", lang);
        Put("LANGUAGE", language);
    }
    ~ScopedLocaleEnvironment() {
        Put("LANG", _lang ? _lang->c_str() : nullptr);
        Put("LANGUAGE", _language ? _language->c_str() : nullptr);
    }
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

private:
    static void Save(const char* name, std::optional<std::string>& out) {
        if (const char* value = std::getenv(name)) {
            // Copied into a string because the pointer from getenv may become invalid once the
            // variable is set again. A variable that was not set leaves the optional empty, and
            // the destructor then unsets it.
            out = value;
        }
    }
    static void Put(const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> _lang;
    std::optional<std::string> _language;
};

class SystemLocaleTest : public ::testing::Test {
protected:
    // The override is static state that would carry over from one test to the next, so it is reset
    // on both sides of each test.
    void SetUp() override { SystemLocale::SetRegionOverride(""); }
    void TearDown() override { SystemLocale::SetRegionOverride(""); }
};

struct RegionCase {
    std::vector<PreferredLocale> Locales;
    std::string Region;
};

class SystemLocaleRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(SystemLocaleRegionTest, TakesTheFirstTwoLetterRegionUpperCased) {
    EXPECT_EQ(SystemLocale::RegionOf(GetParam().Locales), GetParam().Region);
}

// An unusable region does not end the search: 419 is passed over and MX from the next entry is
// taken. U1 has the right length but contains a digit, and with no further entry there is no
// region.
INSTANTIATE_TEST_SUITE_P(Locales, SystemLocaleRegionTest,
                         ::testing::Values(RegionCase{{{"de", "AT"}}, "AT"},
                                           RegionCase{{{"pt", "br"}}, "BR"},
                                           RegionCase{{{"en", ""}, {"fr", "CA"}}, "CA"},
                                           RegionCase{{{"es", "419"}, {"es", "MX"}}, "MX"},
                                           RegionCase{{{"C", ""}}, ""},
                                           RegionCase{{{"en", "U1"}}, ""},
                                           RegionCase{{}, ""}));

TEST_F(SystemLocaleTest, TheRegionComesFromTheSystemLocale) {
    {
        ScopedLocaleEnvironment locale("de_AT.UTF-8", nullptr);
        EXPECT_EQ(SystemLocale::GetRegion(), "AT");
    }
    {
        ScopedLocaleEnvironment locale("C.UTF-8", nullptr);
        EXPECT_EQ(SystemLocale::GetRegion(), "");
    }
    {
        // LANG without a region, a fall-back language with one.
        ScopedLocaleEnvironment locale("en", "fr_CA");
        EXPECT_EQ(SystemLocale::GetRegion(), "CA");
    }
}

TEST_F(SystemLocaleTest, TheOverrideWinsOverTheLocaleAndBadValuesAreRefused) {
    ScopedLocaleEnvironment locale("de_DE.UTF-8", nullptr);
    EXPECT_TRUE(SystemLocale::SetRegionOverride("us"));
    EXPECT_EQ(SystemLocale::GetRegion(), "US");

    ScopedLogMute mute;
    for (const char* bad : {"USA", "U", "1A", "u s", "\xC3\x9C" "S"}) {
        EXPECT_FALSE(SystemLocale::SetRegionOverride(bad)) << bad;
        // Each refused value must leave the earlier override in force, neither clearing it nor
        // replacing it.
        EXPECT_EQ(SystemLocale::GetRegion(), "US") << bad;
    }

    EXPECT_TRUE(SystemLocale::SetRegionOverride(""));
    EXPECT_FALSE(SystemLocale::GetRegionOverride().has_value());
    // With the override gone the answer comes from the environment again, which has named DE
    // throughout the test.
    EXPECT_EQ(SystemLocale::GetRegion(), "DE");
}

} // namespace

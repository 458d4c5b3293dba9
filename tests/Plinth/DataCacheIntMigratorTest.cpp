/*
 * Checks the one-time change of stored numbers from text to integers. A run converts the keys
 * whose text is a whole number, leaves other values alone and then sets a marker in the data
 * cache. The marker makes later runs do nothing, even for text that could be converted.
 */
#include "Plinth/DataCacheIntMigrator.h"

#include "Plinth/DataCache.h"
#include "support/EngineTestContext.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using Engine::PlayerPrefs;
using Plinth::DataCache;
using Plinth::DataCacheIntMigrator;

class DataCacheIntMigratorTest : public ::testing::Test {
protected:
    void SetUp() override { DataCache::SetStorage(nullptr); }
    BpTest::EngineTestContext _engine;
};

TEST_F(DataCacheIntMigratorTest, TextNumbersBecomeIntegersOnce) {
    PlayerPrefs::SetString("targeted_ads", "1");
    // Blanks and a line break around the number are allowed.
    PlayerPrefs::SetString("consent3_terms", " -2 \n");
    PlayerPrefs::SetInt("notifications_endround_events", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("targeted_ads"), 0); // an older version's text reads 0

    DataCacheIntMigrator::MigrateData();

    EXPECT_EQ(PlayerPrefs::GetInt("targeted_ads"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("consent3_terms"), -2);
    EXPECT_EQ(PlayerPrefs::GetInt("notifications_endround_events"), 4);
    EXPECT_EQ(DataCache::GetInt("DataCacheIntLongMigration"), 1);

    // A second launch leaves everything alone, also a text written since.
    PlayerPrefs::SetString("targeted_ads", "7");
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(PlayerPrefs::GetString("targeted_ads"), "7");
    // The new text was not converted, so reading it as an integer gives 0 again.
    EXPECT_EQ(PlayerPrefs::GetInt("targeted_ads"), 0);
}

TEST_F(DataCacheIntMigratorTest, MissingAndNonNumericKeysStayAsTheyAre) {
    PlayerPrefs::SetString("consent3_terms", "yes");
    // Digits only, but too large for a 32-bit integer, so the text is kept instead of being cut to
    // fit.
    PlayerPrefs::SetString("targeted_ads", "99999999999");

    DataCacheIntMigrator::MigrateData();

    EXPECT_EQ(PlayerPrefs::GetString("consent3_terms"), "yes");
    EXPECT_EQ(PlayerPrefs::GetString("targeted_ads"), "99999999999");
    EXPECT_FALSE(PlayerPrefs::HasKey("notifications_endround_events"));
    // The marker is set even though nothing could be converted, so these keys are not tried again
    // at the next launch.
    EXPECT_TRUE(DataCache::HasData("DataCacheIntLongMigration"));
}

} // namespace

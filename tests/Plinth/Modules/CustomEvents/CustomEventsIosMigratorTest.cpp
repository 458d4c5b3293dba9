/*
 * Runs the iOS migrator against mock preferences and checks what arrives in the mock native
 * library: counters, dates and already triggered conditions. The order matters: the migrator is
 * made first, the mock preferences then replace the reader picked for it, and after that Migrate
 * runs. The reader and the migrator instance are static, so the fixture clears both after each
 * test.
 */
#include "Plinth/Modules/CustomEvents/Legacy/CustomEventsIosMigrator.h"

#include "../../PlinthTestSupport.h"
#include "CustomEventsFakes.h"
#include "Plinth/DataCache.h"
#include "Plinth/Modules/CustomEvents/Legacy/MockNativeCustomEvents.h"
#include "Plinth/Utilities/iOSNativeMigration/IosPreferences.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CustomEventsTest {

using Plinth::DataCache;
using Plinth::Modules::CustomEvents::CustomEventTrigger;
using Plinth::Modules::CustomEvents::MockNativeCustomEvents;
using Strings = std::vector<std::string>;

class CustomEventsIosMigratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataCache::SetStorage(nullptr);
        _prefs = std::make_shared<iOSNativeMigration::MockiOSPrefsSystem>();
        _prefs->InjectData({});
        // Held before the migration and spelled with a capital, so that the old value "already"
        // tests the duplicate check without regard to case.
        _lib.GetData().TriggeredConditions = {"Already"};
    }
    /// The base picks the platform's reader (none here) when a migrator is made: the mock
    /// goes in afterwards.
    void UseMockPreferences() { iOSNativeMigration::ABaseIosMigrator::PreferencesSystem = _prefs; }
    void TearDown() override {
        iOSNativeMigration::ABaseIosMigrator::PreferencesSystem.reset();
        CustomEventsIosMigrator::ResetInstance();
    }

    BpTest::EngineTestContext _engine;
    // Declared before _lib, so the clock is fixed by the time the mock library is built and is
    // released after it.
    FixedClock _clock{Utc(2024, 6, 1, 12)};
    PlinthTest::LogCapture _log;
    std::shared_ptr<iOSNativeMigration::MockiOSPrefsSystem> _prefs;
    MockNativeCustomEvents _lib;
};

TEST_F(CustomEventsIosMigratorTest, MovesEveryOldCounterOnceAndThenErasesTheKeys) {
    iOSNativeMigration::MockiOSPrefsSystem::Data old;
    old.Integers = {{CustomEventsIosMigrator::NUM_OPENS_KEY, 7},
                    {CustomEventsIosMigrator::NUM_DAYS_PLAYED_KEY, 3},
                    {CustomEventsIosMigrator::MINUTES_PLAYED_KEY, 2},
                    {CustomEventsIosMigrator::NUM_GAMES_STARTED_KEY, 5},
                    {CustomEventsIosMigrator::NUM_GAMES_ENDED_KEY, 4}};
    // The fraction shows that the date is cut to whole seconds: 1,700,000,000.75 arrives as
    // 1,700,000,000 seconds after the Unix epoch.
    old.Doubles = {{CustomEventsIosMigrator::INSTALATION_DATE_KEY, 1'700'000'000.75}};
    old.Strings = {{CustomEventsIosMigrator::LAST_DAY_OPENED_KEY, "20240520"}};
    old.CustomEventsValues = {"already", "new_one"};
    _prefs->InjectData(old);

    CustomEventsIosMigrator::Initialize(&_lib);
    CustomEventsIosMigrator& migrator = *CustomEventsIosMigrator::Instance();
    UseMockPreferences();
    EXPECT_TRUE(migrator.HasData());
    migrator.Migrate(true, false);

    EXPECT_EQ(_lib.NumSessionsPlayedSinceInstallation(), 7);
    EXPECT_EQ(_lib.TotalDailySessions(), 3) << "a fresh record counts today already: 1 + (3 - 1)";
    // Minutes become seconds: 2 * 60 = 120.
    EXPECT_EQ(_lib.GetData().GetCount(CustomEventTrigger::SecondsPlayed), 120);
    EXPECT_EQ(_lib.TotalStartGame(), 5);
    EXPECT_EQ(_lib.TotalEndGame(), 4);
    EXPECT_EQ(_lib.GetData().InstalationDate, Plinth::Time::DateTime::UnixEpoch() + std::chrono::seconds(1'700'000'000));
    EXPECT_EQ(_lib.GetData().DailySessionTimeStamp, Utc(2024, 5, 20));
    // The old "already" matches "Already" when case is ignored and is not added again; "new_one"
    // goes at the end.
    EXPECT_EQ(_lib.GetData().TriggeredConditions, (Strings{"Already", "new_one"}));
    EXPECT_TRUE(migrator.HasMigrated());
    for (const char* key : {CustomEventsIosMigrator::NUM_OPENS_KEY, CustomEventsIosMigrator::INSTALATION_DATE_KEY,
                            CustomEventsIosMigrator::LAST_DAY_OPENED_KEY}) {
        EXPECT_FALSE(_prefs->HasKey(key)) << key << " is erased";
    }

    // Puts the erased keys back, so the second Migrate has data and the finished mark is what
    // holds it back. Adding again would turn 4 ended games into 8.
    _prefs->InjectData(old);
    migrator.Migrate(true, false);
    EXPECT_EQ(_lib.TotalEndGame(), 4) << "once per install";
    migrator.ClearMigrationKey();
    EXPECT_FALSE(migrator.HasMigrated());
}

// Keys the old app never wrote change nothing; without old data nothing runs.
TEST_F(CustomEventsIosMigratorTest, MissingKeysChangeNothing) {
    CustomEventsIosMigrator migrator(&_lib);
    EXPECT_FALSE(migrator.HasData()) << "no reader off iOS";
    UseMockPreferences();
    EXPECT_FALSE(migrator.HasData());
    // With no data the run leaves no finished mark, so the later Migrate on this same object still
    // does its work.
    migrator.Migrate(false, false);
    EXPECT_FALSE(migrator.HasMigrated());

    iOSNativeMigration::MockiOSPrefsSystem::Data old;
    old.Integers = {{CustomEventsIosMigrator::NUM_GAMES_ENDED_KEY, 2}};
    _prefs->InjectData(old);
    const auto installed = _lib.GetData().InstalationDate;
    migrator.Migrate(false, false);
    // The key for days played is missing, so the one day that a fresh record starts with stays as
    // it is.
    EXPECT_EQ(_lib.TotalDailySessions(), 1);
    EXPECT_EQ(_lib.TotalEndGame(), 2);
    EXPECT_EQ(_lib.GetData().InstalationDate, installed);
    EXPECT_TRUE(migrator.HasData()) << "kept without deleteKey";
    EXPECT_NE(migrator.GetStateString().find("No events dispatched"), std::string::npos);
}

} // namespace CustomEventsTest

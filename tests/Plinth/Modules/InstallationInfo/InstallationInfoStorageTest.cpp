// Installation info over the real data cache, and the migration's reading of the
// custom-event record.
#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/InstallationInfo/FirstInstallationTimeMigrator.h"
#include "Plinth/Modules/InstallationInfo/InfoProvider.h"
#include "Plinth/Time/TimeHelper.h"
#include "../../PlinthTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace InstallationInfoStorageTest {

using Plinth::DataCache;
using Plinth::Modules::InstallationInfo::FirstInstallationTimeMigrator;
using Plinth::Modules::InstallationInfo::InfoProvider;
using Plinth::Modules::InstallationInfo::InstallationInfo;
using Plinth::Modules::InstallationInfo::LaunchTypes;
using Plinth::Time::DateTime;
using Plinth::Time::TimeHelper;

class InstallationInfoStorageTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataCache::SetStorage(nullptr);
    }
    void TearDown() override {
        // Lets go of the provider before the base fixture is torn down, the reverse of the order
        // in SetUp.
        InstallationInfo::Initialize(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(InstallationInfoStorageTest, FirstStartRegistersItsKeysAndTheNextStartIsNormal) {
    // Called without a provider, Initialize works over the data cache, so what it writes can be
    // read back below through DataCache.
    InstallationInfo::Initialize();
    EXPECT_EQ(InstallationInfo::GetLaunchType(), LaunchTypes::FirstLaunch);
    EXPECT_EQ(DataCache::LoadString(InfoProvider::InstalledVersionKey), "1.0.0");
    const auto ids = DataCache::GetIdsList();
    // Guards the dereference in the loop, which checks that each key was also entered in the
    // cache's list of ids.
    ASSERT_TRUE(ids);
    for (const char* key :
         {InfoProvider::InstalledVersionKey, InfoProvider::VersionHistoryKey, InfoProvider::FirstRunHistoryKey}) {
        EXPECT_TRUE(ids->Contains(key)) << key;
    }

    // Plays the next start: it finds the version stored by the first call, so the launch is Normal
    // and the history keeps its single entry.
    InstallationInfo::Initialize();
    EXPECT_EQ(InstallationInfo::GetLaunchType(), LaunchTypes::Normal);
    EXPECT_EQ(InstallationInfo::GetVersionHistory().size(), 1u);
}

struct MigrationCase {
    const char* Name;
    const char* Record; ///< the custom-event record's JSON; null: none stored
    bool Found;
    // Read only when Found is true; the other cases leave it at 0.
    std::int64_t Seconds;
};

void PrintTo(const MigrationCase& c, std::ostream* out) { *out << c.Name; }

class MigrationTest : public InstallationInfoStorageTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(MigrationTest, ReadsTheInstallationDateOfTheCustomEventRecord) {
    const MigrationCase& c = GetParam();
    if (c.Record != nullptr) {
        DataCache::SaveString(FirstInstallationTimeMigrator::DataKey, c.Record);
    }
    PlinthTest::LogCapture log;
    // Starts at the current time on purpose, so a call that finds nothing but leaves the argument
    // untouched is noticed.
    DateTime time = DateTime::UtcNow();
    EXPECT_EQ(FirstInstallationTimeMigrator::MigrateInstallationTime(time), c.Found);
    // When a date is found, Unix seconds are compared. Otherwise the ticks must be 0, meaning the
    // call overwrote the starting time.
    EXPECT_EQ(c.Found ? TimeHelper::ToUnixTime(time) : time.GetTicks(), c.Found ? c.Seconds : 0);
}

const std::int64_t BinaryUtc = TimeHelper::ToDateTime(1'600'000'000).ToBinary();
// Kept at namespace scope because the case below stores only the pointer from c_str(). It has to
// be defined above the suite, as both are initialized in the order they appear.
const std::string BinaryRecord = "{\"InstalationDate\":" + std::to_string(BinaryUtc) + "}";

// The date may be text or a binary number. 14:26:40+02:00 is 12:26:40 UTC, hence the same
// 1600000000 as the first text. Valid JSON without the date, a text that is no date, and broken
// JSON all give false, just like no record.
INSTANTIATE_TEST_SUITE_P(
    Records, MigrationTest,
    ::testing::Values(MigrationCase{"None", nullptr, false, 0},
                      MigrationCase{"UtcText", R"({"InstalationDate":"2020-09-13T12:26:40.0000000Z"})", true,
                                    1'600'000'000},
                      MigrationCase{"OffsetText", R"({"InstalationDate":"2020-09-13T14:26:40+02:00"})", true,
                                    1'600'000'000},
                      MigrationCase{"BinaryForm", BinaryRecord.c_str(), true, 1'600'000'000},
                      MigrationCase{"NoDate", R"({"Counters":{}})", false, 0},
                      MigrationCase{"NotADate", R"({"InstalationDate":"yesterday"})", false, 0},
                      MigrationCase{"NotJson", "{{{", false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The whole path at once: a record but no stored version yields a history that opens with 0.0.1 at
// the record's date, followed by the running version, so the launch counts as an update.
TEST_F(InstallationInfoStorageTest, AnInstallationOlderThanTheRecordsStartsAsAnUpdate) {
    DataCache::SaveString(FirstInstallationTimeMigrator::DataKey, R"({"InstalationDate":"2020-09-13T12:26:40Z"})");
    InstallationInfo::Initialize();
    EXPECT_EQ(InstallationInfo::GetLaunchType(), LaunchTypes::Updated);
    EXPECT_EQ(InstallationInfo::GetPreviousVersion().ToString(), "0.0.1");
    // Stops the test on a wrong size, so the index below stays in range.
    ASSERT_EQ(InstallationInfo::GetFirstRunHistory().size(), 2u);
    EXPECT_EQ(TimeHelper::ToUnixTime(InstallationInfo::GetFirstRunHistory()[0]), 1'600'000'000);
}

} // namespace InstallationInfoStorageTest

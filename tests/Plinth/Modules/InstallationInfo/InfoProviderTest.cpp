// The launch decision over in-memory storage and a fixed clock.
#include "Plinth/Modules/InstallationInfo/InfoProvider.h"

#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"
#include "Plinth/Time/TimeHelper.h"
#include "../../PlinthTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace InfoProviderTest {

using Plinth::Modules::InstallationInfo::AppVersion;
using Plinth::Modules::InstallationInfo::InfoProvider;
using Plinth::Modules::InstallationInfo::InstallationInfo;
using Plinth::Modules::InstallationInfo::LaunchTypes;
using Plinth::Time::DateTime;
using Plinth::Time::TimeHelper;

constexpr std::int64_t Now = 1'700'000'000;     // the fixed clock, Unix seconds
constexpr std::int64_t Installed = 1'600'000'000; // the custom-event record's installation date

const std::string InstalledKey = InfoProvider::InstalledVersionKey;
const std::string VersionsKey = InfoProvider::VersionHistoryKey;
const std::string DatesKey = InfoProvider::FirstRunHistoryKey;
using Storage = std::map<std::string, std::string>;

// One launch: the storage before it, the running version, and what must come out. Versions and
// Dates are the histories as the provider reads them, while After is the raw stored text, so the
// two can differ when that text is unreadable.
struct Scenario {
    const char* Name;
    Storage Before;
    const char* Running;
    bool EarlierInstallation; ///< the custom-event record exists
    LaunchTypes Expected;
    std::vector<std::string> Versions;
    std::vector<std::int64_t> Dates;
    // Compared as a whole map, so an extra, missing or needlessly rewritten key with other text
    // fails the case.
    Storage After;
    // In these cases this is the last but one entry of Versions, or "0.0" when there are fewer
    // than two. It comes from the history, not from the installed-version key.
    const char* Previous;
    bool LogsUnreadable = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.Name; }

// Builds a provider whose storage, clock and custom-event record are all callbacks. They hold the
// map by reference, so it must be alive whenever the provider calls them. The running version must
// parse, because the result is dereferenced unchecked.
std::shared_ptr<InfoProvider> MakeProvider(Storage& storage, const std::string& running, bool earlierInstallation) {
    return std::make_shared<InfoProvider>(
        *AppVersion::Parse(running), InstallationInfo::EmulatedFirstVersion(),
        [&storage](const std::string& key) { return storage.contains(key); },
        [&storage](const std::string& key) -> std::optional<std::string> {
            const auto it = storage.find(key);
            // A key with empty text reads as no value, although the callback above still reports
            // the key as present.
            return it == storage.end() || it->second.empty() ? std::nullopt : std::optional(it->second);
        },
        [&storage](const std::string& key, const std::string& value) { storage[key] = value; },
        [] { return TimeHelper::ToDateTime(Now); },
        [earlierInstallation](DateTime& time) {
            // Without a record the time is still written, as Unix second 0; the return value is
            // what tells the two apart.
            time = TimeHelper::ToDateTime(earlierInstallation ? Installed : 0);
            return earlierInstallation;
        });
}

class InfoProviderScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(InfoProviderScenarioTest, DecidesTheLaunchAndRecordsTheHistories) {
    const Scenario& scenario = GetParam();
    // A copy, because the provider writes to it and the parameter is const.
    Storage storage = scenario.Before;
    // Starts before the provider is built, so a message logged while the stored text is being read
    // is caught, whenever that reading happens.
    PlinthTest::LogCapture log;
    auto provider = MakeProvider(storage, scenario.Running, scenario.EarlierInstallation);

    EXPECT_EQ(provider->LaunchType(), scenario.Expected);
    std::vector<std::string> versions;
    for (const auto& version : provider->VersionHistory()) {
        versions.push_back(version.ToString());
    }
    EXPECT_EQ(versions, scenario.Versions);
    std::vector<std::int64_t> dates;
    for (const auto& date : provider->FirstRunHistory()) {
        dates.push_back(TimeHelper::ToUnixTime(date));
    }
    EXPECT_EQ(dates, scenario.Dates);
    // Checked after the launch type and both histories were asked for, so writes made at any of
    // these points are included.
    EXPECT_EQ(storage, scenario.After);

    InstallationInfo::Initialize(provider);
    EXPECT_EQ(InstallationInfo::GetPreviousVersion().ToString(), scenario.Previous);
    const std::vector<std::string> messages = log.Messages();
    const bool loggedUnreadable = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
        return m.find("unreadable, read as empty") != std::string::npos;
    });
    EXPECT_EQ(loggedUnreadable, scenario.LogsUnreadable);
    // A failed EXPECT does not return, so this still runs then. It takes the provider out of the
    // process-wide InstallationInfo before the local map it refers to goes away.
    InstallationInfo::Initialize(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, InfoProviderScenarioTest,
    ::testing::Values(
        Scenario{"FirstLaunch", {}, "1.0.0", false, LaunchTypes::FirstLaunch, {"1.0.0"}, {Now},
                 {{InstalledKey, "1.0.0"}, {VersionsKey, R"(["1.0.0"])"}, {DatesKey, "[1700000000]"}}, "0.0"},
        Scenario{"SameVersionWritesNothing",
                 {{InstalledKey, "1.0.0"}, {VersionsKey, R"(["1.0.0"])"}, {DatesKey, "[100]"}},
                 "1.0.0", true, LaunchTypes::Normal, {"1.0.0"}, {100},
                 {{InstalledKey, "1.0.0"}, {VersionsKey, R"(["1.0.0"])"}, {DatesKey, "[100]"}}, "0.0"},
        Scenario{"Update",
                 {{InstalledKey, "1.3.0"}, {VersionsKey, R"(["1.3.0"])"}, {DatesKey, "[100]"}},
                 "1.4.2", false, LaunchTypes::Updated, {"1.3.0", "1.4.2"}, {100, Now},
                 {{InstalledKey, "1.4.2"}, {VersionsKey, R"(["1.3.0","1.4.2"])"}, {DatesKey, "[100,1700000000]"}},
                 "1.3.0"},
        Scenario{"DowngradeAppendsInOrderOfFirstRun",
                 {{InstalledKey, "1.4.2"}, {VersionsKey, R"(["1.3.0","1.4.2"])"}, {DatesKey, "[100,200]"}},
                 "1.3.0", false, LaunchTypes::Downgraded, {"1.3.0", "1.4.2", "1.3.0"}, {100, 200, Now},
                 {{InstalledKey, "1.3.0"},
                  {VersionsKey, R"(["1.3.0","1.4.2","1.3.0"])"},
                  {DatesKey, "[100,200,1700000000]"}},
                 "1.4.2"},
        Scenario{"AbsentComponentCountsLower",
                 {{InstalledKey, "1.2"}, {VersionsKey, R"(["1.2"])"}, {DatesKey, "[100]"}},
                 "1.2.0", false, LaunchTypes::Updated, {"1.2", "1.2.0"}, {100, Now},
                 {{InstalledKey, "1.2.0"}, {VersionsKey, R"(["1.2","1.2.0"])"}, {DatesKey, "[100,1700000000]"}},
                 "1.2"},
        Scenario{"MigrationFromTheCustomEventRecord", {}, "1.0.0", true, LaunchTypes::Updated, {"0.0.1", "1.0.0"},
                 {Installed, Now},
                 {{InstalledKey, "1.0.0"}, {VersionsKey, R"(["0.0.1","1.0.0"])"}, {DatesKey, "[1600000000,1700000000]"}},
                 "0.0.1"},
        Scenario{"UnreadableVersionReadsAsNone",
                 {{InstalledKey, "one point oh"}, {VersionsKey, R"(["1.0.0"])"}, {DatesKey, "[100]"}},
                 "1.1.0", false, LaunchTypes::FirstLaunch, {"1.0.0", "1.1.0"}, {100, Now},
                 {{InstalledKey, "1.1.0"}, {VersionsKey, R"(["1.0.0","1.1.0"])"}, {DatesKey, "[100,1700000000]"}},
                 "1.0.0", true},
        Scenario{"UnreadableHistoryReadsAsEmpty",
                 {{InstalledKey, "1.0.0"}, {VersionsKey, "[\"1.0.0\", 7"}, {DatesKey, "[100]"}},
                 "1.1.0", false, LaunchTypes::Updated, {"1.1.0"}, {100, Now},
                 {{InstalledKey, "1.1.0"}, {VersionsKey, R"(["1.1.0"])"}, {DatesKey, "[100,1700000000]"}},
                 "0.0", true},
        Scenario{"HistoryOfNonVersionsReadsAsEmpty",
                 {{InstalledKey, "1.0.0"}, {VersionsKey, R"(["1.0.0","latest"])"}, {DatesKey, R"(["soon"])"}},
                 "1.0.0", false, LaunchTypes::Normal, {}, {},
                 {{InstalledKey, "1.0.0"}, {VersionsKey, R"(["1.0.0","latest"])"}, {DatesKey, R"(["soon"])"}},
                 "0.0", true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The info text, with histories of unequal length matched from their ends.
class InstallationInfoTextTest : public ::testing::Test {
protected:
    // InstallationInfo is process-wide; the reset lets the test without Initialize find no
    // provider, whatever order the tests run in.
    void TearDown() override { InstallationInfo::Initialize(nullptr); }
};

TEST_F(InstallationInfoTextTest, NamesTheLaunchTypeAndListsEveryVersion) {
    Storage storage{{InstalledKey, "1.3.0"}, {VersionsKey, R"(["1.3.0"])"}, {DatesKey, "[100]"}};
    InstallationInfo::Initialize(MakeProvider(storage, "1.4.2", false));

    const std::string& info = InstallationInfo::GetInfoString();
    // The expected text stops at "at ", which leaves the form of the date open.
    EXPECT_TRUE(info.starts_with("Launch Type: Updated\n\n#1. v1.3.0 at ")) << info;
    EXPECT_NE(info.find("\n#2. v1.4.2 at "), std::string::npos) << info;
    EXPECT_TRUE(info.ends_with("\n"));
    // Two line breaks follow the launch type and one follows each of the two versions.
    EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 4);
    EXPECT_EQ(info.find("1025"), std::string::npos);
    // Compares addresses: the second call must return the very same string object.
    EXPECT_EQ(&InstallationInfo::GetInfoString(), &info) << "built once and kept";
}

TEST_F(InstallationInfoTextTest, ShorterFirstRunHistoryLeavesTheOldestVersionsUndated) {
    PlinthTest::LogCapture log;
    // The dates are unreadable and read as empty, then this launch adds one. That makes three
    // versions and one date; matched from the end, the date belongs to #3 and the first two have
    // none.
    Storage storage{{InstalledKey, "1.1.0"}, {VersionsKey, R"(["1.0.0","1.1.0"])"}, {DatesKey, "not json"}};
    InstallationInfo::Initialize(MakeProvider(storage, "1.2.0", false));

    const std::string& history = InstallationInfo::GetHistoryString();
    EXPECT_NE(history.find("#1. v1.0.0 at unknown\n"), std::string::npos) << history;
    EXPECT_NE(history.find("#2. v1.1.0 at unknown\n"), std::string::npos) << history;
    // Needed besides the next check, whose shorter text would also be found in "at unknown".
    EXPECT_EQ(history.find("#3. v1.2.0 at unknown"), std::string::npos) << history;
    EXPECT_NE(history.find("#3. v1.2.0 at "), std::string::npos) << history;
}

// Relies on earlier tests having reset InstallationInfo to null. With no history the info text is
// only its heading and the two line breaks.
TEST_F(InstallationInfoTextTest, BeforeInitializeTheLaunchIsNormalWithNoHistory) {
    EXPECT_EQ(InstallationInfo::GetLaunchType(), LaunchTypes::Normal);
    EXPECT_EQ(InstallationInfo::GetInfoString(), "Launch Type: Normal\n\n");
}

TEST(AppVersionTest, ParsesTwoToFourComponentsAndComparesAbsentAsLower) {
    for (const char* text : {"1.4", "1.4.2", "1.4.2.7", "0.0.1"}) {
        // Stops the test on a failed parse, since the next line dereferences the result.
        ASSERT_TRUE(AppVersion::Parse(text)) << text;
        EXPECT_EQ(AppVersion::Parse(text)->ToString(), text);
    }
    // Rejected are too few or too many components, empty ones, signs and letters. The last has a
    // first number beyond 2147483647, the largest 32-bit signed integer.
    for (const char* text : {"", "1", "1.", ".1", "1.2.3.4.5", "1.-2", "1.2a", "a.b", "1..2", "99999999999.1"}) {
        EXPECT_FALSE(AppVersion::Parse(text)) << text;
    }
    // An absent component ranks below an explicit 0, which is why the step from 1.2 to 1.2.0
    // counts as an update in the scenarios.
    EXPECT_LT(*AppVersion::Parse("1.2"), *AppVersion::Parse("1.2.0"));
    // Components compare as numbers: 2 is below 10, whereas as text "1.2.9" would come after
    // "1.10".
    EXPECT_LT(*AppVersion::Parse("1.2.9"), *AppVersion::Parse("1.10"));
    EXPECT_GT(*AppVersion::Parse("2.0"), *AppVersion::Parse("1.99.99.99"));
    EXPECT_EQ(AppVersion().ToString(), "0.0");
}

} // namespace InfoProviderTest

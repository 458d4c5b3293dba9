/*
 * Checks how custom event data in the older form, two files and a few preferences, becomes the
 * record the library uses now. The installation preference and the stored version decide whether
 * there is anything to convert; the conditions file then gives the triggered names and the events
 * file the counters. Migration runs that conversion, saves the record and only then removes the
 * old data, so a failed attempt can be repeated. Every test has its own engine context and a clock
 * fixed at noon UTC on 1 June 2024, and expected local dates are worked out in the machine's own
 * time zone.
 */
#include "Plinth/Modules/CustomEvents/Legacy/Converter.h"

#include "../../PlinthTestSupport.h"
#include "CustomEventsFakes.h"
#include "Plinth/DataCache.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/CustomEvents/Legacy/OldBraskCustomEvents.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CustomEventsTest {

using Plinth::DataCache;
using Plinth::Modules::CustomEvents::Converter;
using Plinth::Modules::CustomEvents::CustomEventLib;
using Plinth::Modules::CustomEvents::CustomEventTrigger;
using Plinth::Modules::CustomEvents::Data;
using Plinth::Modules::CustomEvents::Metric;
using Strings = std::vector<std::string>;
using Counts = std::map<CustomEventTrigger, std::int64_t>;

// Its presence marks a device with older data: without it there is no version and nothing is
// converted.
constexpr const char* InstallKey = "PrefsTimeDayInstallationCustomEvents";
// Optional: when absent the conversion takes the current time, but a text that is not a date makes
// the conversion fail.
constexpr const char* DailyKey = "PrefsDailySessionTimeStamp";

/// An older rule in the files' form: one condition list with one rule.
std::string OldRule(const std::string& name) {
    // The older form stores metrics as numbers; the field-by-field test shows 2 read as Launches
    // and 6 as DaysAfterInstall. The name is pasted in without escaping, so it must not hold
    // quotes or backslashes.
    return R"({"name":")" + name +
           R"(","conditions":[{"values":[{"metric":2,"minValue":3.0,"maxValue":0.0}]}],"limit":{"metric":6,"minValue":-1.0,"maxValue":30.0}})";
}

class ConverterTest : public ::testing::Test {
protected:
    // The cache's storage is shared by the whole process, so it is reset before each test and not
    // inherited from an earlier one.
    void SetUp() override { DataCache::SetStorage(nullptr); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // converter reads it. An existing file is replaced, which lets a test swap in other contents
    // later.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    static Data Stored() { return DataCache::LoadData<Data>(CustomEventLib::DataId).value(); }
    static Plinth::Time::DateTime LocalAsUtc(int y, int mo, int d, int h, int mi, int s) {
        // The older preferences hold local times without a zone, so the expected value goes
        // through the same local-to-UTC step. A fixed UTC hour would hold only in one time zone.
        return Plinth::Time::DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Local)
            .ToUniversalTime()
            .WithKind(DateTimeKind::Utc);
    }

    BpTest::EngineTestContext _engine;
    FixedClock _clock{Utc(2024, 6, 1, 12)};
    PlinthTest::LogCapture _log;
};

// One row of the conversion table; the two expected lists describe the whole record, so an extra
// name or counter fails the row too.
struct ConversionCase {
    const char* What;
    std::optional<std::string> Conditions; ///< "/conditions.et", none: no file
    std::optional<std::string> Events;     ///< "/events.et", none: no file
    Strings Triggered;
    Counts Expected;
};

class ConverterTableTest : public ConverterTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConverterTableTest, ConvertsTheOlderFiles) {
    const ConversionCase& c = GetParam();
    // Without this preference the conversion returns nothing, so every row needs it. The month
    // comes first: this is 1 March.
    Engine::PlayerPrefs::SetString(InstallKey, "3/1/2024 10:00:00 AM");
    if (c.Conditions) {
        Write(Converter::PathSerializationConditions(), *c.Conditions);
    }
    if (c.Events) {
        Write(Converter::PathSerializationEvents(), *c.Events);
    }
    const auto data = Converter::ConvertToTheLatestVersion();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->TriggeredConditions, c.Triggered);
    EXPECT_EQ(data->Events, c.Expected);
    // The older files have no names still waiting to be sent, so the new record starts with none.
    EXPECT_TRUE(data->WaitingToBeSentEvents.empty());
    EXPECT_EQ(data->InstalationDate, LocalAsUtc(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(data->DailySessionTimeStamp, _clock.Now()) << "no daily-session preference: now";
}

// Longer than the 40 characters a name may have, so it is cut to 39.
const std::string FortyFive(45, 'n');

// Keys and values are parallel lists: keys 0 and 3 with values 4 and 2 give EndGame 4 and
// DailySession 2. Where no counters can be read the record starts with one daily session. In the
// merge row both names become 39 letters that differ only in case; one of them was triggered, so
// the merged name is, in the spelling met first. Untriggered and empty names leave no trace, and
// files that are not usable still give a record.
INSTANTIATE_TEST_SUITE_P(
    Table, ConverterTableTest,
    ::testing::Values(
        ConversionCase{"Counters", std::nullopt, R"({"keys":[0,3],"values":[4,2]})", {},
                       {{CustomEventTrigger::EndGame, 4}, {CustomEventTrigger::DailySession, 2}}},
        ConversionCase{"EveryTrigger", std::nullopt, R"({"keys":[0,1,2,3,4],"values":[1,2,3,4,5]})", {},
                       {{CustomEventTrigger::EndGame, 1},
                        {CustomEventTrigger::Interstitial, 2},
                        {CustomEventTrigger::StartSession, 3},
                        {CustomEventTrigger::DailySession, 4},
                        {CustomEventTrigger::SecondsPlayed, 5}}},
        ConversionCase{"LongTriggeredNameIsCutUntriggeredDropped",
                       "{\"keys\":[" + OldRule(FortyFive) + "," + OldRule("not_yet") + "],\"values\":[true,false]}",
                       std::nullopt, {std::string(39, 'n')}, {{CustomEventTrigger::DailySession, 1}}},
        ConversionCase{"NamesThatMeetAfterTheCutMergeAndEmptyNamesAreSkipped",
                       "{\"keys\":[" + OldRule(std::string(41, 'x')) + "," + OldRule(std::string(39, 'X') + "yz") + "," +
                           OldRule("") + "],\"values\":[false,true,true]}",
                       std::nullopt, {std::string(39, 'x')}, {{CustomEventTrigger::DailySession, 1}}},
        ConversionCase{"UnreadableFilesGiveNothing", std::string("{broken"), std::string("[1]"), {},
                       {{CustomEventTrigger::DailySession, 1}}},
        ConversionCase{"NoFiles", std::nullopt, std::nullopt, {}, {{CustomEventTrigger::DailySession, 1}}}),
    [](const auto& info) { return std::string(info.param.What); });

TEST_F(ConverterTest, RulesConvertFieldByField) {
    Engine::PlayerPrefs::SetString(InstallKey, "2024-03-01 10:00:00");
    Write(Converter::PathSerializationConditions(), "{\"keys\":[" + OldRule("r") + "],\"values\":[true]}");
    const auto rules = Converter::ConvertConditions();
    ASSERT_EQ(rules.size(), 1u);
    // Each converted rule comes with its own flag from the values list, which says whether it had
    // been triggered.
    const auto& [rule, triggered] = rules[0];
    EXPECT_TRUE(triggered);
    EXPECT_EQ(rule.Limit->Metric, Metric::DaysAfterInstall);
    EXPECT_FLOAT_EQ(rule.Limit->MaxValue, 30.0f);
    ASSERT_EQ(rule.Conditions.size(), 1u);
    // The older list of objects with "values" becomes conditions that each hold rules, so the
    // single old rule is found at index 0 on both levels.
    EXPECT_EQ(rule.Conditions[0]->Rules[0]->Metric, Metric::Launches);
    EXPECT_FLOAT_EQ(rule.Conditions[0]->Rules[0]->MinValue, 3.0f);
}

TEST_F(ConverterTest, VersionTellsWhetherToConvert) {
    // Three states in turn: no preferences give no version, an installation date alone means
    // version 0, and a stored version 1 means the data is current even though the installation
    // date is still there.
    EXPECT_FALSE(Converter::GetVersion().has_value());
    EXPECT_FALSE(Converter::HasToBeConverted());
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion().has_value());
    Engine::PlayerPrefs::SetString(InstallKey, "3/1/2024 10:00:00 AM");
    EXPECT_EQ(Converter::GetVersion(), 0);
    EXPECT_TRUE(Converter::HasToBeConverted());
    Engine::PlayerPrefs::SetInt(CustomEventLib::VersionPrefs, 1);
    EXPECT_EQ(Converter::GetVersion(), 1);
    EXPECT_FALSE(Converter::HasToBeConverted());
}

TEST_F(ConverterTest, LocalDatesInTheOlderForms) {
    const auto expected = LocalAsUtc(2024, 3, 1, 15, 4, 5);
    // Five spellings of the same moment. With slashes the month comes first, with dots the day
    // does, so 3/1 and 1.3 both mean 1 March; 3 PM is hour 15.
    for (const char* text : {"3/1/2024 3:04:05 PM", "03/01/2024 15:04:05", "1.3.2024 15:04:05", "2024-03-01 15:04:05",
                             "2024-03-01T15:04:05"}) {
        EXPECT_EQ(Converter::ParseLocalDate(text), expected) << text;
    }
    // Twelve AM is hour 0, not 12, and the seconds may be left out. A date without a time means
    // midnight.
    EXPECT_EQ(Converter::ParseLocalDate("3/1/2024 12:00 AM"), LocalAsUtc(2024, 3, 1, 0, 0, 0));
    EXPECT_EQ(Converter::ParseLocalDate("3/1/2024"), LocalAsUtc(2024, 3, 1, 0, 0, 0));
    // An hour of 13 cannot go with PM, although the same hour is accepted in the 24-hour form;
    // month 13 and an unknown day-half marker are refused as well.
    for (const char* bad : {"", "soon", "13/13/2024 10:00:00", "3/1/2024 13:00:00 PM", "3/1/2024 10:00:00 XM"}) {
        EXPECT_FALSE(Converter::ParseLocalDate(bad).has_value()) << bad;
    }
}

// The older data goes only once the new record is saved; a step that fails keeps it all.
TEST_F(ConverterTest, MigrationDeletesTheOlderDataOnlyAfterSavingTheRecord) {
    Engine::PlayerPrefs::SetString(InstallKey, "3/1/2024 10:00:00 AM");
    Engine::PlayerPrefs::SetString(DailyKey, "not a date");
    // Nothing checked here is converted from this preference, but the migration still has to
    // remove it.
    Engine::PlayerPrefs::SetString("PrefsTotalTimePlayed", "12");
    Write(Converter::PathSerializationConditions(), "{\"keys\":[" + OldRule("done") + "],\"values\":[true]}");
    Write(Converter::PathSerializationEvents(), R"({"keys":[0],"values":[4]})");

    EXPECT_FALSE(Converter::MigrateObsoleteData()) << "a date that does not read fails the conversion";
    // No record may be left behind by the failed attempt, as it would look like a finished
    // migration.
    EXPECT_FALSE(CustomEventLib::HasCustomEventsData());
    EXPECT_TRUE(Exists(Converter::PathSerializationConditions()));
    EXPECT_TRUE(Exists(Converter::PathSerializationEvents()));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(InstallKey));

    // Only the date is corrected. The second attempt works from the files and preferences that the
    // first one left in place.
    Engine::PlayerPrefs::SetString(DailyKey, "5/20/2024 8:00:00 AM");
    EXPECT_TRUE(Converter::MigrateObsoleteData());
    const Data stored = Stored();
    EXPECT_EQ(stored.TriggeredConditions, Strings{"done"});
    EXPECT_EQ(stored.GetCount(CustomEventTrigger::EndGame), 4);
    EXPECT_EQ(stored.DailySessionTimeStamp, LocalAsUtc(2024, 5, 20, 8, 0, 0));
    EXPECT_EQ(CustomEventLib::GetStoredVersion(), 1);
    EXPECT_FALSE(Exists(Converter::PathSerializationConditions()));
    EXPECT_FALSE(Exists(Converter::PathSerializationEvents()));
    // The preferences go with the files. Without the installation date a later call finds nothing
    // to convert.
    for (const char* key : {InstallKey, DailyKey, "PrefsTotalTimePlayed"}) {
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(Converter::MigrateObsoleteData()) << "nothing left to convert";
}

TEST_F(ConverterTest, AnUnreadableFileIsLeftInPlaceAfterTheMigration) {
    Engine::PlayerPrefs::SetString(InstallKey, "3/1/2024 10:00:00 AM");
    // One key but no value: the file is valid JSON, but its lists cannot be matched. That stops
    // the whole conversion, whereas a file that is not JSON at all is logged and skipped.
    Write(Converter::PathSerializationConditions(), "{\"keys\":[" + OldRule("a") + "],\"values\":[]}");
    Write(Converter::PathSerializationEvents(), R"({"keys":[0],"values":[4]})");
    EXPECT_FALSE(Converter::MigrateObsoleteData()) << "keys and values that do not pair fail the conversion";
    EXPECT_TRUE(Exists(Converter::PathSerializationEvents()));

    Write(Converter::PathSerializationConditions(), "{broken");
    // The migration now succeeds on the events file alone: the counter of 4 is saved and that file
    // removed, while the broken one stays on disk.
    EXPECT_TRUE(Converter::MigrateObsoleteData());
    const auto messages = _log.Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& line) {
        return line.starts_with("Could not load Conditions File");
    }));
    EXPECT_TRUE(Exists(Converter::PathSerializationConditions())) << "kept: it could not be read";
    EXPECT_FALSE(Exists(Converter::PathSerializationEvents()));
    EXPECT_EQ(Stored().GetCount(CustomEventTrigger::EndGame), 4);
}

TEST_F(ConverterTest, TheOlderComponentRemovesItself) {
    Engine::GameObject* object = Engine::GameObject::Create("old custom events");
    object->AddComponent<OldBraskCustomEvents::BraskCustomEvents>();
    // The component destroys its object during the step, after which the raw pointer must not be
    // used; the handle can still be asked whether the object exists.
    Engine::Handle<Engine::GameObject> handle(object);
    _engine.Step();
    EXPECT_FALSE(handle.IsValid());
}

} // namespace CustomEventsTest

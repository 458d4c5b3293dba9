/*
 * Tests the move of saved values from an older iOS edition into the current data cache. A small
 * migrator asks its base class for each key; the base reads it through the current preferences
 * reader and hands the result to a typed callback, which the migrator records. The reader is a
 * static member of the base class: either a test installs a mock there or the platform decides.
 * Further tests cover the two readers directly, the parsing of lists and old dates, and the debug
 * texts.
 */
#include "Plinth/Utilities/iOSNativeMigration/ABaseIosMigrator.h"
#include "Plinth/Utilities/iOSNativeMigration/IosMigrationUtility.h"

#include "Plinth/DataCache.h"
#include "Plinth/DebugPalette.h"
#include "Plinth/UiUtility.h"
#include "platform/sdk/ios/UserDefaults.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace IosMigrationTest {

using namespace iOSNativeMigration;
using Plinth::Time::DateTime;

// A migrator that records what the base hands it.
class RecordingMigrator final : public ABaseIosMigrator {
public:
    std::string MigrationKey() const override { return "recording_migration"; }
    bool HasData() const override { return HasKey("BraskApStNOK"); }
    // The keys are read in a fixed order, which is the order expected in Seen. The marker is saved
    // last, under the migration key, and HasMigrated answers true from then on.
    void Migrate(bool deleteKey, bool) override {
        MigrateIntKey("BraskApStNOK", deleteKey);
        MigrateDoubleKey("BraskApStIDk", deleteKey);
        MigrateStringKey("BraskApStLDOk", deleteKey);
        MigrateBoolKey("Missing", deleteKey);
        Plinth::DataCache::SaveString(MigrationKey(), "done");
    }
    void ClearMigrationKey() override { Plinth::DataCache::RemoveData(MigrationKey()); }
    std::string GetStateString() const override { return {}; }
    // The cast cuts off the fraction, so 1568735559.75 is recorded as 1568735559.
    void OnMigrateDoubleKey(const std::string& key, std::optional<double> data) override {
        Seen.push_back(key + "=" + (data ? std::to_string(static_cast<long long>(*data)) : "absent"));
    }
    void OnMigrateIntKey(const std::string& key, std::optional<int> data) override {
        Seen.push_back(key + "=" + (data ? std::to_string(*data) : "absent"));
    }
    void OnMigrateBoolKey(const std::string& key, std::optional<bool> data) override {
        Seen.push_back(key + "=" + (data ? (*data ? "true" : "false") : "absent"));
    }
    // Unlike the other callbacks this one gets no optional: a missing text arrives as an empty
    // string and cannot be told from a stored empty one.
    void OnMigrateStringKey(const std::string& key, const std::string& value) override {
        Seen.push_back(key + "=" + value);
    }
    std::vector<std::string> Seen;
};

class IosMigrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache and the iOS defaults are reached through static calls, so values left by an
        // earlier test could otherwise decide the outcome of the next one.
        Plinth::DataCache::SetStorage(nullptr);
        Ios::ClearUserDefaults();
    }
    void TearDown() override {
        Ios::ClearUserDefaults();
        // The reader is static too. Without this a mock would go on answering in the following
        // tests, even in those that ask for iOS.
        ABaseIosMigrator::PreferencesSystem = nullptr;
    }
    // The context is built directly in the caller's variable, so it lives as long as the calling
    // test keeps it.
    static BpTest::EngineTestContext MakeEngine(bool ios) {
        return BpTest::EngineTestContext([ios](Engine::EngineContextDef& def) {
            if (ios) {
                def.Platform = Engine::RuntimePlatform::IPhonePlayer;
            }
        });
    }
};

// The same migration over the three readers: none (Android), the iOS defaults with the
// native edition's values, the mock's sample data.
TEST_F(IosMigrationTest, TheMigrationTable) {
    struct Case {
        const char* Name;
        bool Ios;
        bool Mock;
        std::vector<std::string> Seen;
        bool KeysLeftAfterDelete;
    };
    // The missing bool shows the difference between the readers: iOS answers false for a key it
    // does not have, while the mock and the reader-less run report it as absent. The ios row gets
    // the stored 7, the mock its own sample 1. No row has keys left after deletion; on Android
    // none were visible to begin with.
    const std::vector<Case> cases = {
        {"android", false, false,
         {"BraskApStNOK=absent", "BraskApStIDk=absent", "BraskApStLDOk=", "Missing=absent"}, false},
        {"ios", true, false, {"BraskApStNOK=7", "BraskApStIDk=1568735559", "BraskApStLDOk=20190918", "Missing=false"},
         false},
        {"mock", false, true,
         {"BraskApStNOK=1", "BraskApStIDk=1568735559", "BraskApStLDOk=20190918", "Missing=absent"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BpTest::EngineTestContext engine = MakeEngine(c.Ios);
        // The defaults are filled in every row, also where they must not be read, which lets the
        // last check of the loop prove that they stayed untouched.
        Ios::SetUserDefaultInt("BraskApStNOK", 7);
        Ios::SetUserDefaultDouble("BraskApStIDk", 1568735559.75);
        Ios::SetUserDefaultString("BraskApStLDOk", "20190918");
        RecordingMigrator migrator;
        if (c.Mock) {
            // Nothing in this loop takes the mock away again, so a row placed after it would still
            // find it installed.
            ABaseIosMigrator::PreferencesSystem = std::make_shared<MockiOSPrefsSystem>();
        }
        EXPECT_EQ(migrator.HasData(), c.Ios || c.Mock);
        EXPECT_FALSE(migrator.HasMigrated());
        // The first argument asks for the keys to be deleted once they are read, which the HasKey
        // check below relies on.
        migrator.Migrate(true, false);
        EXPECT_EQ(migrator.Seen, c.Seen);
        EXPECT_TRUE(migrator.HasMigrated());
        EXPECT_EQ(ABaseIosMigrator::HasKey("BraskApStNOK"), c.KeysLeftAfterDelete);
        migrator.ClearMigrationKey();
        EXPECT_FALSE(migrator.HasMigrated());
        if (!c.Ios) {
            EXPECT_TRUE(Ios::natPreferenceHasSavedDataForKey("BraskApStNOK")) << "the iOS defaults are not touched";
        }
    }
}

TEST_F(IosMigrationTest, TheMockAnswersTheCustomEventsKeyAndItsSample) {
    MockiOSPrefsSystem mock;
    EXPECT_TRUE(mock.HasKey("BraskCEsDE"));
    EXPECT_EQ(mock.GetDispatchedCustomEvents().size(), 35u);
    EXPECT_EQ(mock.GetDispatchedCustomEvents().front(), "evt_LD3_OpenAppD5");
    EXPECT_EQ(mock.GetDispatchedCustomEvents().back(), "evt_MP45_LimitD2");
    // Values are kept by type: this key holds a number in the sample data, so asking for it as
    // text finds nothing.
    EXPECT_FALSE(mock.GetPreferenceString("BraskApStNOK").has_value());
}

TEST_F(IosMigrationTest, TheNativeReaderSkipsNumbersNoStoreCanHold) {
    auto engine = MakeEngine(true);
    Ios::SetUserDefaultDouble("nan", std::numeric_limits<double>::quiet_NaN());
    Ios::SetDispatchedCustomEvents({"a", "", "b"});
    NativeiOSPrefsSystem native;
    // A stored NaN is reported as no value, so it never reaches a callback as a number.
    EXPECT_FALSE(native.GetPreferenceDouble("nan").has_value());
    // Because a missing number reads as 0, HasKey is needed to tell it from a stored 0. An empty
    // optional would fail this comparison.
    EXPECT_EQ(native.GetPreferenceDouble("missing"), 0.0) << "iOS answers 0 for a missing number";
    EXPECT_FALSE(native.GetPreferenceString("missing").has_value());
    EXPECT_EQ(native.GetDispatchedCustomEvents(), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(IosMigrationTest, UnpackStringArray) {
    // Empty parts between or after separators are kept, so a; gives two parts, but an empty text
    // gives an empty list and not a list with one empty part.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a;b", {"a", "b"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(NativeIosBridge::UnpackStringArray(text), parts) << text;
    }
}

TEST_F(IosMigrationTest, OldDatesReadOrAreSkipped) {
    EXPECT_EQ(IosMigrationUtility::ParseFrom1970(1568735559), DateTime::FromParts(2019, 9, 17, 15, 52, 39));
    // The largest 64-bit count of seconds lies far beyond the calendar, and the answer is no date
    // instead of an overflow.
    EXPECT_FALSE(IosMigrationUtility::ParseFrom1970(std::numeric_limits<std::int64_t>::max()).has_value());
    EXPECT_EQ(IosMigrationUtility::ParseFromYyyyMmDd("20190918"), DateTime::FromParts(2019, 9, 18));
    // Eight digits forming a real date are required. The cases are an empty text, one with dashes,
    // a month 13, one digit too few, and eight letters.
    for (const char* bad : {"", "2019-09-18", "20191318", "2019091", "abcdefgh"}) {
        EXPECT_FALSE(IosMigrationUtility::ParseFromYyyyMmDd(bad).has_value()) << bad;
    }
}

TEST_F(IosMigrationTest, DebugTexts) {
    auto engine = MakeEngine(false);
    // Builds the colour tags around a placeholder and later cuts them at the X. That works because
    // nothing in the opening tag contains a capital X.
    const std::string yellow = Plinth::UiUtility::ColoredText("X", Plinth::DebugPalette::Yellow);
    const auto inYellow = [&](const std::string& text) {
        return yellow.substr(0, yellow.find('X')) + text + yellow.substr(yellow.find('X') + 1);
    };
    // No reader is installed at this point. A missing number or bool prints null, while a missing
    // date text leaves the value empty. The int form has no space before its arrow, and the
    // strings must match exactly.
    EXPECT_EQ(ABaseIosMigrator::DumpIntKey("Opens", "BraskApStNOK"), "Opens-> HasData False, Value: null");
    EXPECT_EQ(ABaseIosMigrator::DumpBoolKey("Flag", "none"), "Flag -> HasData False, Value: null");
    EXPECT_EQ(ABaseIosMigrator::DumpStringTimeDateKey("Last", "none"), "Last -> HasData False, Value: ");

    // Start from the sample data and change one value before injecting it. The fraction .6 must be
    // cut, not rounded: the expected time ends in 39 seconds, not 40.
    MockiOSPrefsSystem::Data data = IosMigrationUtility::GetData();
    data.Doubles["BraskApStIDk"] = 1568735559.6;
    auto mock = std::make_shared<MockiOSPrefsSystem>();
    mock->InjectData(data);
    ABaseIosMigrator::PreferencesSystem = mock;
    EXPECT_EQ(ABaseIosMigrator::DumpIntKey("Opens", "BraskApStNOK"), "Opens-> HasData True, Value: " + inYellow("1"));
    EXPECT_EQ(ABaseIosMigrator::DumpDoubleTimeDateKey("Installed", "BraskApStIDk"),
              "Installed -> HasData True, Value: " + inYellow("09/17/2019 15:52:39"));
    EXPECT_EQ(ABaseIosMigrator::DumpStringTimeDateKey("Last", "BraskApStLDOk"),
              "Last -> HasData True, Value: " + inYellow("09/18/2019 00:00:00"));
    EXPECT_EQ(ABaseIosMigrator::DumpStringKey("Last", "BraskApStLDOk"), "Last -> HasData True, Value: 20190918");
}

} // namespace IosMigrationTest

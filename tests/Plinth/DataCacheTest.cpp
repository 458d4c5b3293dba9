// The save store over the engine's preferences: stored bytes, key list, snapshot, and
// errors raised to the reader.
#include "Plinth/DataCache.h"

#include "Plinth/DataCacheStorageDict.h"
#include "Plinth/Serialization/Base64.h"
#include "support/EngineTestContext.h"
#include "support/JsonNesting.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace DataCacheTest {

using Plinth::DataCache;
using Plinth::Serialization::Base64Exception;
using Plinth::Serialization::DataFormatException;
using Plinth::Serialization::JsonException;
using Engine::PlayerPrefs;

// Stored by name, not by number: Sample() writes "Wood", and the corrupt-record cases show that a
// name outside these two, such as "Marble", makes the typed load throw.
enum class SkinKind { Bubbles, Wood };
PLINTH_JSON_ENUM(SkinKind, Bubbles, Wood)

struct Settings {
    bool Sound = true;
    bool Music = true;
    SkinKind Skin = SkinKind::Wood;
    std::string Name;
    // Lets a test compare a whole loaded record with Sample() in one expectation, so a field added
    // to the struct is compared without further work.
    bool operator==(const Settings&) const = default;
    // The order here is the order of the members in the JSON. SettingsBytes fixes that text byte
    // for byte, so moving a name breaks the stored-form tests.
    PLINTH_JSON_FIELDS(Sound, Music, Skin, Name)
};

struct Counter {
    int A = 0;
    PLINTH_JSON_FIELDS(A)
};

struct Holder {
    // Raw JSON takes a value of whatever shape, so in the nesting tests the depth alone decides
    // whether the load succeeds.
    Plinth::Serialization::Json Value;
    PLINTH_JSON_FIELDS(Value)
};

// Base64 of {"Sound":true,"Music":false,"Skin":"Wood","Name":"caf\u00e9"}
constexpr const char* SettingsBytes = "eyJTb3VuZCI6dHJ1ZSwiTXVzaWMiOmZhbHNlLCJTa2luIjoiV29vZCIsIk5hbWUiOiJjYWZcdTAwZTkifQ==";

// Builds the stored form without going through DataCache, which lets a test plant text that no
// save of a record would produce.
std::string Encoded(const std::string& text) {
    return Plinth::Serialization::Base64::Encode(text);
}

// The back-end is static state of DataCache, so it is reset on both sides of each test: a test
// that installs the dictionary must not hand it on to the next one. With a null back-end the
// records land in PlayerPrefs, where the tests read and plant them directly.
class DataCacheTest : public ::testing::Test {
protected:
    void SetUp() override { DataCache::SetStorage(nullptr); }
    void TearDown() override { DataCache::SetStorage(nullptr); }

    static Settings Sample() { return Settings{true, false, SkinKind::Wood, "caf\xC3\xA9"}; }
    // Folds a missing list into an empty one. A test that must tell the two apart has to ask
    // GetIdsList itself.
    static std::vector<std::string> Ids() {
        const auto list = DataCache::GetIdsList();
        return list ? list->Ids : std::vector<std::string>{};
    }

    // GoogleTest builds a new fixture for each test, so the context is made before SetUp and
    // outlives TearDown. Tests that expect no key list at the start rely on beginning with empty
    // preferences.
    BpTest::EngineTestContext _engine;
};

TEST_F(DataCacheTest, StoresBase64OfCompactAsciiJson) {
    DataCache::SaveData("settings", Sample());

    // Read through PlayerPrefs rather than DataCache: a round trip alone would still pass if the
    // encoder and decoder changed together, while existing saves became unreadable.
    EXPECT_EQ(PlayerPrefs::GetString("settings"), SettingsBytes);
    EXPECT_EQ(PlayerPrefs::GetString("data_cache_keylist"), "eyJJZHMiOlsic2V0dGluZ3MiXX0="); // {"Ids":["settings"]}
    EXPECT_EQ(DataCache::LoadData<Settings>("settings"), Sample());
}

TEST_F(DataCacheTest, ReadsDataAnEarlierRunWrote) {
    // Written past DataCache, so no key list exists here. Loading by key must not depend on the
    // record being listed.
    PlayerPrefs::SetString("settings", SettingsBytes);
    EXPECT_EQ(DataCache::LoadData<Settings>("settings"), Sample());
    EXPECT_EQ(DataCache::LoadString("settings"), R"({"Sound":true,"Music":false,"Skin":"Wood","Name":"caf\u00e9"})");
}

// Saving "settings" a second time neither repeats its id nor moves it behind "bestScore".
// Integers, longs and the record saved with false as the last argument are stored but stay out of
// the list.
TEST_F(DataCacheTest, KeyListKeepsFirstRegistrationOrderOnce) {
    DataCache::SaveData("settings", Sample());
    DataCache::SaveData("bestScore", Counter{10});
    DataCache::SaveData("settings", Sample());
    DataCache::SaveData("unlisted", Counter{1}, false);
    DataCache::SaveInt("tutorial_level", 3);
    DataCache::SaveLong("big", 1);

    EXPECT_EQ(Ids(), (std::vector<std::string>{"settings", "bestScore"}));
    // {"Ids":["settings","bestScore"]}: the list never lists itself
    EXPECT_EQ(PlayerPrefs::GetString("data_cache_keylist"), "eyJJZHMiOlsic2V0dGluZ3MiLCJiZXN0U2NvcmUiXX0=");
    EXPECT_EQ(DataCache::LoadData<Counter>("unlisted")->A, 1);
    EXPECT_TRUE(DataCache::HasData("tutorial_level"));
    EXPECT_TRUE(DataCache::HasData("unlisted"));
}

TEST_F(DataCacheTest, RemoveDeletesTheKeyAndTheId) {
    DataCache::SaveData("a", Counter{1});
    DataCache::SaveData("b", Counter{2});
    DataCache::RemoveData("a");
    // Removing an unknown key must leave the list as it is; "b" is still the one id left below.
    DataCache::RemoveData("never-saved"); // only deletes what exists

    EXPECT_FALSE(DataCache::HasData("a"));
    EXPECT_FALSE(DataCache::LoadData<Counter>("a").has_value());
    EXPECT_EQ(Ids(), std::vector<std::string>{"b"});

    // An integer has no id in the list, so its removal must work without finding one.
    DataCache::SaveInt("n", 4);
    DataCache::RemoveData("n");
    EXPECT_FALSE(DataCache::HasData("n"));
}

TEST_F(DataCacheTest, MissingDataIsNotAnError) {
    EXPECT_FALSE(DataCache::LoadString("missing").has_value());
    EXPECT_FALSE(DataCache::LoadData<Settings>("missing").has_value());
    EXPECT_EQ(DataCache::GetInt("missing"), 0);
    EXPECT_EQ(DataCache::GetLong("missing"), 0);
    EXPECT_FALSE(DataCache::GetIdsList().has_value());
    EXPECT_EQ(DataCache::LoadAsPrettyJson("missing"), "");

    // A key that holds an empty text reads as no data rather than as broken Base64 or JSON.
    // HasData still reports such a key, so it cannot be used to predict whether a load returns
    // something.
    PlayerPrefs::SetString("empty", "");
    EXPECT_FALSE(DataCache::LoadString("empty").has_value());
    EXPECT_FALSE(DataCache::LoadData<Settings>("empty").has_value());
    DataCache::SaveString("emptyToo", "");
    EXPECT_TRUE(DataCache::HasData("emptyToo"));
    EXPECT_FALSE(DataCache::LoadString("emptyToo").has_value());

    // This one decodes and parses, but a JSON null also means that there is no record, so the
    // caller gets an empty optional and no exception.
    PlayerPrefs::SetString("null", Encoded("null"));
    EXPECT_FALSE(DataCache::LoadData<Settings>("null").has_value());
}

TEST_F(DataCacheTest, IntegersAndLongsKeepTheirStoredForms) {
    DataCache::SaveInt("i", -7);
    // Below the 32-bit minimum of -2147483648, so any narrowing on the way in or out would change
    // the value.
    DataCache::SaveLong("l", -5'000'000'000);
    DataCache::SaveLong("max", INT64_MAX);

    EXPECT_EQ(PlayerPrefs::GetInt("i"), -7);
    EXPECT_EQ(DataCache::GetInt("i"), -7);
    EXPECT_EQ(PlayerPrefs::GetString("l"), "-5000000000"); // decimal text, not Base64
    EXPECT_EQ(DataCache::GetLong("l"), -5'000'000'000);
    EXPECT_EQ(DataCache::GetLong("max"), INT64_MAX);

    // The whole text has to be a number: the leading 12 is not taken, and the result is the same 0
    // as for a missing key.
    PlayerPrefs::SetString("notANumber", "12a");
    EXPECT_EQ(DataCache::GetLong("notANumber"), 0);
    EXPECT_EQ(DataCache::GetInt("l"), 0); // a text preference read as an integer
}

TEST_F(DataCacheTest, SnapshotListsEveryRegisteredRecord) {
    EXPECT_TRUE(DataCache::GetSnapshot().Entries.empty());
    EXPECT_EQ(DataCache::GetSnapshotString(false), R"({"Entries":[]})");

    DataCache::SaveData("a", Counter{1});
    DataCache::SaveData("b", Counter{2});
    DataCache::SaveData("hidden", Counter{3}, false);
    DataCache::SaveInt("int", 1);
    PlayerPrefs::DeleteKey("b"); // behind the store's back: the id stays listed

    // A listed id whose record is gone stays in the snapshot with null data, while "hidden" and
    // "int" are absent because they were never listed. The record's JSON is embedded as text,
    // hence the escaped quotes.
    EXPECT_EQ(DataCache::GetSnapshotString(false), R"({"Entries":[{"Id":"a","Data":"{\"A\":1}"},{"Id":"b","Data":null}]})");

    const auto pretty = DataCache::GetSnapshot(true);
    ASSERT_EQ(pretty.Entries.size(), 2u);
    EXPECT_EQ(pretty.Entries[0].Data, "{\n  \"A\": 1\n}");
    EXPECT_FALSE(pretty.Entries[1].Data.has_value());
    EXPECT_EQ(DataCache::LoadAsPrettyJson("a"), "{\n  \"A\": 1\n}");
}

// The stage at which reading fails, which selects the expectations. NotBase64 already fails in
// LoadString, NotJson decodes but cannot be parsed, and DoesNotFit is valid JSON that does not
// match Settings.
enum class Fault { NotBase64, NotJson, DoesNotFit };

struct CorruptCase {
    const char* Name;
    std::string Stored;
    Fault Kind;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.Name;
}

class DataCacheCorruptTest : public DataCacheTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(DataCacheCorruptTest, LoadRaisesToTheReaderAndKeepsTheData) {
    PlayerPrefs::SetString("settings", GetParam().Stored);
    if (GetParam().Kind == Fault::NotBase64) {
        EXPECT_THROW(DataCache::LoadString("settings"), Base64Exception);
        EXPECT_THROW(DataCache::LoadData<Settings>("settings"), Base64Exception);
    } else {
        EXPECT_THROW(DataCache::LoadData<Settings>("settings"), JsonException);
    }
    // Pretty printing parses the text but knows nothing of Settings, so a throw is expected from
    // it for broken JSON and not claimed for a record that merely does not fit.
    if (GetParam().Kind == Fault::NotJson) {
        EXPECT_THROW(DataCache::LoadAsPrettyJson("settings"), JsonException);
    }
    EXPECT_EQ(PlayerPrefs::GetString("settings"), GetParam().Stored); // nothing was wiped
}

// "eyJ" has three characters where padded Base64 needs a multiple of four, and the raw JSON
// contains braces and quotes, which are outside the alphabet. The last three cases are encoded
// properly, so they get past the decoder.
INSTANTIATE_TEST_SUITE_P(Stored, DataCacheCorruptTest,
                         ::testing::Values(CorruptCase{"NotBase64", "not base64!", Fault::NotBase64},
                                           CorruptCase{"BadLength", "eyJ", Fault::NotBase64},
                                           CorruptCase{"RawJson", R"({"Sound":true})", Fault::NotBase64},
                                           CorruptCase{"BrokenJson", Encoded("{\"Sound\":tru"), Fault::NotJson},
                                           CorruptCase{"WrongKind", Encoded(R"({"Sound":"yes"})"), Fault::DoesNotFit},
                                           CorruptCase{"UnknownSkin", Encoded(R"({"Skin":"Marble"})"), Fault::DoesNotFit}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- a broken key list ---------------------------------------------------------------------

struct BrokenKeyListCase {
    const char* Name;
    std::string Stored;
};

void PrintTo(const BrokenKeyListCase& c, std::ostream* os) {
    *os << c.Name;
}

class DataCacheBrokenKeyListTest : public DataCacheTest, public ::testing::WithParamInterface<BrokenKeyListCase> {
protected:
    // Counts log entries containing the text, each at most once. It sees whatever the recent log
    // holds, so the caller clears the log first.
    static int CountLines(const std::string& part) {
        int count = 0;
        for (const auto& entry : Engine::GetRecentLogEntries()) {
            count += entry.Message.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// The rebuild keeps the keys whose text is Base64 of JSON, here in alphabetical order because the
// order of registration was lost with the list. "plain" contains spaces, installTime has 13 digits
// and so is no padded Base64, and the integer is not a text.
TEST_P(DataCacheBrokenKeyListTest, NextSaveRebuildsItFromTheStoredRecordsAndSucceeds) {
    DataCache::SaveData("bestScore", Counter{10});
    DataCache::SaveData("settings", Sample());
    DataCache::SaveString("note", "{}");
    DataCache::SaveInt("tutorial_level", 3);
    DataCache::SaveLong("installTime", 1'700'000'000'000);
    DataCache::SaveLong("big", 1234); // "1234" is Base64 too, of bytes that are not JSON
    PlayerPrefs::SetString("plain", "not a record");
    PlayerPrefs::SetString(DataCache::KeyListId, GetParam().Stored);
    Engine::ClearRecentLogEntries();
    // Muting does not keep lines out of the recent entries: the count below still finds the one
    // about the rebuild.
    Engine::ScopedLogMute mute;

    EXPECT_NO_THROW(DataCache::SaveData("gameState", Counter{1}));
    EXPECT_EQ(CountLines("was unreadable"), 1);
    // The record being saved is already written, so it is found with the others.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"bestScore", "gameState", "note", "settings"}));
    EXPECT_EQ(DataCache::LoadData<Counter>("gameState")->A, 1);

    // Repaired once: later saves neither rebuild nor log again.
    EXPECT_NO_THROW(DataCache::SaveData("bestScore", Counter{11}));
    EXPECT_EQ(CountLines("was unreadable"), 1);
    EXPECT_EQ(DataCache::GetSnapshot(false).Entries.size(), 4u);
}

// The list is broken twice because each of the two calls has to repair it on its own. After the
// first repair "a" must not come back, since its record is gone.
TEST_P(DataCacheBrokenKeyListTest, RemovalAndSnapshotRebuildItToo) {
    DataCache::SaveData("a", Counter{1});
    DataCache::SaveData("b", Counter{2});
    PlayerPrefs::SetString(DataCache::KeyListId, GetParam().Stored);
    Engine::ScopedLogMute mute;

    EXPECT_NO_THROW(DataCache::RemoveData("a"));
    EXPECT_EQ(Ids(), std::vector<std::string>{"b"});

    PlayerPrefs::SetString(DataCache::KeyListId, GetParam().Stored);
    const auto snapshot = DataCache::GetSnapshot(true);
    ASSERT_EQ(snapshot.Entries.size(), 1u);
    EXPECT_EQ(snapshot.Entries[0].Id, "b");
}

// One case for each stage that can fail: decoding, parsing, a text where an array belongs, numbers
// where texts belong, and nesting far beyond the depth limit.
INSTANTIATE_TEST_SUITE_P(
    Stored, DataCacheBrokenKeyListTest,
    ::testing::Values(BrokenKeyListCase{"NotBase64", "%%%"},
                      BrokenKeyListCase{"NotJson", Encoded("{\"Ids\":[\"a\"")},
                      BrokenKeyListCase{"WrongKind", Encoded(R"({"Ids":"bestScore"})")},
                      BrokenKeyListCase{"NotTexts", Encoded(R"({"Ids":[1,2]})")},
                      BrokenKeyListCase{"Nested100000", Encoded(BpTest::ObjectWithNestedMember("Ids", 100000))}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DataCacheTest, OtherBackEndRebuildsABrokenKeyListFromItsOwnKeys) {
    DataCache::SetStorage(std::make_unique<Plinth::DataCacheStorageDict>());
    DataCache::SaveData("b", Counter{2});
    DataCache::SaveInt("i", 1234); // the dictionary keeps it as the text "1234"
    // Planted through Storage() because the dictionary is the active back-end now; a write to
    // PlayerPrefs would not reach it.
    DataCache::Storage().SetString(DataCache::KeyListId, "%%%");
    Engine::ScopedLogMute mute;

    EXPECT_NO_THROW(DataCache::SaveData("a", Counter{1}));
    // The list had "b" first, and a plain append would give b, a. The sorted result shows that it
    // was rebuilt, and "i" is left out because the bytes of "1234" are not JSON.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
}

// --- records nested too deep ------------------------------------------------------------------

struct NestedRecordCase {
    const char* Name;
    // Counts all levels, the record's own object included, which is why the test asks the helper
    // for one level less.
    std::size_t Depth;
    bool Refused;
};

class DataCacheNestedRecordTest : public DataCacheTest, public ::testing::WithParamInterface<NestedRecordCase> {};

TEST_P(DataCacheNestedRecordTest, RecordNestedPastTheLimitIsRefusedAndKept) {
    // {"Value": [[...]]}: the record's own object is the first level.
    const std::string json = BpTest::ObjectWithNestedMember("Value", GetParam().Depth - 1);
    const std::string stored = Encoded(json);
    PlayerPrefs::SetString("gameState", stored);
    Engine::ClearRecentLogEntries();
    Engine::ScopedLogMute mute;

    if (GetParam().Refused) {
        // Both readers must refuse by exception. At a depth of 100000, a parser that recursed
        // without a limit could exhaust the stack instead.
        EXPECT_THROW(DataCache::LoadData<Holder>("gameState"), JsonException);
        EXPECT_THROW(DataCache::LoadAsPrettyJson("gameState"), JsonException);
        int refusals = 0;
        for (const auto& entry : Engine::GetRecentLogEntries()) {
            refusals += entry.Message.find("nested deeper than 64 levels") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(refusals, 2); // one line per refused read
    } else {
        const auto record = DataCache::LoadData<Holder>("gameState");
        ASSERT_TRUE(record.has_value());
        // Writing the loaded value back must give the same text, so a record exactly at the limit
        // is read whole and not cut off.
        EXPECT_EQ(DataCache::Serialize(*record), json);
    }
    EXPECT_EQ(PlayerPrefs::GetString("gameState"), stored); // nothing was wiped
}

INSTANTIATE_TEST_SUITE_P(Depths, DataCacheNestedRecordTest,
                         ::testing::Values(NestedRecordCase{"AtTheLimit", Engine::MaxJsonDepth, false},
                                           NestedRecordCase{"OnePast", Engine::MaxJsonDepth + 1, true},
                                           NestedRecordCase{"TenThousand", 10000, true},
                                           NestedRecordCase{"HundredThousand", 100000, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DataCacheTest, CorruptRecordFailsTheSnapshot) {
    DataCache::SaveData("a", Counter{1});
    // Overwritten after the save, so the id is still listed and the snapshot reaches the bad
    // record. Unlike a broken list, a broken record is not repaired: the pretty form has to parse
    // it and throws.
    PlayerPrefs::SetString("a", Encoded("{"));
    EXPECT_THROW(DataCache::GetSnapshot(true), JsonException);
    EXPECT_EQ(DataCache::GetSnapshotString(false), R"({"Entries":[{"Id":"a","Data":"{"}]})"); // text, not parsed
}

TEST_F(DataCacheTest, OtherBackEndKeepsTheSameContract) {
    DataCache::SetStorage(std::make_unique<Plinth::DataCacheStorageDict>());
    DataCache::SaveData("settings", Sample());
    DataCache::SaveLong("l", -3);
    DataCache::SaveInt("i", 8);

    EXPECT_EQ(DataCache::LoadData<Settings>("settings"), Sample());
    EXPECT_EQ(DataCache::GetLong("l"), -3);
    EXPECT_EQ(DataCache::GetInt("i"), 8);
    EXPECT_EQ(DataCache::GetLong("i"), 8); // the dictionary keeps every value as text
    EXPECT_EQ(DataCache::Storage().GetString("settings"), SettingsBytes);
    // The records went to the dictionary alone; nothing was mirrored into the preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey("settings"));
}

} // namespace DataCacheTest

/*
 * Checks the small data store that writes records to the player preferences as JSON in Base64.
 * Saving serializes, encodes and flushes; loading takes the same path backwards. A missing, empty
 * or integer key gives no record, while corrupt Base64 or JSON throws and leaves the stored text
 * as it was. The last part nests records inside each other to check the depth limit of the JSON
 * reader, with a preference store in memory that counts its saves.
 */
#include "Plinth/DataCacheLite.h"

#include "Plinth/DataCache.h"
#include "support/EngineTestContext.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DataCacheLiteTest {

using Engine::PlayerPrefs;
using Plinth::DataCacheLite;
using Plinth::Serialization::Base64Exception;
using Plinth::Serialization::JsonException;

// Stored as its number, so On is 1. Reordering the values would change the meaning of data already
// saved.
enum class Mode { Off, On };

struct RatingData {
    int Shown = 0;
    bool Rated = false;
    Mode State = Mode::Off;
    std::vector<std::string> Versions;
    bool operator==(const RatingData&) const = default;
    // The order here is the order of the fields in the JSON text, and the exact texts expected
    // below depend on it.
    PLINTH_JSON_FIELDS(Shown, Rated, State, Versions)
};

class DataCacheLiteTest : public ::testing::Test {
protected:
    void SetUp() override { Plinth::DataCache::SetStorage(nullptr); }

    int SaveCount() const {
        // The cast is not checked at run time: it relies on the test context having installed the
        // memory store.
        return std::static_pointer_cast<Engine::MemoryPreferenceStore>(PlayerPrefs::GetStore())->GetSaveCount();
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(DataCacheLiteTest, StoresBase64OfTheUtilitysJsonAndFlushesEveryWrite) {
    const RatingData data{2, true, Mode::On, {"1.0", "\xC3\xA9"}};
    EXPECT_TRUE(DataCacheLite::SaveData("AppRatingModuleData", data));
    EXPECT_EQ(SaveCount(), 1);

    // {"Shown":2,"Rated":true,"State":1,"Versions":["1.0","é"]}: enum as number, raw UTF-8
    EXPECT_EQ(PlayerPrefs::GetString("AppRatingModuleData"),
              "eyJTaG93biI6MiwiUmF0ZWQiOnRydWUsIlN0YXRlIjoxLCJWZXJzaW9ucyI6WyIxLjAiLCLDqSJdfQ==");
    EXPECT_EQ(DataCacheLite::LoadData<RatingData>("AppRatingModuleData"), data);

    EXPECT_TRUE(DataCacheLite::RemoveData("AppRatingModuleData"));
    // Removing flushes as well, which makes the second save.
    EXPECT_EQ(SaveCount(), 2);
    EXPECT_FALSE(DataCacheLite::HasData("AppRatingModuleData"));
}

TEST_F(DataCacheLiteTest, MissingOrEmptyGivesNothing) {
    EXPECT_FALSE(DataCacheLite::LoadData<RatingData>("never").has_value());
    EXPECT_EQ(DataCacheLite::LoadString("never"), ""); // empty text, not null
    DataCacheLite::SaveString("blank", "");
    // An empty text still counts as a stored key, so HasData() being true does not promise that
    // LoadData() returns a record.
    EXPECT_TRUE(DataCacheLite::HasData("blank"));
    EXPECT_FALSE(DataCacheLite::LoadData<RatingData>("blank").has_value());
    EXPECT_FALSE(DataCacheLite::Deserialize<RatingData>("").has_value());
    // The one save is that of SaveString(); the reads do not flush.
    EXPECT_EQ(SaveCount(), 1);
}

TEST_F(DataCacheLiteTest, SharesKeysWithDataCache) {
    Plinth::DataCache::SaveInt("custom_event_lib_data", 1);
    EXPECT_TRUE(DataCacheLite::HasData("custom_event_lib_data"));
    EXPECT_FALSE(DataCacheLite::LoadData<RatingData>("custom_event_lib_data").has_value()); // an integer key
}

TEST_F(DataCacheLiteTest, CorruptDataRaisesToTheReader) {
    // The asterisk is not in the Base64 alphabet, so decoding fails before any JSON is read.
    PlayerPrefs::SetString("a", "***");
    EXPECT_THROW(DataCacheLite::LoadData<RatingData>("a"), Base64Exception);
    EXPECT_THROW(DataCacheLite::LoadString("a"), Base64Exception);
    // Good Base64 and good JSON, but the enum is given by name where a number is expected.
    PlayerPrefs::SetString("b", DataCacheLite::EncodeBase64(R"({"State":"On"})"));
    EXPECT_THROW(DataCacheLite::LoadData<RatingData>("b"), JsonException);
    // An array at the top does not fit a record, which needs an object.
    EXPECT_THROW(DataCacheLite::DecodeAndDeserialize<RatingData>(DataCacheLite::EncodeBase64("[1]")), JsonException);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "***");
}

TEST_F(DataCacheLiteTest, EncodedFormsRoundTrip) {
    const RatingData data{1, false, Mode::Off, {}};
    EXPECT_EQ(DataCacheLite::Serialize(data), R"({"Shown":1,"Rated":false,"State":0,"Versions":[]})");
    EXPECT_EQ(DataCacheLite::DecodeAndDeserialize<RatingData>(DataCacheLite::SerializeAndEncode(data, true)), data);
    EXPECT_EQ(DataCacheLite::DecodeBase64(DataCacheLite::EncodeBase64("x\xC3\xA9")), "x\xC3\xA9");
}

// A record that holds records of its own kind: each one nests two levels (object, list).
struct Node {
    // A vector may be declared with the type still incomplete here, which lets the record contain
    // itself.
    std::vector<Node> Items;
    PLINTH_JSON_FIELDS(Items)
};

// Two nodes give {"Items":[{"Items":[]}]}, four levels deep. Loops build the text, so even 50000
// nodes need no recursion here.
std::string NestedNodes(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "{\"Items\":[";
    }
    for (std::size_t i = 0; i < count; ++i) {
        text += "]}";
    }
    return text;
}

struct NestedRecordCase {
    const char* Name;
    std::size_t Nodes; ///< the text nests twice as deep
    bool Refused;
};

class DataCacheLiteNestedTest : public DataCacheLiteTest, public ::testing::WithParamInterface<NestedRecordCase> {};

TEST_P(DataCacheLiteNestedTest, RecordNestedPastTheLimitIsRefusedAndKept) {
    const std::string stored = DataCacheLite::EncodeBase64(NestedNodes(GetParam().Nodes));
    PlayerPrefs::SetString("local-cloud", stored);
    // Earlier entries are dropped, so the count of refusals below belongs to this load alone.
    Engine::ClearRecentLogEntries();
    // Keeps the expected error quiet; the entry still reaches the recent entries, where it is
    // counted below.
    Engine::ScopedLogMute mute;

    if (GetParam().Refused) {
        EXPECT_THROW(DataCacheLite::LoadData<Node>("local-cloud"), JsonException);
        int refusals = 0;
        for (const auto& entry : Engine::GetRecentLogEntries()) {
            refusals += entry.Message.find("nested deeper than 64 levels") != std::string::npos ? 1 : 0;
        }
        // Exactly one entry: the refusal is logged once for the whole text, not once for each
        // level past the limit.
        EXPECT_EQ(refusals, 1);
    } else {
        const auto record = DataCacheLite::LoadData<Node>("local-cloud");
        ASSERT_TRUE(record.has_value());
        // Writing the loaded record again must give the stored text exactly, so no level was lost
        // on the way.
        EXPECT_EQ(DataCacheLite::EncodeBase64(DataCacheLite::Serialize(*record)), stored);
    }
    EXPECT_EQ(PlayerPrefs::GetString("local-cloud"), stored); // nothing was wiped
}

// A node takes two levels, so half the limit is the deepest record allowed. With the 64 levels
// named in the log text, 32 nodes reach 64 and load, while 33 reach 66 and are refused. The two
// large cases must end in the same exception and not exhaust the stack.
INSTANTIATE_TEST_SUITE_P(Depths, DataCacheLiteNestedTest,
                         ::testing::Values(NestedRecordCase{"AtTheLimit", Engine::MaxJsonDepth / 2, false},
                                           NestedRecordCase{"OnePast", Engine::MaxJsonDepth / 2 + 1, true},
                                           NestedRecordCase{"TenThousand", 5000, true},
                                           NestedRecordCase{"HundredThousand", 50000, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace DataCacheLiteTest

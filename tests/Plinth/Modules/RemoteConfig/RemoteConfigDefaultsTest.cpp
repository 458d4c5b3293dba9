/*
 * Checks how remote config defaults are read and written in two JSON forms: a stored form with
 * parallel lists of keys and values, and a file form whose members each become an entry of compact
 * JSON. Both end in a sorted map from key to text, which the tests compare directly. The loaded
 * asset is shared between tests, so the fixture unloads it before and after each one. Broken
 * stored forms run as parameterized cases that check both the emptied map and the logged reason.
 */
#include <gtest/gtest.h>

#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaultsConverter.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/Serialization/DataFormatException.h"

namespace {

using Plinth::Modules::RemoteConfig::RemoteConfigDefaults;
using Plinth::Modules::RemoteConfig::RemoteConfigDefaultsJson;
using Plinth::Serialization::JsonSerializer;

class RemoteConfigDefaultsTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RemoteConfigDefaults::UnloadAsset();
    }
    void TearDown() override {
        // Unloaded while the engine is still up, in the reverse order of SetUp.
        RemoteConfigDefaults::UnloadAsset();
        EngineTest::TearDown();
    }
};

TEST_F(RemoteConfigDefaultsTest, ListsBecomeTheDictionaryInOrderWithTheLaterRepeatWinning) {
    RemoteConfigDefaults defaults;
    // Pairs are taken by position: a gets 1, b gets its object text, then the second a replaces 1
    // with 3.
    ASSERT_TRUE(defaults.LoadFromText(R"({"_keys": ["a", "b", "a"], "_values": ["1", "{\"x\":2}", "3"]})"));
    EXPECT_EQ(defaults.Defaults, (std::map<std::string, std::string>{{"a", "3"}, {"b", R"({"x":2})"}}));
    EXPECT_EQ(defaults.AsDictionaryStringObject(), defaults.Defaults);
}

struct BrokenCase {
    const char* Name;
    const char* Text;
    const char* ExpectedLog; ///< null: only "not readable" is logged
};

class RemoteConfigDefaultsBrokenTest : public RemoteConfigDefaultsTest,
                                       public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(RemoteConfigDefaultsBrokenTest, BrokenStoredFormFillsNothing) {
    PlinthTest::LogCapture log;
    RemoteConfigDefaults defaults;
    // An entry from before the load shows that a failed load empties the map instead of leaving
    // old values behind.
    defaults.Defaults["stale"] = "value";
    defaults.LoadFromText(GetParam().Text);
    EXPECT_TRUE(defaults.Defaults.empty());
    EXPECT_TRUE(log.Contains(GetParam().ExpectedLog));
}

// A list that is missing leaves its count blank in the message, and text that is not JSON leaves
// both blank. Each Name becomes part of a test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigDefaultsBrokenTest,
    ::testing::Values(
        BrokenCase{"DifferentLengths", R"({"_keys": ["a", "b"], "_values": ["1"]})",
                   "Discrepancy between keys and values. Keys count:2, values count:1. Defaults isn't deserialized!"},
        BrokenCase{"MissingValues", R"({"_keys": ["a"]})",
                   "Discrepancy between keys and values. Keys count:1, values count:. Defaults isn't deserialized!"},
        BrokenCase{"NotJson", "{ nope",
                   "Discrepancy between keys and values. Keys count:, values count:. Defaults isn't deserialized!"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigDefaultsTest, StoredFormRoundTrips) {
    RemoteConfigDefaults written;
    // The first value contains quotes, so it has to be escaped when written and restored when
    // read.
    written.Defaults = {{"game_config", R"({"a":1})"}, {"word", "hi"}};
    const std::string text = written.SaveToText();
    RemoteConfigDefaults read;
    ASSERT_TRUE(read.LoadFromText(text));
    EXPECT_EQ(read.Defaults, written.Defaults);
}

TEST_F(RemoteConfigDefaultsTest, ShippedAssetLoadsAsTheInstance) {
    RemoteConfigDefaults* asset = RemoteConfigDefaults::LoadAsset();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(RemoteConfigDefaults::Instance(), asset);
    EXPECT_TRUE(asset->Defaults.contains("DebugMenuConfig"));
    for (const auto& [key, value] : asset->Defaults) {
        SCOPED_TRACE(key);
        // A plain word would fail here: a shipped text value needs its own quotes to count as
        // JSON.
        EXPECT_NO_THROW((void)JsonSerializer::Parse(value)); // every shipped default is JSON
    }
}

TEST_F(RemoteConfigDefaultsTest, FileFormKeepsEachMemberAsCompactJson) {
    // The text member keeps its quotes and the object loses its spaces, because each entry holds
    // the member's JSON and not its bare content.
    const auto read = JsonSerializer::Deserialize<RemoteConfigDefaultsJson>(R"({"s": "text", "o": {"a": [1, 2]}})");
    EXPECT_EQ(read.Entries, (std::map<std::string, std::string>{{"o", R"({"a":[1,2]})"}, {"s", R"("text")"}}));

    try {
        (void)JsonSerializer::Deserialize<RemoteConfigDefaultsJson>("[1]");
        // Reached only if the array was accepted without an exception.
        FAIL() << "an array is not a defaults file";
    } catch (const Plinth::Serialization::JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("Expected Dictionary in [1]"), std::string::npos);
    }

    PlinthTest::LogCapture log;
    // This type can only be read; writing it gives null and a log message, not an exception.
    EXPECT_EQ(JsonSerializer::Serialize(read), "null");
    EXPECT_TRUE(log.Contains("Cannot serialize RemoteConfigDefaultsJSON"));
}

} // namespace

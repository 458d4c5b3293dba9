/*
 * Feeds GameConfig with texts through a fake remote system and checks which configuration is in
 * use after each load. A usable text replaces the current record, an unusable one leaves the last
 * good record in place, and on a first load the defaults asset steps in. The fixture collects the
 * remote values in a map and hands the whole map over before it calls Load, so values from earlier
 * calls remain. Records are compared as JSON text, and counted log lines tell which way a load
 * took. The last test turns to the shipped defaults and checks their shapes, chances and
 * difficulty levels.
 */
#include "game/rules/GameConfig.h"

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "game/rules/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/Generator/ScopedRemoteDefaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace BlockPuzzle {
namespace {

using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;
using Testing::BlockEntry;
using Testing::BoardLogCapture;
using Testing::SmallGameConfig;
using Testing::ToJsonText;

class GameConfigTest : public ::testing::Test {
protected:
    // The device class decides which sprite folder is searched, so it is fixed before the one
    // sprite is registered under the phone folder. Sprites are static, hence the clearing here and
    // in TearDown.
    void SetUp() override {
        Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
        Engine::Resources::ClearSprites();
        Engine::Resources::RegisterSprite("Textures/Phone/Blocks/blue_square", _blue);
        _config.SetRemoteConfigSystem(&_remote);
    }
    void TearDown() override { Engine::Resources::ClearSprites(); }

    // Sets the values (an empty text removes a key) and loads them.
    void LoadValues(const std::map<std::string, std::string>& values) {
        for (const auto& [key, value] : values) {
            _values[key] = value;
        }
        // The fake gets all values set so far and not just the new ones. A test can therefore
        // change "revive_config" alone while an earlier "game_config" stays.
        _remote.Initialize(_values);
        _config.Load();
    }
    // The record goes through its JSON text, so it takes the same way through parser and check as
    // a remote value.
    void LoadGameConfig(const GameConfigObject& record) { LoadValues({{"game_config", ToJsonText(record)}}); }

    Engine::Sprite _blue = Testing::MakeSprite("blue_square");
    // Declared before _config, which is given its address, so it outlives the configuration that
    // points to it.
    RemoteConfigSystemFake _remote;
    std::map<std::string, std::string> _values;
    GameConfig _config;
};

// Nothing remote is usable on a first load: the defaults asset's configuration is the last
// good one. Without usable defaults either, what the text gave is used as it is.
struct FirstLoadCase {
    std::string Name;
    std::optional<std::string> Text; ///< none: no "game_config" value at all
    std::string Log;                 ///< the loader's line
    bool StoredWithoutDefaults;      ///< the text's record is kept when nothing better exists
};

class GameConfigFirstLoadTest : public GameConfigTest, public ::testing::WithParamInterface<FirstLoadCase> {
protected:
    // A case without text calls Load on a fake that was never given values, while the empty text
    // puts the key in and leaves its value empty. Both must end with the same log line.
    void LoadCase() {
        if (GetParam().Text) {
            LoadValues({{"game_config", *GetParam().Text}});
        } else {
            _config.Load();
        }
    }
};

TEST_P(GameConfigFirstLoadTest, UsesTheDefaultsAssetsConfiguration) {
    BoardLogCapture log;
    LoadCase();
    EXPECT_EQ(log.Count(GetParam().Log), 1);
    EXPECT_EQ(log.Count("the defaults' configuration is used"), 1);
    ASSERT_TRUE(_config.GetCurrentConfig().has_value());
    // The texts of both records are compared, which covers every written field at once and shows
    // the difference when the check fails.
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(Testing::ShippedGameConfig()));
    ASSERT_TRUE(_config.ExtractBlockData().has_value());
    EXPECT_TRUE(_config.GetDifficultyLevelsDistribution().has_value());

    // Defaults in use are the last good configuration: a broken text keeps them, a usable
    // one replaces them.
    LoadCase();
    // The capture spans both loads, so a total of 1 means that the second load kept the record in
    // use and did not turn to the defaults again.
    EXPECT_EQ(log.Count("the defaults' configuration is used"), 1);
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(Testing::ShippedGameConfig()));
    LoadGameConfig(SmallGameConfig());
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(SmallGameConfig()));
}

TEST_P(GameConfigFirstLoadTest, WithoutUsableDefaultsSaysWhatIsUsed) {
    // The defaults are taken away for as long as this object lives, so it has to be created before
    // the load.
    const Testing::ScopedRemoteDefaults noDefaults;
    BoardLogCapture log;
    LoadCase();
    EXPECT_EQ(log.Count(GetParam().Log), 1);
    EXPECT_EQ(log.Count("the defaults' configuration is used"), 0);
    EXPECT_EQ(log.Count("the defaults have no usable configuration"), 1);
    // A text that parses but fails the check leaves a record behind, and that record is used for
    // want of a better one. A text that gives no record at all leaves the configuration absent.
    EXPECT_EQ(_config.GetCurrentConfig().has_value(), GetParam().StoredWithoutDefaults);
    if (!GetParam().StoredWithoutDefaults) {
        EXPECT_FALSE(_config.ExtractBlockData().has_value());
        EXPECT_EQ(log.Count("Could not extract block data!"), 1);
    }
}

// The record parses well and fails only the check for an empty list, which is what separates
// "stored as it is" from "nothing to store".
GameConfigObject WithoutLevelChances() {
    GameConfigObject record = SmallGameConfig();
    record.difficulty_level_distribution.clear();
    return record;
}

// "Could not load" stands for no text at all, "Could not parse" for a text that is there but gives
// no usable record. WrongType has numbers where the scheme needs true or false, and Null is valid
// JSON without a record. Only the last case yields a record, so only it is stored without
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameConfigFirstLoadTest,
    ::testing::Values(
        FirstLoadCase{"NoValue", std::nullopt, "Could not load game config!", false},
        FirstLoadCase{"EmptyText", "", "Could not load game config!", false},
        FirstLoadCase{"NotJson", "{not json", "Could not parse game config!", false},
        FirstLoadCase{"WrongType", R"({"block_data": [{"squaresScheme": [1, 0]}]})", "Could not parse game config!",
                      false},
        FirstLoadCase{"Null", "null", "Could not parse game config!", false},
        FirstLoadCase{"EmptyLevelChances", ToJsonText(WithoutLevelChances()), "Could not parse game config!", true}),
    [](const ::testing::TestParamInfo<FirstLoadCase>& info) { return info.param.Name; });

TEST_F(GameConfigTest, WithoutUsableDefaultsTheGettersLogAndAnswerAbsent) {
    const Testing::ScopedRemoteDefaults noDefaults;
    BoardLogCapture log;
    _config.Load();
    EXPECT_EQ(log.Count("Could not load game config!"), 1);
    // Asking for the whole record is silent, while the three getters below write one line each, so
    // a caller that goes on without a value can be found in the log.
    EXPECT_FALSE(_config.GetCurrentConfig().has_value());
    EXPECT_FALSE(_config.GetBlockDistribution().has_value());
    EXPECT_FALSE(_config.GetDifficultyLevelsData().has_value());
    EXPECT_FALSE(_config.GetDifficultyLevelsDistribution().has_value());
    EXPECT_EQ(log.Count("Could not get block distribution!"), 1);
    EXPECT_EQ(log.Count("Could not get difficulty levels data!"), 1);
    EXPECT_EQ(log.Count("Could not get difficulty levels distribution!"), 1);

    // A record stored as it is answers absent for its empty list only.
    LoadGameConfig(WithoutLevelChances());
    // The absence is decided for each list by itself: the level chances are empty and answer
    // absent, while the other lists of the same record stay usable.
    EXPECT_FALSE(_config.GetDifficultyLevelsDistribution().has_value());
    EXPECT_TRUE(_config.GetBlockDistribution().has_value());
    EXPECT_TRUE(_config.GetDifficultyLevelsData().has_value());
    EXPECT_TRUE(_config.ExtractBlockData().has_value());
}

TEST_F(GameConfigTest, BrokenDefaultsAreNotUsed) {
    GameConfigObject broken = SmallGameConfig();
    // One block without a scheme makes the whole defaults record unusable, since the defaults have
    // to pass the same kind of check as a remote text.
    broken.block_data[0].squaresScheme.clear();
    const Testing::ScopedRemoteDefaults defaults({{"game_config", ToJsonText(broken)}});
    BoardLogCapture log;
    LoadValues({{"game_config", "{not json"}});
    EXPECT_EQ(log.Count("the defaults' \"game_config\" is not usable (block_data[0]"), 1);
    // The remote text is not JSON and so leaves no record to fall back on either; the line
    // therefore ends by saying that there is none.
    EXPECT_EQ(log.Count("the defaults have no usable configuration; there is none"), 1);
    EXPECT_FALSE(_config.GetCurrentConfig().has_value());
}

TEST_F(GameConfigTest, WithoutRemoteConfigurationTheDefaultsAreUsed) {
    // A configuration of its own is used here, because the fixture's one is already connected to
    // the fake.
    GameConfig config;
    config.SetRemoteConfigSystem(nullptr);
    BoardLogCapture log;
    config.Initialize();
    EXPECT_EQ(log.Count("Could not load game config!"), 1);
    EXPECT_EQ(log.Count("the defaults' configuration is used"), 1);
    ASSERT_TRUE(config.GetCurrentConfig().has_value());
    EXPECT_EQ(ToJsonText(*config.GetCurrentConfig()), ToJsonText(Testing::ShippedGameConfig()));
}

TEST_F(GameConfigTest, ReadsAUsableGameConfig) {
    BoardLogCapture log;
    LoadGameConfig(SmallGameConfig());
    // The prefix is shared by the loader's complaints, so a count of 0 stands for a load without
    // one.
    EXPECT_EQ(log.Count("GameConfig:"), 0);
    ASSERT_TRUE(_config.GetCurrentConfig().has_value());
    EXPECT_EQ(_config.GetBlockDistribution()->size(), 1u);
    EXPECT_EQ(_config.GetDifficultyLevelsData()->front().Name, "Easy");
    EXPECT_EQ(_config.GetDifficultyLevelsDistribution()->front().DifficultyLevelProbabilities.size(), 1u);
}

TEST_F(GameConfigTest, TextThatIsNotARecordKeepsTheWorkingConfiguration) {
    LoadGameConfig(SmallGameConfig());
    // The empty text gives the "load" line and the other four the "parse" line, so the sum of both
    // counts is 1 for each text. A new capture in every round keeps the counts apart.
    for (const std::string text : {"{not json", "[1, 2]", "{\"block_data\": 5}", "null", ""}) {
        BoardLogCapture log;
        LoadValues({{"game_config", text}});
        EXPECT_EQ(log.Count("Could not load game config!") + log.Count("Could not parse game config!"), 1)
            << text;
        ASSERT_TRUE(_config.GetCurrentConfig().has_value()) << text;
        // Five is the number of blocks in the small configuration, loaded before the loop and
        // still in place after each broken text.
        EXPECT_EQ(_config.GetCurrentConfig()->block_data.size(), 5u) << text;
    }
}

// Break spoils one thing in a record that is otherwise usable, so the problem found has to be the
// one it made.
struct BrokenConfigCase {
    std::string Name;
    std::function<void(GameConfigObject&)> Break;
    std::string Problem; ///< a part of the problem's description
};

class GameConfigBrokenTest : public GameConfigTest, public ::testing::WithParamInterface<BrokenConfigCase> {};

// The problem is first looked up directly, for its wording, and then sent through a load, where it
// must cost nothing: the working record stays in use.
TEST_P(GameConfigBrokenTest, IsFoundAndDoesNotReplaceAWorkingConfiguration) {
    GameConfigObject broken = SmallGameConfig();
    GetParam().Break(broken);
    const auto problem = GameConfig::FindConfigProblem(broken);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(GetParam().Problem), std::string::npos) << *problem;

    LoadGameConfig(SmallGameConfig());
    // The capture starts after the working load, so the lines counted belong to the broken one.
    BoardLogCapture log;
    LoadGameConfig(broken);
    EXPECT_EQ(log.Count("Could not parse game config!"), 1);
    EXPECT_EQ(log.Count("the previous configuration is kept"), 1);
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(SmallGameConfig()));
}

// The same broken records meet an empty configuration here. Nothing earlier can be kept, so the
// defaults take over and the line about the previous configuration must not appear.
TEST_P(GameConfigBrokenTest, OnAFirstLoadGivesWayToTheDefaults) {
    GameConfigObject broken = SmallGameConfig();
    GetParam().Break(broken);
    BoardLogCapture log;
    LoadGameConfig(broken);
    EXPECT_EQ(log.Count("Could not parse game config!"), 1);
    EXPECT_EQ(log.Count("the defaults' configuration is used"), 1);
    EXPECT_EQ(log.Count("the previous configuration is kept"), 0);
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(Testing::ShippedGameConfig()));
}

// A scheme holds 25 values for a grid of 5 by 5, so 24 are one too few, while 25 times false has
// the right length but no square. Chances, rates and probabilities must be numbers from 0 to 1,
// and both score lists need an entry that starts at 0, or a new player would match none.
INSTANTIATE_TEST_SUITE_P(
    Limits, GameConfigBrokenTest,
    ::testing::Values(
        BrokenConfigCase{"EmptyBlockData", [](GameConfigObject& c) { c.block_data.clear(); },
                         "block_data is empty"},
        BrokenConfigCase{"EmptyDistribution", [](GameConfigObject& c) { c.block_distribution.clear(); },
                         "block_distribution is empty"},
        BrokenConfigCase{"EmptyLevels", [](GameConfigObject& c) { c.difficulty_levels_data.clear(); },
                         "difficulty_levels_data is empty"},
        BrokenConfigCase{"EmptyLevelChances",
                         [](GameConfigObject& c) { c.difficulty_level_distribution.clear(); },
                         "difficulty_level_distribution is empty"},
        BrokenConfigCase{"EmptyScheme", [](GameConfigObject& c) { c.block_data[3].squaresScheme.clear(); },
                         "0 scheme values"},
        BrokenConfigCase{"ShortScheme", [](GameConfigObject& c) { c.block_data[1].squaresScheme.resize(24); },
                         "24 scheme values"},
        BrokenConfigCase{"SchemeWithoutSquare",
                         [](GameConfigObject& c) { c.block_data[2].squaresScheme.assign(25, false); },
                         "no square"},
        BrokenConfigCase{"SpriteNameWithFolder",
                         [](GameConfigObject& c) { c.block_data[0].squareSpriteName = "../blue_square"; },
                         "sprite name"},
        BrokenConfigCase{"MissingShape",
                         [](GameConfigObject& c) {
                             // The small configuration has no block data for E, so drawing this
                             // shape would leave nothing to build.
                             c.block_distribution[0].shapeChances.push_back({"E", 0.1f});
                         },
                         "without usable block_data"},
        BrokenConfigCase{"ShapeWithBrokenScheme",
                         [](GameConfigObject& c) {
                             // This time E has an entry, but one without squares. The scheme is
                             // reported as the problem, not a missing shape.
                             c.block_data.push_back(BlockEntry("E", "blue_square", {}));
                             c.block_distribution[0].shapeChances.push_back({"E", 0.1f});
                         },
                         "no square"},
        BrokenConfigCase{"UnknownCode",
                         [](GameConfigObject& c) {
                             // An unknown code is a problem as soon as a band can draw it. In the
                             // block data alone it is accepted and becomes Shape::Invalid, as the
                             // test of the built block data shows.
                             c.block_distribution[0].shapeChances.push_back({"Q", 0.1f});
                         },
                         "not a shape code"},
        BrokenConfigCase{"NoBandFromZero",
                         [](GameConfigObject& c) { c.block_distribution[0].scoreFloor = 10; },
                         "no band from score 0"},
        BrokenConfigCase{"ZeroChances",
                         [](GameConfigObject& c) {
                             // Each chance of 0 is within its range, but together they leave
                             // nothing to draw, so the band is refused as a whole.
                             for (auto& item : c.block_distribution[0].shapeChances) {
                                 item.chance = 0.0f;
                             }
                         },
                         "no chance above 0"},
        BrokenConfigCase{"NegativeChance",
                         [](GameConfigObject& c) { c.block_distribution[0].shapeChances[0].chance = -0.2f; },
                         "not a number from 0 to 1"},
        BrokenConfigCase{
            "NanChance",
            [](GameConfigObject& c) { c.block_distribution[0].shapeChances[0].chance = std::nanf(""); },
            "not a number from 0 to 1"},
        BrokenConfigCase{"HugeChance",
                         [](GameConfigObject& c) { c.block_distribution[0].shapeChances[1].chance = 3e38f; },
                         "not a number from 0 to 1"},
        BrokenConfigCase{"InfiniteRate",
                         [](GameConfigObject& c) {
                             c.difficulty_levels_data[0].ForcedLossFlatRate = std::numeric_limits<float>::infinity();
                         },
                         "has a rate that is not a number from 0 to 1"},
        BrokenConfigCase{"NegativeFrequency",
                         [](GameConfigObject& c) {
                             c.difficulty_levels_data[0].BlockGenerationSettings.push_back({0, -1.0f, 0.0f});
                         },
                         "has a rate that is not a number from 0 to 1"},
        BrokenConfigCase{
            "NanProbability",
            [](GameConfigObject& c) {
                // Every comparison with NaN is false, so a check that only asks for "below 0 or
                // above 1" would let it pass. The check has to ask whether the value lies inside
                // the range.
                c.difficulty_level_distribution[0].DifficultyLevelProbabilities[0].Probability = std::nanf("");
            },
            "has a probability that is not a number from 0 to 1"},
        BrokenConfigCase{"HugeProbability",
                         [](GameConfigObject& c) {
                             c.difficulty_level_distribution[0].DifficultyLevelProbabilities[0].Probability = 1e9f;
                         },
                         "has a probability that is not a number from 0 to 1"},
        BrokenConfigCase{"LevelWithoutName",
                         [](GameConfigObject& c) { c.difficulty_levels_data[0].Name.clear(); },
                         "has no Name"},
        BrokenConfigCase{"UnknownLevelName",
                         [](GameConfigObject& c) {
                             // The level is called "Easy", so a name that differs only in its case
                             // finds no level.
                             c.difficulty_level_distribution[0].DifficultyLevelProbabilities[0].Name = "easy";
                         },
                         "names no difficulty level"},
        BrokenConfigCase{"NoBestScoreEntryFromZero",
                         [](GameConfigObject& c) { c.difficulty_level_distribution[0].BestScoreFloor = 1; },
                         "no entry from best score 0"}),
    [](const ::testing::TestParamInfo<BrokenConfigCase>& info) { return info.param.Name; });

// The two added entries follow the five of the small configuration, which gives 7 in all, with the
// square at index 5 and the unknown code at index 6.
TEST_F(GameConfigTest, BuildsBlockDataFromTheSchemes) {
    GameConfigObject record = SmallGameConfig();
    // The code "4.2" stands for Shape::DDD, and the file ending is dropped for the lookup: the
    // sprite found is the one registered as "blue_square".
    record.block_data.push_back(BlockEntry("4.2", "blue_square.png", {"XX", "XX"}));
    record.block_data.push_back(BlockEntry("Q", "blue_square", {"X"}));
    LoadGameConfig(record);

    const auto data = _config.ExtractBlockData();
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->size(), 7u);
    const BlockData& square = (*data)[5];
    EXPECT_EQ(square.Shape, Shape::DDD);
    EXPECT_EQ(square.SquareSprite, _blue);
    ASSERT_EQ(square.SquaresScheme.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(square.SquaresScheme[static_cast<std::size_t>(i)].size(), 5u);
        for (int j = 0; j < 5; ++j) {
            // The scheme's flat list of 25 values becomes five rows of five. The 2 by 2 block
            // fills the cells (0,0), (0,1), (1,0) and (1,1), and the other 21 must be false.
            EXPECT_EQ(square.SquaresScheme[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                      i < 2 && j < 2)
                << i << "," << j;
        }
    }
    EXPECT_EQ((*data)[6].Shape, Shape::Invalid);
    // Each call builds new data.
    EXPECT_EQ(_config.ExtractBlockData()->size(), 7u);
}

TEST_F(GameConfigTest, AMissingSpriteLeavesTheSquareWithoutPicture) {
    GameConfigObject record = SmallGameConfig();
    record.block_data[0].squareSpriteName = "pink_square";
    LoadGameConfig(record);
    BoardLogCapture log;
    const auto data = _config.ExtractBlockData();
    ASSERT_TRUE(data.has_value());
    // A sprite that does not exist costs only the picture. The entry is still delivered, so
    // whoever draws it has to expect a null sprite.
    EXPECT_EQ((*data)[0].SquareSprite, nullptr);
    // The logged path names the Common folder although the device is a phone, so that is the last
    // place the lookup tries before it gives up.
    EXPECT_EQ(log.Count("Textures/Common/Blocks/pink_square"), 1);
}

TEST_F(GameConfigTest, RefusesSpriteNamesThatLeaveTheBlocksFolder) {
    GameConfigObject record = SmallGameConfig();
    record.block_data[0].squareSpriteName = "Phone/blue_square";
    // The check refuses a name with a folder in it, so with defaults at hand this record would
    // never be stored. Without them it is, and ExtractBlockData has to refuse the name by itself.
    const Testing::ScopedRemoteDefaults noDefaults;
    BoardLogCapture log;
    LoadGameConfig(record); // stored as it is: there is nothing better
    const auto data = _config.ExtractBlockData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ((*data)[0].SquareSprite, nullptr);
    EXPECT_EQ(log.Count("refused square sprite name"), 1);
    // The refusal concerns one entry only: the next block still gets its picture.
    EXPECT_EQ((*data)[1].SquareSprite, _blue);
}

TEST_F(GameConfigTest, ReviveRule) {
    // Without a "revive_config" value the revive is off, and both numbers read 0 instead of
    // failing.
    _config.Load();
    EXPECT_FALSE(_config.IsReviveAvailable());
    EXPECT_EQ(_config.GetMinimalScoreThresholdForRevive(), 0);
    EXPECT_EQ(_config.GetRevivePopupShowTime(), 0.0f);

    LoadValues({{"revive_config", R"({"minimalScoreThreshold":150,"popupShowTimeInSeconds":7})"}});
    EXPECT_TRUE(_config.IsReviveAvailable());
    EXPECT_EQ(_config.GetMinimalScoreThresholdForRevive(), 150);
    EXPECT_EQ(_config.GetRevivePopupShowTime(), 7.0f);

    // A later missing or broken value keeps the record.
    BoardLogCapture log;
    // An empty value is passed over in silence and only the text of the wrong type is logged,
    // hence one line for two loads. The threshold of 150 survives both.
    LoadValues({{"revive_config", ""}});
    LoadValues({{"revive_config", R"({"minimalScoreThreshold":"many"})"}});
    EXPECT_EQ(log.Count("could not read \"revive_config\""), 1);
    EXPECT_EQ(_config.GetMinimalScoreThresholdForRevive(), 150);
}

TEST_F(GameConfigTest, InterstitialProbabilities) {
    _config.Load();
    EXPECT_FLOAT_EQ(_config.GetShowEndGameInterstitialProbability(), 0.8f);
    EXPECT_FLOAT_EQ(_config.GetShowOnFocusInterstitialProbability(), 0.8f);
    // Only one of the two fields is given. The missing one falls back to its 0.8, so a partial
    // record is allowed.
    LoadValues({{"interstitials_probabilities", R"({"ShowEndGameInterstitialProbability":0.5})"}});
    EXPECT_FLOAT_EQ(_config.GetShowEndGameInterstitialProbability(), 0.5f);
    EXPECT_FLOAT_EQ(_config.GetShowOnFocusInterstitialProbability(), 0.8f);
}

TEST_F(GameConfigTest, AdsCustomValues) {
    // Before any load the map is present but empty, which is not the same as absent.
    EXPECT_TRUE(_config.GetAdsCustomValues().has_value());
    EXPECT_TRUE(_config.GetAdsCustomValues()->empty());

    LoadValues({{"ads_custom_values", R"({"banner":"top","gap":"3"})"}});
    ASSERT_TRUE(_config.GetAdsCustomValues().has_value());
    EXPECT_EQ(_config.GetAdsCustomValues()->at("banner"), "top");

    BoardLogCapture log;
    // The value 1 is a number where a text is needed, so the whole map is refused and the earlier
    // one, with its "gap" of "3", remains.
    LoadValues({{"ads_custom_values", R"({"banner":1})"}});
    EXPECT_EQ(log.Count("Couldn't update ads custom values."), 1);
    EXPECT_EQ(_config.GetAdsCustomValues()->at("gap"), "3");

    // An empty value makes these custom values absent, unlike "revive_config", where the last
    // record is kept.
    LoadValues({{"ads_custom_values", ""}});
    EXPECT_FALSE(_config.GetAdsCustomValues().has_value());
}

TEST_F(GameConfigTest, ReadyEventsReloadOnceAndAnnounceTheUpdate) {
    int updates = 0;
    const Engine::Subscription subscription = _config.OnConfigUpdated().Subscribe([&] { ++updates; });
    // The values are only prepared here. The fake gets them further down, so both calls of
    // Initialize find no remote text.
    _values["game_config"] = ToJsonText(SmallGameConfig());
    _config.Initialize();
    // The second call must not subscribe again; with two subscriptions the ready event would
    // reload twice and both counts of 1 below would be 2.
    _config.Initialize(); // a second game scene
    // The double holds nothing yet: the defaults until the fetch.
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(Testing::ShippedGameConfig()));

    BoardLogCapture log;
    // No call to Load follows, so the new record can only come in through the event.
    _remote.Initialize(_values); // raises the ready event
    EXPECT_EQ(log.Count("GameConfig OnRemoteConfigUpdated"), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ToJsonText(*_config.GetCurrentConfig()), ToJsonText(SmallGameConfig()));
}

TEST_F(GameConfigTest, ShippedDefaultsLoadAndPassTheirCheck) {
    // The shipped defaults are loaded as if they were remote values, so they take the normal way
    // through parser and check.
    LoadValues(Testing::ShippedRemoteDefaults());
    ASSERT_TRUE(_config.GetCurrentConfig().has_value());
    EXPECT_EQ(GameConfig::FindConfigProblem(*_config.GetCurrentConfig()), std::nullopt);
    EXPECT_TRUE(_config.IsReviveAvailable());
    EXPECT_GT(_config.GetRevivePopupShowTime(), 0.0f);
    EXPECT_TRUE(_config.GetInterstitialsProbabilitiesConfig().has_value());

    // Every shape has block data, and the forms the tutorial relies on are right.
    const Testing::ShapeGrids grids = Testing::GridsOf(*_config.GetCurrentConfig());
    for (int value = 0; value < ShapeValuesCount; ++value) {
        EXPECT_TRUE(grids[static_cast<std::size_t>(value)].has_value()) << value;
    }
    EXPECT_EQ(*grids[static_cast<std::size_t>(Shape::C)], Testing::GridFromRows({"X", "X", "X"}));
    EXPECT_EQ(*grids[static_cast<std::size_t>(Shape::CC)], Testing::GridFromRows({"XXX"}));
    EXPECT_EQ(*grids[static_cast<std::size_t>(Shape::DDD)], Testing::GridFromRows({"XX", "XX"}));
    EXPECT_EQ(*grids[static_cast<std::size_t>(Shape::G)], Testing::GridFromRows({"XXX", "XXX", "XXX"}));

    // Every band adds up to 1, larger shapes gain as the score grows, and the levels run
    // from gentle to hard.
    const auto bands = _config.GetBlockDistribution();
    ASSERT_GE(bands->size(), 3u);
    // Starting below 0 lets the first band pass the strict comparison even when it has no large
    // shape at all.
    float previousBigShare = -1.0f;
    for (const ScoreEntry& band : *bands) {
        float total = 0.0f;
        float bigShare = 0.0f;
        for (const ShapeChanceEntry& item : band.shapeChances) {
            total += item.chance;
            const Shape shape = Utils::GetShapeFromString(item.shapeId);
            int squares = 0;
            for (const auto& row : *grids[static_cast<std::size_t>(shape)]) {
                for (bool square : row) {
                    squares += square ? 1 : 0;
                }
            }
            // A shape counts as large from five squares on. If a band gives such shapes 0.3
            // together, the next band has to give them more than 0.3; an equal share fails.
            bigShare += squares >= 5 ? item.chance : 0.0f;
        }
        // The chances are floats, so their sum may miss 1 by rounding; the tolerance of 0.0001
        // allows for that but not for a wrongly typed chance.
        EXPECT_NEAR(total, 1.0f, 1e-4f) << band.scoreFloor;
        EXPECT_GT(bigShare, previousBigShare) << band.scoreFloor;
        previousBigShare = bigShare;
    }
    const auto levels = _config.GetDifficultyLevelsData();
    ASSERT_EQ(levels->size(), 3u);
    for (const DifficultyLevel& level : *levels) {
        EXPECT_FALSE(level.BlockGenerationSettings.empty()) << level.Name;
        // The first entry of each level has to start at score 0, so that a new game finds settings
        // at once, and it must not force a loss there.
        EXPECT_EQ(level.BlockGenerationSettings.front().ScoreFloor, 0) << level.Name;
        EXPECT_EQ(level.BlockGenerationSettings.front().ForcedLossFrequency, 0.0f) << level.Name;
    }
    // The levels are listed from gentle to hard, so the first must generate solvable sets more
    // often than the last. A changed order in the asset would fail here.
    EXPECT_GT(levels->front().BlockGenerationSettings.front().SolvableBlockSetGenerationFrequency,
              levels->back().BlockGenerationSettings.front().SolvableBlockSetGenerationFrequency);
    const auto levelChances = _config.GetDifficultyLevelsDistribution();
    ASSERT_TRUE(levelChances.has_value());
    // The chances of the levels have to add up to 1 for each best score entry by itself, just like
    // the shapes within a band.
    for (const BestScoreEntry& entry : *levelChances) {
        float total = 0.0f;
        for (const auto& item : entry.DifficultyLevelProbabilities) {
            total += item.Probability;
        }
        EXPECT_NEAR(total, 1.0f, 1e-4f) << entry.BestScoreFloor;
    }
}

} // namespace
} // namespace BlockPuzzle

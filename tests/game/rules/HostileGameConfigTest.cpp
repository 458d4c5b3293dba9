// Hostile "game_config" values, each at a first launch and at the next one (a new engine
// context on the same data folder, as a new process): whatever the value, the game deals
// full pools and is played to a game over, a refused value gives way to the defaults'
// configuration with a line saying so, and a game saved under it comes back and ends too.
#include "game/rules/BlockPoolController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/SaveManager.h"

#include "Plinth/Serialization/JsonSerializer.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/NullDevice.h"
#include "support/BoardScenarios/BoardLogCapture.h"
#include "support/Generator/GeneratorScenarios.h"
#include "support/Generator/ScopedRemoteDefaults.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace HostileGameConfigTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;
using Plinth::Serialization::Json;

// One row of the tables below. Mutate breaks a freshly parsed copy of the shipped configuration,
// while Refused and Why say what the log has to show. Why is empty for accepted rows, and also for
// the rows played without defaults, where neither it nor Refused is read.
struct HostileCase {
    std::string Name;
    std::function<void(Json&)> Mutate; ///< applied to the shipped "game_config"
    bool Refused;                      ///< the defaults' configuration is used instead
    std::string Why;                   ///< a part of the refusal's line
};

// googletest finds this overload through the argument's namespace and shows the row's name in its
// messages; without it a parameter of this type is printed as raw bytes.
void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.Name; }

// The value at a JSON pointer replaced.
std::function<void(Json&)> Set(const std::string& pointer, Json value) {
    // Pointer and value are captured by copy because the function runs long after Set has
    // returned. at() throws when the path does not exist, so a mistyped pointer stops the test
    // instead of adding a new member and leaving the real one intact. Set("/block_data/0/shapeId",
    // 7), for example, turns the first entry's id into a number.
    return [pointer, value](Json& config) { config.at(Json::json_pointer(pointer)) = value; };
}

// The block data entry of a shape, for rows that break one shape's data.
Json& EntryOf(Json& config, const std::string& shapeId) {
    // The loop goes by reference and the result refers into `config` itself, so an assignment to
    // the returned entry changes the caller's document. Searching by id keeps the rows independent
    // of the order of block_data.
    for (Json& entry : config["block_data"]) {
        if (entry["shapeId"] == shapeId) {
            return entry;
        }
    }
    // A shape that is missing from the shipped data ends the test here; otherwise the row would
    // run with nothing broken.
    throw std::runtime_error("no block data for " + shapeId);
}

// The shipped text is parsed anew on each call, so one row's change cannot reach another row. The
// result goes back to text because the game receives the value as a remote string.
std::string TextOf(const HostileCase& row) {
    const auto shipped = ShippedRemoteDefaults();
    Json config = Plinth::Serialization::JsonSerializer::Parse(shipped.at("game_config"));
    row.Mutate(config);
    return Plinth::Serialization::JsonSerializer::Dump(config);
}

// The row SchemeWithoutSquare expects the complaint about squares, not the one about the number of
// scheme values that EmptyScheme expects, so the length of this list matters.
const Json AllFalse = Json(std::vector<bool>(25, false));

// The rows come in three groups: a wrong type somewhere in the record, right types with values
// that cannot be played, and odd values that are accepted. A row spoils one aspect of the shipped
// value, so the reason found in the log belongs to that change. The name becomes part of the
// test's name and has to be unique.
std::vector<HostileCase> Cases() {
    // Types are not converted: 1 is refused as a boolean and 0.5 as a whole number. The text "NaN"
    // is the subtle one. In place of a list it is a wrong type, but as a chance it is read as a
    // number and refused by the range check, which is why NaNChance expects another line than
    // ChanceNotANumber with "high". Both ends of the 32-bit range are accepted as score floors.
    return {
        // A wrong type in each field of the record.
        {"BlockDataNotAList", Set("/block_data", 5), true, "not a valid record"},
        {"ShapeIdNotText", Set("/block_data/0/shapeId", 7), true, "not a valid record"},
        {"SpriteNameNotText", Set("/block_data/0/squareSpriteName", Json::array({1})), true, "not a valid record"},
        {"SchemeNotAList", Set("/block_data/0/squaresScheme", "true"), true, "not a valid record"},
        {"SchemeValueNotABoolean", Set("/block_data/0/squaresScheme/0", 1), true, "not a valid record"},
        {"DistributionNotAList", Set("/block_distribution", Json::object({{"scoreFloor", 0}})), true,
         "not a valid record"},
        {"ScoreFloorNotANumber", Set("/block_distribution/0/scoreFloor", "zero"), true, "not a valid record"},
        {"ShapeChancesNotAList", Set("/block_distribution/0/shapeChances", "A"), true, "not a valid record"},
        {"ChanceShapeIdNotText", Set("/block_distribution/0/shapeChances/0/shapeId", true), true,
         "not a valid record"},
        {"ChanceNotANumber", Set("/block_distribution/0/shapeChances/0/chance", "high"), true, "not a valid record"},
        {"LevelsNotAList", Set("/difficulty_levels_data", "Easy"), true, "not a valid record"},
        {"LevelNameNotText", Set("/difficulty_levels_data/0/Name", 3), true, "not a valid record"},
        {"FlatRateNotANumber", Set("/difficulty_levels_data/0/SolvableBlockSetGenerationFlatRate", Json::array()),
         true, "not a valid record"},
        {"LossRateNotANumber", Set("/difficulty_levels_data/0/ForcedLossFlatRate", true), true, "not a valid record"},
        {"SettingsNotAList", Set("/difficulty_levels_data/0/BlockGenerationSettings", 1), true, "not a valid record"},
        {"SettingsFloorNotWhole", Set("/difficulty_levels_data/0/BlockGenerationSettings/0/ScoreFloor", 0.5), true,
         "not a valid record"},
        {"FrequencyNotANumber",
         Set("/difficulty_levels_data/0/BlockGenerationSettings/0/SolvableBlockSetGenerationFrequency", "x"), true,
         "not a valid record"},
        {"LossFrequencyNotANumber",
         Set("/difficulty_levels_data/0/BlockGenerationSettings/0/ForcedLossFrequency", Json::object()), true,
         "not a valid record"},
        {"LevelChancesNotAList", Set("/difficulty_level_distribution", true), true, "not a valid record"},
        {"BestScoreFloorNotANumber", Set("/difficulty_level_distribution/0/BestScoreFloor", "0"), true,
         "not a valid record"},
        {"LevelProbabilitiesNaNText", Set("/difficulty_level_distribution/0/DifficultyLevelProbabilities", "NaN"),
         true, "not a valid record"},
        {"ProbabilityNameNotText",
         Set("/difficulty_level_distribution/0/DifficultyLevelProbabilities/0/Name", Json::object()), true,
         "not a valid record"},
        {"ProbabilityNotANumber",
         Set("/difficulty_level_distribution/0/DifficultyLevelProbabilities/0/Probability", false), true,
         "not a valid record"},
        {"RecordIsAList", [](Json& c) { c = Json::array({c}); }, true, "not a valid record"},
        {"RecordIsText", [](Json& c) { c = "game_config"; }, true, "not a valid record"},
        {"RecordIsNull", [](Json& c) { c = nullptr; }, true, "is null"},

        // Values that cannot be played.
        {"EmptyScheme", [](Json& c) { EntryOf(c, "DDD")["squaresScheme"] = Json::array(); }, true, "scheme values"},
        {"SchemeWithoutSquare", [](Json& c) { EntryOf(c, "CC")["squaresScheme"] = AllFalse; }, true, "no square"},
        {"ShapeWithoutBlockData",
         [](Json& c) {
             // This has to be a reference, as erasing from a copy would leave the configuration
             // whole.
             Json& list = c["block_data"];
             for (auto entry = list.begin(); entry != list.end(); ++entry) {
                 if ((*entry)["shapeId"] == "DDD") {
                     list.erase(entry);
                     // erase() invalidates the iterator, so the loop must stop here and not step
                     // on with it.
                     break;
                 }
             }
         },
         true, "without usable block_data"},
        {"DistributionShapeNoCode", Set("/block_distribution/0/shapeChances/0/shapeId", "Q"), true,
         "not a shape code"},
        {"NaNChance", Set("/block_distribution/0/shapeChances/0/chance", "NaN"), true, "not a number from 0 to 1"},
        {"InfiniteProbability",
         Set("/difficulty_level_distribution/0/DifficultyLevelProbabilities/0/Probability", "Infinity"), true,
         "not a number from 0 to 1"},
        {"HugeChance", Set("/block_distribution/0/shapeChances/1/chance", 3e38), true, "not a number from 0 to 1"},
        {"NegativeChance", Set("/block_distribution/0/shapeChances/1/chance", -0.5), true,
         "not a number from 0 to 1"},
        {"HugeRate", Set("/difficulty_levels_data/1/ForcedLossFlatRate", 1e6), true, "not a number from 0 to 1"},
        {"NegativeProbability", Set("/difficulty_level_distribution/0/DifficultyLevelProbabilities/1/Probability", -1),
         true, "not a number from 0 to 1"},
        {"EmptyBlockData", Set("/block_data", Json::array()), true, "block_data is empty"},
        {"EmptyBlockDistribution", Set("/block_distribution", Json::array()), true, "block_distribution is empty"},
        {"EmptyLevels", Set("/difficulty_levels_data", Json::array()), true, "difficulty_levels_data is empty"},
        {"EmptyDifficultyDistribution", Set("/difficulty_level_distribution", Json::array()), true,
         "difficulty_level_distribution is empty"},
        {"NoBandFromScoreZero", Set("/block_distribution/0/scoreFloor", 50), true, "no band from score 0"},
        {"NoLevelEntryFromZero", Set("/difficulty_level_distribution/0/BestScoreFloor", 10), true,
         "no entry from best score 0"},
        {"UnknownLevelName", Set("/difficulty_level_distribution/0/DifficultyLevelProbabilities/0/Name", "Nightmare"),
         true, "names no difficulty level"},
        {"LevelWithoutName", Set("/difficulty_levels_data/0/Name", ""), true, "has no Name"},
        // Values nested thousands deep are refused before they are parsed; the app's
        // BrokenRemoteGameConfigTest plays them through the real fetch.

        // Odd but playable values are used as they are.
        {"LevelEntriesWithoutProbabilities",
         [](Json& c) {
             // All entries are emptied, so whichever one the best score selects has no
             // probabilities to offer.
             for (Json& entry : c["difficulty_level_distribution"]) {
                 entry["DifficultyLevelProbabilities"] = Json::array();
             }
         },
         false, ""},
        {"ProbabilitiesShortOfOne",
         [](Json& c) {
             for (Json& entry : c["difficulty_level_distribution"]) {
                 for (Json& item : entry["DifficultyLevelProbabilities"]) {
                     // Each value is within 0 to 1 and passes the range check, yet the sum falls
                     // short: an entry with three levels would add up to 0.3.
                     item["Probability"] = 0.1;
                 }
             }
         },
         false, ""},
        {"UnknownMember", [](Json& c) { c["surprise"] = Json::object({{"deep", 1}}); }, false, ""},
        {"HugeScoreFloor", Set("/block_distribution/1/scoreFloor", 2147483647), false, ""},
        {"NegativeScoreFloor", Set("/block_distribution/0/scoreFloor", -2147483648LL), false, ""},
    };
}

// googletest builds a new fixture for each row, so the launches within one test share a data
// folder while different rows do not see each other's saved games.
class HostileGameConfigTest : public ::testing::TestWithParam<HostileCase> {
protected:
    // The test with two launches lets the first context go before it asks for the next, as a
    // process ends before the app starts again; what passes between them is in the folder.
    std::unique_ptr<Engine::EngineContext> Launch() {
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Sqlite;
        return std::make_unique<Engine::EngineContext>(std::move(def));
    }

    // The play state's start on a freshly loaded game scene.
    static bool StartAtLaunch(SessionHarness& session) {
        session.Game().Initialize(false);
        // The result tells the caller which way the launch went: true for a restored game, false
        // for a new one. The first launch asserts false, the next one true.
        if (session.Game().TryToLoadSavedGame()) {
            return true;
        }
        session.Game().RestartGame();
        return false;
    }

    // The pool is checked before the first drop, so the game must have been dealt and not yet
    // played. Afterwards that game is over, and a caller that wants to go on has to call
    // RestartGame first.
    void ExpectPlayable(SessionHarness& session, const std::string& when) {
        EXPECT_EQ(session.Game().GetBlockPoolController()->BlocksCount(), 3) << when;
        EXPECT_FALSE(session.Game().GetModel()->GetBlockPool().GetBlockDataList().empty()) << when;
        const PlayedGame played = PlayUntilGameOver(session);
        EXPECT_TRUE(played.Ended) << when << ": " << played.StopReason << " after " << played.Moves << " moves";
        EXPECT_GT(played.Moves, 0) << when;
        EXPECT_FALSE(SaveManager::Instance().LoadGame()) << when << ": the game over clears the saved game";
    }

    // The counts are exact, so `log` must cover one launch: it is created before the harness, to
    // catch lines written during the start, and a new one is made for the next launch.
    void ExpectConfigurationLine(const BoardLogCapture& log, const std::string& when) {
        const HostileCase& row = GetParam();
        EXPECT_EQ(log.Count("the defaults' configuration is used"), row.Refused ? 1 : 0) << when;
        if (row.Refused) {
            EXPECT_EQ(log.Count("Could not parse game config!"), 1) << when;
            EXPECT_EQ(log.Count(row.Why), 1) << when;
            // The whole configuration is compared as text: a refused value is replaced altogether,
            // and none of its intact parts are mixed with the defaults.
            EXPECT_EQ(Testing::ToJsonText(*GameConfig::Instance().GetCurrentConfig()),
                      Testing::ToJsonText(Testing::ShippedGameConfig()))
                << when;
        }
        // This line is ruled out for accepted rows as well as for refused ones.
        EXPECT_EQ(log.Count("it is used as it is"), 0) << when;
    }

    // As a fixture member the folder lives until the test body has finished, and so outlasts the
    // contexts that keep their database in it.
    BpTest::TempFolder _folder{"bp-hostile"};
};

TEST_P(HostileGameConfigTest, TheGameIsPlayedToAGameOverAtThisLaunchAndTheNext) {
    // Both launches use the same definition, so the game saved in the first one has to come back
    // while the same hostile value is in force.
    const SessionHarnessDef def{.Seed = 5, .RemoteValues = {{"game_config", TextOf(GetParam())}}};
    GameInfo saved;
    {
        auto context = Launch();
        BoardLogCapture log;
        SessionHarness session(*context, def);
        ASSERT_FALSE(StartAtLaunch(session));
        ExpectConfigurationLine(log, "first launch");
        ExpectPlayable(session, "first launch");

        // The next game is left after a few drops with the app going to the background.
        session.Game().RestartGame();
        PlayOptions options;
        // A pool holds three blocks, so the third drop uses up the first deal and the saved game
        // depends on a second one. The check for saved blocks below would fail if the refill had
        // brought nothing.
        options.MaxMoves = 3;
        // The game must still be running, because a finished one leaves nothing to save.
        ASSERT_FALSE(PlayUntilGameOver(session, options).Ended);
        ASSERT_TRUE(session.WaitForInput());
        static_cast<Engine::NullDevice&>(context->GetDevice()).QueueFocus(false);
        session.StepFrame();
        ASSERT_TRUE(SaveManager::Instance().LoadGame());
        // The copy is read back through SaveManager, so the next launch is compared with what was
        // stored and not with the record in memory.
        saved = *SaveManager::Instance().LoadGame();
        EXPECT_FALSE(saved.BlocksInfo.empty());
        // value_or turns a missing level into empty text, so one check covers both a missing and
        // an empty name.
        EXPECT_FALSE(saved.CurrentDifficultyLevel.value_or("").empty());
    }
    {
        auto context = Launch();
        BoardLogCapture log;
        SessionHarness session(*context, def);
        ASSERT_TRUE(StartAtLaunch(session)) << "the saved game comes back";
        EXPECT_EQ(session.Game().GetModel()->GetBlockPool().GetBlocksInfo(), saved.BlocksInfo);
        // The value is judged again at this launch, so the new log has to show the refusal once
        // more.
        ExpectConfigurationLine(log, "next launch");
        const PlayedGame played = PlayUntilGameOver(session);
        EXPECT_TRUE(played.Ended) << "next launch: " << played.StopReason;
        EXPECT_FALSE(SaveManager::Instance().LoadGame());
        // The restored game has just ended. A new one is dealt to show that the configuration also
        // serves play that does not begin from saved blocks.
        session.Game().RestartGame();
        ExpectPlayable(session, "next launch, a new game");
    }
}

// The last argument names each test after its row. googletest accepts letters, digits and
// underscores there, so a row's Name must not contain spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Values, HostileGameConfigTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.Name; });

// Without usable defaults a broken value is all there is: blocks without squares are never
// dealt, and a game with nothing to deal ends at once instead of waiting for a drop.
class HostileWithoutDefaultsTest : public HostileGameConfigTest {};

TEST_P(HostileWithoutDefaultsTest, NeverWaitsWithAnEmptyPool) {
    // It is declared first and therefore destroyed last, so the defaults stay replaced until the
    // harness and the context are gone.
    const ScopedRemoteDefaults noDefaults;
    auto context = Launch();
    BoardLogCapture log;
    SessionHarness session(*context, SessionHarnessDef{.Seed = 6, .RemoteValues = {{"game_config", TextOf(GetParam())}}});
    ASSERT_FALSE(StartAtLaunch(session));
    EXPECT_EQ(log.Count("the defaults have no usable configuration"), 1);
    for (int game = 1; game <= 2; ++game) {
        // StartAtLaunch has already begun game 1, so only the second round restarts.
        if (game > 1) {
            session.Game().RestartGame();
        }
        // Both outcomes are allowed. A row that breaks one shape may leave others to deal, and
        // then the game is played; with nothing to deal there is no drop to wait for.
        if (session.Game().GetBlockPoolController()->IsBlockPoolEmpty()) {
            // The log spans both rounds, so the line is expected once after game 1 and twice after
            // game 2.
            EXPECT_EQ(log.Count("no block could be dealt"), game);
        } else {
            const PlayedGame played = PlayUntilGameOver(session);
            EXPECT_TRUE(played.Ended) << played.StopReason << " after " << played.Moves << " moves";
        }
        // This count adds up over the session too. A game that ends without a single drop has to
        // be reported just like a played one, and not twice.
        EXPECT_EQ(session.GetGameOvers(), game) << "game " << game << " is over";
    }
}

// These rows run the test above and not the one of the base fixture, since googletest ties a
// TEST_P to the suite it names. NotJson wraps the record in a list: its text still parses, but it
// is not a record.
INSTANTIATE_TEST_SUITE_P(
    Values, HostileWithoutDefaultsTest,
    ::testing::Values(
        HostileCase{"EmptyScheme", [](Json& c) { EntryOf(c, "DDD")["squaresScheme"] = Json::array(); }, true, ""},
        HostileCase{"EverySchemeWithoutSquare",
                    [](Json& c) {
                        // All shapes lose their squares here, unlike in EmptyScheme, where DDD
                        // alone is spoiled.
                        for (Json& entry : c["block_data"]) {
                            entry["squaresScheme"] = AllFalse;
                        }
                    },
                    true, ""},
        HostileCase{"EmptyBlockData", Set("/block_data", Json::array()), true, ""},
        HostileCase{"NotJson", [](Json& c) { c = Json::array({c}); }, true, ""}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.Name; });

} // namespace HostileGameConfigTest

/*
 * Exercises a BlockSetGenerator against a real GameConfig, Board and BoardController, with random
 * draws that a test can script. A config record travels as JSON through the fake remote config
 * into the GameConfig, and a matching set of shape grids is kept for the lookup the generator
 * receives. Most tests then select a level, set up a board, queue floats and ask for a set of
 * three shapes, checking the shapes, the pending forced-loss flag, the debug info and the log.
 * Draws are consumed in order, so a float must be queued after any earlier step that would take
 * it.
 */
#include "game/rules/BlockSetGenerator.h"

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "game/rules/Board.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameConfig.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/Generator/LiteralBlockSetSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::LiteralBlockSetSearch;
using Testing::ScriptedRandomSource;

// Alternating cells leave exactly 32 of 64 free, and no two free cells share an edge. That puts
// the board right on the half-free limit for forced losses and keeps larger shapes from fitting.
const std::vector<std::string> CheckerRows{"X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X",
                                           "X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X"};
// 24 occupied cells: 40 free.
const std::vector<std::string> FortyFreeRows{"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "........",
                                             "........", "........", "........", "........"};

// Holds the config, board, random source and scores that the generator reads. Tests change these
// members after the generator exists, because it works on pointers and callbacks into the fixture
// rather than on its own copies.
class BlockSetGeneratorTest : public ::testing::Test {
protected:
    // The remote system has to be attached before Use, since Use ends in a Load that reads from
    // it.
    void SetUp() override {
        _config.SetRemoteConfigSystem(&_remote);
        Use(Testing::SmallGameConfig());
    }

    // Replaces the whole configuration. The record goes through JSON and Load, so the parsed form
    // is what gets tested, and _grids is rebuilt from the same record so that the shape lookup and
    // the config agree. Load is called explicitly because the config has not been told to listen
    // for the ready event unless a test calls Initialize on it.
    void Use(const GameConfigObject& record) {
        _record = record;
        _remote.Initialize({{"game_config", Testing::ToJsonText(record)}});
        _config.Load();
        _grids = Testing::GridsOf(record);
    }

    // The score callbacks capture this, so a later change to _score or _bestScore is seen at the
    // next call. The generator must therefore not outlive the fixture.
    std::unique_ptr<BlockSetGenerator> MakeGenerator() {
        BlockSetGeneratorDef def;
        def.Config = &_config;
        def.Random = &_random;
        def.GetCurrentScore = [this] { return _score; };
        def.GetBestScore = [this] { return _bestScore; };
        return std::make_unique<BlockSetGenerator>(std::move(def));
    }

    void SetBoard(const std::vector<std::string>& rows) {
        Testing::FillBoardFromRows(_board, rows, Testing::MakeSprite("blue_square"));
    }

    // Passes the fixture's own controller and grids, so the set is chosen for whatever _board
    // holds at the time of the call.
    std::vector<Shape> Generate(BlockSetGenerator& generator) {
        return generator.GenerateBlockSet(_controller, Testing::LookupOf(_grids));
    }

    // EXPECT_EQ records a wrong size but carries on, and at() then throws for a short vector
    // instead of reading past its end.
    ShapeTriple AsTriple(const std::vector<Shape>& shapes) {
        EXPECT_EQ(shapes.size(), 3u);
        return {shapes.at(0), shapes.at(1), shapes.at(2)};
    }
    // Judges a set with a separate search that tries the placing orders on a board taken from
    // _board, so the generator's own search is not used to confirm itself. Call it before changing
    // the board the set was made for.
    bool IsSolvable(const std::vector<Shape>& shapes) {
        return LiteralBlockSetSearch::CanPlaceInSomeOrder(Testing::LiteralBoard::FromBoard(_board), _grids,
                                                          AsTriple(shapes));
    }

    // The empty last member means no score-dependent settings, which makes the two chances hold at
    // every score. Note the order: solvable chance first, forced-loss chance second.
    static DifficultyLevel FlatLevel(std::string name, float solvable, float loss) {
        return DifficultyLevel{std::move(name), solvable, loss, {}};
    }

    // Declared before _config, which keeps a pointer to it, so it is destroyed after the config.
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    GameConfig _config;
    GameConfigObject _record;
    Testing::ShapeGrids _grids;
    ScriptedRandomSource _random{11};
    // Easy, Normal and Hard without settings; from best score 1000 always Hard, below it
    // Normal, Hard and Easy by 0.5, 0.3 and 0.1999 (adding up to 0.9999: a draw above it
    // names no level).
    void UseThreeLevels() {
        GameConfigObject record = Testing::SmallGameConfig();
        record.difficulty_levels_data = {FlatLevel("Easy", 0, 0), FlatLevel("Normal", 0, 0),
                                         FlatLevel("Hard", 0, 0)};
        record.difficulty_level_distribution = {
            BestScoreEntry{1000, {{"Hard", 1.0f}}},
            BestScoreEntry{0, {{"Normal", 0.5f}, {"Hard", 0.3f}, {"Easy", 0.1999f}}},
        };
        Use(record);
    }

    // Must stay above _controller, which is constructed from it; members are initialised in
    // declaration order.
    Board _board{8};
    BoardController _controller{_board};
    std::int32_t _score = 0;
    std::int32_t _bestScore = 0;
};

// Draws are compared with running sums in the order of the distribution entry, not of the level
// list, and the upper bound is included. With Normal to 0.5, Hard to 0.8 and Easy to 0.9999, a
// draw of 0.5 gives Normal, 0.51 gives Hard and 0.9999 gives Easy.
TEST_F(BlockSetGeneratorTest, SelectsTheLevelByTheBestScore) {
    UseThreeLevels();
    auto generator = MakeGenerator();
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "");

    _bestScore = 500; // the entry of floor 0 decides
    BoardLogCapture log;
    _random.PushFloats({0.5f, 0.51f, 0.9999f});
    generator->SelectDifficultyLevel();
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "Normal");
    generator->SelectDifficultyLevel();
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "Hard");
    generator->SelectDifficultyLevel();
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "Easy");
    EXPECT_EQ(log.Count("Setting difficulty level to "), 3);

    // The floor itself belongs to its entry: at exactly 1000 the Hard entry applies, and even the
    // highest draw of 1.0 still falls within its chance of 1.0.
    _bestScore = 1000;
    _random.PushFloats({1.0f});
    generator->SelectDifficultyLevel();
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "Hard");
}

// A draw that names no level: the current level stays; only a generator that has none yet
// takes the first level.
struct LevelDrawCase {
    // Becomes the suffix of the test name, so it has to be unique and limited to characters
    // GoogleTest accepts there.
    std::string Name;
    std::optional<std::string> Before; ///< the level before the draw; none: the first choice
    std::int32_t BestScore;
    float Draw;
    std::string After;
    // True where the first level was taken for want of a drawn one. Only that case logs a message;
    // keeping an existing level does not.
    bool FellBack;
};

class BlockSetGeneratorLevelDrawTest : public BlockSetGeneratorTest,
                                       public ::testing::WithParamInterface<LevelDrawCase> {};

TEST_P(BlockSetGeneratorLevelDrawTest, KeepsTheLevelUnlessThereIsNone) {
    UseThreeLevels();
    auto generator = MakeGenerator();
    // Setting the level by name takes the place of an earlier draw, so the single queued float is
    // left for the selection under test.
    if (GetParam().Before) {
        ASSERT_TRUE(generator->SetDifficultyLevel(*GetParam().Before));
    }
    _bestScore = GetParam().BestScore;
    BoardLogCapture log;
    _random.PushFloats({GetParam().Draw});
    generator->SelectDifficultyLevel();
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), GetParam().After);
    EXPECT_EQ(log.Count("no difficulty level drawn"), GetParam().FellBack ? 1 : 0);
}

// The sums at best score 500 end at 0.9999, so draws of 0.99995 and 1.0 both fall past the last
// level. A best score of -1 lies below the lowest floor, 0, so there is no entry to draw from at
// all. Each of the two failures appears once with a level already set and once without.
INSTANTIATE_TEST_SUITE_P(
    Draws, BlockSetGeneratorLevelDrawTest,
    ::testing::Values(LevelDrawCase{"DrawnLevelReplaces", "Hard", 500, 0.5f, "Normal", false},
                      LevelDrawCase{"ShortOfTheDrawKeepsHard", "Hard", 500, 1.0f, "Hard", false},
                      LevelDrawCase{"ShortOfTheDrawKeepsNormal", "Normal", 500, 0.99995f, "Normal", false},
                      LevelDrawCase{"NoEntryKeepsTheLevel", "Normal", -1, 0.5f, "Normal", false},
                      LevelDrawCase{"FirstChoiceShortOfTheDrawTakesTheFirst", std::nullopt, 500, 1.0f, "Easy",
                                    true},
                      LevelDrawCase{"FirstChoiceWithoutEntryTakesTheFirst", std::nullopt, -1, 0.5f, "Easy", true},
                      LevelDrawCase{"FirstChoiceDrawn", std::nullopt, 1000, 1.0f, "Hard", false}),
    [](const ::testing::TestParamInfo<LevelDrawCase>& info) { return info.param.Name; });

// Names are matched with case, so "easy" does not find "Easy". The log is captured after the
// selection, which writes the same message itself and would otherwise spoil the count of 0.
TEST_F(BlockSetGeneratorTest, AnUnknownLevelNameChangesNothing) {
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();
    BoardLogCapture log;
    EXPECT_FALSE(generator->SetDifficultyLevel("easy"));
    EXPECT_FALSE(generator->SetDifficultyLevel(""));
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "Easy");
    EXPECT_EQ(log.Count("Setting difficulty level to"), 0);
}

// R1 is the draw for the forced loss and R2 the one for the solvable set, in the order the
// generator takes them.
struct SetKindCase {
    float R1;
    float R2;
    std::string Result;
};

class BlockSetGeneratorKindTest : public BlockSetGeneratorTest,
                                  public ::testing::WithParamInterface<SetKindCase> {};

TEST_P(BlockSetGeneratorKindTest, FlatRatesChooseTheKind) {
    GameConfigObject record = Testing::SmallGameConfig();
    record.difficulty_levels_data = {FlatLevel("Flat", 0.5f, 0.2f)};
    record.difficulty_level_distribution = {BestScoreEntry{0, {{"Flat", 1.0f}}}};
    record.block_distribution[0].shapeChances.push_back({"9", 0.0f});
    Use(record);
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();

    // Queued only after the level selection, because that takes a float too and would use up R1.
    _random.PushFloats({GetParam().R1, GetParam().R2});
    const std::vector<Shape> shapes = Generate(*generator);
    EXPECT_EQ(shapes.size(), 3u);
    const DebugInfo info = generator->GetDebugInfo();
    // The result names the kind that was attempted. On this empty board the unsolvable attempt is
    // reported although it was put off.
    EXPECT_EQ(info.generationResult, GetParam().Result);
    EXPECT_EQ(info.difficultyLevelName, "Flat");
    EXPECT_FLOAT_EQ(info.forcedLossChance, 0.2f);
    EXPECT_FLOAT_EQ(info.solvableBlockSetChance, 0.5f);
    EXPECT_FLOAT_EQ(info.randomNumberForForcedLoss, GetParam().R1);
    // Both numbers are drawn every time, even when the first already decides: the case 0.2 and 0.9
    // still records 0.9 here.
    EXPECT_FLOAT_EQ(info.randomNumberForSolvableBlockSet, GetParam().R2);
    EXPECT_FLOAT_EQ(info.bfsChance, 0.0f);
    EXPECT_FALSE(info.remoteConfigVariation.has_value());
    // An empty board is more than half free: the unsolvable attempt is postponed.
    EXPECT_EQ(generator->IsForcedLossRequired(),
              GetParam().Result == "Tried to generate unsolvable block set");
}

// With a loss chance of 0.2 and a solvable chance of 0.5, both bounds are inclusive and the loss
// is tested first. So 0.01 and 0.01 would satisfy both but gives the unsolvable attempt, 0.21 and
// 0.5 gives a solvable set, and 0.21 and 0.51 passes both bounds and gives a normal one.
INSTANTIATE_TEST_SUITE_P(Draws, BlockSetGeneratorKindTest,
                         ::testing::Values(SetKindCase{0.2f, 0.9f, "Tried to generate unsolvable block set"},
                                           SetKindCase{0.01f, 0.01f,
                                                       "Tried to generate unsolvable block set"},
                                           SetKindCase{0.21f, 0.5f, "Solvable block set generated"},
                                           SetKindCase{0.21f, 0.51f, "Normal block set generated"},
                                           SetKindCase{1.0f, 1.0f, "Normal block set generated"}));

TEST_F(BlockSetGeneratorTest, SettingsApplyFromTheirFloorAndHighestFirst) {
    GameConfigObject record = Testing::SmallGameConfig();
    DifficultyLevel level{"Steps", 1.0f, 1.0f, {}};
    // Each setting is score floor, solvable chance, loss chance. They are listed in ascending
    // order on purpose: the check below expects 400 in front after loading, so the first floor not
    // above the score is the right one.
    level.BlockGenerationSettings = {{100, 1.0f, 0.0f}, {200, 0.0f, 0.01f}, {400, 0.0f, 1.0f}};
    record.difficulty_levels_data = {level};
    record.difficulty_level_distribution = {BestScoreEntry{0, {{"Steps", 1.0f}}}};
    Use(record);
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();
    ASSERT_EQ(generator->GetDifficultyLevels()[0].BlockGenerationSettings.front().ScoreFloor, 400);

    const auto kindAt = [&](std::int32_t score, float r1) {
        _score = score;
        _random.PushFloats({r1, 1.0f});
        Generate(*generator);
        // On the empty board an unsolvable attempt stays pending, and a pending loss leaves the
        // result text of the previous call in place. Without this reset the next kindAt would
        // report a stale kind.
        generator->SetForcedLossRequired(false);
        return generator->GetDebugInfo().generationResult;
    };
    // Below every floor both chances are 0, whatever the draws.
    EXPECT_EQ(kindAt(50, 0.01f), "Normal block set generated");
    // Score 150 uses floor 100: the loss chance 0 rejects 0.01, and the solvable chance 1.0
    // accepts the second draw of 1.0. At 250 floor 200 applies, where 0.01 just meets the loss
    // chance and 0.02 misses it, leaving a solvable chance of 0. At 1000 floor 400 makes the loss
    // certain.
    EXPECT_EQ(kindAt(150, 0.01f), "Solvable block set generated");
    EXPECT_EQ(kindAt(250, 0.01f), "Tried to generate unsolvable block set");
    EXPECT_EQ(kindAt(250, 0.02f), "Normal block set generated");
    EXPECT_EQ(kindAt(1000, 1.0f), "Tried to generate unsolvable block set");
}

// With 40 of 64 cells free the board is over the limit of 32, so the request is logged, an
// ordinary set of three comes back and the flag survives for a later call.
TEST_F(BlockSetGeneratorTest, APendingForcedLossWaitsForABoardAtMostHalfFree) {
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();
    SetBoard(FortyFreeRows);
    _random.PushFloats({1.0f, 1.0f});
    Generate(*generator);
    ASSERT_EQ(generator->GetDebugInfo().generationResult, "Normal block set generated");

    generator->SetForcedLossRequired(true);
    BoardLogCapture log;
    EXPECT_EQ(Generate(*generator).size(), 3u);
    EXPECT_EQ(log.Count("Forced loss is required. Generating Unsolvable block set."), 1);
    EXPECT_TRUE(generator->IsForcedLossRequired());
    EXPECT_TRUE(generator->GetDebugInfo().isForcedLossRequired);
    // Still the text of the first call: handling a pending loss refreshes the flag in the debug
    // info but not the result.
    EXPECT_EQ(generator->GetDebugInfo().generationResult, "Normal block set generated");
}

// Exactly half free is enough. Once an unsolvable set is delivered the flag is cleared, so the
// loss is given once and not repeated on the next set.
TEST_F(BlockSetGeneratorTest, APendingForcedLossOnAHalfFreeBoardGivesAnUnsolvableSet) {
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();
    SetBoard(CheckerRows); // exactly 32 free cells
    generator->SetForcedLossRequired(true);
    const std::vector<Shape> shapes = Generate(*generator);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_FALSE(generator->IsForcedLossRequired());
    EXPECT_FALSE(IsSolvable(shapes));
    EXPECT_FALSE(shapes[0] == shapes[1] && shapes[1] == shapes[2]);
    for (Shape shape : shapes) {
        EXPECT_NE(shape, Shape::A) << "a shape of two squares or fewer";
    }
}

// No level is selected here, since a pending loss is handled without one. The flag has to be
// raised again in each round because every success clears it.
TEST_F(BlockSetGeneratorTest, AnUnsolvableSetMayRepeatAShape) {
    GameConfigObject record = Testing::SmallGameConfig();
    record.block_distribution = {ScoreEntry{0, {{"C", 0.5f}, {"CC", 0.5f}}}};
    Use(record);
    auto generator = MakeGenerator();
    SetBoard(CheckerRows);
    for (int attempt = 0; attempt < 8; ++attempt) {
        generator->SetForcedLossRequired(true);
        const std::vector<Shape> shapes = Generate(*generator);
        ASSERT_EQ(shapes.size(), 3u);
        EXPECT_FALSE(generator->IsForcedLossRequired());
        // Two shapes for three places: one of them comes twice, never three times.
        EXPECT_EQ(std::count(shapes.begin(), shapes.end(), Shape::C) +
                      std::count(shapes.begin(), shapes.end(), Shape::CC),
                  3);
        EXPECT_NE(std::count(shapes.begin(), shapes.end(), shapes[0]), 3);
    }
}

// The board itself would allow the loss, but A and B have at most two squares and such shapes are
// not used for an unsolvable set. With no candidate left the player still gets three shapes, and
// the flag stays up for another try.
TEST_F(BlockSetGeneratorTest, WithoutCandidatesTheForcedLossIsPostponed) {
    GameConfigObject record = Testing::SmallGameConfig();
    record.block_data.push_back(Testing::BlockEntry("B", "blue_square", {"XX"}));
    record.block_distribution = {ScoreEntry{0, {{"A", 0.5f}, {"B", 0.5f}}}};
    Use(record);
    auto generator = MakeGenerator();
    SetBoard(CheckerRows);
    generator->SetForcedLossRequired(true);
    const std::vector<Shape> shapes = Generate(*generator);
    EXPECT_EQ(shapes.size(), 3u);
    EXPECT_TRUE(generator->IsForcedLossRequired());
}

// Calls the solvable search directly instead of through GenerateBlockSet. It runs with the flag
// both up and down, so a search that changed it in either direction would be noticed, and the
// result text stays empty because no full generation has happened.
TEST_F(BlockSetGeneratorTest, ASolvableSetFitsAndLeavesTheFlagAndDebugFieldsAlone) {
    Use(Testing::ShippedGameConfig());
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();
    for (const auto& named : Testing::GeneratorBoards()) {
        _board.SetState({named.Board.Occupied, named.Board.Squares, 0});
        for (int round = 0; round < 5; ++round) {
            generator->SetForcedLossRequired(round % 2 == 0);
            const std::vector<Shape> shapes =
                generator->GetSolvableBlockSet(_controller, Testing::LookupOf(_grids));
            EXPECT_TRUE(IsSolvable(shapes)) << named.Name;
            EXPECT_EQ(generator->IsForcedLossRequired(), round % 2 == 0);
            EXPECT_EQ(generator->GetDebugInfo().generationResult, "");
        }
    }
}

// G takes nearly the whole range, so each scripted 0.5 draws it and it cannot be placed. After the
// permitted number of draws the search goes through the drawable shapes themselves and finds A in
// spite of its chance of 0.001.
TEST_F(BlockSetGeneratorTest, TheSolvableSearchTurnsToEveryDrawableShapeWhenDrawsFail) {
    GameConfigObject record = Testing::SmallGameConfig();
    record.block_distribution = {ScoreEntry{0, {{"G", 0.999f}, {"A", 0.001f}}}};
    Use(record);
    auto generator = MakeGenerator();
    SetBoard(CheckerRows); // only A fits
    for (int i = 0; i < BlockSetGenerator::MaxSolvableSearchDraws; ++i) {
        _random.PushFloats({0.5f}); // every draw gives G
    }
    const std::vector<Shape> shapes = generator->GetSolvableBlockSet(_controller, Testing::LookupOf(_grids));
    EXPECT_EQ(shapes, (std::vector<Shape>{Shape::A, Shape::A, Shape::A}));
    // The count shows one float per draw and none for the later pass. It holds only because
    // nothing else has drawn: this test selects no level.
    EXPECT_EQ(_random.GetFloatDraws(), BlockSetGenerator::MaxSolvableSearchDraws);
}

// With G as the only drawable shape neither the draws nor the later pass can succeed. The search
// has to stop and hand out an unsolvable normal set, with one log entry, instead of looping.
TEST_F(BlockSetGeneratorTest, TheSolvableSearchEndsWhenNothingCanFit) {
    GameConfigObject record = Testing::SmallGameConfig();
    record.block_distribution = {ScoreEntry{0, {{"G", 1.0f}}}};
    Use(record);
    auto generator = MakeGenerator();
    SetBoard(CheckerRows);
    BoardLogCapture log;
    const std::vector<Shape> shapes = generator->GetSolvableBlockSet(_controller, Testing::LookupOf(_grids));
    EXPECT_EQ(shapes, (std::vector<Shape>{Shape::G, Shape::G, Shape::G}));
    EXPECT_EQ(log.Count("fit this board in any order; a normal set is given"), 1);
}

// The lookup answers nullopt for every shape, so neither search has a grid to place. Both calls
// still return three shapes, and the forced loss stays pending although the board is exactly half
// free.
TEST_F(BlockSetGeneratorTest, ShapesWithoutBlockDataAreNeverChosenBySearches) {
    auto generator = MakeGenerator();
    SetBoard(CheckerRows);
    const SquaresStatesLookup nothing = [](Shape) { return std::optional<SquaresGrid>(); };
    BoardLogCapture log;
    EXPECT_EQ(generator->GetSolvableBlockSet(_controller, nothing).size(), 3u);
    generator->SetForcedLossRequired(true);
    EXPECT_EQ(generator->GenerateBlockSet(_controller, nothing).size(), 3u);
    EXPECT_TRUE(generator->IsForcedLossRequired());
}

// Covers a config that was never loaded and a definition without score callbacks. Selecting a
// level then leaves the name empty, and generation falls back to three times A.
TEST_F(BlockSetGeneratorTest, WithoutAnyConfigurationSetsAreStillGiven) {
    GameConfig empty;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
    empty.SetRemoteConfigSystem(&remote);
    BoardLogCapture log;
    BlockSetGeneratorDef def;
    def.Config = &empty;
    def.Random = &_random;
    BlockSetGenerator generator(std::move(def));
    generator.SelectDifficultyLevel();
    EXPECT_EQ(generator.GetCurrentDifficultyLevelName(), "");
    EXPECT_EQ(generator.GenerateBlockSet(_controller, Testing::LookupOf(_grids)),
              (std::vector<Shape>{Shape::A, Shape::A, Shape::A}));
    EXPECT_EQ(generator.GetDebugInfo().generationResult, "Normal block set generated");
}

TEST_F(BlockSetGeneratorTest, AReloadKeepsTheCurrentLevel) {
    // Makes the config react to the ready event. The reload below goes to the remote directly
    // rather than through Use, whose own Load would hide a missing reaction.
    _config.Initialize();
    auto generator = MakeGenerator();
    generator->SelectDifficultyLevel();
    GameConfigObject record = Testing::SmallGameConfig();
    record.difficulty_levels_data = {FlatLevel("Other", 1.0f, 0.0f)};
    record.difficulty_level_distribution = {BestScoreEntry{0, {{"Other", 1.0f}}}};
    _remote.Initialize({{"game_config", Testing::ToJsonText(record)}}); // ready event: reloads

    EXPECT_EQ(generator->GetDifficultyLevels().front().Name, "Other");
    // The current level outlives the list it came from, while the lookup by name uses the new
    // list. That is why "Easy" is still current but can no longer be set.
    EXPECT_EQ(generator->GetCurrentDifficultyLevelName(), "Easy");
    EXPECT_FALSE(generator->SetDifficultyLevel("Easy"));
    EXPECT_TRUE(generator->SetDifficultyLevel("Other"));
}

// Each run builds a fresh random source and generator and sets every board anew, so the seed is
// the only thing that differs between runs. Any hidden state carried between sets or runs would
// break the first comparison.
TEST_F(BlockSetGeneratorTest, TheSameSeedGivesTheSameSets) {
    Use(Testing::ShippedGameConfig());
    const auto run = [&](std::uint64_t seed) {
        SeededRandomSource random(seed);
        BlockSetGeneratorDef def;
        def.Config = &_config;
        def.Random = &random;
        def.GetCurrentScore = [] { return 700; };
        BlockSetGenerator generator(std::move(def));
        generator.SelectDifficultyLevel();
        std::vector<Shape> all;
        for (const auto& named : Testing::GeneratorBoards()) {
            _board.SetState({named.Board.Occupied, named.Board.Squares, 0});
            for (int i = 0; i < 4; ++i) {
                // Asks for a forced loss in the last of four sets per board and clears a postponed
                // one before the next board begins.
                generator.SetForcedLossRequired(i == 3);
                const auto shapes = generator.GenerateBlockSet(_controller, Testing::LookupOf(_grids));
                all.insert(all.end(), shapes.begin(), shapes.end());
            }
        }
        return all;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

} // namespace
} // namespace BlockPuzzle

/*
 * Builds the inputs for generator tests, from single block entries up to whole configurations and
 * boards. A configuration, small or shipped, flows through GridsOf, which turns each entry into a
 * 5 by 5 scheme and trims it, and the resulting grids feed either a lookup function or a table of
 * masks. Boards are drawn as rows of text and wrapped with a name, and the forced-loss list is
 * filtered from that same set. Shipped data that is missing or unreadable raises an exception
 * rather than giving an empty configuration.
 */
#include "tests/support/Generator/GeneratorScenarios.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "game/rules/GameConfig.h"
#include "game/rules/Utils.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <bit>
#include <stdexcept>

namespace BlockPuzzle::Testing {

float ScriptedRandomSource::Range(float min, float max) {
    // Counts scripted and fallback draws alike, whereas integer draws are not counted.
    ++_floatDraws;
    if (!_floats.empty()) {
        // A scripted value ignores min and max and leaves the fallback source unadvanced, so the
        // seeded sequence starts from its beginning once the script runs out.
        const float value = _floats.front();
        _floats.pop_front();
        return value;
    }
    return _fallback.Range(min, max);
}

int ScriptedRandomSource::Range(int min, int max) {
    if (!_ints.empty()) {
        const int value = _ints.front();
        _ints.pop_front();
        return value;
    }
    return _fallback.Range(min, max);
}

// Works in two passes, because a column can be dropped only after every row has been seen. Empty
// rows and columns inside the shape go too, not just those at the border: ".X.", "...", ".XX"
// becomes "X.", "XX". A scheme without squares gives an empty grid.
SquaresGrid TrimScheme(const SquaresGrid& scheme) {
    std::vector<bool> usedColumns;
    for (const auto& row : scheme) {
        usedColumns.resize(std::max(usedColumns.size(), row.size()), false);
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (row[j]) {
                usedColumns[j] = true;
            }
        }
    }
    SquaresGrid trimmed;
    for (const auto& row : scheme) {
        bool any = false;
        for (bool square : row) {
            any = any || square;
        }
        if (!any) {
            continue;
        }
        std::vector<bool>& kept = trimmed.emplace_back();
        for (std::size_t j = 0; j < usedColumns.size(); ++j) {
            if (usedColumns[j]) {
                // Rows may differ in length; a short row is padded with empty squares, so all kept
                // rows have equal width.
                kept.push_back(j < row.size() && row[j]);
            }
        }
    }
    return trimmed;
}

SquaresGrid SchemeOf(const BlockDataEntry& entry) {
    SquaresGrid scheme(5, std::vector<bool>(5, false));
    for (std::size_t k = 0; k < entry.squaresScheme.size() && k < 25; ++k) {
        // The flat list is row by row: k = 7 lands in row 1, column 2. Values past the 25th are
        // ignored.
        scheme[k / 5][k % 5] = entry.squaresScheme[k];
    }
    return scheme;
}

BlockDataEntry BlockEntry(const std::string& shapeId, const std::string& spriteName,
                          const std::vector<std::string>& rows) {
    BlockDataEntry entry;
    entry.shapeId = shapeId;
    entry.squareSpriteName = spriteName;
    entry.squaresScheme.assign(25, false);
    for (std::size_t i = 0; i < rows.size() && i < 5; ++i) {
        for (std::size_t j = 0; j < rows[i].size() && j < 5; ++j) {
            // Any character other than 'X' is an empty square, and rows or characters beyond the
            // fifth are dropped.
            entry.squaresScheme[i * 5 + j] = rows[i][j] == 'X';
        }
    }
    return entry;
}

// The four weights add up to 1. G has block data but no weight in the band, so its grid is
// available although the distribution does not list it.
GameConfigObject SmallGameConfig() {
    GameConfigObject config;
    config.block_data = {
        BlockEntry("A", "blue_square", {"X"}),
        BlockEntry("C", "blue_square", {"X", "X", "X"}),
        BlockEntry("CC", "blue_square", {"XXX"}),
        BlockEntry("DDD", "blue_square", {"XX", "XX"}),
        BlockEntry("G", "blue_square", {"XXX", "XXX", "XXX"}),
    };
    config.block_distribution = {
        ScoreEntry{0, {{"A", 0.2f}, {"C", 0.3f}, {"CC", 0.3f}, {"DDD", 0.2f}}},
    };
    config.difficulty_levels_data = {DifficultyLevel{"Easy", 0.0f, 0.0f, {}}};
    config.difficulty_level_distribution = {BestScoreEntry{0, {{"Easy", 1.0f}}}};
    return config;
}

std::map<std::string, std::string> ShippedRemoteDefaults() {
    const auto text = Engine::Resources::LoadText("RemoteConfigDefaults");
    if (!text) {
        throw std::runtime_error("assets/RemoteConfigDefaults.json is missing");
    }
    Plinth::Modules::RemoteConfig::RemoteConfigDefaults defaults;
    if (!defaults.LoadFromText(*text)) {
        throw std::runtime_error("assets/RemoteConfigDefaults.json is not readable");
    }
    return defaults.Defaults;
}

GameConfigObject ShippedGameConfig() {
    const auto defaults = ShippedRemoteDefaults();
    const auto found = defaults.find(std::string(GameConfig::GameConfigKey));
    if (found == defaults.end()) {
        throw std::runtime_error("the shipped defaults have no game_config");
    }
    // The remote value is itself JSON text, so it needs this second parse after the defaults file
    // has been read.
    return Plinth::DataCache::Deserialize<GameConfigObject>(found->second);
}

ShapeGrids GridsOf(const GameConfigObject& config) {
    ShapeGrids grids;
    for (const BlockDataEntry& entry : config.block_data) {
        const Shape shape = Utils::GetShapeFromString(entry.shapeId);
        // Entries whose id is not a known shape are skipped, which also keeps Invalid from being
        // used as an array index.
        if (shape != Shape::Invalid) {
            grids[static_cast<std::size_t>(shape)] = TrimScheme(SchemeOf(entry));
        }
    }
    return grids;
}

SquaresStatesLookup LookupOf(const ShapeGrids& grids) {
    // The grids are captured by copy, so the lookup stays valid after the argument is gone. A
    // shape outside the value range and a shape without an entry both give an empty optional.
    return [grids](Shape shape) -> std::optional<SquaresGrid> {
        const auto value = static_cast<int>(shape);
        if (value < 0 || value >= ShapeValuesCount) {
            return std::nullopt;
        }
        return grids[static_cast<std::size_t>(value)];
    };
}

ShapeMasks::ShapeMasks(const ShapeGrids& grids, int boardSize) {
    for (std::size_t i = 0; i < grids.size(); ++i) {
        if (grids[i]) {
            Storage[i] = ShapeMask(*grids[i], boardSize);
            // The table points into this object's own Storage, so a copy would point at the masks
            // of the original; that is why copying is deleted, and the object must outlive any use
            // of its table.
            Table[i] = &Storage[i];
        }
    }
}

std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake>
MakeRemoteConfig(const std::map<std::string, std::string>& values) {
    auto remote = std::make_unique<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake>();
    remote->Initialize(values);
    return remote;
}

std::string ToJsonText(const GameConfigObject& config) {
    return Plinth::DataCache::Serialize(config);
}

namespace {

GeneratorBoard Named(std::string name, const std::vector<std::string>& rows) {
    const BoardState state = StateFromRows(rows);
    // The board size is fixed at 8, so each drawing below has eight rows of eight characters,
    // except the empty board, which passes no rows.
    return {std::move(name), TrialBoard{state.Occupied, state.Squares, 8}};
}

} // namespace

std::vector<GeneratorBoard> GeneratorBoards() {
    return {
        Named("empty", {}),
        Named("opening", {"........", "........", "XX......", "XX......", "........", "...XXX..", "........",
                          "X......."}),
        Named("midgame", {"XXX..XXX", "XX....XX", "X..XX..X", "...XX...", "XX....XX", "XXX..XXX", "........",
                          "..XXXX.."}),
        Named("revive_crowded", {"XXXX.XXX", "XX.XXXXX", "XXXXX..X", "X.XXXXXX", "XXXXXXX.", "XXX.XXXX",
                                 "XXXXXX.X", ".XXXXXXX"}),
        Named("half_pockets", {"XX..XX..", "XX..XX..", "..XX..XX", "..XX..XX", "XX..XX..", "XX..XX..",
                               "..XX..XX", "..XX..XX"}),
        Named("checker", {"X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X", "X.X.X.X.",
                          ".X.X.X.X"}),
        // Found by searching for the boards on which the forced-loss search works longest:
        // every candidate fits, and no pair shuts the other out except through line clears.
        Named("forced_loss_pairs", {"XX...XXX", ".X...XXX", "XX......", "XXX.....", "........", "X..X.XXX",
                                    "XX..XXXX", "XXXXXXX."}),
        Named("forced_loss_lines", {"XXX...XX", "X.X....X", "XXXX...X", "..X.....", "XX.....X", "..XX.XXX",
                                    "..X.XX..", "XXXXXX.X"}),
        // Pockets where the large shapes fit nowhere and the others in a few places.
        Named("forced_loss_pockets", {"X.XXXX.X", "..XX...X", "XXX..X..", "XXXX....", "XXX..X..", ".XX.X...",
                                      "XXX.XX..", "XX..X..."}),
    };
}

std::vector<GeneratorBoard> ForcedLossBoards() {
    std::vector<GeneratorBoard> boards;
    for (GeneratorBoard& board : GeneratorBoards()) {
        // Free cells are 64 minus the occupied bits, which assumes an 8 by 8 board. With 32
        // occupied the board is kept; with 31 it has 33 free and is left out.
        if (64 - std::popcount(board.Board.Occupied) <= 32) {
            // Moving out is fine here: GeneratorBoards returns a fresh list that lives only for
            // this loop.
            boards.push_back(std::move(board));
        }
    }
    return boards;
}

} // namespace BlockPuzzle::Testing

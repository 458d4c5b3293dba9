#pragma once
// Scenario builders for the generator's tests and benchmarks: a scripted random source,
// the shipped game configuration and its grids and masks, a remote configuration double
// filled with chosen values, and fixed boards from empty to the forced-loss worst cases.
#include "game/rules/BlockSetGenerator.h"
#include "game/rules/BlockSetGeneratorSearch.h"
#include "game/rules/GameConfigObjects.h"
#include "game/rules/RandomSource.h"
#include "game/rules/ShapeMask.h"
#include "game/rules/SquaresGrid.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class RemoteConfigSystemFake;
}

namespace BlockPuzzle::Testing {

/// Gives the scripted numbers first, in order, then those of a seeded source. Float values
/// are given as they are (the test picks them inside the asked range).
class ScriptedRandomSource : public IRandomSource {
public:
    explicit ScriptedRandomSource(std::uint64_t seed = 1) : _fallback(seed) {}

    void PushFloats(std::initializer_list<float> values) { _floats.insert(_floats.end(), values); }
    void PushInts(std::initializer_list<int> values) { _ints.insert(_ints.end(), values); }

    float Range(float min, float max) override;
    int Range(int min, int max) override;
    std::int32_t Next() override { return _fallback.Next(); }

    int GetFloatDraws() const { return _floatDraws; }

private:
    SeededRandomSource _fallback;
    std::deque<float> _floats;
    std::deque<int> _ints;
    int _floatDraws = 0;
};

/// A scheme without its empty rows and columns (the pool's trimming).
SquaresGrid TrimScheme(const SquaresGrid& scheme);
/// The 5 by 5 scheme of a configuration entry (missing values empty).
SquaresGrid SchemeOf(const BlockDataEntry& entry);

/// A block data entry whose 5 by 5 scheme holds `rows` ('X' a square) in its top-left corner.
BlockDataEntry BlockEntry(const std::string& shapeId, const std::string& spriteName,
                          const std::vector<std::string>& rows);
/// A small usable configuration: A (a dot), C, CC, DDD and G (3 by 3) in blue, one band
/// from 0 {A 0.2, C 0.3, CC 0.3, DDD 0.2}, one level "Easy" without chances and one
/// best-score entry {Easy 1}.
GameConfigObject SmallGameConfig();

/// The remote values as shipped in assets/RemoteConfigDefaults.json (key to value text).
std::map<std::string, std::string> ShippedRemoteDefaults();
/// The shipped "game_config" record.
GameConfigObject ShippedGameConfig();

/// The trimmed grids of a configuration's shapes by shape value (the last entry wins).
using ShapeGrids = std::array<std::optional<SquaresGrid>, ShapeValuesCount>;
ShapeGrids GridsOf(const GameConfigObject& config);
/// A lookup over `grids`, as the pool controller answers it.
SquaresStatesLookup LookupOf(const ShapeGrids& grids);

/// Masks of all shapes of `grids` for one board size, with the table the searches take.
struct ShapeMasks {
    explicit ShapeMasks(const ShapeGrids& grids, int boardSize = 8);
    ShapeMasks(const ShapeMasks&) = delete;
    ShapeMasks& operator=(const ShapeMasks&) = delete;
    std::array<ShapeMask, ShapeValuesCount> Storage{};
    ShapeMaskTable Table{};
};

/// A remote configuration double holding `values`, fetch done.
std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake>
MakeRemoteConfig(const std::map<std::string, std::string>& values);

/// The compact JSON text of a record.
std::string ToJsonText(const GameConfigObject& config);

/// Fixed boards for the generator, named for the report: empty, mid-game, a crowded revive
/// board where only the smallest shapes fit, and the forced-loss worst cases (32 free cells
/// in pockets where shapes make room for each other only through line clears).
struct GeneratorBoard {
    std::string Name;
    TrialBoard Board;
};
std::vector<GeneratorBoard> GeneratorBoards();
/// Only the boards at most half free (where the forced-loss search runs).
std::vector<GeneratorBoard> ForcedLossBoards();

} // namespace BlockPuzzle::Testing

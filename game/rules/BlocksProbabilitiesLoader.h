#pragma once
// The shape chances by score of the game configuration's block distribution: the bands
// sorted from the highest score floor down, the weighted draw, the shapes possible at a
// score and the chance of one shape. A band applies to a score at or above its floor; the
// first band that applies is the score's own. Main thread.
#include "game/rules/GameConfigObjects.h"
#include "game/rules/RandomSource.h"
#include "game/rules/Shape.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BlockPuzzle {

class GameConfig;

class BlocksProbabilitiesLoader {
public:
    /// Both must outlive the loader. Starts without bands; Initialize() reads them.
    BlocksProbabilitiesLoader(GameConfig& gameConfig, IRandomSource& random);

    /// Takes the configuration's bands, sorted by floor from highest to lowest (stable), and
    /// logs them (Validate). Without a distribution the bands read before are kept.
    void Initialize();
    /// Logs each band as "scoreFloor=<floor>:<id>=<chance>:...:total=<sum>"; changes nothing.
    void Validate() const;

    /// Draws r in [0, 1]; in each band that applies, in order, the first chance whose running
    /// sum reaches r gives the id; a band whose chances fall short passes r on to the next.
    /// The empty text when no band gives one.
    std::string GetNextShapeIdString(std::int32_t currentScore);
    /// Every id of every band that applies, band by band; repeated ids stay.
    std::vector<std::string> GetShapeIdStringsForScoreLevel(std::int32_t currentScore) const;
    /// The chance of `shapeString` in the first band that applies and lists it; 0 otherwise.
    float GetShapeChance(std::string_view shapeString, std::int32_t currentScore) const;
    /// GetNextShapeIdString read as a shape (Invalid for an id that is no shape code): the
    /// same draw, without copying the id.
    Shape DrawShape(std::int32_t currentScore);
    /// The ids of GetShapeIdStringsForScoreLevel read as shapes, those that are no shape code
    /// left out.
    std::vector<Shape> GetShapesForScoreLevel(std::int32_t currentScore) const;
    /// The ids (once each, in band order) that a draw at `currentScore` can give: a chance
    /// above 0 within the part of [0, 1] that reaches it.
    std::vector<std::string> GetDrawableShapeIdStrings(std::int32_t currentScore) const;

    const std::vector<ScoreEntry>& GetScoreEntries() const { return _scoreEntries; }

private:
    GameConfig& _gameConfig;
    IRandomSource& _random;
    /// The item at `currentScore` that the drawn number reaches; null when none does.
    const ShapeChanceEntry* Draw(std::int32_t currentScore, std::size_t& entry, std::size_t& item);

    std::vector<ScoreEntry> _scoreEntries;
    /// The shape of each chance item of _scoreEntries, read once (refills draw many).
    std::vector<std::vector<Shape>> _scoreShapes;
};

} // namespace BlockPuzzle

/*
 * Turns the configuration's score bands into weighted shape draws and into lists of what a score
 * can produce. Initialize() fills two parallel vectors, the bands and their ids already parsed as
 * shapes, and the other methods read them without changing them. Bands run from the highest floor
 * down, so walking forward and skipping floors above the score meets the score's own band first
 * and lower ones as fallbacks. Both draw methods go through Draw(), which hands back positions
 * valid in either vector.
 */
#include "game/rules/BlocksProbabilitiesLoader.h"

#include "Plinth/Debug.h"
#include "Plinth/StringFormat.h"
#include "game/rules/GameConfig.h"
#include "game/rules/Utils.h"

#include <algorithm>

namespace BlockPuzzle {

BlocksProbabilitiesLoader::BlocksProbabilitiesLoader(GameConfig& gameConfig, IRandomSource& random)
    : _gameConfig(gameConfig), _random(random) {}

void BlocksProbabilitiesLoader::Initialize() {
    auto distribution = _gameConfig.GetBlockDistribution();
    if (!distribution) {
        return;
    }
    // Stable, so of two bands with the same floor the one listed first in the configuration stays
    // first and is asked first.
    std::stable_sort(distribution->begin(), distribution->end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.scoreFloor > b.scoreFloor; });
    _scoreEntries = std::move(*distribution);
    _scoreShapes.clear();
    // Each id gets a slot even when it parses to Invalid, because DrawShape() uses the item
    // position found in _scoreEntries to index this vector.
    for (const ScoreEntry& entry : _scoreEntries) {
        std::vector<Shape>& shapes = _scoreShapes.emplace_back();
        for (const ShapeChanceEntry& item : entry.shapeChances) {
            shapes.push_back(Utils::GetShapeFromString(item.shapeId));
        }
    }
    Validate();
}

void BlocksProbabilitiesLoader::Validate() const {
    for (const ScoreEntry& entry : _scoreEntries) {
        std::string line = "scoreFloor=" + Plinth::ToText(entry.scoreFloor) + ":";
        // The total shows how much of [0, 1] a band covers: at 0.8, any r above 0.8 goes on to the
        // next band.
        float total = 0.0f;
        for (const ShapeChanceEntry& item : entry.shapeChances) {
            line += item.shapeId + "=" + Plinth::ToText(item.chance) + ":";
            total += item.chance;
        }
        line += "total=" + Plinth::ToText(total);
        Plinth::Debug::Log(line);
    }
}

const ShapeChanceEntry* BlocksProbabilitiesLoader::Draw(std::int32_t currentScore, std::size_t& entry,
                                                        std::size_t& item) {
    // One number is taken per call, whatever the score and even without bands, so each call
    // advances the random source equally.
    const float r = _random.Range(0.0f, 1.0f);
    for (entry = 0; entry < _scoreEntries.size(); ++entry) {
        const ScoreEntry& band = _scoreEntries[entry];
        if (band.scoreFloor > currentScore) {
            continue;
        }
        // The sum restarts per band while r stays the same. With chances 0.5 and 0.3, r = 0.7
        // passes 0.5 and stops at 0.8, the second item; r = 0.9 leaves the band and is compared
        // with the next band's sums from 0.
        float sum = 0.0f;
        for (item = 0; item < band.shapeChances.size(); ++item) {
            sum += band.shapeChances[item].chance;
            if (r <= sum) {
                return &band.shapeChances[item];
            }
        }
    }
    return nullptr;
}

std::string BlocksProbabilitiesLoader::GetNextShapeIdString(std::int32_t currentScore) {
    std::size_t entry = 0;
    std::size_t item = 0;
    const ShapeChanceEntry* drawn = Draw(currentScore, entry, item);
    return drawn != nullptr ? drawn->shapeId : std::string();
}

Shape BlocksProbabilitiesLoader::DrawShape(std::int32_t currentScore) {
    std::size_t entry = 0;
    std::size_t item = 0;
    // The positions are read only after Draw() returned an item; after a null result they point
    // past the searched bands.
    return Draw(currentScore, entry, item) != nullptr ? _scoreShapes[entry][item] : Shape::Invalid;
}

std::vector<Shape> BlocksProbabilitiesLoader::GetShapesForScoreLevel(std::int32_t currentScore) const {
    std::vector<Shape> shapes;
    for (std::size_t entry = 0; entry < _scoreEntries.size(); ++entry) {
        if (_scoreEntries[entry].scoreFloor > currentScore) {
            continue;
        }
        for (Shape shape : _scoreShapes[entry]) {
            // Dropping Invalid here means positions in the result don't line up with the chance
            // items.
            if (shape != Shape::Invalid) {
                shapes.push_back(shape);
            }
        }
    }
    return shapes;
}

std::vector<std::string>
BlocksProbabilitiesLoader::GetShapeIdStringsForScoreLevel(std::int32_t currentScore) const {
    std::vector<std::string> ids;
    for (const ScoreEntry& entry : _scoreEntries) {
        if (entry.scoreFloor > currentScore) {
            continue;
        }
        for (const ShapeChanceEntry& item : entry.shapeChances) {
            ids.push_back(item.shapeId);
        }
    }
    return ids;
}

float BlocksProbabilitiesLoader::GetShapeChance(std::string_view shapeString,
                                                std::int32_t currentScore) const {
    for (const ScoreEntry& entry : _scoreEntries) {
        if (entry.scoreFloor > currentScore) {
            continue;
        }
        for (const ShapeChanceEntry& item : entry.shapeChances) {
            if (item.shapeId == shapeString) {
                // This is the listed chance, not the probability of a draw: what earlier bands or
                // items already take from r is not subtracted.
                return item.chance;
            }
        }
    }
    return 0.0f;
}

std::vector<std::string>
BlocksProbabilitiesLoader::GetDrawableShapeIdStrings(std::int32_t currentScore) const {
    std::vector<std::string> ids;
    // A band is reached only by the r above the totals of the bands before it.
    float reachedAbove = -1.0f;
    for (const ScoreEntry& entry : _scoreEntries) {
        if (entry.scoreFloor > currentScore) {
            continue;
        }
        // Example: the band before totals 0.6 and this one lists 0.5 and 0.4. The first item
        // covers (0, 0.5], all taken already, so it is left out; the second covers (0.5, 0.9] and
        // can still get r from 0.6 to 0.9.
        float sum = 0.0f;
        for (const ShapeChanceEntry& item : entry.shapeChances) {
            const float before = sum;
            sum += item.chance;
            // This item takes the r in (before, sum] that reach the band and lie in [0, 1].
            if (item.chance > 0.0f && std::max(before, reachedAbove) < std::min(sum, 1.0f) &&
                std::find(ids.begin(), ids.end(), item.shapeId) == ids.end()) {
                ids.push_back(item.shapeId);
            }
        }
        // The maximum is kept because a later band with a smaller total gives nothing back to the
        // bands after it.
        reachedAbove = std::max(reachedAbove, sum);
        if (reachedAbove >= 1.0f) {
            break;
        }
    }
    return ids;
}

} // namespace BlockPuzzle

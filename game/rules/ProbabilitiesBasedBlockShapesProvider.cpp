/*
 * Turns the loader's weighted draws of shape ids into usable shapes. Both drawing calls end in
 * GetNextShape, which repeats a draw until it gives a real shape and otherwise takes a fixed
 * fallback, so a broken distribution cannot hang the game. The loader is the only state that
 * changes: the constructor fills it, and each configuration update fills it again through the
 * subscription.
 */
#include "game/rules/ProbabilitiesBasedBlockShapesProvider.h"

#include "Plinth/Debug.h"
#include "game/rules/GameConfig.h"
#include "game/rules/Utils.h"

#include <algorithm>
#include <utility>

namespace BlockPuzzle {

ProbabilitiesBasedBlockShapesProvider::ProbabilitiesBasedBlockShapesProvider(
    GameConfig& gameConfig, IRandomSource& random, std::function<std::int32_t()> getCurrentScore)
    : _loader(gameConfig, random), _getCurrentScore(std::move(getCurrentScore)) {
    _loader.Initialize();
    // The subscription is the last member, so it is destroyed before the loader its callback
    // refills.
    _configUpdatedSubscription = gameConfig.OnConfigUpdated().Subscribe([this] { OnGameConfigUpdated(); });
}

// A missing score getter counts as score 0. The optional is always filled; a count of zero or less
// gives an empty list.
std::optional<std::vector<Shape>> ProbabilitiesBasedBlockShapesProvider::GetNextShapes(int shapesCount) {
    const std::int32_t score = _getCurrentScore ? _getCurrentScore() : 0;
    std::vector<Shape> shapes;
    for (int i = 0; i < shapesCount; ++i) {
        shapes.push_back(GetNextShape(score));
    }
    return shapes;
}

Shape ProbabilitiesBasedBlockShapesProvider::GetNextShape(std::int32_t currentScore) {
    for (int draw = 0; draw < MaxDrawsPerShape; ++draw) {
        const Shape shape = _loader.DrawShape(currentScore);
        if (shape != Shape::Invalid) {
            return shape;
        }
    }
    const Shape fallback = GetFallbackShape(currentScore);
    Plinth::Debug::LogError("ProbabilitiesBasedBlockShapesProvider: no shape drawn for score " +
                            std::to_string(currentScore) + " in " + std::to_string(MaxDrawsPerShape) +
                            " draws; the block distribution is broken, using " +
                            std::string(Utils::GetShapeName(fallback)));
    return fallback;
}

// Never gives Shape::Invalid: it tries the drawable shapes, then the ids listed for the score,
// then A.
Shape ProbabilitiesBasedBlockShapesProvider::GetFallbackShape(std::int32_t currentScore) const {
    const std::vector<Shape> drawable = GetDrawableShapes(currentScore);
    if (!drawable.empty()) {
        return drawable.front();
    }
    for (const std::string& id : _loader.GetShapeIdStringsForScoreLevel(currentScore)) {
        if (const Shape shape = Utils::GetShapeFromString(id); shape != Shape::Invalid) {
            return shape;
        }
    }
    return Shape::A;
}

std::optional<std::vector<Shape>>
ProbabilitiesBasedBlockShapesProvider::GetPossibleShapes(std::int32_t currentScore) {
    return _loader.GetShapesForScoreLevel(currentScore);
}

float ProbabilitiesBasedBlockShapesProvider::GetShapeChance(std::string_view shapeString,
                                                            std::int32_t currentScore) {
    return _loader.GetShapeChance(shapeString, currentScore);
}

std::vector<Shape> ProbabilitiesBasedBlockShapesProvider::GetDrawableShapes(std::int32_t currentScore) const {
    std::vector<Shape> shapes;
    for (const std::string& id : _loader.GetDrawableShapeIdStrings(currentScore)) {
        const Shape shape = Utils::GetShapeFromString(id);
        // Keeps first-seen order, so the fallback's front() follows the loader's order: ids A, an
        // unknown one and A again give just A.
        if (shape != Shape::Invalid && std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

} // namespace BlockPuzzle

/*
 * Every draw goes through the injected random source over one fixed range of shape values, which
 * the list of possible shapes and the chance also use, so the three agree.
 */
#include "game/rules/RandomBlockShapesProvider.h"

#include "game/rules/Utils.h"

namespace BlockPuzzle {

std::optional<std::vector<Shape>> RandomBlockShapesProvider::GetNextShapes(int shapesCount) {
    std::vector<Shape> shapes;
    // A negative count cast to size_t would be huge and make reserve throw.
    if (shapesCount > 0) {
        shapes.reserve(static_cast<std::size_t>(shapesCount));
    }
    for (int i = 0; i < shapesCount; ++i) {
        shapes.push_back(GetNextShape(0));
    }
    return shapes;
}

Shape RandomBlockShapesProvider::GetNextShape(std::int32_t currentScore) {
    (void)currentScore;
    // The upper bound is exclusive, so the cast sees 0 to 30 and never an invalid value.
    return static_cast<Shape>(_random.Range(MinValue, MaxValue));
}

std::optional<std::vector<Shape>> RandomBlockShapesProvider::GetPossibleShapes(std::int32_t currentScore) {
    (void)currentScore;
    std::vector<Shape> shapes;
    for (int value = MinValue; value < MaxValue; ++value) {
        shapes.push_back(static_cast<Shape>(value));
    }
    return shapes;
}

float RandomBlockShapesProvider::GetShapeChance(std::string_view shapeString, std::int32_t currentScore) {
    (void)currentScore;
    return Utils::GetShapeFromString(shapeString) == Shape::Invalid
               ? 0.0f
               : 1.0f / static_cast<float>(MaxValue - MinValue);
}

} // namespace BlockPuzzle

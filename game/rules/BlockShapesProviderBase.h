#pragma once
// What a shape provider answers: the next few shapes, one shape for a score, the shapes
// possible at a score and the chance of one shape at a score. The base answers nothing.
#include "game/rules/Shape.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace BlockPuzzle {

class BlockShapesProviderBase {
public:
    virtual ~BlockShapesProviderBase() = default;

    /// `shapesCount` shapes, or none.
    virtual std::optional<std::vector<Shape>> GetNextShapes(int shapesCount) {
        (void)shapesCount;
        return std::nullopt;
    }
    virtual Shape GetNextShape(std::int32_t currentScore) {
        (void)currentScore;
        return Shape::Invalid;
    }
    /// The shapes that can come at `currentScore`, or none.
    virtual std::optional<std::vector<Shape>> GetPossibleShapes(std::int32_t currentScore) {
        (void)currentScore;
        return std::nullopt;
    }
    /// The chance of the shape code `shapeString` at `currentScore`.
    virtual float GetShapeChance(std::string_view shapeString, std::int32_t currentScore) {
        (void)shapeString;
        (void)currentScore;
        return 0.0f;
    }
};

} // namespace BlockPuzzle

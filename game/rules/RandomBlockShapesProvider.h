#pragma once
// Shapes drawn uniformly from all 31, whatever the score: the pictures that decorate the
// board in the game's start animation.
#include "game/rules/BlockShapesProviderBase.h"
#include "game/rules/RandomSource.h"

namespace BlockPuzzle {

class RandomBlockShapesProvider : public BlockShapesProviderBase {
public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 31; ///< exclusive

    /// `random` must outlive the provider.
    explicit RandomBlockShapesProvider(IRandomSource& random = GetGlobalRandomSource()) : _random(random) {}

    /// A new list of `shapesCount` draws (none for a negative count).
    std::optional<std::vector<Shape>> GetNextShapes(int shapesCount) override;
    /// One of A (0) to ZZ (30), uniformly; the score is ignored.
    Shape GetNextShape(std::int32_t currentScore) override;
    /// The 31 shapes in value order.
    std::optional<std::vector<Shape>> GetPossibleShapes(std::int32_t currentScore) override;
    /// 1/31 for a shape code, 0 for any other text.
    float GetShapeChance(std::string_view shapeString, std::int32_t currentScore) override;

private:
    IRandomSource& _random;
};

} // namespace BlockPuzzle

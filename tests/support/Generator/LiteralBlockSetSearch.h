#pragma once
// The generator's searches written literally, cell by cell over the LiteralBoard, step by
// step as the procedures read: every "allows" question places the first shape at each of
// its positions on a copy of the board and asks whether the second fits. No memo, no
// pruning. The reference the mask searches are checked against and the "literal form" the
// benchmarks compare with; do not optimize it. Plus brute-force checks of a set's
// placeability in every order.
#include "game/rules/BlockSetGeneratorSearch.h"
#include "tests/support/BoardScenarios/LiteralBoard.h"
#include "tests/support/Generator/GeneratorScenarios.h"

#include <functional>
#include <optional>
#include <span>

namespace BlockPuzzle::Testing {

class LiteralBlockSetSearch {
public:
    static LiteralBoard ToLiteral(const TrialBoard& board);

    static bool Fits(const LiteralBoard& board, const ShapeGrids& grids, Shape shape);
    /// Some position of `first` leaves room for `second`.
    static bool Allows(const LiteralBoard& board, const ShapeGrids& grids, Shape first, Shape second);

    static std::optional<ShapeTriple> FindSolvableByDrawing(const LiteralBoard& board,
                                                            const ShapeGrids& grids,
                                                            const std::function<Shape()>& drawShape,
                                                            int maxDraws);
    static std::optional<ShapeTriple> FindSolvableExhaustively(const LiteralBoard& board,
                                                               const ShapeGrids& grids,
                                                               std::span<const Shape> shapes);
    static std::optional<ShapeTriple>
    FindUnsolvableWithShapeThatDoesNotFit(const LiteralBoard& board, const ShapeGrids& grids,
                                          std::span<const Shape> doesNotFit,
                                          std::span<const Shape> candidates);
    static std::optional<ShapeTriple>
    FindUnsolvableWithoutShapeThatDoesNotFit(const LiteralBoard& board, const ShapeGrids& grids,
                                             std::span<const Shape> candidates);

    /// The three shapes can be placed one after the other in exactly this order.
    static bool CanPlaceInOrder(const LiteralBoard& board, const ShapeGrids& grids,
                                const ShapeTriple& shapes);
    /// Some order of the three places them all.
    static bool CanPlaceInSomeOrder(const LiteralBoard& board, const ShapeGrids& grids, ShapeTriple shapes);
};

} // namespace BlockPuzzle::Testing

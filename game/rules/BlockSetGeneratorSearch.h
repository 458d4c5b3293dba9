#pragma once
// The searches of the block-set generator on a trial board's masks: the drawing search for
// a set that fits in some order, the exhaustive one behind it, and the two searches for a
// set that fits in no order. They follow the generator's procedures step by step (the same
// loops in the same order give the same sets); what makes them fast is that a trial is a few
// mask operations and that each "does this shape leave room for that one" answer is
// computed once per search and reused. Pure functions of their arguments; any thread.
#include "game/rules/Shape.h"
#include "game/rules/ShapeMask.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace BlockPuzzle {

/// The occupancy of a trial board: occupied cells, and those of them with a visible square
/// (only these complete lines).
struct TrialBoard {
    std::uint64_t Occupied = 0;
    std::uint64_t Squares = 0;
    int Size = 8;
};

/// The 31 shapes A to ZZ by value.
inline constexpr int ShapeValuesCount = 31;

/// Each shape's mask, prepared for the trial board's size, by shape value; null for a shape
/// without block data (it fits nowhere and is never chosen).
using ShapeMaskTable = std::array<const ShapeMask*, ShapeValuesCount>;

using ShapeTriple = std::array<Shape, 3>;

class BlockSetSearch {
public:
    /// Whether `shape` has a position on `board`.
    static bool Fits(const TrialBoard& board, const ShapeMaskTable& masks, Shape shape);

    /// Three shapes placeable in the order A, B, C: A and B drawn, A drawn again until it
    /// fits; for each position of A with room for B, C is drawn (again and again) until some
    /// position of B leaves room for it; when no position of A leaves room for B, B is drawn
    /// again. Gives up after `maxDraws` draws in all (A and B included).
    static std::optional<ShapeTriple> FindSolvableByDrawing(const TrialBoard& board,
                                                            const ShapeMaskTable& masks,
                                                            const std::function<Shape()>& drawShape,
                                                            int maxDraws);

    /// The first A, position, B, position, C (in the order of `shapes`, positions in search
    /// order) with which A, B, C are placed in that order; none when no such set exists.
    static std::optional<ShapeTriple> FindSolvableExhaustively(const TrialBoard& board,
                                                               const ShapeMaskTable& masks,
                                                               std::span<const Shape> shapes);

    /// A set X, F, S with X among `doesNotFit` (shapes with no position on the board) that
    /// no order places: F does not make room for X, S neither, and neither of F then S and S
    /// then F does. X, F and S are tried in list order; none when every combination fails.
    static std::optional<ShapeTriple>
    FindUnsolvableWithShapeThatDoesNotFit(const TrialBoard& board, const ShapeMaskTable& masks,
                                          std::span<const Shape> doesNotFit,
                                          std::span<const Shape> candidates);

    /// A set P, Q, R that no order places, on a board where every candidate fits: P and Q
    /// (the first pair in list order) each leave no room for the other, and R placed before,
    /// between or after them never changes that. None when there is no pair or no R.
    static std::optional<ShapeTriple>
    FindUnsolvableWithoutShapeThatDoesNotFit(const TrialBoard& board, const ShapeMaskTable& masks,
                                             std::span<const Shape> candidates);
};

} // namespace BlockPuzzle

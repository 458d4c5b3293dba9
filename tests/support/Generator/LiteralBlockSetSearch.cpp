/*
 * Answers placement questions about one, two or three shapes by trying positions on copies of the
 * board, and searches for triples that can or cannot be placed. Positions lists the places for a
 * shape and PlacedCopy gives a new board with one of them taken, so no search alters the board it
 * was given. Fits, Allows and AllowsAfter stack these steps one, two and three shapes deep. The
 * searches stop at the first triple that passes and return nullopt when they find none.
 */
#include "tests/support/Generator/LiteralBlockSetSearch.h"

#include <algorithm>

namespace BlockPuzzle::Testing {

namespace {

// Null means the shape has no grid. The range check comes before the cast to std::size_t, because
// a negative value would become a huge index. The result points into `grids` and is valid only as
// long as that is.
const SquaresGrid* GridOf(const ShapeGrids& grids, Shape shape) {
    const auto value = static_cast<int>(shape);
    if (value < 0 || value >= ShapeValuesCount || !grids[static_cast<std::size_t>(value)]) {
        return nullptr;
    }
    return &*grids[static_cast<std::size_t>(value)];
}

// A shape without a grid gives an empty list, so the callers' loops do not run and the shape
// counts as one that cannot be placed.
std::vector<std::vector<int>> Positions(const LiteralBoard& board, const ShapeGrids& grids, Shape shape) {
    const SquaresGrid* grid = GridOf(grids, shape);
    return grid != nullptr ? board.GetPossibleBlockPositions(*grid) : std::vector<std::vector<int>>{};
}

LiteralBoard PlacedCopy(const LiteralBoard& board, const std::vector<int>& cells) {
    LiteralBoard copy = board;
    copy.EmulateBlockPlacement(cells);
    return copy;
}

// Depth-first search: each position of shapes[next] is tried on its own copy, and a dead end
// further down falls back to the next position here. Reaching shapes.size() means that all the
// shapes before it have been placed.
bool CanPlaceFrom(const LiteralBoard& board, const ShapeGrids& grids, const ShapeTriple& shapes,
                  std::size_t next) {
    if (next == shapes.size()) {
        return true;
    }
    for (const auto& position : Positions(board, grids, shapes[next])) {
        if (CanPlaceFrom(PlacedCopy(board, position), grids, shapes, next + 1)) {
            return true;
        }
    }
    return false;
}

// Whether, for some position of `placedFirst`, `first` then allows `second`.
bool AllowsAfter(const LiteralBoard& board, const ShapeGrids& grids, Shape placedFirst, Shape first,
                 Shape second) {
    // Together this tries the order placedFirst, first, second; the two unsolvable searches use it
    // to rule out one order at a time.
    for (const auto& position : Positions(board, grids, placedFirst)) {
        if (LiteralBlockSetSearch::Allows(PlacedCopy(board, position), grids, first, second)) {
            return true;
        }
    }
    return false;
}

} // namespace

LiteralBoard LiteralBlockSetSearch::ToLiteral(const TrialBoard& board) {
    return LiteralBoard::FromMasks(board.Occupied, board.Squares, board.Size);
}

bool LiteralBlockSetSearch::Fits(const LiteralBoard& board, const ShapeGrids& grids, Shape shape) {
    const SquaresGrid* grid = GridOf(grids, shape);
    return grid != nullptr && board.CanBlockBePlacedOnBoard(*grid);
}

bool LiteralBlockSetSearch::Allows(const LiteralBoard& board, const ShapeGrids& grids, Shape first,
                                   Shape second) {
    for (const auto& position : Positions(board, grids, first)) {
        if (Fits(PlacedCopy(board, position), grids, second)) {
            return true;
        }
    }
    return false;
}

std::optional<ShapeTriple>
LiteralBlockSetSearch::FindSolvableByDrawing(const LiteralBoard& board, const ShapeGrids& grids,
                                             const std::function<Shape()>& drawShape, int maxDraws) {
    // Counts the calls of drawShape, including the two made before the first check. The limit is
    // tested only after a failed attempt, so it can be passed: with maxDraws 2 and a and b that go
    // together, a third draw for c is still made and tested.
    int draws = 0;
    auto draw = [&] {
        ++draws;
        return drawShape();
    };
    Shape a = draw();
    Shape b = draw();
    // Only `a` is redrawn here; `b` keeps its first draw and is judged later, on the board with
    // `a` placed.
    while (!Fits(board, grids, a)) {
        if (draws >= maxDraws) {
            return std::nullopt;
        }
        a = draw();
    }
    for (;;) {
        for (const auto& positionA : Positions(board, grids, a)) {
            const LiteralBoard afterA = PlacedCopy(board, positionA);
            const auto positionsB = Positions(afterA, grids, b);
            if (positionsB.empty()) {
                continue;
            }
            // This loop is left only by returning. The first position of `a` that leaves room for
            // `b` is therefore final, and from there on only `c` is redrawn.
            for (Shape c = draw();; c = draw()) {
                for (const auto& positionB : positionsB) {
                    if (Fits(PlacedCopy(afterA, positionB), grids, c)) {
                        return ShapeTriple{a, b, c};
                    }
                }
                if (draws >= maxDraws) {
                    return std::nullopt;
                }
            }
        }
        if (draws >= maxDraws) {
            return std::nullopt;
        }
        // Reached when no position of `a` leaves room for `b`; `a` stays and all its positions are
        // tried again with the new `b`.
        b = draw();
    }
}

std::optional<ShapeTriple> LiteralBlockSetSearch::FindSolvableExhaustively(const LiteralBoard& board,
                                                                           const ShapeGrids& grids,
                                                                           std::span<const Shape> shapes) {
    // The triple comes back in an order in which it can be placed. The three loops run over the
    // same list, so a shape may appear more than once.
    for (Shape a : shapes) {
        for (const auto& positionA : Positions(board, grids, a)) {
            const LiteralBoard afterA = PlacedCopy(board, positionA);
            for (Shape b : shapes) {
                for (const auto& positionB : Positions(afterA, grids, b)) {
                    const LiteralBoard afterB = PlacedCopy(afterA, positionB);
                    for (Shape c : shapes) {
                        if (Fits(afterB, grids, c)) {
                            return ShapeTriple{a, b, c};
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<ShapeTriple> LiteralBlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(
    const LiteralBoard& board, const ShapeGrids& grids, std::span<const Shape> doesNotFit,
    std::span<const Shape> candidates) {
    // The orders that start with x are not tested: the caller must pass shapes in `doesNotFit`
    // that have no place on this board. That leaves four of the six orders to rule out.
    for (Shape x : doesNotFit) {
        for (Shape f : candidates) {
            // Rules out f, x, s before the inner loop, as this does not depend on s.
            if (Allows(board, grids, f, x)) {
                continue;
            }
            for (Shape s : candidates) {
                // Rules out s, x, f, and also a set made of one shape three times.
                if (Allows(board, grids, s, x) || (x == f && f == s)) {
                    continue;
                }
                // The last two orders have x at the end: f, s, x here and s, f, x below.
                if (AllowsAfter(board, grids, f, s, x)) {
                    continue;
                }
                if (AllowsAfter(board, grids, s, f, x)) {
                    continue;
                }
                return ShapeTriple{x, f, s};
            }
        }
    }
    return std::nullopt;
}

std::optional<ShapeTriple> LiteralBlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(
    const LiteralBoard& board, const ShapeGrids& grids, std::span<const Shape> candidates) {
    for (Shape p : candidates) {
        for (Shape q : candidates) {
            // A pair that blocks each other both ways rules out p, q, r and q, p, r for whatever r
            // follows. With p == q it means that the shape cannot be placed twice.
            if (Allows(board, grids, p, q) || Allows(board, grids, q, p)) {
                continue;
            }
            for (Shape r : candidates) {
                if (p == q && q == r) {
                    continue;
                }
                // Orders with r in the middle: p, r, q here and q, r, p next.
                if (AllowsAfter(board, grids, p, r, q)) {
                    continue;
                }
                if (AllowsAfter(board, grids, q, r, p)) {
                    continue;
                }
                bool allowed = false;
                // Orders that start with r: after each of its positions, neither p, q nor q, p may
                // go through.
                for (const auto& positionR : Positions(board, grids, r)) {
                    const LiteralBoard afterR = PlacedCopy(board, positionR);
                    if (Allows(afterR, grids, p, q) || Allows(afterR, grids, q, p)) {
                        allowed = true;
                        break;
                    }
                }
                if (allowed) {
                    continue;
                }
                return ShapeTriple{p, q, r};
            }
            // Only the first pair is tried.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool LiteralBlockSetSearch::CanPlaceInOrder(const LiteralBoard& board, const ShapeGrids& grids,
                                            const ShapeTriple& shapes) {
    return CanPlaceFrom(board, grids, shapes, 0);
}

bool LiteralBlockSetSearch::CanPlaceInSomeOrder(const LiteralBoard& board, const ShapeGrids& grids,
                                                ShapeTriple shapes) {
    // std::next_permutation stops after the last order in sorted sequence, so the start must be
    // sorted: from 2, 1, 3 it would miss 1, 2, 3 and 1, 3, 2. Equal shapes are not swapped with
    // each other, so 1, 1, 2 gives three orders instead of six. The parameter is a copy, and the
    // caller's triple keeps its order.
    std::sort(shapes.begin(), shapes.end());
    do {
        if (CanPlaceInOrder(board, grids, shapes)) {
            return true;
        }
    } while (std::next_permutation(shapes.begin(), shapes.end()));
    return false;
}

} // namespace BlockPuzzle::Testing

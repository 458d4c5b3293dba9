#include "game/rules/BlockSetGeneratorSearch.h"

#include "game/rules/BoardMasks.h"

#include <bit>
#include <vector>

namespace BlockPuzzle {

namespace {

// A trial board after one placement: the placement's cells occupied with squares, then
// every completed line freed.
struct Placed {
    std::uint64_t Occupied = 0;
    std::uint64_t Squares = 0;
    bool Cleared = false; ///< the placement completed at least one line
};

inline Placed Place(std::uint64_t occupied, std::uint64_t squares, std::uint64_t cells, int size) {
    occupied |= cells;
    squares |= cells;
    const BoardMasks::CompleteLines lines = BoardMasks::FindCompleteLines(squares, size);
    return {occupied & ~lines.Cells, squares & ~lines.Cells, lines.Cells != 0};
}

inline const ShapeMask* MaskOf(const ShapeMaskTable& masks, Shape shape) {
    const auto value = static_cast<int>(shape);
    if (value < 0 || value >= ShapeValuesCount) {
        return nullptr;
    }
    const ShapeMask* mask = masks[static_cast<std::size_t>(value)];
    // A grid without squares cannot be placed: treat it as no block data.
    return mask != nullptr && !mask->IsAbsent() && mask->GetSquaresCount() > 0 ? mask : nullptr;
}

inline std::uint64_t Corners(const ShapeMask* mask, std::uint64_t occupied) {
    return mask != nullptr ? mask->FittingCorners(occupied) : 0;
}

inline int PopLowest(std::uint64_t& bits) {
    const int index = std::countr_zero(bits);
    bits &= bits - 1;
    return index;
}

// The forced-loss searches ask three kinds of question, each many times:
//   fits(X)            X has a position on the start board;
//   allows(A, X)       some position of A leaves room for X;
//   afterBoth(A, B)    the shapes that fit after some position of A, then of B.
// Each answer is a function of the start board and the shapes only, so it is computed once
// per search (by unique shape) and kept.
//
// A placement that completes no line only adds occupied cells, so it never makes room.
// Hence a shape that does not fit on the start board can fit after A only when A completes
// a line, and X fits after A then B without any line completed only if it fits after A
// alone and after B alone. Every afterBoth question below is asked for an X that one of A
// or B does not allow, so the placement pairs without a completed line are skipped; in the
// search with a shape that does not fit, every question's X is not allowed by A itself,
// and then only B's placements that complete a line can matter (after A completes one and B
// none, the board holds at least what it held after A).
class ForcedLossSearch {
public:
    ForcedLossSearch(const TrialBoard& board, const ShapeMaskTable& masks, std::span<const Shape> candidates)
        : _board(board) {
        _index.fill(-1);
        for (Shape shape : candidates) {
            const int value = static_cast<int>(shape);
            if (value < 0 || value >= ShapeValuesCount || _index[static_cast<std::size_t>(value)] >= 0) {
                continue;
            }
            _index[static_cast<std::size_t>(value)] = _count;
            _masks[static_cast<std::size_t>(_count)] = MaskOf(masks, shape);
            if (_masks[static_cast<std::size_t>(_count)] != nullptr) {
                _hasMask |= 1u << _count;
            }
            if (Corners(_masks[static_cast<std::size_t>(_count)], board.Occupied) != 0) {
                _fitsAtStart |= 1u << _count;
            }
            ++_count;
        }
        _allows.fill(Unknown);
        _afterBothKnown.fill(0);
        _afterOne.reserve(256);
    }

    /// The shape's index among the unique candidates; -1 for one that is not a candidate.
    int IndexOf(Shape shape) const {
        const int value = static_cast<int>(shape);
        return value >= 0 && value < ShapeValuesCount ? _index[static_cast<std::size_t>(value)] : -1;
    }
    bool FitsAtStart(int i) const { return (_fitsAtStart >> i & 1) != 0; }

    /// The shapes whose afterBoth answers matter, and whether only B's line-completing
    /// placements can matter for them (see the class comment). Set once, before asking.
    void SetTargets(std::uint32_t targets, bool secondMustClear) {
        _targets = targets & _hasMask;
        _secondMustClear = secondMustClear;
    }

    bool Allows(int first, int second) {
        std::int8_t& known = _allows[Slot(first, second)];
        if (known == Unknown) {
            known = ComputeAllows(first, second) ? 1 : 0;
        }
        return known == 1;
    }

    bool AfterBothFits(int first, int second, int x) {
        const std::size_t slot = Slot(first, second);
        if (!_afterBothKnown[slot]) {
            _afterBoth[slot] = ComputeAfterBoth(first, second);
            _afterBothKnown[slot] = 1;
        }
        return (_afterBoth[slot] >> x & 1) != 0;
    }

private:
    static constexpr std::int8_t Unknown = -1;
    static constexpr std::size_t Max = ShapeValuesCount;

    static std::size_t Slot(int first, int second) {
        return static_cast<std::size_t>(first) * Max + static_cast<std::size_t>(second);
    }

    // The boards after each position of shape i on the start board, computed on first use.
    std::span<const Placed> AfterOne(int i) {
        auto& range = _afterOneRange[static_cast<std::size_t>(i)];
        if (range.Count < 0) {
            range.Start = static_cast<int>(_afterOne.size());
            const ShapeMask* mask = _masks[static_cast<std::size_t>(i)];
            for (std::uint64_t corners = Corners(mask, _board.Occupied); corners != 0;) {
                const int corner = PopLowest(corners);
                _afterOne.push_back(
                    Place(_board.Occupied, _board.Squares, mask->GetCellsAt(corner), _board.Size));
            }
            range.Count = static_cast<int>(_afterOne.size()) - range.Start;
        }
        return std::span<const Placed>(_afterOne).subspan(static_cast<std::size_t>(range.Start),
                                                          static_cast<std::size_t>(range.Count));
    }

    bool ComputeAllows(int first, int second) {
        const ShapeMask* secondMask = _masks[static_cast<std::size_t>(second)];
        if (secondMask == nullptr) {
            return false;
        }
        const bool secondFitsAtStart = FitsAtStart(second);
        for (const Placed& placed : AfterOne(first)) {
            if (!secondFitsAtStart && !placed.Cleared) {
                continue;
            }
            if (secondMask->FittingCorners(placed.Occupied) != 0) {
                return true;
            }
        }
        return false;
    }

    std::uint32_t ComputeAfterBoth(int first, int second) {
        std::uint32_t found = 0;
        const ShapeMask* secondMask = _masks[static_cast<std::size_t>(second)];
        if (secondMask == nullptr || _targets == 0) {
            return found;
        }
        for (const Placed& one : AfterOne(first)) {
            for (std::uint64_t corners = secondMask->FittingCorners(one.Occupied); corners != 0;) {
                const int corner = PopLowest(corners);
                const Placed two =
                    Place(one.Occupied, one.Squares, secondMask->GetCellsAt(corner), _board.Size);
                if (!two.Cleared && (_secondMustClear || !one.Cleared)) {
                    continue;
                }
                for (std::uint32_t open = _targets & ~found; open != 0;) {
                    const int x = std::countr_zero(open);
                    open &= open - 1;
                    if (_masks[static_cast<std::size_t>(x)]->FittingCorners(two.Occupied) != 0) {
                        found |= 1u << x;
                    }
                }
                if (found == _targets) {
                    return found;
                }
            }
        }
        return found;
    }

    struct Range {
        int Start = 0;
        int Count = -1;
    };

    TrialBoard _board;
    int _count = 0;
    std::array<int, Max> _index{};
    std::array<const ShapeMask*, Max> _masks{};
    std::uint32_t _fitsAtStart = 0;
    std::uint32_t _hasMask = 0;
    std::uint32_t _targets = 0;
    bool _secondMustClear = false;
    std::array<std::int8_t, Max * Max> _allows{};
    std::array<std::uint32_t, Max * Max> _afterBoth{};
    std::array<std::uint8_t, Max * Max> _afterBothKnown{};
    std::array<Range, Max> _afterOneRange{};
    std::vector<Placed> _afterOne;
};

} // namespace

bool BlockSetSearch::Fits(const TrialBoard& board, const ShapeMaskTable& masks, Shape shape) {
    return Corners(MaskOf(masks, shape), board.Occupied) != 0;
}

std::optional<ShapeTriple> BlockSetSearch::FindSolvableByDrawing(const TrialBoard& board,
                                                                 const ShapeMaskTable& masks,
                                                                 const std::function<Shape()>& drawShape,
                                                                 int maxDraws) {
    int draws = 0;
    auto draw = [&] {
        ++draws;
        return drawShape();
    };
    Shape a = draw();
    Shape b = draw();
    while (!Fits(board, masks, a)) {
        if (draws >= maxDraws) {
            return std::nullopt;
        }
        a = draw();
    }
    const ShapeMask* maskA = MaskOf(masks, a);
    // A B that found no room after any position of A finds none when drawn again.
    std::uint32_t failedB = 0;
    for (;;) {
        const ShapeMask* maskB = MaskOf(masks, b);
        const std::uint32_t bitB = maskB != nullptr ? 1u << static_cast<int>(b) : 0;
        for (std::uint64_t cornersA =
                 (failedB & bitB) != 0 || bitB == 0 ? 0 : maskA->FittingCorners(board.Occupied);
             cornersA != 0;) {
            const Placed one =
                Place(board.Occupied, board.Squares, maskA->GetCellsAt(PopLowest(cornersA)), board.Size);
            const std::uint64_t cornersB = Corners(maskB, one.Occupied);
            if (cornersB == 0) {
                continue;
            }
            // Room for B after this A: C is drawn until some position of B leaves it room.
            // A shape that found no room here finds none when drawn again, so it is not
            // tried twice (the draw is made all the same).
            std::uint32_t failed = 0;
            for (Shape c = draw();; c = draw()) {
                const ShapeMask* maskC = MaskOf(masks, c);
                // (A shape with a mask is one of the 31, so its bit exists.)
                const std::uint32_t bit = maskC != nullptr ? 1u << static_cast<int>(c) : 0;
                if (bit != 0 && (failed & bit) == 0) {
                    failed |= bit;
                    for (std::uint64_t corners = cornersB; corners != 0;) {
                        const Placed two = Place(one.Occupied, one.Squares,
                                                 maskB->GetCellsAt(PopLowest(corners)), board.Size);
                        if (maskC->FittingCorners(two.Occupied) != 0) {
                            return ShapeTriple{a, b, c};
                        }
                    }
                }
                if (draws >= maxDraws) {
                    return std::nullopt;
                }
            }
        }
        failedB |= bitB;
        if (draws >= maxDraws) {
            return std::nullopt;
        }
        b = draw();
    }
}

std::optional<ShapeTriple> BlockSetSearch::FindSolvableExhaustively(const TrialBoard& board,
                                                                    const ShapeMaskTable& masks,
                                                                    std::span<const Shape> shapes) {
    for (Shape a : shapes) {
        const ShapeMask* maskA = MaskOf(masks, a);
        for (std::uint64_t cornersA = Corners(maskA, board.Occupied); cornersA != 0;) {
            const Placed one =
                Place(board.Occupied, board.Squares, maskA->GetCellsAt(PopLowest(cornersA)), board.Size);
            for (Shape b : shapes) {
                const ShapeMask* maskB = MaskOf(masks, b);
                for (std::uint64_t cornersB = Corners(maskB, one.Occupied); cornersB != 0;) {
                    const Placed two =
                        Place(one.Occupied, one.Squares, maskB->GetCellsAt(PopLowest(cornersB)), board.Size);
                    for (Shape c : shapes) {
                        if (Corners(MaskOf(masks, c), two.Occupied) != 0) {
                            return ShapeTriple{a, b, c};
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<ShapeTriple>
BlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(const TrialBoard& board, const ShapeMaskTable& masks,
                                                      std::span<const Shape> doesNotFit,
                                                      std::span<const Shape> candidates) {
    ForcedLossSearch search(board, masks, candidates);
    std::uint32_t targets = 0;
    for (Shape x : doesNotFit) {
        if (const int i = search.IndexOf(x); i >= 0) {
            targets |= 1u << i;
        }
    }
    search.SetTargets(targets, true);
    // Every test depends only on which shapes are tried, so a shape met again at the same
    // loop level fails again: skipping it gives the same first set. Candidate lists repeat
    // each shape once per score band.
    std::uint32_t triedX = 0;
    for (Shape x : doesNotFit) {
        const int xi = search.IndexOf(x);
        if (xi < 0 || (triedX >> xi & 1) != 0) {
            continue;
        }
        triedX |= 1u << xi;
        std::uint32_t triedF = 0;
        for (Shape f : candidates) {
            const int fi = search.IndexOf(f);
            if (fi < 0 || (triedF >> fi & 1) != 0) {
                continue;
            }
            triedF |= 1u << fi;
            if (search.Allows(fi, xi)) {
                continue;
            }
            std::uint32_t triedS = 0;
            for (Shape s : candidates) {
                const int si = search.IndexOf(s);
                if (si < 0 || (triedS >> si & 1) != 0) {
                    continue;
                }
                triedS |= 1u << si;
                if (search.Allows(si, xi) || (x == f && f == s)) {
                    continue;
                }
                if (search.AfterBothFits(fi, si, xi) || search.AfterBothFits(si, fi, xi)) {
                    continue;
                }
                return ShapeTriple{x, f, s};
            }
        }
    }
    return std::nullopt;
}

std::optional<ShapeTriple>
BlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(const TrialBoard& board, const ShapeMaskTable& masks,
                                                         std::span<const Shape> candidates) {
    ForcedLossSearch search(board, masks, candidates);
    // Shapes met again at the same loop level are skipped, as in the search above.
    std::optional<std::pair<Shape, Shape>> pair;
    std::uint32_t triedP = 0;
    for (Shape p : candidates) {
        const int pi = search.IndexOf(p);
        if (pi < 0 || (triedP >> pi & 1) != 0) {
            continue;
        }
        triedP |= 1u << pi;
        std::uint32_t triedQ = 0;
        for (Shape q : candidates) {
            const int qi = search.IndexOf(q);
            if (qi < 0 || (triedQ >> qi & 1) != 0) {
                continue;
            }
            triedQ |= 1u << qi;
            if (!search.Allows(pi, qi) && !search.Allows(qi, pi)) {
                pair = {p, q};
                break;
            }
        }
        if (pair) {
            break;
        }
    }
    if (!pair) {
        return std::nullopt;
    }
    const auto [p, q] = *pair;
    const int pi = search.IndexOf(p);
    const int qi = search.IndexOf(q);
    search.SetTargets((1u << pi) | (1u << qi), false);
    std::uint32_t triedR = 0;
    for (Shape r : candidates) {
        const int ri = search.IndexOf(r);
        if (ri < 0 || (triedR >> ri & 1) != 0) {
            continue;
        }
        triedR |= 1u << ri;
        if (p == q && q == r) {
            continue;
        }
        if (search.AfterBothFits(pi, ri, qi) || search.AfterBothFits(qi, ri, pi)) {
            continue;
        }
        if (search.AfterBothFits(ri, pi, qi) || search.AfterBothFits(ri, qi, pi)) {
            continue;
        }
        return ShapeTriple{p, q, r};
    }
    return std::nullopt;
}

} // namespace BlockPuzzle

// The mask searches against their literal form and against brute force, on fixed and on
// seeded random boards with the shipped shapes: every solvable set really fits in its order,
// every unsolvable set fits in no order, and the mask searches give exactly the literal
// searches' sets.
#include "game/rules/BlockSetGeneratorSearch.h"

#include "game/rules/Utils.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/Generator/GeneratorScenarios.h"
#include "tests/support/Generator/LiteralBlockSetSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <random>

namespace BlockPuzzle {
namespace {

using Testing::LiteralBlockSetSearch;
using Testing::LiteralBoard;

// Draws the board for failure messages: X is a cell that counts towards a complete line, o is
// occupied without a picture, and a dot is free. Squares is tested first, since a cell with a
// picture is occupied as well and would otherwise show as o.
std::string Describe(const TrialBoard& board) {
    std::string text;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int i = r * 8 + c;
            text += (board.Squares >> i & 1) ? 'X' : (board.Occupied >> i & 1) ? 'o' : '.';
        }
        text += '\n';
    }
    return text;
}

// Prints the shapes by their numbers in placement order, or "none", so that a missing set can be
// told from a wrong one.
std::string Describe(const std::optional<ShapeTriple>& set) {
    if (!set) {
        return "none";
    }
    return std::to_string(static_cast<int>((*set)[0])) + "," + std::to_string(static_cast<int>((*set)[1])) +
           "," + std::to_string(static_cast<int>((*set)[2]));
}

// Frees one cell of each complete line, as no board rests with a complete line.
void BreakCompleteLines(BoardState& state, std::mt19937_64& random) {
    // Lines are searched again after each hole, because one hole can open a row and a column at
    // once. The loop ends because each pass empties a cell of a complete line and none is ever
    // filled.
    for (auto lines = BoardMasks::FindCompleteLines(state.Squares, 8); lines.Count > 0;
         lines = BoardMasks::FindCompleteLines(state.Squares, 8)) {
        const int cell = static_cast<int>(random() % 8);
        // Takes the lowest complete row, or the lowest complete column when no row is left. For
        // row 2 and cell 5 the hole is bit 2 * 8 + 5 = 21; for column 2 it is bit 5 * 8 + 2 = 42.
        const std::uint64_t hole = lines.Rows != 0
                                       ? std::uint64_t{1} << (std::countr_zero(lines.Rows) * 8 + cell)
                                       : std::uint64_t{1} << (cell * 8 + std::countr_zero(lines.Columns));
        state.Occupied &= ~hole;
        // Both masks lose the cell, so a freed cell can't keep its picture.
        state.Squares &= ~hole;
    }
}

class BlockSetSearchTest : public ::testing::Test {
protected:
    // The shapes are built once for the whole suite, as the tests only read them. The masks are
    // made from the same grids the literal search uses, so a difference in results can't come from
    // different shapes.
    static void SetUpTestSuite() {
        _grids = new Testing::ShapeGrids(Testing::GridsOf(Testing::ShippedGameConfig()));
        _masks = new Testing::ShapeMasks(*_grids);
    }
    static void TearDownTestSuite() {
        delete _masks;
        delete _grids;
    }

    // Boards at most half free, many with nearly full lines, some with cells occupied
    // without a picture (they never complete a line).
    static std::vector<TrialBoard> DenseBoards(std::uint64_t seed, int count) {
        // A seed makes the boards repeatable within one build setup. The engine's numbers are
        // fixed by the C++ standard, but the distribution's are not, so another standard library
        // may give other boards.
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> density(0.5, 0.85);
        std::vector<TrialBoard> boards;
        // These boards come first, count towards the requested number and skip the filter on free
        // cells below.
        for (const auto& named : Testing::ForcedLossBoards()) {
            boards.push_back(named.Board);
        }
        while (static_cast<int>(boards.size()) < count) {
            // The kind of board follows from the number already kept, so a rejected board is drawn
            // again as the same kind. Every fifth gets the share of cells without a picture.
            const double invisible = boards.size() % 5 == 0 ? 0.1 : 0.0;
            BoardState state = Testing::RandomState(random, density(random), invisible);
            if (boards.size() % 3 == 0) {
                // Fill a few lines but one or two cells, so placements clear lines.
                for (int line = 0; line < 3; ++line) {
                    const int row = static_cast<int>(random() % 8);
                    const std::uint64_t full = BoardMasks::Row(8, row);
                    // The row is filled completely before its hole is cut, so a row drawn twice
                    // ends up with only the later hole.
                    state.Occupied |= full;
                    state.Squares |= full;
                    const int hole = static_cast<int>(random() % 8);
                    state.Occupied &= ~(std::uint64_t{1} << (row * 8 + hole));
                    state.Squares &= ~(std::uint64_t{1} << (row * 8 + hole));
                }
            }
            // Must follow the filling, since full rows can also complete columns, and must precede
            // the count below, because it frees cells.
            BreakCompleteLines(state, random);
            // A board with 33 or more free cells is dropped, and the loop goes on with fresh
            // random numbers.
            if (64 - std::popcount(state.Occupied) <= 32) {
                boards.push_back({state.Occupied, state.Squares, 8});
            }
        }
        return boards;
    }

    // A shuffled candidate list of shapes with more than two squares, some repeated.
    static std::vector<Shape> Candidates(std::mt19937_64& random) {
        std::vector<Shape> shapes;
        for (int value = 0; value < ShapeValuesCount; ++value) {
            const auto& grid = (*_grids)[static_cast<std::size_t>(value)];
            int squares = 0;
            for (const auto& row : *grid) {
                squares += static_cast<int>(std::count(row.begin(), row.end(), true));
            }
            // The size is checked first, so small shapes use up no random number. About two in
            // three of the larger shapes are kept, and about one in six of those is listed twice.
            if (squares > 2 && random() % 3 != 0) {
                shapes.push_back(static_cast<Shape>(value));
                if (random() % 6 == 0) {
                    shapes.push_back(static_cast<Shape>(value));
                }
            }
        }
        std::shuffle(shapes.begin(), shapes.end(), random);
        return shapes;
    }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite, so these are valid only while
    // the suite's tests run.
    static inline Testing::ShapeGrids* _grids = nullptr;
    static inline Testing::ShapeMasks* _masks = nullptr;
};

// Runs both unsolvable searches on every board and demands the very same set as the literal form,
// not just another valid one. The mask search may therefore skip work, but it must not change the
// order in which candidates win.
TEST_F(BlockSetSearchTest, UnsolvableSetsMatchTheLiteralSearchAndFitInNoOrder) {
    std::mt19937_64 random(20240601);
    // Counted so the test can't pass on empty results: two searches that both find nothing would
    // agree on every board.
    int found = 0;
    int withShapeThatDoesNotFit = 0;
    for (const TrialBoard& board : DenseBoards(77, 120)) {
        const LiteralBoard literal = LiteralBlockSetSearch::ToLiteral(board);
        const std::vector<Shape> candidates = Candidates(random);
        std::vector<Shape> doesNotFit;
        for (Shape shape : candidates) {
            // The two forms must first agree on single shapes, because the list built from this
            // answer is handed to both searches.
            EXPECT_EQ(BlockSetSearch::Fits(board, _masks->Table, shape),
                      LiteralBlockSetSearch::Fits(literal, *_grids, shape));
            if (!BlockSetSearch::Fits(board, _masks->Table, shape)) {
                doesNotFit.push_back(shape);
            }
        }
        // A separate shuffle, so the order of the second list does not follow that of the shapes
        // that don't fit.
        std::vector<Shape> order = candidates;
        std::shuffle(order.begin(), order.end(), random);

        const auto fastWith =
            BlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(board, _masks->Table, doesNotFit, order);
        const auto literalWith =
            LiteralBlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(literal, *_grids, doesNotFit, order);
        ASSERT_EQ(fastWith, literalWith)
            << Describe(board) << Describe(fastWith) << " vs " << Describe(literalWith);
        // The search without a shape that does not fit is only run when every candidate
        // fits, but its answers must not depend on that.
        const auto fastWithout =
            BlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(board, _masks->Table, order);
        const auto literalWithout =
            LiteralBlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(literal, *_grids, order);
        ASSERT_EQ(fastWithout, literalWithout)
            << Describe(board) << Describe(fastWithout) << " vs " << Describe(literalWithout);

        for (const auto& set : {fastWith, fastWithout}) {
            if (set) {
                ++found;
                // Checked with the literal rules in every order, so a set that can be placed after
                // a line clear in just one order would fail here.
                EXPECT_FALSE(LiteralBlockSetSearch::CanPlaceInSomeOrder(literal, *_grids, *set))
                    << Describe(board);
                // A set may hold a shape twice, but never three times.
                EXPECT_FALSE((*set)[0] == (*set)[1] && (*set)[1] == (*set)[2]);
            }
        }
        withShapeThatDoesNotFit += doesNotFit.empty() ? 0 : 1;
    }
    // The boards exercise both searches and find sets.
    EXPECT_GT(found, 40);
    EXPECT_GT(withShapeThatDoesNotFit, 40);
}

TEST_F(BlockSetSearchTest, TheWorstBoardsGiveTheLiteralSetsWithTheGamesCandidateLists) {
    // The game's lists hold every shape once per band that applies (four or five times at
    // a score of 1000); the searches skip repeats without changing the answer.
    const GameConfigObject config = Testing::ShippedGameConfig();
    std::vector<Shape> possible;
    for (const ScoreEntry& band : config.block_distribution) {
        for (const ShapeChanceEntry& item : band.shapeChances) {
            const Shape shape = Utils::GetShapeFromString(item.shapeId);
            // Every band whose floor is at or below 1000 adds its shapes, not just the highest
            // one, which is where the repeats come from.
            if (band.scoreFloor <= 1000 &&
                _masks->Table[static_cast<std::size_t>(shape)]->GetSquaresCount() > 2) {
                possible.push_back(shape);
            }
        }
    }
    std::mt19937_64 random(41);
    for (const auto& named : Testing::ForcedLossBoards()) {
        const LiteralBoard literal = LiteralBlockSetSearch::ToLiteral(named.Board);
        // The set found depends on the candidate order, so each board gets two rounds with new
        // shuffles.
        for (int round = 0; round < 2; ++round) {
            std::vector<Shape> first = possible;
            std::vector<Shape> second = possible;
            std::shuffle(first.begin(), first.end(), random);
            std::shuffle(second.begin(), second.end(), random);
            std::vector<Shape> doesNotFit;
            // Keeps the order and the repeats of the first list, while the second list is shuffled
            // on its own. Both searches then get the same two lists.
            std::copy_if(first.begin(), first.end(), std::back_inserter(doesNotFit), [&](Shape shape) {
                return !BlockSetSearch::Fits(named.Board, _masks->Table, shape);
            });
            // The search is chosen by whether any candidate fails to fit, and the literal side
            // below must choose by the same test, or two different searches would be compared.
            const auto fast = doesNotFit.empty() ? BlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(
                                                       named.Board, _masks->Table, second)
                                                 : BlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(
                                                       named.Board, _masks->Table, doesNotFit, second);
            const auto expected = doesNotFit.empty()
                                      ? LiteralBlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(
                                            literal, *_grids, second)
                                      : LiteralBlockSetSearch::FindUnsolvableWithShapeThatDoesNotFit(
                                            literal, *_grids, doesNotFit, second);
            ASSERT_EQ(fast, expected) << named.Name << ": " << Describe(fast) << " vs " << Describe(expected);
            if (fast) {
                EXPECT_FALSE(LiteralBlockSetSearch::CanPlaceInSomeOrder(literal, *_grids, *fast))
                    << named.Name;
            }
        }
    }
}

TEST_F(BlockSetSearchTest, AllowsMatchesTheLiteralFormOnBoardsWithLineClears) {
    // Every candidate fits here, so the search without a shape that does not fit runs its
    // full pair loop; rows one cell short make most placements clear lines.
    std::mt19937_64 random(99);
    for (int round = 0; round < 40; ++round) {
        BoardState state;
        for (int row = 0; row < 8; ++row) {
            if (random() % 2 == 0) {
                // Clears two neighbouring cells of a full row. The start is column 0 to 6, so the
                // pair stays inside the row: from column 6 it clears 6 and 7, while a start at 7
                // would spill into the next row.
                const std::uint64_t full =
                    BoardMasks::Row(8, row) & ~(std::uint64_t{3} << (row * 8 + random() % 7));
                state.Occupied |= full;
                state.Squares |= full;
            }
        }
        const TrialBoard board{state.Occupied, state.Squares, 8};
        const LiteralBoard literal = LiteralBlockSetSearch::ToLiteral(board);
        const std::vector<Shape> candidates = Candidates(random);
        // The candidates are passed unsorted and with their repeats, so skipping a repeat must
        // give the same first set as trying it again.
        EXPECT_EQ(
            BlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(board, _masks->Table, candidates),
            LiteralBlockSetSearch::FindUnsolvableWithoutShapeThatDoesNotFit(literal, *_grids, candidates))
            << Describe(board);
    }
}

TEST_F(BlockSetSearchTest, SolvableSetsMatchTheLiteralSearchAndFitInTheirOrder) {
    std::mt19937_64 random(5);
    std::vector<TrialBoard> boards;
    for (const auto& named : Testing::GeneratorBoards()) {
        boards.push_back(named.Board);
    }
    for (const TrialBoard& board : DenseBoards(8, 60)) {
        boards.push_back(board);
    }
    int found = 0;
    for (const TrialBoard& board : boards) {
        const LiteralBoard literal = LiteralBlockSetSearch::ToLiteral(board);
        // Both searches get their own source with the same seed. They see the same sequence
        // without using up each other's draws, so they agree only if they also ask for shapes in
        // the same order.
        const std::uint64_t seed = random();
        SeededRandomSource fastDraws(seed);
        SeededRandomSource literalDraws(seed);
        const auto fast = BlockSetSearch::FindSolvableByDrawing(
            board, _masks->Table, [&] { return static_cast<Shape>(fastDraws.Range(0, ShapeValuesCount)); },
            64);
        const auto expected = LiteralBlockSetSearch::FindSolvableByDrawing(
            literal, *_grids, [&] { return static_cast<Shape>(literalDraws.Range(0, ShapeValuesCount)); },
            64);
        ASSERT_EQ(fast, expected) << Describe(board);
        if (fast) {
            ++found;
            // Unlike the unsolvable sets, a solvable set is promised for its own order, so only
            // that order is checked.
            EXPECT_TRUE(LiteralBlockSetSearch::CanPlaceInOrder(literal, *_grids, *fast)) << Describe(board);
        }

        std::vector<Shape> shapes = Candidates(random);
        // The candidates all have more than two squares. Adding the single square A gives crowded
        // boards a shape that fits wherever a cell is free.
        shapes.push_back(Shape::A);
        std::shuffle(shapes.begin(), shapes.end(), random);
        const auto exhaustive = BlockSetSearch::FindSolvableExhaustively(board, _masks->Table, shapes);
        ASSERT_EQ(exhaustive, LiteralBlockSetSearch::FindSolvableExhaustively(literal, *_grids, shapes))
            << Describe(board);
        if (exhaustive) {
            EXPECT_TRUE(LiteralBlockSetSearch::CanPlaceInOrder(literal, *_grids, *exhaustive))
                << Describe(board);
        }
    }
    // Counts only the sets found by drawing, as the exhaustive search does not add to it.
    EXPECT_GT(found, 20);
}

// Tests the "nothing found" answer. Boards with a set are skipped, and on the others all 5 * 5 * 5
// = 125 triples are tried.
TEST_F(BlockSetSearchTest, TheExhaustiveSearchFindsNothingOnlyWhenNoTripleFits) {
    // Crowded boards with a few shapes: check every triple by brute force.
    std::mt19937_64 random(3);
    const std::vector<Shape> shapes{Shape::B, Shape::CC, Shape::C, Shape::DDD, Shape::V};
    int none = 0;
    for (int round = 0; round < 60; ++round) {
        // The density cycles through 0.8, 0.85, 0.9 and 0.95, crowded enough that some boards have
        // no solution.
        BoardState state = Testing::RandomState(random, 0.8 + 0.15 * static_cast<double>(round % 4) / 3.0);
        BreakCompleteLines(state, random);
        const TrialBoard board{state.Occupied, state.Squares, 8};
        const LiteralBoard literal = LiteralBlockSetSearch::ToLiteral(board);
        if (BlockSetSearch::FindSolvableExhaustively(board, _masks->Table, shapes)) {
            continue;
        }
        ++none;
        // The loops cover repeats and every arrangement of the shapes, so testing each triple in
        // its own order is enough.
        for (Shape a : shapes) {
            for (Shape b : shapes) {
                for (Shape c : shapes) {
                    ASSERT_FALSE(LiteralBlockSetSearch::CanPlaceInOrder(literal, *_grids, {a, b, c}))
                        << Describe(board);
                }
            }
        }
    }
    // Makes sure the brute force really ran on several boards, not on none.
    EXPECT_GT(none, 5);
}

TEST_F(BlockSetSearchTest, DrawsStopAtTheLimit) {
    int draws = 0;
    // Every cell but cell 0 is taken. G does not fit there, so all 64 draws are spent on the first
    // shape of the set.
    const TrialBoard full{~std::uint64_t{0} & ~std::uint64_t{1}, ~std::uint64_t{0} & ~std::uint64_t{1}, 8};
    const auto set = BlockSetSearch::FindSolvableByDrawing(
        full, _masks->Table,
        [&] {
            ++draws;
            return Shape::G;
        },
        64);
    EXPECT_FALSE(set.has_value());
    EXPECT_EQ(draws, 64);

    // A fits, B fits after it, but no C ever fits: the C draws stop at the limit too.
    draws = 0;
    // (Cells occupied without a picture never complete a line, so nothing clears.)
    const BoardState state = Testing::StateFromRows(
        {"...ooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo"});
    const TrialBoard twoHoles{state.Occupied, state.Squares, 8};
    const auto none = BlockSetSearch::FindSolvableByDrawing(
        twoHoles, _masks->Table,
        [&] {
            ++draws;
            // The counter is raised before the choice, so draws 1 and 2 give A. The three free
            // cells take both single squares, and G can't go into the one that is left.
            return draws <= 2 ? Shape::A : Shape::G;
        },
        64);
    EXPECT_FALSE(none.has_value());
    // The limit is shared by the whole set and does not start again for each shape: two draws of A
    // and 62 of G make 64.
    EXPECT_EQ(draws, 64);
}

} // namespace
} // namespace BlockPuzzle

// The mask board must agree with the literal cell-by-cell rules on every question the game
// and the generator ask: fits, positions and their order, complete lines, trial placements.
#include "game/rules/BoardController.h"

#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/BoardScenarios/LiteralBoard.h"

#include <gtest/gtest.h>

#include <random>

namespace BlockPuzzle {
namespace {

using Testing::AllGrids;
using Testing::LiteralBoard;
using Testing::RandomGrid;
using Testing::RandomState;
using Testing::ShapeCatalogue;

// Brings the controller's cells into the form that the literal board returns, keeping both orders,
// so the two results can be compared directly.
std::vector<std::vector<int>> Indices(const std::vector<BlockPosition>& positions) {
    std::vector<std::vector<int>> indices;
    for (const auto& position : positions) {
        std::vector<int>& cells = indices.emplace_back();
        for (const BoardCell& cell : position) {
            cells.push_back(cell.GetIndex());
        }
    }
    return indices;
}

// Mixes the known shapes, small grids of up to three by three, and random ones. It draws from the
// caller's generator, so changing the number of random grids here also changes the boards that the
// test creates afterwards.
std::vector<SquaresGrid> TestGrids(std::mt19937_64& random) {
    std::vector<SquaresGrid> grids = ShapeCatalogue();
    for (int rows = 1; rows <= 3; ++rows) {
        for (int columns = 1; columns <= 3; ++columns) {
            // A non-const reference, so that each grid can be moved into the list instead of
            // copied.
            for (auto& grid : AllGrids(rows, columns)) {
                grids.push_back(std::move(grid));
            }
        }
    }
    for (int k = 0; k < 300; ++k) {
        grids.push_back(RandomGrid(random, 5, 5, 0.5, k % 2 == 0));
    }
    for (int k = 0; k < 20; ++k) {
        grids.push_back(RandomGrid(random, 9, 9, 0.3, true)); // some beyond the board
    }
    return grids;
}

class BoardMaskPropertyTest : public ::testing::TestWithParam<int> {};

TEST_P(BoardMaskPropertyTest, MasksAgreeWithTheLiteralRules) {
    const int size = GetParam();
    // A fixed seed for each size repeats the same sequence on each run, so the board and grid
    // numbers in a failure message can be used to find the case again.
    std::mt19937_64 random(20240611u + static_cast<unsigned>(size));
    const std::vector<SquaresGrid> grids = TestGrids(random);
    const int boards = size == 8 ? 120 : 40;
    for (int b = 0; b < boards; ++b) {
        // Steps through 0.0 to 0.9 and starts over: board 37 gets 0.7. Dividing by 10.0 matters,
        // as integer division would give 0 for each board.
        const double density = (b % 10) / 10.0;
        const BoardState state = RandomState(random, density, b % 3 == 0 ? 0.15 : 0.0, size);
        Board board(size);
        board.SetState(state);
        BoardController controller(board);
        // Built from both masks, because a cell can be occupied without holding a square that
        // counts towards a line.
        const LiteralBoard literal = LiteralBoard::FromMasks(state.Occupied, state.Squares, size);

        // Lines.
        ASSERT_EQ(controller.GetCompleteLines(), static_cast<int>(literal.GetCompleteLines().size()));
        ASSERT_EQ(controller.GetCurrentlyCompleteLines(), literal.GetCompleteLines()) << "board " << b;

        for (std::size_t g = 0; g < grids.size(); ++g) {
            const SquaresGrid& grid = grids[g];
            // The size must be passed on, since a mask laid out for another size yields no corners
            // on this board.
            const ShapeMask shape(grid, size);
            ASSERT_EQ(controller.CanBlockBePlacedOnBoard(shape), literal.CanBlockBePlacedOnBoard(grid))
                << "board " << b << " grid " << g;
            const auto positions = Indices(controller.GetPossibleBlockPositions(shape));
            const auto expected = literal.GetPossibleBlockPositions(grid);
            ASSERT_EQ(positions, expected) << "board " << b << " grid " << g;

            // Trial placements at the first and the last position, on copies.
            for (const auto* position : {expected.empty() ? nullptr : &expected.front(),
                                         expected.empty() ? nullptr : &expected.back()}) {
                if (position == nullptr) {
                    continue;
                }
                // Trials change the board, so both sides work on copies; otherwise each grid would
                // be tested on what the grid before it left behind.
                Board trial = board;
                BoardController trialController(trial);
                LiteralBoard literalTrial = literal;
                std::uint64_t cells = 0;
                for (int index : *position) {
                    // The one must be 64 bits wide, because a plain int cannot be shifted as far
                    // as cell 63. Cells 0, 1 and 8 give 1 + 2 + 256 = 259.
                    cells |= std::uint64_t{1} << index;
                }
                ASSERT_EQ(trialController.EmulateBlockPlacement(cells),
                          literalTrial.EmulateBlockPlacement(*position))
                    << "board " << b << " grid " << g;
                // Comparing both masks as well as the result shows that the same cells were
                // cleared, not just the same number of lines.
                ASSERT_EQ(trial.GetOccupiedMask(), literalTrial.GetOccupiedMask());
                ASSERT_EQ(trial.GetSquaresMask(), literalTrial.GetSquaresMask());
            }
        }
    }
}

// Eight uses all 64 bits of a mask, while smaller sizes leave upper bits that must stay out of the
// answers. On size 1 the single cell is a row and a column at once.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardMaskPropertyTest, ::testing::Values(8, 5, 7, 1),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

TEST(BoardMaskLinesTest, EveryRowAndColumnPatternOfEightMatchesTheLiteralLines) {
    // Each full line alone and with each other line: the fast eight-wide path against literal.
    for (int a = 0; a < 16; ++a) {
        // Starting at a leaves out mirrored pairs and includes each line paired with itself, which
        // is the case of one line alone: 16 * 17 / 2 = 136 combinations.
        for (int b = a; b < 16; ++b) {
            // Numbers 0 to 7 are rows and 8 to 15 are columns. With a = 2 and b = 11, row 2 and
            // column 3 cross at cell 19, so 2 lines cover 15 cells rather than 16.
            auto line = [](int k) { return k < 8 ? BoardMasks::Row(8, k) : BoardMasks::Column(8, k - 8); };
            const std::uint64_t filled = line(a) | line(b);
            const LiteralBoard literal = LiteralBoard::FromMasks(filled, filled);
            const BoardMasks::CompleteLines lines = BoardMasks::FindCompleteLines(filled, 8);
            EXPECT_EQ(lines.Count, static_cast<int>(literal.GetCompleteLines().size())) << a << "," << b;
            // Collects the literal lines into one mask, where a crossing cell counts once.
            std::uint64_t cells = 0;
            for (const auto& l : literal.GetCompleteLines()) {
                for (int i : l) {
                    cells |= std::uint64_t{1} << i;
                }
            }
            EXPECT_EQ(lines.Cells, cells) << a << "," << b;
        }
    }
    EXPECT_EQ(BoardMasks::FindCompleteLines(~std::uint64_t{0}, 8).Count, 16);
}

} // namespace
} // namespace BlockPuzzle

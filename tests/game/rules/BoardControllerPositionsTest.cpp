/*
 * Checks where BoardController lets a shape land, through three answers that have to agree: the
 * list of positions, the plain yes or no, and the bit mask of corners. Grids and boards are
 * written as rows of text with X for a square, and a board is filled before the controller is
 * asked about it. Positions are reduced to cell indices, row times board size plus column, so that
 * their order is compared too. The last tests cover the fit flag that the controller writes into
 * blocks and a board that is not eight wide.
 */
#include "game/rules/BoardController.h"

#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::FillBoardFromRows;
using Testing::GridFromRows;
using Testing::MakeSprite;

// Keeps both orders, of the positions and of the squares within each, since the tests compare
// whole lists. A position without squares still yields an empty entry, so the outer size stays the
// number of positions.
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

class BoardControllerPositionsTest : public ::testing::Test {
protected:
    // Must be declared before the controller, because members are built in declaration order and
    // the controller takes this board.
    Board _board{8};
    BoardController _controller{_board};
    Engine::Sprite _red = MakeSprite("red_square");
};

TEST_F(BoardControllerPositionsTest, OneSquareFitsOnEveryCellInIndexOrder) {
    const auto positions = Indices(_controller.GetPossibleBlockPositions(GridFromRows({"X"})));
    ASSERT_EQ(positions.size(), 64u);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(positions[static_cast<std::size_t>(k)], std::vector<int>{k});
    }
}

struct BarCase {
    const char* Name;
    SquaresGrid Grid;
    int Columns; ///< corner columns per row
    int Step;    ///< index step between the bar's squares
};

class BarPositionsTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarPositionsTest, CornersRunRowByRowThenColumnByColumn) {
    Board board(8);
    BoardController controller(board);
    const BarCase& bar = GetParam();
    const auto positions = Indices(controller.GetPossibleBlockPositions(bar.Grid));
    ASSERT_EQ(positions.size(), 48u);
    for (int k = 0; k < 48; ++k) {
        // Corners run through a row before moving down one. Horizontal bar, k = 7: 7 / 6 = 1 and 7
        // % 6 = 1 give corner 9, so squares 9, 10, 11. Vertical bar, k = 47: row 5, column 7 gives
        // corner 47, so squares 47, 55, 63.
        const int corner = (k / bar.Columns) * 8 + k % bar.Columns;
        EXPECT_EQ(positions[static_cast<std::size_t>(k)],
                  (std::vector<int>{corner, corner + bar.Step, corner + 2 * bar.Step}))
            << "position " << k;
    }
}

// On eight columns a bar of three has 8 - 3 + 1 = 6 starts along its length and 8 across it, so
// both cases give 48 positions. The step is 1 to the next column and 8 to the next row.
INSTANTIATE_TEST_SUITE_P(Bars, BarPositionsTest,
                         ::testing::Values(BarCase{"Horizontal", GridFromRows({"XXX"}), 6, 1},
                                           BarCase{"Vertical", GridFromRows({"X", "X", "X"}), 8, 8}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BoardControllerPositionsTest, PositionsListSquaresInGridOrderAndSkipOccupiedCells) {
    // The free cells are 27 and 28 in row 3, 36 in row 4, 49 in row 6, and 56 and 57 in row 7. The
    // corner piece placed at 27 covers 27, 28 and 36. The mirror's corner is 48, which is
    // occupied, yet it fits because the grid has no square there.
    FillBoardFromRows(_board,
                      {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX..XXX", "XXXX.XXX", "XXXXXXXX",
                       "X.XXXXXX", "..XXXXXX"},
                      _red);
    // A corner piece: (0,0) (0,1) (1,1).
    EXPECT_EQ(Indices(_controller.GetPossibleBlockPositions(GridFromRows({"XX", ".X"}))),
              (std::vector<std::vector<int>>{{27, 28, 36}}));
    // Its mirror fits only the bottom-left corner.
    EXPECT_EQ(Indices(_controller.GetPossibleBlockPositions(GridFromRows({".X", "XX"}))),
              (std::vector<std::vector<int>>{{49, 56, 57}}));
    EXPECT_FALSE(_controller.CanBlockBePlacedOnBoard(GridFromRows({"XX", "XX"})));
}

TEST_F(BoardControllerPositionsTest, GridsBeyondTheBoardFitNowhere) {
    const SquaresGrid wide = GridFromRows({"XXXXXXXXX"});
    const SquaresGrid tall = GridFromRows({"X", "X", "X", "X", "X", "X", "X", "X", "X"});
    // Wider than the board even though its only square would fit.
    const SquaresGrid wideSparse = GridFromRows({"X........"});
    for (const SquaresGrid* grid : {&wide, &tall, &wideSparse}) {
        EXPECT_FALSE(_controller.CanBlockBePlacedOnBoard(*grid));
        EXPECT_TRUE(_controller.GetPossibleBlockPositions(*grid).empty());
    }
    // Exactly the board's width still fits, once per row.
    EXPECT_EQ(_controller.GetPossibleBlockPositions(GridFromRows({"XXXXXXXX"})).size(), 8u);
}

// The width of a grid is that of its longest row. Measured by the first row alone, corner 7 would
// pass, and its second square would get index 7 + 8 + 2 = 17, which lies in column 1 of a lower
// row.
TEST_F(BoardControllerPositionsTest, AGridWithALongerLaterRowStaysOnTheBoard) {
    // The first row is one wide, the second reaches column 2: corners stop at column 5.
    const SquaresGrid ragged = GridFromRows({"X", "..X"});
    const auto positions = Indices(_controller.GetPossibleBlockPositions(ragged));
    ASSERT_EQ(positions.size(), 7u * 6u);
    EXPECT_EQ(positions.front(), (std::vector<int>{0, 10}));
    EXPECT_EQ(positions[5], (std::vector<int>{5, 15}));
    // Corners 6 and 7 are left out, so the entry after corner 5 is corner 8, with squares 8 and 8
    // + 8 + 2 = 18.
    EXPECT_EQ(positions[6], (std::vector<int>{8, 18}));
}

TEST_F(BoardControllerPositionsTest, AbsentAndRowlessGrids) {
    // A mask without a grid fits nowhere, whether it is default-built or made from an empty
    // optional.
    EXPECT_FALSE(_controller.CanBlockBePlacedOnBoard(ShapeMask()));
    EXPECT_FALSE(_controller.CanBlockBePlacedOnBoard(ShapeMask(std::optional<SquaresGrid>())));
    EXPECT_TRUE(_controller.GetPossibleBlockPositions(ShapeMask()).empty());

    // A grid that exists but has no rows is different: it counts as placeable and still lists no
    // position. Code must not take a true answer here as a promise of at least one position.
    EXPECT_TRUE(_controller.CanBlockBePlacedOnBoard(SquaresGrid{}));
    EXPECT_TRUE(_controller.GetPossibleBlockPositions(SquaresGrid{}).empty());

    // Rows without squares fit at every candidate, as empty positions.
    const auto empty = _controller.GetPossibleBlockPositions(GridFromRows({"..", ".."}));
    // The two-by-two outline alone sets the candidates: 7 rows times 7 columns of corners.
    EXPECT_EQ(empty.size(), 49u);
    EXPECT_TRUE(empty.front().empty());
}

// Bit k of the corner mask stands for a placement with its top left at cell k, so reading bits
// from lowest to highest must give the same order as the position list. Cell 0 blocks corner 0 and
// cell 10 blocks corners 2, 9 and 10, leaving 45 of the 49 candidates.
TEST_F(BoardControllerPositionsTest, CornersAndCellMasksMatchThePositions) {
    FillBoardFromRows(_board, {"X.......", "..X....."}, _red);
    const ShapeMask shape(GridFromRows({"XX", "X."}));
    const auto positions = _controller.GetPossibleBlockPositions(shape);
    std::uint64_t corners = _controller.GetPossibleBlockCorners(shape);
    ASSERT_EQ(static_cast<std::size_t>(std::popcount(corners)), positions.size());
    for (const auto& position : positions) {
        const int corner = std::countr_zero(corners);
        // Clears the lowest set bit, so the next pass finds the next corner. The first is corner
        // 1, whose cells 1, 2 and 9 give the mask 2 + 4 + 512 = 518.
        corners &= corners - 1;
        std::uint64_t cells = 0;
        for (const BoardCell& cell : position) {
            cells |= std::uint64_t{1} << cell.GetIndex();
        }
        EXPECT_EQ(shape.GetCellsAt(corner), cells);
    }
}

TEST_F(BoardControllerPositionsTest, CanBlocksBePlacedOnBoardEvaluatesEveryBlock) {
    // Only single cells are free, so only the dot fits.
    FillBoardFromRows(_board,
                      {"X.XXXXXX", "XXXXXXXX", "XXXX.XXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                       "XXXXXXXX", "XXXXXXX."},
                      _red);
    auto dot = std::make_shared<Block>(Shape::A, _red, GridFromRows({"X"}));
    auto bar = std::make_shared<Block>(Shape::B, _red, GridFromRows({"XX"}));
    auto square = std::make_shared<Block>(Shape::DDD, _red, GridFromRows({"XX", "XX"}));
    // Starts with the wrong answer, so the later check proves that the call wrote the flag.
    dot->SetCanBePlacedOnBoard(false);

    // One fitting block is enough for true, but the flags of the blocks after it must be written
    // too. Stopping at the dot would leave the bar and the square with stale flags.
    EXPECT_TRUE(_controller.CanBlocksBePlacedOnBoard({dot, bar, square}));
    EXPECT_TRUE(dot->CanBePlacedOnBoard());
    EXPECT_FALSE(bar->CanBePlacedOnBoard());
    EXPECT_FALSE(square->CanBePlacedOnBoard());

    EXPECT_FALSE(_controller.CanBlocksBePlacedOnBoard({bar, square}));
    // With no blocks there is nothing that fits, so the answer is false.
    EXPECT_FALSE(_controller.CanBlocksBePlacedOnBoard({}));

    // Flags follow the board both ways: a block marked as not fitting becomes placeable again once
    // the question is repeated on a freed board.
    _board.FreeAllCells();
    EXPECT_TRUE(_controller.CanBlocksBePlacedOnBoard({dot, bar, square}));
    EXPECT_TRUE(bar->CanBePlacedOnBoard());
    EXPECT_TRUE(square->CanBePlacedOnBoard());
}

// On three columns the bar of four cannot fit, while the two-by-two outline has 2 * 2 = 4 corners.
// The answer has to come from the grid, because the mask held by the block is laid out for eight
// columns: there bit 8 is row 1, column 0, but on this board it is row 2, column 2.
TEST(BoardControllerSmallBoardTest, BlocksPreparedForEightAreRecheckedOnOtherSizes) {
    Board board(3);
    BoardController controller(board);
    auto bar = std::make_shared<Block>(Shape::CCCC, nullptr, GridFromRows({"XXXX"}));
    auto corner = std::make_shared<Block>(Shape::D, nullptr, GridFromRows({"XX", "X."}));
    EXPECT_TRUE(controller.CanBlocksBePlacedOnBoard({bar, corner}));
    EXPECT_FALSE(bar->CanBePlacedOnBoard());
    EXPECT_TRUE(corner->CanBePlacedOnBoard());
    EXPECT_EQ(controller.GetPossibleBlockPositions(corner->GetSquaresStates()).size(), 4u);
    // A mask made for another size is never applied to this board.
    EXPECT_EQ(controller.GetPossibleBlockCorners(corner->GetShapeMask()), 0u);
}

} // namespace
} // namespace BlockPuzzle

/*
 * Checks how a BoardController finds complete lines, clears them and tries out placements. A
 * search with GetCompleteLines stores the lines it found, and ClearCompleteLines then works from
 * that stored result, freeing cells, returning the score and driving the view and sounds if they
 * are attached. EmulateBlockPlacement does placing, searching and clearing in one call, but only
 * on a controller without a view. Fakes record the view and sound calls so that their order and
 * timing can be compared.
 */
#include "game/rules/BoardController.h"

#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/BoardScenarios/FakeBoardView.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::FakeBoardView;
using Testing::FakeSoundPlayer;
using Testing::FillBoardFromRows;
using Testing::GridFromRows;
using Testing::MakeSprite;

// Cells are numbered row by row, index = row * 8 + column, so Row(2) is 16 to 23. Ascending order
// matters, as the results are compared element by element.
std::vector<int> Row(int row) {
    std::vector<int> cells;
    for (int c = 0; c < 8; ++c) {
        cells.push_back(row * 8 + c);
    }
    return cells;
}

// Steps by 8 from the top: Column(5) is 5, 13, 21 and so on to 61.
std::vector<int> Column(int column) {
    std::vector<int> cells;
    for (int r = 0; r < 8; ++r) {
        cells.push_back(r * 8 + column);
    }
    return cells;
}

// Each test builds its own controller, because having a view or not changes what the controller
// does.
class BoardControllerLinesTest : public ::testing::Test {
protected:
    Engine::Sprite _red = MakeSprite("red_square");
    Board _board{8};
    FakeBoardView _view;
    FakeSoundPlayer _sounds;
};

TEST_F(BoardControllerLinesTest, OccupiedCellsWithoutSpriteNeverCompleteALine) {
    BoardController controller(_board);
    // An "o" is a cell that is occupied but has no sprite. Together with the loop below, row 3 and
    // column 0 end up fully occupied, so only the missing sprites keep them from counting.
    FillBoardFromRows(_board, {"", "", "", "XXXoXXXX", "", "o", "o", "o"}, _red);
    for (int r = 0; r < 5; ++r) {
        _board.FillCell(r * 8, _red);
    }
    // Row 3 has an invisible cell, column 0 three of them.
    EXPECT_EQ(controller.GetCompleteLines(), 0);
    EXPECT_TRUE(controller.GetCurrentlyCompleteLines().empty());

    // Cell 27 is row 3, column 3, the invisible one. Giving it a sprite completes the row, while
    // column 0 still has invisible cells in rows 5 to 7.
    _board.FillCell(27, _red);
    EXPECT_EQ(controller.GetCompleteLines(), 1);
    EXPECT_EQ(controller.GetCurrentlyCompleteLines(), std::vector<std::vector<int>>{Row(3)});
}

TEST_F(BoardControllerLinesTest, CellTwentyOneCompletesRowTwoThenColumnFive) {
    BoardController controller(_board, &_view, &_sounds);
    for (int i : Row(2)) {
        _board.FillCell(i, _red);
    }
    for (int i : Column(5)) {
        _board.FillCell(i, _red);
    }
    // Cell 21 (2 * 8 + 5) is where the two lines cross. Freeing it breaks both, so filling it
    // again completes both with one square.
    _board.FreeCell(21);
    ASSERT_EQ(controller.GetCompleteLines(), 0);

    _board.FillCell(21, _red);
    ASSERT_EQ(controller.GetCompleteLines(), 2);
    const auto lines = controller.GetCurrentlyCompleteLines();
    // Rows are listed before columns, and the crossing cell appears in both lists. The view calls
    // below follow this order.
    EXPECT_EQ(lines, (std::vector<std::vector<int>>{Row(2), Column(5)}));

    EXPECT_EQ(controller.ClearCompleteLines(), 30);
    EXPECT_EQ(_sounds.Played, (std::vector<Sound>{Sound::TwoLinesComplete1, Sound::TwoLinesComplete2}));
    EXPECT_TRUE(controller.GetCurrentlyCompleteLines().empty());
    EXPECT_EQ(_board.CountFreeCells(), 64);

    // Both lines first lend their squares the highlight (keeping their pictures), then clear
    // one after the other, 0.1 s apart.
    ASSERT_EQ(_view.SetSquaresSpriteCalls.size(), 2u);
    EXPECT_EQ(_view.SetSquaresSpriteCalls[0].Cells, Row(2));
    EXPECT_EQ(_view.SetSquaresSpriteCalls[0].Sprite, nullptr);
    EXPECT_EQ(_view.SetSquaresSpriteCalls[1].Cells, Column(5));
    ASSERT_EQ(_view.ClearCellsCalls.size(), 2u);
    EXPECT_EQ(_view.ClearCellsCalls[0].Cells, Row(2));
    EXPECT_FLOAT_EQ(_view.ClearCellsCalls[0].AnimationTime, 0.5f);
    EXPECT_FLOAT_EQ(_view.ClearCellsCalls[0].AdditionalDelay, 0.0f);
    EXPECT_EQ(_view.ClearCellsCalls[1].Cells, Column(5));
    EXPECT_FLOAT_EQ(_view.ClearCellsCalls[1].AdditionalDelay, 0.1f);
}

struct ClearCase {
    int Rows;
    std::vector<Sound> Sounds;
    int Score;
};

// Fills whole rows from the top. With at most seven rows every column still has a gap in the last
// row, so the number of lines equals the number of rows.
class ClearSoundsTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearSoundsTest, PlaysThePairOfTheLineCountAndScoresByTheTable) {
    const ClearCase& clear = GetParam();
    Board board(8);
    FakeBoardView view;
    FakeSoundPlayer sounds;
    BoardController controller(board, &view, &sounds);
    for (int r = 0; r < clear.Rows; ++r) {
        for (int i : Row(r)) {
            board.FillCell(i, MakeSprite("red_square"));
        }
    }
    ASSERT_EQ(controller.GetCompleteLines(), clear.Rows);
    EXPECT_EQ(controller.ClearCompleteLines(), clear.Score);
    EXPECT_EQ(sounds.Played, clear.Sounds);
    // Holds for seven rows too: they are cleared in the view line by line even though the table
    // has no sound and no score for them.
    ASSERT_EQ(view.ClearCellsCalls.size(), static_cast<std::size_t>(clear.Rows));
    for (int k = 0; k < clear.Rows; ++k) {
        // Line k waits k tenths of a second, so the sixth starts at 0.5. The tolerance absorbs
        // float rounding in how the delay is worked out.
        EXPECT_NEAR(view.ClearCellsCalls[static_cast<std::size_t>(k)].AdditionalDelay, 0.1f * k, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClearSoundsTest,
    ::testing::Values(ClearCase{0, {}, 0}, ClearCase{1, {Sound::OneLineComplete}, 10},
                      ClearCase{2, {Sound::TwoLinesComplete1, Sound::TwoLinesComplete2}, 30},
                      ClearCase{3, {Sound::ThreeLinesComplete1, Sound::ThreeLinesComplete2}, 60},
                      ClearCase{4, {Sound::FourLinesComplete1, Sound::FourLinesComplete2}, 100},
                      ClearCase{5, {Sound::FiveLinesComplete1, Sound::FiveLinesComplete2}, 150},
                      ClearCase{6, {Sound::SixLinesComplete1, Sound::SixLinesComplete2}, 200},
                      ClearCase{7, {}, 0}),
    [](const auto& info) { return std::to_string(info.param.Rows) + "Lines"; });

TEST_F(BoardControllerLinesTest, ClearingWithoutAViewOnlyFreesTheCells) {
    BoardController controller(_board);
    for (int i : Row(7)) {
        _board.FillCell(i, _red);
    }
    // The returned count is not needed, but the call is: it stores the line that the next call
    // clears.
    controller.GetCompleteLines();
    EXPECT_EQ(controller.ClearCompleteLines(), 10);
    EXPECT_EQ(_board.CountFreeCells(), 64);
    EXPECT_EQ(_board.GetCellSprite(63), _red); // freeing keeps the picture
}

TEST_F(BoardControllerLinesTest, ClearingUsesTheLastSearchNotTheBoardNow) {
    BoardController controller(_board);
    for (int i : Row(0)) {
        _board.FillCell(i, _red);
    }
    // Row 0 is full, yet without a search there is no stored line, so nothing is scored and its 8
    // cells stay occupied: 64 - 8 = 56.
    EXPECT_EQ(controller.ClearCompleteLines(), 0); // nothing searched yet
    EXPECT_EQ(_board.CountFreeCells(), 56);
}

TEST_F(BoardControllerLinesTest, TrialPlacementOnAViewLessBoardClearsLines) {
    FillBoardFromRows(_board, {"XXXXXXX.", ".......X", ".......X", ".......X", ".......X",
                               ".......X", ".......X", ".......X"},
                      _red);
    // The controller is bound to this copy, so the trial can fill and clear cells without touching
    // _board.
    Board trial = _board;
    BoardController controller(trial);
    const auto positions = controller.GetPossibleBlockPositions(GridFromRows({"X"}));
    // Positions come in cell order, and cells 0 to 6 are taken, so the first place for a single
    // square is 7. That corner completes row 0 and column 7 at once.
    ASSERT_EQ(positions.front().front().GetIndex(), 7);

    EXPECT_EQ(controller.EmulateBlockPlacement(positions.front()), 2);
    EXPECT_EQ(trial.CountFreeCells(), 64);
    EXPECT_TRUE(controller.GetCurrentlyCompleteLines().empty());
    EXPECT_EQ(_board.CountFreeCells(), 64 - 14); // the game board is only copied

    // A trial square counts as a visible square: it completes lines like a real one.
    EXPECT_EQ(controller.EmulateBlockPlacement(0xFFull), 1);
    EXPECT_EQ(controller.EmulateBlockPlacement(0x7Full), 0);
    EXPECT_EQ(trial.GetBoardInfo()[0], (BoardCellInfo{false, "blue_square"}));
}

// The position mixes cell 3 of another board with cell 4 of this one. Only the second is filled,
// so the mask is 1 << 4 and the other board stays untouched.
TEST_F(BoardControllerLinesTest, TrialPlacementSkipsCellsOfOtherBoards) {
    BoardController controller(_board);
    Board other(8);
    EXPECT_EQ(controller.EmulateBlockPlacement(BlockPosition{BoardCell(other, 3), BoardCell(_board, 4)}), 0);
    EXPECT_TRUE(other.IsCellFree(3));
    EXPECT_EQ(_board.GetOccupiedMask(), std::uint64_t{1} << 4);
}

TEST_F(BoardControllerLinesTest, TrialPlacementWithAViewIsRefusedAndLeavesTheGameAlone) {
    BoardController controller(_board, &_view, &_sounds);
    // Seven squares in row 0 mean that a placement on cell 7 would complete a line. A trial that
    // went through would return 1, so the expected 0 really shows a refusal.
    for (int i = 0; i < 7; ++i) {
        _board.FillCell(i, _red);
    }
    const BoardState before = _board.GetState();
    const auto positions = controller.GetPossibleBlockPositions(GridFromRows({"X"}));

    BoardLogCapture log;
    // Both forms, by position and by mask, target the same cell and must be refused alike, which
    // gives the two log entries.
    EXPECT_EQ(controller.EmulateBlockPlacement(positions.front()), 0);
    EXPECT_EQ(controller.EmulateBlockPlacement(std::uint64_t{1} << 7), 0);
    EXPECT_EQ(log.Count("Attempt to emulate block placement while having a view attached"), 2);
    EXPECT_EQ(_board.GetState(), before);
    EXPECT_TRUE(_view.ClearCellsCalls.empty());
    EXPECT_TRUE(_sounds.Played.empty());
}

} // namespace
} // namespace BlockPuzzle

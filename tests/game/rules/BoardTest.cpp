/*
 * Exercises Board on its own: two bit masks, one for occupied cells and one for cells whose square
 * can complete a line, plus a sprite or sprite name per cell. Cells are filled and freed through
 * the board or through cell handles, then read back as masks, as saved records or as a state
 * snapshot. Records travel by sprite name and need registered sprites to be restored, whereas
 * trial squares and snapshots work without loading any. Board sizes and the score table are
 * checked at the end.
 */
#include "game/rules/Board.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::MakeSprite;

class BoardTest : public ::testing::Test {
protected:
    // The sprite registry and the device class are global, so each test starts from a known set.
    // Names such as red_square are found under the path for the Phone class.
    void SetUp() override {
        Engine::Resources::ClearSprites();
        Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
        Engine::Resources::RegisterSprite("Textures/Phone/Blocks/red_square", _red);
        Engine::Resources::RegisterSprite("Textures/Phone/Blocks/blue_square", _blue);
    }
    void TearDown() override { Engine::Resources::ClearSprites(); }

    Engine::Sprite _red = MakeSprite("red_square");
    Engine::Sprite _blue = MakeSprite("blue_square");
    Board _board{8};
};

TEST_F(BoardTest, NewBoardIsFreeAndSavesFreeRecords) {
    EXPECT_EQ(_board.GetSize(), 8);
    EXPECT_EQ(_board.CountFreeCells(), 64);
    EXPECT_TRUE(_board.GetCurrentlyHighlightedCellsIndices().empty());
    const auto info = _board.GetBoardInfo();
    ASSERT_EQ(info.size(), 64u);
    for (const auto& record : info) {
        EXPECT_TRUE(record.IsFree);
        EXPECT_FALSE(record.SquareSpriteName.has_value());
    }
}

TEST_F(BoardTest, CoordinatesUseRowFirstAndAnswerOutsideWithNeutralValues) {
    const auto cell = _board.GetCellByCoordinates(2, 5);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->GetIndex(), 21);
    EXPECT_EQ(_board.GetCellIndexByCoordinates(2, 5), 21);

    int x = -1;
    int y = -1;
    // The first output is the row and the second the column: 21 = 2 * 8 + 5.
    _board.GetCoordinatesByCellIndex(21, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
    for (int outside : {64, -1}) {
        // Reset to -1 so that the zeros checked below must have been written by the call.
        x = y = -1;
        _board.GetCoordinatesByCellIndex(outside, x, y);
        EXPECT_EQ(x, 0) << outside;
        EXPECT_EQ(y, 0) << outside;
    }
    for (auto [row, column] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}}) {
        EXPECT_FALSE(_board.GetCellByCoordinates(row, column).has_value()) << row << "," << column;
        // Zero is also the index of the real cell (0,0), so this answer alone cannot tell a caller
        // that the coordinates were outside. The optional returned by GetCellByCoordinates can.
        EXPECT_EQ(_board.GetCellIndexByCoordinates(row, column), 0) << row << "," << column;
    }
    EXPECT_FALSE(_board.GetCell(64).has_value());
    EXPECT_FALSE(_board.GetCell(-1).has_value());
}

TEST_F(BoardTest, CellsAreViewsOfTheMasks) {
    // The cell is a handle, not a copy: filling it changes the masks of the board.
    BoardCell cell = *_board.GetCell(10);
    cell.Fill(_red);
    EXPECT_FALSE(cell.IsFree());
    EXPECT_EQ(cell.GetSquareSprite(), _red);
    EXPECT_EQ(cell.GetSquareSpriteName(), "red_square");
    EXPECT_EQ(_board.GetOccupiedMask(), std::uint64_t{1} << 10);
    EXPECT_EQ(_board.GetSquaresMask(), std::uint64_t{1} << 10);
    EXPECT_EQ(_board.CountFreeCells(), 63);

    // Freeing keeps the sprite, but a free cell saves no name.
    cell.Free();
    EXPECT_TRUE(cell.IsFree());
    EXPECT_EQ(cell.GetSquareSprite(), _red);
    EXPECT_EQ(_board.GetSquaresMask(), 0u);
    EXPECT_FALSE(_board.GetBoardInfo()[10].SquareSpriteName.has_value());

    // Occupied without a sprite: occupied, but not a square that can complete a line.
    _board.FillCell(11, nullptr);
    EXPECT_EQ(_board.GetOccupiedMask(), std::uint64_t{1} << 11);
    EXPECT_EQ(_board.GetSquaresMask(), 0u);
    // An empty name marks an occupied cell without a picture, while a missing name goes with a
    // free cell. Merging the two would lose invisible cells in a save.
    EXPECT_EQ(_board.GetBoardInfo()[11].SquareSpriteName, std::optional<std::string>(""));
}

TEST_F(BoardTest, FreeCellsSkipsIndicesOutsideAndFreeAllCellsKeepsSprites) {
    for (int i : {0, 1, 2, 63}) {
        _board.FillCell(i, _red);
    }
    // Cells 1 and 63 are freed, while 64 and -5 lie outside and are passed over. Bits 0 and 2
    // remain, which is 0b101.
    _board.FreeCells({1, 63, 64, -5});
    EXPECT_EQ(_board.GetOccupiedMask(), 0b101u);
    _board.FreeAllCells();
    EXPECT_EQ(_board.CountFreeCells(), 64);
    EXPECT_EQ(_board.GetCellSprite(0), _red);
}

TEST_F(BoardTest, BoardInfoRoundTripsSpritesInvisibleAndFreeCells) {
    _board.FillCell(0, _red);
    _board.FillCell(1, _blue);
    _board.FillCell(2, nullptr);
    _board.FillCell(3, _red);
    // Cell 3 keeps its red sprite after being freed, yet its record must carry no name.
    _board.FreeCell(3);
    const auto info = _board.GetBoardInfo();
    EXPECT_EQ(info[0], (BoardCellInfo{false, "red_square"}));
    EXPECT_EQ(info[1], (BoardCellInfo{false, "blue_square"}));
    EXPECT_EQ(info[2], (BoardCellInfo{false, ""}));
    EXPECT_EQ(info[3], (BoardCellInfo{true, std::nullopt}));

    Board restored(8);
    ASSERT_TRUE(restored.FillBoardWithBoardInfo(info));
    EXPECT_EQ(restored.GetBoardInfo(), info);
    EXPECT_EQ(restored.GetCellSprite(0), _red);
    EXPECT_EQ(restored.GetCellSprite(1), _blue);
    EXPECT_FALSE(restored.IsCellFree(2));
    EXPECT_EQ(restored.GetCellSprite(2), nullptr);
    // The states are equal although the first board still remembers a red sprite for free cell 3
    // and the restored one never had it, so a picture left on a free cell does not count in the
    // comparison.
    EXPECT_EQ(restored.GetState(), _board.GetState());
}

TEST_F(BoardTest, BoardInfoSkipsAbsentEntriesAndFreeEntriesKeepSprites) {
    _board.FillCell(0, _red);
    _board.FillCell(1, _red);
    // The three kinds of entry differ: an absent one leaves the cell alone, a free one frees it
    // but keeps its sprite, and an occupied one sets the named sprite.
    std::vector<std::optional<BoardCellInfo>> info{std::nullopt, BoardCellInfo{true, std::nullopt},
                                                   BoardCellInfo{false, "blue_square"}};
    ASSERT_TRUE(_board.FillBoardWithBoardInfo(info));
    EXPECT_FALSE(_board.IsCellFree(0)); // skipped
    EXPECT_TRUE(_board.IsCellFree(1));
    EXPECT_EQ(_board.GetCellSprite(1), _red);
    EXPECT_EQ(_board.GetCellSprite(2), _blue);
    EXPECT_TRUE(_board.IsCellFree(3)); // past the end of the list: untouched
}

TEST_F(BoardTest, BoardInfoLongerThanTheBoardIsRefusedUnchanged) {
    _board.FillCell(5, _red);
    const BoardState before = _board.GetState();
    // One record too many for 64 cells. The length has to be checked before the first cell is
    // written, or the state would no longer equal the one taken above.
    std::vector<BoardCellInfo> info(65, BoardCellInfo{false, "blue_square"});
    BoardLogCapture log;
    EXPECT_FALSE(_board.FillBoardWithBoardInfo(info));
    EXPECT_EQ(_board.GetState(), before);
    EXPECT_EQ(log.Count("Board.FillBoardWithBoardInfo"), 1);
}

TEST_F(BoardTest, BoardInfoWithAMissingOrUnsafeSpriteLeavesAnInvisibleCell) {
    std::vector<BoardCellInfo> info{{false, "no_such_square"}, {false, "../secret"}};
    BoardLogCapture log;
    // A name that gives no sprite does not fail the whole restore. The cell stays occupied but is
    // left out of the squares mask, so it cannot help to complete a line.
    ASSERT_TRUE(_board.FillBoardWithBoardInfo(info));
    EXPECT_FALSE(_board.IsCellFree(0));
    EXPECT_FALSE(_board.IsCellFree(1));
    EXPECT_EQ(_board.GetSquaresMask(), 0u);
    EXPECT_EQ(log.Count("not registered"), 1);
    EXPECT_EQ(log.Count("refused"), 1);
}

TEST_F(BoardTest, TrialSquaresAreNamedWithoutLoadingAndSnapshotsRestoreNames) {
    _board.FillCell(0, _red);
    const BoardState snapshot = _board.GetState();

    Engine::Resources::ClearSprites(); // a trial must not need the sprite at all
    BoardLogCapture log;
    // Bits 1 and 2 fill cells 1 and 2. The result is the number of lines completed, none here.
    EXPECT_EQ(_board.PlaceTrialSquares(0b110), 0);
    EXPECT_EQ(_board.GetCellSpriteName(1), "blue_square");
    EXPECT_EQ(_board.GetBoardInfo()[2], (BoardCellInfo{false, "blue_square"}));
    // An attempt to load the unregistered sprite would have been logged, so silence shows that
    // only the name was set.
    EXPECT_TRUE(log.Messages().empty());

    // Cell 0 gets its name back although the registry is empty, so a snapshot does not depend on
    // it.
    _board.SetState(snapshot);
    EXPECT_EQ(_board.GetState(), snapshot);
    EXPECT_EQ(_board.GetCellSpriteName(0), "red_square");

    // A view asking for a trial cell's picture loads the square then, once.
    Engine::Resources::RegisterSprite("Textures/Phone/Blocks/blue_square", _blue);
    _board.PlaceTrialSquares(0b10);
    EXPECT_EQ(_board.GetCellSprite(1), _blue);
}

TEST_F(BoardTest, TrialSquaresOverAClearedCellAreUndoneByTheSnapshot) {
    // Row 0 is one cell short; completing it frees cell 0, whose red sprite must come back
    // with the snapshot even after a trial square lands on it.
    for (int i = 0; i < 7; ++i) {
        _board.FillCell(i, _red);
    }
    const BoardState snapshot = _board.GetState();
    // Bit 7 fills the last gap in row 0, so one line is completed and cleared at once, leaving all
    // 64 cells free.
    EXPECT_EQ(_board.PlaceTrialSquares(std::uint64_t{1} << 7), 1);
    EXPECT_EQ(_board.CountFreeCells(), 64);
    _board.PlaceTrialSquares(1);
    EXPECT_EQ(_board.GetCellSpriteName(0), "blue_square");
    _board.SetState(snapshot);
    EXPECT_EQ(_board.GetCellSpriteName(0), "red_square");
    // Cell 7 was free when the snapshot was taken, so the trial square placed there must leave no
    // name in its record.
    EXPECT_EQ(_board.GetBoardInfo()[7], (BoardCellInfo{true, std::nullopt}));
}

// Trial placements may run on a copy only because neither the masks nor the cells are shared with
// the original.
TEST_F(BoardTest, CopiesAreIndependent) {
    _board.FillCell(3, _red);
    Board copy = _board;
    copy.PlaceTrialSquares(std::uint64_t{1} << 4);
    copy.FreeCell(3);
    EXPECT_FALSE(_board.IsCellFree(3));
    EXPECT_TRUE(_board.IsCellFree(4));
}

TEST(BoardSizeTest, UnsupportedSizesAreLoggedAndUseEight) {
    // Sizes run from 1 to 8, since nine by nine needs 81 cells and a mask has 64 bits. Anything
    // else is logged once and replaced by 8.
    for (int size : {0, 9, -3}) {
        BoardLogCapture log;
        Board board(size);
        EXPECT_EQ(board.GetSize(), 8) << size;
        EXPECT_EQ(board.CountFreeCells(), 64);
        EXPECT_EQ(log.Count("not supported"), 1) << size;
    }
    Board small(5);
    EXPECT_EQ(small.GetSize(), 5);
    EXPECT_EQ(small.CountFreeCells(), 25);
    // The 25 cells take the lowest bits, giving 33554431. The same formula would not work for size
    // 8, where it would shift a 64-bit value by 64.
    EXPECT_EQ(small.GetAllCellsMask(), (std::uint64_t{1} << 25) - 1);
}

struct LineScoreCase {
    int Lines;
    int Score;
};

class LineScoreTest : public ::testing::TestWithParam<LineScoreCase> {};

TEST_P(LineScoreTest, ScoresByTheTable) {
    Board board(8);
    EXPECT_EQ(board.GetScoreForCompleteLines(GetParam().Lines), GetParam().Score);
}

// Only 1 to 6 lines score; zero, negative counts and 7 or more give 0, up to the 16 lines that a
// full board holds. The values are a table and not a formula: 10 * n * (n + 1) / 2 matches up to 5
// lines, but gives 210 for 6 where the table says 200.
INSTANTIATE_TEST_SUITE_P(Table, LineScoreTest,
                         ::testing::Values(LineScoreCase{-1, 0}, LineScoreCase{0, 0}, LineScoreCase{1, 10},
                                           LineScoreCase{2, 30}, LineScoreCase{3, 60},
                                           LineScoreCase{4, 100}, LineScoreCase{5, 150},
                                           LineScoreCase{6, 200}, LineScoreCase{7, 0},
                                           LineScoreCase{16, 0}),
                         [](const auto& info) {
                             const int lines = info.param.Lines;
                             // GoogleTest does not accept a minus sign in a test name, so -1
                             // becomes Minus1Lines.
                             return (lines < 0 ? "Minus" + std::to_string(-lines) : std::to_string(lines)) + "Lines";
                         });

} // namespace
} // namespace BlockPuzzle

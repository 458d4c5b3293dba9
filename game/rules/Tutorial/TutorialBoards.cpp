/*
 * Builds the tutorial's preset games, each from a small rule that tells for a row and column
 * whether the cell is free, a drawn square or occupied but unseen. One helper runs the rule over
 * the whole board and fills the cell list, so the presets differ only in shape, sprite and rule.
 */
#include "game/rules/Tutorial/TutorialBoards.h"

#include <functional>
#include <string>

namespace BlockPuzzle::TutorialBoards {

namespace {

constexpr int Size = 8;

enum class Cell { Free, Square, Invisible };

/// A preset of one shape whose cell (row, column) is what `cellAt` says, squares in `sprite`.
GameInfo MakeGameInfo(Shape shape, const std::string& sprite, const std::function<Cell(int, int)>& cellAt) {
    GameInfo info;
    info.BlocksInfo = {shape};
    info.BoardInfo.reserve(Size * Size);
    // Cells are appended row by row, so a cell's place in the list is row * 8 + column: row 4,
    // column 2 is entry 34.
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            BoardCellInfo cell;
            switch (cellAt(row, column)) {
            case Cell::Free:
                break;
            case Cell::Square:
                cell.IsFree = false;
                cell.SquareSpriteName = sprite;
                break;
            case Cell::Invisible:
                cell.IsFree = false;
                cell.SquareSpriteName = std::string();
                break;
            }
            info.BoardInfo.push_back(std::move(cell));
        }
    }
    return info;
}

// Both ends count: Between(column, 2, 4) holds for 2, 3 and 4.
bool Between(int value, int first, int last) { return value >= first && value <= last; }

} // namespace

GameInfo MakeFirstStepGameInfo() {
    return MakeGameInfo(Shape::CC, "blue_square.png", [](int row, int column) {
        if (!Between(column, 2, 4)) {
            return Cell::Invisible;
        }
        // The gap is entries 34, 35 and 36; the other 21 cells of these columns are squares.
        return row == 4 ? Cell::Free : Cell::Square;
    });
}

GameInfo MakeSecondStepGameInfo() {
    return MakeGameInfo(Shape::C, "green_square.png", [](int row, int column) {
        if (!Between(row, 2, 4)) {
            return Cell::Invisible;
        }
        // The gap is entries 18, 26 and 34, one below the other.
        return column == 2 ? Cell::Free : Cell::Square;
    });
}

GameInfo MakeThirdStepGameInfo() {
    return MakeGameInfo(Shape::DDD, "pink_square.png", [](int row, int column) {
        const bool middleColumns = Between(column, 3, 4);
        if (Between(row, 3, 4)) {
            return middleColumns ? Cell::Free : Cell::Square;
        }
        // The drawn squares form a cross around the gap of 4 cells: 12 in the rows, 12 in the
        // columns, and 36 unseen cells in the corners.
        return middleColumns ? Cell::Square : Cell::Invisible;
    });
}

} // namespace BlockPuzzle::TutorialBoards

#pragma once
// One cell of a board, as views, controllers and saves see it. The board's truth is its
// masks; a BoardCell is a light reference to one of its cells (board plus index), cheap to
// copy and compare. It stays usable as long as its board lives.
#include "platform/engine/Sprite.h"

#include <string>
#include <vector>

namespace BlockPuzzle {

class Board;

class BoardCell {
public:
    BoardCell(Board& board, int index) : _board(&board), _index(index) {}

    /// No square occupies the cell.
    bool IsFree() const;
    /// The picture of the square in the cell; may be null. Freeing a cell keeps it, so it only
    /// means something while the cell is occupied.
    const Engine::Sprite& GetSquareSprite() const;
    /// The sprite's asset name, or the empty text when the cell has no sprite.
    const std::string& GetSquareSpriteName() const;

    /// Occupies the cell with `squareSprite` (null: an occupied, invisible cell).
    void Fill(Engine::Sprite squareSprite);
    /// Frees the cell; the sprite is kept.
    void Free();

    int GetIndex() const { return _index; }
    Board& GetBoard() const { return *_board; }

    /// The same cell of the same board.
    bool operator==(const BoardCell&) const = default;

private:
    Board* _board;
    int _index;
};

/// A block's position: the cells under its squares, in square order (row by row, left to right).
using BlockPosition = std::vector<BoardCell>;

} // namespace BlockPuzzle

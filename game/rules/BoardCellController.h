#pragma once
// Binds one board cell to its view: the view fills the cell when a square lands on it and
// asks for the cell's model through the delegates set here. Main thread only.
#include "game/rules/BoardCell.h"
#include "platform/engine/Sprite.h"

namespace BlockPuzzle {

class IBoardCellView;

class BoardCellController {
public:
    /// Sets the view's delegates. They refer to the cell (its board), not to this
    /// controller, so the controller may move; the board must outlive the view's use of them
    /// (both live as long as the game scene).
    BoardCellController(BoardCell cell, IBoardCellView* cellView);

    /// A square of `squareSprite` landed: the cell becomes occupied with it.
    void OnCellFilled(const Engine::Sprite& squareSprite);

    const BoardCell& GetBoardCell() const { return _cell; }
    IBoardCellView* GetBoardCellView() const { return _cellView; }

private:
    BoardCell _cell;
    IBoardCellView* _cellView; ///< may be null; owned by the board view
};

} // namespace BlockPuzzle

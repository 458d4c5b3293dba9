/*
 * Hands the view two delegates that each capture their own copy of the cell, so a fill from the
 * view and one through OnCellFilled reach the same board.
 */
#include "game/rules/BoardCellController.h"

#include "game/rules/IBoardCellView.h"

namespace BlockPuzzle {

BoardCellController::BoardCellController(BoardCell cell, IBoardCellView* cellView)
    : _cell(cell), _cellView(cellView) {
    if (_cellView == nullptr) {
        return;
    }
    _cellView->SetOnFillAction([cell](const Engine::Sprite& squareSprite) mutable {
        cell.Fill(squareSprite);
    });
    _cellView->SetOnGetCellModel([cell]() -> std::optional<BoardCell> { return cell; });
}

void BoardCellController::OnCellFilled(const Engine::Sprite& squareSprite) { _cell.Fill(squareSprite); }

} // namespace BlockPuzzle

/*
 * Forwards each read and write of a cell to its board by index, so copies of a BoardCell share one
 * state and hold no occupancy themselves.
 */
#include "game/rules/BoardCell.h"

#include "game/rules/Board.h"

namespace BlockPuzzle {

bool BoardCell::IsFree() const { return _board->IsCellFree(_index); }

const Engine::Sprite& BoardCell::GetSquareSprite() const { return _board->GetCellSprite(_index); }

const std::string& BoardCell::GetSquareSpriteName() const {
    return _board->GetCellSpriteName(_index);
}

void BoardCell::Fill(Engine::Sprite squareSprite) { _board->FillCell(_index, std::move(squareSprite)); }

void BoardCell::Free() { _board->FreeCell(_index); }

} // namespace BlockPuzzle

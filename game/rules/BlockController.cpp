#include "game/rules/BlockController.h"

#include "game/rules/Block.h"
#include "game/rules/IBoardCellView.h"

#include <utility>

namespace BlockPuzzle {

BlockController::BlockController(std::shared_ptr<Block> block, IBlockView* blockView)
    : _block(std::move(block)), _blockView(blockView) {
    if (_blockView == nullptr) {
        return;
    }
    // The view owns these closures, so the raw view pointer lives as long as they do.
    _blockView->SetOnBlockPlacementStarted(
        [block = _block, view = _blockView](const IBlockView::CellViews& targetCells) {
            PlaceOnBoard(block, view, targetCells);
        });
    _blockView->SetOnGetBlockModel([block = _block] { return block; });
}

void BlockController::PlaceOnBoard(const std::shared_ptr<Block>& block, IBlockView* blockView,
                                   const IBlockView::CellViews& targetCells) {
    if (targetCells.empty()) {
        return;
    }
    const Engine::Sprite sprite = block ? block->GetSquareSprite() : Engine::Sprite{};
    // The cell view's fill only raises its cell controller's fill, which occupies the
    // cell model: done here through the model the view answers.
    for (IBoardCellView* cellView : targetCells) {
        if (cellView == nullptr) {
            continue;
        }
        if (std::optional<BoardCell> cell = cellView->GetCellModel()) {
            cell->Fill(sprite);
        }
    }
    if (blockView != nullptr) {
        blockView->OnPlacedOnBoard(targetCells);
    }
}

} // namespace BlockPuzzle

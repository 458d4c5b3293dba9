#pragma once
// Binds one block to its view: the view asks for the block through a delegate and hands
// the drop over to PlaceOnBoard. The delegates refer to the block and the view only, so
// this object may go once it has set them. Main thread only.
#include "game/rules/IBlockView.h"

#include <memory>

namespace BlockPuzzle {

class Block;

class BlockController {
public:
    /// Sets the view's placement-started and model delegates (the view may be null).
    BlockController(std::shared_ptr<Block> block, IBlockView* blockView);

    /// Nothing for an empty list; otherwise every target cell becomes occupied with the
    /// block's sprite, in list order, then the view's squares fly onto the cells.
    void PlaceOnBoard(const IBlockView::CellViews& targetCells) {
        PlaceOnBoard(_block, _blockView, targetCells);
    }
    static void PlaceOnBoard(const std::shared_ptr<Block>& block, IBlockView* blockView,
                             const IBlockView::CellViews& targetCells);

    const std::shared_ptr<Block>& GetBlock() const { return _block; }
    IBlockView* GetBlockView() const { return _blockView; }

private:
    std::shared_ptr<Block> _block;
    IBlockView* _blockView; ///< may be null; owned by the pool view
};

} // namespace BlockPuzzle

#pragma once
// Fills and empties the pool, builds each block (its scheme trimmed) with its view, and
// relays the views' drag events and the end of a placement to its subscribers (the game
// controller). The pool's blocks keep their creation order, which is also the order the
// pool view fills its anchors (middle, left, right) and the order of a saved pool.
// Main thread only.
#include "game/rules/BlockPool.h"
#include "game/rules/IBlockView.h"
#include "game/rules/Shape.h"
#include "game/rules/SquaresCount.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace BlockPuzzle {

class IBlockPoolView;

class BlockPoolController {
public:
    /// Keeps both (the pool is the caller's; the view may be null and must stay alive
    /// while the controller uses it) and has the view lay itself out.
    BlockPoolController(BlockPool& blockPool, IBlockPoolView* blockPoolView);
    BlockPoolController(const BlockPoolController&) = delete;
    BlockPoolController& operator=(const BlockPoolController&) = delete;

    /// The views' reports, relayed: new target cells with the block's square sprite; the
    /// previous target cells left (or dropped on when placed); a block landed, with its
    /// number of squares.
    Engine::Event<const IBlockView::CellViews&, const Engine::Sprite&> OnBlockTargetCellsUpdatedAction;
    Engine::Event<const IBlockView::CellViews&, bool> OnBlockPositionChangedAction;
    Engine::Event<SquaresCount> OnBlockPlacedOnBoard;

    /// Only when the pool is empty: one block per shape, in list order (CreateBlock
    /// refuses any beyond the pool's size).
    void FillBlockPool(const std::vector<Shape>& shapes);
    /// Builds a block of `shape` and its view; nothing when the pool is full, and nothing
    /// (logged) when the shape has no block data.
    void CreateBlock(Shape shape);
    /// Empties the model and destroys every block view at once.
    void ClearBlockPool();
    /// Empties the model at once; the views shrink away over `animationTime` after `delay`.
    void ClearBlockPoolWithAnimation(float animationTime, float delay);
    void ShowGameStartAnimation(float animationTime, float delay);
    /// Each block view shows its model's CanBePlacedOnBoard.
    void UpdateBlocksState();

    bool IsBlockPoolEmpty() const { return _blockPool.IsEmpty(); }
    int BlocksCount() const { return static_cast<int>(_blockPool.GetBlocks().size()); }
    int MaxBlocksCount() const { return _blockPool.GetMaxBlocksCount(); }
    /// The model's list itself.
    std::vector<std::shared_ptr<Block>>& GetBlocks() { return _blockPool.GetBlocks(); }
    BlockPool& GetBlockPool() { return _blockPool; }
    IBlockPoolView* GetBlockPoolView() const { return _blockPoolView; }

    Engine::Sprite GetSquareSpriteByShape(Shape shape) const { return _blockPool.GetSquareSpriteByShape(shape); }
    /// The trimmed scheme of `shape` from the block data, without building a block; none
    /// (logged) when the shape has no block data.
    std::optional<SquaresGrid> GetSquaresStates(Shape shape) const;

    /// `squaresScheme` without its empty rows and columns; none for none. Rows that are
    /// shorter than the first are read as false where they end.
    static std::optional<SquaresGrid> CutoffEmptyRowsAndColumns(const std::optional<SquaresGrid>& squaresScheme);
    static bool IsRowEmpty(const SquaresGrid& squaresScheme, int rowIndex);
    static bool IsColumnEmpty(const SquaresGrid& squaresScheme, int columnIndex);

    /// Adds the two handlers to the block views now in the pool (nothing without a view).
    void SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                         std::function<void()> onBlockReturnedToPool);
    /// The middle block's (or middle anchor's) world position; zero without a view.
    Engine::Vector3 GetMiddleBlockPosition() const;

    // The block views' reports.
    void OnBlockTargetCellsUpdated(const IBlockView::CellViews& targetCells, const Engine::Sprite& blockSquareSprite);
    void OnBlockPositionChanged(const IBlockView::CellViews& oldTargetCells, bool isBlockPlaced);
    /// A placement finished: the block leaves the model, its view is destroyed, and
    /// OnBlockPlacedOnBoard reports its squares.
    void OnBlockRemovedFromPool(IBlockView* blockView);

private:
    BlockPool& _blockPool;
    IBlockPoolView* _blockPoolView; ///< may be null
    // The block views' delegates hold this token weakly: the pool view and its blocks may
    // outlive this controller when the scene goes, and a late report then does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace BlockPuzzle

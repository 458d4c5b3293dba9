#pragma once
// What the pool and block controllers need of one block's view: the delegates through
// which the view reports its drag and asks for its model, and the two things the rules tell
// it. The presentation's block view implements it; it is created and destroyed by the pool
// view. Main thread only.
#include "platform/engine/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

namespace BlockPuzzle {

class Block;
class IBoardCellView;

class IBlockView {
public:
    using CellViews = std::vector<IBoardCellView*>;
    using TargetCellsUpdatedAction = std::function<void(const CellViews& targetCells, const Engine::Sprite& squareSprite)>;
    using PositionChangedAction = std::function<void(const CellViews& oldTargetCells, bool isBlockPlaced)>;
    using PlacementStartedAction = std::function<void(const CellViews& targetCells)>;
    using PlacementFinishedAction = std::function<void(IBlockView* blockView)>;
    using BlockModelGetter = std::function<std::shared_ptr<Block>()>;

    virtual ~IBlockView() = default;

    // Delegates set by the controllers (an empty one is not raised).
    /// The squares now cover a new set of free cells.
    virtual void SetOnBlockTargetCellsUpdated(TargetCellsUpdatedAction action) = 0;
    /// The previous target cells are left, or (placed) the block was dropped on them.
    virtual void SetOnBlockPositionChanged(PositionChangedAction action) = 0;
    /// The block was dropped on its target cells.
    virtual void SetOnBlockPlacementStarted(PlacementStartedAction action) = 0;
    /// The squares have landed; the view may be destroyed from this call.
    virtual void SetOnBlockPlacementFinished(PlacementFinishedAction action) = 0;
    virtual void SetOnGetBlockModel(BlockModelGetter getter) = 0;
    /// Adds handlers for the block being touched and flying back to the pool.
    virtual void AddOnBlockSelected(std::function<void()> handler) = 0;
    virtual void AddOnBlockReturnedToPool(std::function<void()> handler) = 0;

    /// The model through the delegate; null when none is set.
    virtual std::shared_ptr<Block> GetBlockModel() const = 0;
    /// The squares fly onto `targetCells` (one per square, in square order) and then report
    /// placement finished.
    virtual void OnPlacedOnBoard(const CellViews& targetCells) = 0;
    /// Drawn as placeable or greyed by the model's CanBePlacedOnBoard.
    virtual void UpdateBlockState() = 0;
};

} // namespace BlockPuzzle

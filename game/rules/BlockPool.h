#pragma once
// The pool of offered blocks and the configuration's block data it builds them from.
#include "game/rules/Block.h"
#include "game/rules/BlockData.h"
#include "game/rules/Shape.h"

#include <memory>
#include <optional>
#include <vector>

namespace BlockPuzzle {

class BlockPool {
public:
    /// The side of a shape's scheme.
    static constexpr int BlockMatrixSize = 5;

    /// An empty pool of at most `maxBlocksCount` blocks over `blockDataList`.
    explicit BlockPool(int maxBlocksCount, std::vector<BlockData> blockDataList = {});

    /// The blocks still offered, in creation order; controllers add and remove in place.
    /// Shared because each block's controller and view callback refer to the same block.
    std::vector<std::shared_ptr<Block>>& GetBlocks() { return _blocks; }
    const std::vector<std::shared_ptr<Block>>& GetBlocks() const { return _blocks; }
    int GetMaxBlocksCount() const { return _maxBlocksCount; }

    const std::vector<BlockData>& GetBlockDataList() const { return _blockDataList; }
    /// Takes the configuration's block data (at creation and on each configuration update).
    void SetBlockDataList(std::vector<BlockData> blockDataList);

    bool IsEmpty() const { return _blocks.empty(); }
    /// The shapes of the offered blocks, in pool order.
    std::vector<Shape> GetBlocksInfo() const;

    /// The square sprite of `shape`'s block data (the last entry wins); null, logged, when
    /// no entry has the shape.
    Engine::Sprite GetSquareSpriteByShape(Shape shape) const;
    /// The 5 by 5 scheme of `shape` (the last entry wins); none, logged, when no entry has it.
    std::optional<SquaresGrid> GetSquaresSchemeByShape(Shape shape) const;

private:
    const BlockData* FindBlockData(Shape shape) const;

    std::vector<std::shared_ptr<Block>> _blocks;
    int _maxBlocksCount;
    std::vector<BlockData> _blockDataList;
};

} // namespace BlockPuzzle

/*
 * Answers lookups of sprite and scheme by shape from the configuration's entries, and lists the
 * shapes on offer. Both lookups go through one linear search, so they agree on the entry when a
 * shape appears twice.
 */
#include "game/rules/BlockPool.h"

#include "Plinth/Debug.h"

#include <utility>

namespace BlockPuzzle {

BlockPool::BlockPool(int maxBlocksCount, std::vector<BlockData> blockDataList)
    : _maxBlocksCount(maxBlocksCount), _blockDataList(std::move(blockDataList)) {}

void BlockPool::SetBlockDataList(std::vector<BlockData> blockDataList) {
    _blockDataList = std::move(blockDataList);
}

std::vector<Shape> BlockPool::GetBlocksInfo() const {
    std::vector<Shape> shapes;
    shapes.reserve(_blocks.size());
    for (const auto& block : _blocks) {
        shapes.push_back(block ? block->GetShape() : Shape::Invalid);
    }
    return shapes;
}

// The search does not stop at a match: with the shape at entries 2 and 5, entry 5 is returned. The
// pointer leads into _blockDataList and is valid only until that list is replaced.
const BlockData* BlockPool::FindBlockData(Shape shape) const {
    const BlockData* found = nullptr;
    for (const auto& data : _blockDataList) {
        if (data.Shape == shape) {
            found = &data;
        }
    }
    return found;
}

Engine::Sprite BlockPool::GetSquareSpriteByShape(Shape shape) const {
    if (const BlockData* data = FindBlockData(shape)) {
        return data->SquareSprite;
    }
    // The null result is an ordinary return value, so the caller has to allow for a block without
    // a picture.
    Plinth::Debug::LogError("BlockPool.GetSquareSpriteByShape: could not get sprite by shape!");
    return nullptr;
}

std::optional<SquaresGrid> BlockPool::GetSquaresSchemeByShape(Shape shape) const {
    if (const BlockData* data = FindBlockData(shape)) {
        return data->SquaresScheme;
    }
    Plinth::Debug::LogError("BlockPool.GetSquaresSchemeByShape: could not get squares scheme by shape!");
    return std::nullopt;
}

} // namespace BlockPuzzle

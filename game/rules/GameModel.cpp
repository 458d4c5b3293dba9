/*
 * Builds one game's header at score 0, its board and its pool.
 */
#include "game/rules/GameModel.h"

#include <utility>

namespace BlockPuzzle {

GameModel::GameModel(std::vector<BlockData> blockDataList)
    : _header(0), _board(BoardSize), _blockPool(BlocksInPoolCount, std::move(blockDataList)) {}

} // namespace BlockPuzzle

#pragma once
// The data of one game: header, board and pool, made together each time the game controller
// initializes, living as long as the game scene.
#include "game/rules/BlockPool.h"
#include "game/rules/Board.h"
#include "game/rules/Header.h"

namespace BlockPuzzle {

class GameModel {
public:
    static constexpr int BoardSize = 8;
    static constexpr int BlocksInPoolCount = 3;

    /// Header(0), Board(8) and BlockPool(3) over `blockDataList`.
    explicit GameModel(std::vector<BlockData> blockDataList = {});

    BlockPuzzle::Header& GetHeader() { return _header; }
    BlockPuzzle::Board& GetBoard() { return _board; }
    BlockPuzzle::BlockPool& GetBlockPool() { return _blockPool; }

private:
    BlockPuzzle::Header _header;
    BlockPuzzle::Board _board;
    BlockPuzzle::BlockPool _blockPool;
};

} // namespace BlockPuzzle

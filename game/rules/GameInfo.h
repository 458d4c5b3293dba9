#pragma once
// The saved running game ("gameState"): the board cell by cell, the pool's shapes in pool
// order, the score, the generator's difficulty level name and whether this game's one
// revive is still unused. Serialized by field name.
#include "Plinth/Serialization/JsonRecord.h"
#include "game/rules/BoardCellInfo.h"
#include "game/rules/Shape.h"
#include "game/rules/ShapeJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BlockPuzzle {

struct GameInfo {
    std::vector<BoardCellInfo> BoardInfo;           ///< one per cell in index order; empty: no board
    std::vector<Shape> BlocksInfo;                  ///< the pool's shapes, in pool order
    std::int32_t CurrentScore = 0;
    std::optional<std::string> CurrentDifficultyLevel; ///< none: keep the generator's level
    bool IsReviveAvailable = false;

    bool operator==(const GameInfo&) const = default;

    PLINTH_JSON_FIELDS(BoardInfo, BlocksInfo, CurrentScore, CurrentDifficultyLevel, IsReviveAvailable)
};

/// Why a record read from storage cannot be a game of a `boardSize` board with a pool of
/// `poolSize`: more cells than the board, more shapes than the pool, a shape outside the
/// enumeration, a score outside 0 to ScoreLimits::MaxScore. None when it can be restored.
std::optional<std::string> FindGameInfoFault(const GameInfo& gameInfo, int boardSize, int poolSize);

} // namespace BlockPuzzle

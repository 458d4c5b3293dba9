/*
 * Checks a game record against the board and pool it is to fill and returns the first mismatch
 * found as text, or nothing when the record passes.
 */
#include "game/rules/GameInfo.h"

#include "Plinth/StringFormat.h"
#include "game/rules/ScoreLimits.h"

namespace BlockPuzzle {

std::optional<std::string> FindGameInfoFault(const GameInfo& gameInfo, int boardSize, int poolSize) {
    // Only an excess is a fault: for a board size of 8 the limit is 64, so 0 or 64 cells pass and
    // 65 do not.
    if (gameInfo.BoardInfo.size() > static_cast<std::size_t>(boardSize * boardSize)) {
        return Plinth::Format("{0} cells for a board of {1}", gameInfo.BoardInfo.size(),
                              boardSize * boardSize);
    }
    if (gameInfo.BlocksInfo.size() > static_cast<std::size_t>(poolSize)) {
        return Plinth::Format("{0} shapes for a pool of {1}", gameInfo.BlocksInfo.size(), poolSize);
    }
    for (const Shape shape : gameInfo.BlocksInfo) {
        // Compared as an integer, since a stored number may match no enumerator.
        const auto value = static_cast<std::int32_t>(shape);
        if (value < static_cast<std::int32_t>(Shape::A) || value > static_cast<std::int32_t>(Shape::ZZ)) {
            return Plinth::Format("the shape {0} is not a block shape", value);
        }
    }
    if (!ScoreLimits::IsInRange(gameInfo.CurrentScore)) {
        return Plinth::Format("the score {0} is outside 0 to {1}", gameInfo.CurrentScore, ScoreLimits::MaxScore);
    }
    return std::nullopt;
}

} // namespace BlockPuzzle

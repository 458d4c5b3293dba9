#pragma once
// The running game's record. It is kept current in memory by the game controller and
// reaches storage only through Save() (focus loss and quit) and ClearGameInfo() (game
// over and restart, which store the empty record at once). Main thread only.
#include "Plinth/Singleton.h"
#include "game/rules/GameInfo.h"
#include "game/rules/GameModel.h"

#include <optional>

namespace BlockPuzzle {

class GameInfoController : public Plinth::Singleton<GameInfoController> {
public:
    /// The running record; null before a game, during the tutorial and after a game over.
    /// Valid until the next call that replaces or clears it.
    GameInfo* GetGameInfo() { return _gameInfo ? &*_gameInfo : nullptr; }

    /// A fresh record (revive available, everything else empty) becomes the running one.
    void CreateGameInfo();
    /// The stored record becomes the running one: true. Without one (missing, empty,
    /// unreadable, or not a game of this board and pool, each logged) a fresh record: false.
    bool Load(int boardSize = GameModel::BoardSize, int poolSize = GameModel::BlocksInPoolCount);
    /// Stores the running record when there is one; false when there is none or the write
    /// failed.
    bool Save();
    /// No running record; the empty record is stored at once.
    void ClearGameInfo();

private:
    friend class Plinth::Singleton<GameInfoController>;
    GameInfoController() = default;

    std::optional<GameInfo> _gameInfo;
};

} // namespace BlockPuzzle

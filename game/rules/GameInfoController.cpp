/*
 * Holds the running game's record and moves it to and from storage through SaveManager. A loaded
 * record becomes the running one only after FindGameInfoFault has passed it; otherwise a fresh one
 * takes its place.
 */
#include "game/rules/GameInfoController.h"

#include "Plinth/Debug.h"
#include "game/rules/SaveManager.h"

namespace BlockPuzzle {

void GameInfoController::CreateGameInfo() {
    GameInfo fresh;
    fresh.IsReviveAvailable = true;
    _gameInfo = std::move(fresh);
}

bool GameInfoController::Load(int boardSize, int poolSize) {
    std::optional<GameInfo> stored = SaveManager::Instance().LoadGame();
    if (stored) {
        if (const auto fault = FindGameInfoFault(*stored, boardSize, poolSize)) {
            Plinth::Debug::LogErrorFormat(
                "GameInfoController: the saved game is not a valid game ({0}); a new game starts", *fault);
            // Emptied so that a rejected record takes the same path below as a missing one.
            stored.reset();
        }
    }
    if (!stored) {
        CreateGameInfo();
        return false;
    }
    _gameInfo = std::move(stored);
    return true;
}

bool GameInfoController::Save() {
    // With no running record the stored one is left as it is.
    if (!_gameInfo) {
        return false;
    }
    return SaveManager::Instance().SaveGame(_gameInfo);
}

void GameInfoController::ClearGameInfo() {
    _gameInfo.reset();
    SaveManager::Instance().SaveGame(std::nullopt);
}

} // namespace BlockPuzzle

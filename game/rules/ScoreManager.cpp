/*
 * Keeps the best score in memory and in the store, and passes score changes on to the header. The
 * running score is read from the header controller, so without one no new best is found.
 * LoadBestScore has to come before UpdateBestScoreIfNeeded, or the score is compared with the
 * initial 0.
 */
#include "game/rules/ScoreManager.h"

#include "game/rules/GameController.h"
#include "game/rules/HeaderController.h"
#include "game/rules/SaveManager.h"

namespace BlockPuzzle {

void ScoreManager::LoadBestScore() {
    const auto stored = SaveManager::Instance().LoadBestScoreInfo();
    _bestScore = stored ? stored->BestScore : 0;
    if (_headerController != nullptr) {
        _headerController->SetBestScore(_bestScore);
    }
}

void ScoreManager::UpdateScore(std::int32_t scoreToAdd, bool showAnimation) {
    if (_headerController != nullptr) {
        _headerController->UpdateScore(scoreToAdd, showAnimation);
    }
}

bool ScoreManager::UpdateBestScoreIfNeeded() {
    if (_headerController == nullptr) {
        return false;
    }
    const std::int32_t score = _headerController->GetPlayerScore();
    // A tie keeps the old best: with a best of 120, a score of 120 returns false and 121 goes on.
    if (score <= _bestScore) {
        return false;
    }
    _bestScore = score;
    // SaveBestScore writes the field, so the field must be set first.
    SaveBestScore();
    if (GameController* game = GameController::Instance()) {
        game->SetDontShowInterstitialOnFocus(true);
    }
    return true;
}

bool ScoreManager::SaveBestScore() {
    BestScoreInfo info;
    info.BestScore = _bestScore;
    return SaveManager::Instance().SaveBestScore(info);
}

} // namespace BlockPuzzle

#include "game/rules/HeaderController.h"

#include "game/rules/GameController.h"
#include "game/rules/IHeaderView.h"

namespace BlockPuzzle {

HeaderController::HeaderController(Header& header, IHeaderView* headerView)
    : _header(header), _headerView(headerView) {
    if (_headerView == nullptr) {
        return;
    }
    // The buttons reach the scene's game controller, not this object: a press after this
    // controller is gone does no harm, and nothing here has to touch the view again.
    _headerView->SetOnRestart([] {
        if (GameController* game = GameController::Instance()) {
            game->OnRestartPressed();
        }
    });
    _headerView->SetOnSettings([] {
        if (GameController* game = GameController::Instance()) {
            game->OnSettingsPressed();
        }
    });
    _headerView->SetScore(_header.CurrentScore);
}

void HeaderController::OnRestart() {
    if (GameController* game = GameController::Instance()) {
        game->OnRestartPressed();
    }
}

void HeaderController::OnSettings() {
    if (GameController* game = GameController::Instance()) {
        game->OnSettingsPressed();
    }
}

void HeaderController::UpdateScore(std::int32_t scoreToAdd, bool animate) {
    const std::int32_t oldScore = _header.CurrentScore;
    _header.AddScore(scoreToAdd);
    if (_headerView == nullptr) {
        return;
    }
    if (animate) {
        // What was really added: the view counts up to the held score, never past it.
        _headerView->AddScoreWithAnimation(oldScore, _header.CurrentScore - oldScore);
    } else {
        _headerView->SetScore(_header.CurrentScore);
    }
}

void HeaderController::ResetScore() {
    _header.ResetScore();
    if (_headerView != nullptr) {
        _headerView->SetScore(_header.CurrentScore);
    }
}

void HeaderController::SetBestScore(std::int32_t bestScore) {
    _header.SetBestScore(bestScore);
    if (_headerView != nullptr) {
        _headerView->SetBestScore(bestScore);
    }
}

} // namespace BlockPuzzle

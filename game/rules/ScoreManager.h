#pragma once
// The best score and the header's score updates. The game controller gives it the header
// controller when it initializes and takes it back when it goes. Main thread only.
#include "Plinth/Singleton.h"

#include <cstdint>

namespace BlockPuzzle {

class HeaderController;

class ScoreManager : public Plinth::Singleton<ScoreManager> {
public:
    /// The header controller (not owned; null when none), set by the game controller.
    HeaderController* GetHeaderController() const { return _headerController; }
    void SetHeaderController(HeaderController* headerController) { _headerController = headerController; }

    std::int32_t GetBestScore() const { return _bestScore; }

    /// The stored best score (0 without a readable record); the header shows it.
    void LoadBestScore();
    /// Forwards to the header controller when one is set.
    void UpdateScore(std::int32_t scoreToAdd, bool showAnimation);
    /// When the header's score beats the best score strictly: it becomes the best score, is
    /// stored at once, and the next return of focus shows no interstitial. The header's
    /// best-score text follows at the next game's start. True when a new best was stored.
    bool UpdateBestScoreIfNeeded();
    /// Stores the best score under "bestScore".
    bool SaveBestScore();

private:
    friend class Plinth::Singleton<ScoreManager>;
    ScoreManager() = default;

    HeaderController* _headerController = nullptr;
    std::int32_t _bestScore = 0;
};

} // namespace BlockPuzzle

#pragma once
// What the header controller needs of the header's view: its two buttons and its score
// texts. The presentation's header view implements it. Main thread only.
#include <cstdint>
#include <functional>

namespace BlockPuzzle {

class IHeaderView {
public:
    virtual ~IHeaderView() = default;

    /// Delegates raised by the restart and settings buttons (empty: nothing is raised).
    virtual void SetOnRestart(std::function<void()> onRestart) = 0;
    virtual void SetOnSettings(std::function<void()> onSettings) = 0;

    /// Shows `score` at once (stops a running count-up).
    virtual void SetScore(std::int32_t score) = 0;
    /// Counts the shown score up from `currentScore` by `scoreToAdd`, one point every 0.01 s.
    virtual void AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) = 0;
    virtual void SetBestScore(std::int32_t bestScore) = 0;
};

} // namespace BlockPuzzle

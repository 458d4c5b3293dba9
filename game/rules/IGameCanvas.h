#pragma once
// What the game controller and the settings controller need of the game canvas: the
// full-screen input blocker, the header view, the praise after a line clear, the revive
// popup, the new-game question, the legal screen, the settings screen sliding in and out,
// the end of a game's black overlay and result screen, and the game's debug panel. The presentation's canvas view
// controller implements it. Main thread only.
#include <cstdint>
#include <functional>

namespace BlockPuzzle {

class IHeaderView;
class ISettingsView;
struct DebugInfo;

class IGameCanvas {
public:
    virtual ~IGameCanvas() = default;

    /// False puts the input blocker over everything; true removes it.
    virtual void AllowUserInput(bool allow) = 0;
    /// The header's view, alive as long as the canvas; may be null.
    virtual IHeaderView* GetHeaderView() = 0;
    /// The praise for a clear of `score` line points, over `animationTime` seconds.
    virtual void ShowScoreBubbleAnimation(std::int32_t score, float animationTime) = 0;
    /// The revive offer for `score`: `onYes` or `onNo` runs once with the player's answer
    /// (no when its countdown runs out).
    virtual void ShowRevivePopup(std::int32_t score, std::function<void()> onYes, std::function<void()> onNo) = 0;
    /// The new-game question; from the settings, `onCloseSettings` runs when it is answered
    /// yes. Yes restarts through GameController::Restart.
    virtual void ShowNewGamePanel(bool fromSettings, std::function<void()> onCloseSettings) = 0;
    /// The legal screen, where the targeted-ads consent can be changed.
    virtual void ShowLegalUi() = 0;
    /// Slides the settings screen out over `animationTime`; the banner's settings ban is
    /// lifted at the end when `showAds`.
    virtual void HideSettingsScreen(ISettingsView* view, float animationTime, bool showAds) = 0;
    /// Opens the settings screen (made on first use), sliding in over `animationTime`; its
    /// view lives with the canvas. Null when the canvas has no settings screen.
    virtual ISettingsView* ShowSettingsScreen(float animationTime) = 0;

    /// A black overlay fading from `startAlpha` to `endAlpha` over `tweenTime`, staying
    /// `stayOnScreenTime` more and then hidden when `hideOnFinish`.
    virtual void ShowBlackOverlay(float tweenTime, float startAlpha, float endAlpha, bool hideOnFinish,
                                  float stayOnScreenTime) = 0;
    /// The result screen with the game's score and the best score, opening over `animationTime`.
    virtual void ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float animationTime) = 0;
    /// Whether the result screen is open now.
    virtual bool IsGameResultScreenActive() const = 0;

    /// The game's debug panel, in debug builds only: shown or hidden, and filled with the
    /// block-set generator's last decision. A canvas without one ignores both.
    virtual void ShowDebugMenu(bool /*show*/) {}
    virtual void UpdateDebugInfo(const DebugInfo& /*debugInfo*/) {}
};

} // namespace BlockPuzzle

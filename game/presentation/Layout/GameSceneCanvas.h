#pragma once
// The game scene's canvas until the screen canvas lands: the input blocker (while input is
// not allowed every press is swallowed before it reaches a block), the plain score header,
// the praise after a clear of two or more lines, and where the footer banner's room begins
// for the game view's layout. It has no screens: a revive offer is answered no at once, the
// new-game, legal and settings requests only log, and in place of the result screen the
// play again follows on the next frame. Scene component; main thread only.
#include "game/rules/IGameCanvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace BlockPuzzle {

class ScoreHeaderView;

class GameSceneCanvas : public Engine::Component, public IGameCanvas {
public:
    void SetHeaderView(ScoreHeaderView* header);

    // IGameCanvas
    void AllowUserInput(bool allow) override { _isInputAllowed = allow; }
    IHeaderView* GetHeaderView() override;
    void ShowScoreBubbleAnimation(std::int32_t score, float animationTime) override;
    void ShowRevivePopup(std::int32_t score, std::function<void()> onYes, std::function<void()> onNo) override;
    void ShowNewGamePanel(bool fromSettings, std::function<void()> onCloseSettings) override;
    void ShowLegalUi() override;
    void HideSettingsScreen(ISettingsView* view, float animationTime, bool showAds) override;
    ISettingsView* ShowSettingsScreen(float animationTime) override;
    void ShowBlackOverlay(float tweenTime, float startAlpha, float endAlpha, bool hideOnFinish,
                          float stayOnScreenTime) override;
    void ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float animationTime) override;
    bool IsGameResultScreenActive() const override { return false; }

    bool IsInputAllowed() const { return _isInputAllowed; }

    /// The footer banner's size in screen pixels: the screen's width by 180 on a tablet, by
    /// 50 density-independent pixels on a phone.
    static Engine::Vector2 GetFooterBannerSizeInPixels();
    /// The world y of the footer banner's top edge: with room for the banner's full height
    /// whether or not it shows (false), or for the banner showing now (true: none in this
    /// scene, so the screen's bottom edge). Stores the banner's height as
    /// SpriteTransformHelper's AdsHeight; the main camera must exist.
    float GetBannerTopYPosition(bool getSizeOfVisibleBanner);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<ScoreHeaderView> _header;
    bool _isInputAllowed = true;
};

} // namespace BlockPuzzle

#pragma once
// The game scene's canvas until the screen canvas lands: the input blocker (while input is
// not allowed every press is swallowed before it reaches a block), the plain score header,
// and the praise after a clear of two or more lines. It has no screens: a revive offer is
// answered no at once, and the new-game, legal and settings requests only log. Scene
// component; main thread only.
#include "game/rules/IGameCanvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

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

    bool IsInputAllowed() const { return _isInputAllowed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<ScoreHeaderView> _header;
    bool _isInputAllowed = true;
};

} // namespace BlockPuzzle

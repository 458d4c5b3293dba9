#pragma once
// The question whether to leave the running game for a new one: a panel that slides up
// from the bottom and fades in over a dimmed game. While it is open the footer banner is
// banned ("NewGame Panel Shown"), the back key answers no, and a loaded medium-rectangle
// ad shows in the room inside the panel (the answers then wait ButtonActivationDelay
// before they take presses). Yes restarts through the game controller after
// DelayBeforeNewGameStart; each opening is answered once. Lives with the canvas and is
// shown and hidden; main thread only.
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class LayoutElement;
class RectTransform;
} // namespace Engine::UI

namespace BlockPuzzle {

class NewGamePanel : public Engine::Component {
public:
    /// The medium rectangle's size in density-independent pixels.
    static constexpr float MiddleBannerWidth = 300.0f;
    static constexpr float MiddleBannerHeight = 250.0f;

    /// Builds the panel under `canvas` (hidden) with its parts bound. Null without a context.
    static NewGamePanel* Create(Engine::GameObject* canvas);

    // ---- parts (set by Create) ----
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::UI::CanvasGroup> ContentCanvasGroup;
    Engine::Handle<Engine::UI::RectTransform> Panel;
    Engine::Handle<Engine::UI::Button> ButtonYes;
    Engine::Handle<Engine::UI::Button> ButtonNo;
    /// Seconds of the slide and the fade.
    float AppearTime = 0.3f;
    /// Seconds the answers stay disabled while a medium rectangle shows.
    float ButtonActivationDelay = 1.0f;
    Engine::Handle<Engine::UI::RectTransform> BannerPlaceholder;
    Engine::Handle<Engine::UI::LayoutElement> BannerPlaceholderLE;
    Engine::Handle<Engine::UI::RectTransform> RecalculateLayout;
    /// Extra listeners of the answers, run before the panel hides (the canvas fills them).
    std::vector<std::function<void()>> OnYesAction;
    std::vector<std::function<void()>> OnNoAction;

    /// The delay handed to the game controller's restart after yes.
    float GetDelayBeforeNewGameStart() const { return _delayBeforeNewGameStart; }
    void SetDelayBeforeNewGameStart(float seconds) { _delayBeforeNewGameStart = seconds; }

    /// Binds the answers; called once after the parts are set.
    void Bind();
    /// Opens the panel (`fromSettings` is the canvas's business, not read here).
    void Show(bool fromSettings);
    /// Open and not answered yet.
    bool IsOpen() const { return _open; }

    /// 300 by 250 density-independent pixels in units of `canvas`.
    static Engine::Vector2 SizeInDpInCanvas(const Engine::UI::Canvas* canvas);
    static Engine::Vector2 ConvertPixelsVector2ToDP(Engine::Vector2 sizeInPixels, const Engine::UI::Canvas* canvas);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnYes();
    void OnNo();
    void Hide();
    void OnShowPanelEnd();
    void DisableButtons();
    void ActivateButtonsWithDelay();
    void UpdateMiddleRectBanner();
    static void RunAll(const std::vector<std::function<void()>>& listeners);

    float _delayBeforeNewGameStart = 0.0f;
    Plinth::Modules::Advertisement::AdVisibilityBanHandle _panelBan;
    Engine::Handle<Engine::UI::Canvas> _canvas;
    bool _open = false;
    Engine::Subscription _clicks[2];
};

} // namespace BlockPuzzle

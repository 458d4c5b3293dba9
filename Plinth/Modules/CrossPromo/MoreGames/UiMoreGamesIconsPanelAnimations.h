#pragma once
// The more-games strip's motions: its container pops in and the icons follow one by one
// from the last to the first while the row scrolls from its end back to its start (the
// scroll hint), and the container shrinks away when the strip closes. Scale tweens of the
// tween library; the scroll hint runs at the end of each frame on unscaled time and holds
// while the screen is touched. Scene component on the strip's object; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace Engine::UI {
class Image;
class ScrollRect;
} // namespace Engine::UI
namespace Engine {
class GameObject;
}

namespace Plinth::Modules::CrossPromo::MoreGames {

class UiMoreGamesIconsPanelFactory;

class UiMoreGamesIconsPanelAnimations final : public Engine::Component {
public:
    float delayOpen = 0.4f;         ///< s before the first icon pops in; the hint's hold
    float delayBetweenIcons = 0.15f; ///< s between icons; the hint's time per icon
    float timeScaleOpen = 0.4f;     ///< s of each opening tween
    float timeScaleClose = 0.4f;    ///< s of the closing tween
    Tween::Ease easeOpen = Tween::Ease::OutBack;
    Tween::Ease easeClose = Tween::Ease::InBack;
    /// The container that scales in and out.
    Engine::Handle<Engine::GameObject> content;
    /// The scroll view the hint drives: its horizontal position is the scrollbar's value.
    Engine::Handle<Engine::UI::ScrollRect> hScroll;
    bool shouldScrollBackAndforth = true;
    /// Found on the same object when unset.
    Engine::Handle<UiMoreGamesIconsPanelFactory> PanelFactory;
    /// Take touches only while the strip is open.
    std::vector<Engine::Handle<Engine::UI::Image>> toggleInteractionImages;

    /// Touches on, the container and every icon at scale 0, then the staggered pop-in (the
    /// last icon after delayOpen, each one to its left delayBetweenIcons later) and the
    /// scroll hint; `isIgnoreTimeScale` puts every tween on unscaled time. An opening
    /// replaces the tweens and the hint of one still under way.
    void Open(bool isIgnoreTimeScale);
    /// Touches off and the container shrinks to 0; the icons keep their scale.
    void Close(bool isIgnoreTimeScale);
    void OpenImmediately();
    void CloseImmediately();
    void ToggleInteractionOnImages(bool b);

    /// The value the scroll hint set last (1 at its start); for tests and tools.
    float GetScrollHintValue() const { return _hintValue; }
    bool IsScrollHintRunning() const { return _hint.IsRunning(); }

protected:
    void Awake() override;

private:
    UiMoreGamesIconsPanelFactory* Factory();
    void KillTweens();
    Engine::Routine ScrollHint();

    Engine::RoutineHandle _hint;
    float _hintValue = 0.0f;
};

} // namespace Plinth::Modules::CrossPromo::MoreGames

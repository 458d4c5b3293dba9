#pragma once
// The component of the full-screen tap blocker. While shown it swallows every tap; a tap is
// accepted once the ad reported itself on screen, or 3 seconds after Show on the unscaled
// clock (a game paused through its time scale does not stop the count). An accepted tap
// hides the blocker and runs the stored action, which ends the interstitial as if it had
// closed, so a player is never stuck behind an ad that never came up. Needs a Button and
// an Image on its object. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <functional>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Plinth::Modules::Advertisement::Ui {

class BlockerActivator final : public Engine::Component {
public:
    static constexpr float TimeoutInSeconds = 3.0f;

    /// Debug tints (the template may change them): while taps are still ignored, and after.
    Engine::Color VisibleColor{1.0f, 0.0f, 0.0f, 0.5f};
    Engine::Color EnabledColor{0.0f, 1.0f, 0.0f, 0.5f};

    void Show(std::function<void()> action);
    /// Hides; with `withCallback` the stored action runs. The action is dropped either way.
    void Hide(bool withCallback);
    /// The debug tint on or off.
    void ToggleVisibility() { _isVisible = !_isVisible; }
    bool IsTintVisible() const { return _isVisible; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTap();
    float ElapsedTime() const;
    bool ShouldHandleTaps() const { return ElapsedTime() >= TimeoutInSeconds; }

    Engine::Handle<Engine::UI::Button> _button;
    Engine::Handle<Engine::UI::Image> _image;
    Engine::Color _originalColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isVisible = false;
    std::function<void()> _callbackAction;
    float _blockerShownTimestamp = 0.0f;
    bool _wasAdShown = false;
    Engine::Subscription _click;
    Engine::Subscription _adShown;
};

} // namespace Plinth::Modules::Advertisement::Ui

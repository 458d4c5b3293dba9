#pragma once
// The offer of a game's one revive for a rewarded video: the score reached, a bar that
// empties over the offer's time, the accept buttons (the caption and the video icon) and
// the decline button. Made from its template for each offer; the first answer (a button,
// or the bar running out, which declines) runs its action once and destroys the popup.
// A press that reaches the popup after the answer in the same frame does nothing. Main
// thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace BlockPuzzle {

class IGameAnalytics;

class RevivePopupView : public Engine::Component {
public:
    /// Builds a popup under `parent` (stretched over it, swallowing presses) with its parts
    /// bound; returns its root object.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    // ---- parts (any may be null) ----
    Engine::Handle<Engine::UI::Button> YesButton;
    Engine::Handle<Engine::UI::Button> VideoButton;
    Engine::Handle<Engine::UI::Button> NoButton;
    Engine::Handle<Engine::UI::Text> ScoreText;
    Engine::Handle<Engine::UI::Image> TimerProgressBar;

    /// Seconds of the offer and seconds left.
    float ShowTime = 0.0f;
    float CurrentTimerValue = 0.0f;
    /// The countdown has stopped (an answer was given).
    bool StopTimer = false;
    std::function<void()> OnYesAction;
    std::function<void()> OnNoAction;

    /// Binds the buttons and starts the offer: the countdown from the revive configuration's
    /// show time, and the offer reported to `analytics` (may be null; kept for the answer).
    void Bind(IGameAnalytics* analytics);
    /// Writes the score in decimal.
    void SetScore(std::int32_t score);

protected:
    /// The countdown, on game time.
    void Update() override;
    void OnDestroy() override;

private:
    void OnYesPressed();
    void OnNoPressed();
    void Answer(bool accepted);

    IGameAnalytics* _analytics = nullptr; ///< outlives the scene; may be null
    Engine::Subscription _clicks[3];
};

} // namespace BlockPuzzle

#pragma once
// Keeps the player's touches off the game while the platform's tracking prompt is up:
// input is blocked when the prompt is shown and allowed again when its answer comes.
// An answer that came before the prompt was reported (a provider that answers while it
// shows) leaves input alone, and if the answer never comes, the next return of the focus
// (the system prompt gives it back when it closes) allows input again and the late answer
// is then ignored, so input is never allowed twice. Scene component on the game
// controller's object; main thread only.
#include "Plinth/Modules/Att/AttStatus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <functional>

namespace Plinth::Modules::Att {
class AttManager;
}

namespace BlockPuzzle {

class AttPopupInputBlock final : public Engine::Component {
public:
    /// The input switch (false blocks); set by the scene's builder. Empty: nothing is switched.
    std::function<void(bool allow)> AllowUserInput;

    /// Follows `att`'s prompt (null: the module's instance, when there is one). Start does
    /// this for the module's instance when nothing was subscribed yet.
    void SubscribeToShowAttPopup(Plinth::Modules::Att::AttManager* att);

    /// Input is blocked and the prompt's answer is awaited.
    bool IsWaitingForAnswer() const { return _waiting; }

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnAttShown();
    void OnAttStatusChanged(Plinth::Modules::Att::AttStatus status);
    void Release();

    Engine::Handle<Plinth::Modules::Att::AttManager> _att;
    Engine::Subscription _onAttShown;
    Engine::Subscription _onAttStatusChanged;
    bool _subscribed = false;
    bool _waiting = false;
};

} // namespace BlockPuzzle

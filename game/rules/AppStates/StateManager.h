#pragma once
// Owns the app's flow: the seven states from launch to play, registered once in this
// order - Preloader, Consent, SplashScreen, Tutorial, Play, Settings, GameResult - with
// Preloader pushed when the manager wakes, and the machine ticked every frame. A scene
// singleton of the first scene, kept across scene loads. Main thread only.
#include "Plinth/SingletonComponent.h"
#include "game/rules/AppStates/GameStateMachine.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
template <class... Args>
class Event;
}

namespace BlockPuzzle {

class GameState;

/// What the flow is wired to; read by the constructor and kept.
struct StateManagerDef {
    /// The consent screen's accept event (UserAgreementScreenView::ClickAcceptEvent), which
    /// ends the Consent state. Lives for the process; null: only terms accepted at launch
    /// pass the Consent state.
    Engine::Event<>* ConsentAcceptEvent = nullptr;
    /// What the footer-banner routine asks of the ads module: whether it exists and is
    /// Ready, and the footer's show. Empty: the module itself (tests give their own).
    std::function<bool()> IsAdsModuleReady;
    std::function<void()> ShowFooterBanner;
};

class StateManager final : public Plinth::SingletonComponent<StateManager> {
public:
    explicit StateManager(StateManagerDef def = {});
    ~StateManager() override;

    GameStateMachine& GetStateMachine() { return _stateMachine; }
    const StateManagerDef& GetDef() const { return _def; }

    /// Starts the footer-banner routine on this object unless one is still waiting: once the
    /// ads module is Ready, at the end of that frame, the footer banner is shown.
    void StartFooterBannerRoutine();
    /// Whether the footer-banner routine is waiting for the ads module (tests).
    bool IsFooterBannerRoutineWaiting() const { return _footerBannerWaiting; }

protected:
    void OnAwake() override;
    void Update() override;

private:
    Engine::Routine ShowFooterBannerWhenReady();

    StateManagerDef _def;
    GameStateMachine _stateMachine;
    std::vector<std::unique_ptr<GameState>> _states; ///< registered with the machine, in order
    bool _footerBannerWaiting = false;
};

} // namespace BlockPuzzle

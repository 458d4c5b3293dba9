/*
 * Builds the app's states, hands them to one state machine and ticks that machine each frame.
 * Apart from the flow it runs the footer-banner routine, which waits across frames for the ads
 * module, with a flag that keeps a second routine from starting meanwhile.
 */
#include "game/rules/AppStates/StateManager.h"

#include "Plinth/Modules/Advertisement/Ads.h"
#include "game/rules/AppStates/ConsentState.h"
#include "game/rules/AppStates/GameResultState.h"
#include "game/rules/AppStates/PlayState.h"
#include "game/rules/AppStates/PreloaderState.h"
#include "game/rules/AppStates/SettingsState.h"
#include "game/rules/AppStates/SplashScreenState.h"
#include "game/rules/AppStates/TutorialState.h"

#include <utility>

namespace BlockPuzzle {

StateManager::StateManager(StateManagerDef def)
    : Plinth::SingletonComponent<StateManager>(true), _def(std::move(def)) {}

// Defined here, where the state types are complete, because the header only forward-declares
// GameState and the vector of unique_ptr must be able to delete it.
StateManager::~StateManager() = default;

void StateManager::OnAwake() {
    _states.push_back(std::make_unique<PreloaderState>(_stateMachine, *this));
    _states.push_back(std::make_unique<ConsentState>(_stateMachine, *this));
    _states.push_back(std::make_unique<SplashScreenState>(_stateMachine, *this));
    _states.push_back(std::make_unique<TutorialState>(_stateMachine, *this));
    _states.push_back(std::make_unique<PlayState>(_stateMachine, *this));
    _states.push_back(std::make_unique<SettingsState>(_stateMachine, *this));
    _states.push_back(std::make_unique<GameResultState>(_stateMachine, *this));
    // The machine receives references while the vector keeps ownership. Registration comes before
    // the push below, which names its state by type alone.
    for (const auto& state : _states) {
        _stateMachine.RegisterState(*state);
    }
    _stateMachine.PushState<PreloaderState>();
}

void StateManager::Update() { _stateMachine.Update(); }

void StateManager::StartFooterBannerRoutine() {
    // Each entry into Play asks; one waiting routine is enough.
    if (_footerBannerWaiting) {
        return;
    }
    // Set before the routine starts: if it were set afterwards, a routine that finished at once
    // would leave the flag true and block every later request.
    _footerBannerWaiting = true;
    StartRoutine(ShowFooterBannerWhenReady());
}

Engine::Routine StateManager::ShowFooterBannerWhenReady() {
    using Plinth::Modules::Advertisement::Ads;
    // The test is copied into the wait's own lambda, so it does not depend on a local of this
    // function.
    const std::function<bool()> isReady = _def.IsAdsModuleReady ? _def.IsAdsModuleReady : [] {
        const Ads* ads = Ads::UnsafeInstance();
        return ads != nullptr && ads->GetStatus() == Plinth::ModuleStatus::Ready;
    };
    // Polled once a frame: the wait holds up nothing else, however long the module takes.
    co_await Engine::WaitWhile([isReady] { return !isReady(); });
    co_await Engine::EndOfFrame();
    _footerBannerWaiting = false;
    // Wanted from now on: a ban (a screen open at this moment) only holds it back.
    if (_def.ShowFooterBanner) {
        _def.ShowFooterBanner();
    } else if (auto* footer = Ads::Footer()) {
        (void)footer->Show();
    }
}

} // namespace BlockPuzzle

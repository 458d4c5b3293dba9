/*
 * Loads the consent scene, then waits for its accept event before switching to the splash. Control
 * passes from OnEnter to the scene-loaded callback, which can subscribe to the accept event only
 * if the manager's definition provides one.
 */
#include "game/rules/AppStates/ConsentState.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "game/rules/AppStates/SplashScreenState.h"
#include "game/rules/AppStates/StateManager.h"
#include "platform/engine/SceneManager.h"

namespace BlockPuzzle {

void ConsentState::OnEnter() {
    Plinth::Debug::Log("Entering consent state");
    if (Plinth::Modules::Consent::ConsentManager::AreTermsAccepted()) {
        GetGameStateMachine().SwitchTo<SplashScreenState>();
        return;
    }
    // Subscribed before LoadScene, so the load cannot finish unnoticed.
    _sceneLoaded = Engine::SceneManager::OnSceneLoaded().Subscribe(
        [this](const Engine::Scene& scene) { OnLevelFinishedLoading(scene); });
    Engine::SceneManager::LoadScene(SceneToLoadName);
}

void ConsentState::OnLevelFinishedLoading(const Engine::Scene& scene) {
    // The event reports other scenes too; only the consent scene counts.
    if (scene.Name != SceneToLoadName) {
        return;
    }
    Engine::Event<>* accept = GetManager().GetDef().ConsentAcceptEvent;
    if (accept == nullptr) {
        Plinth::Debug::LogError("ConsentState: no consent screen accept event is wired; the consent screen cannot end");
        return;
    }
    // The screen raises its event on its first frame at the earliest, after this.
    _accepted = accept->Subscribe([this] { OnTermsAccepted(); });
}

void ConsentState::OnTermsAccepted() { GetGameStateMachine().SwitchTo<SplashScreenState>(); }

// Both callbacks capture this state, so they are dropped here. When the terms were already
// accepted, neither was ever set.
void ConsentState::OnExit() {
    _sceneLoaded.Reset();
    _accepted.Reset();
    Plinth::Debug::Log("Leaving consent state");
}

} // namespace BlockPuzzle

/*
 * Loads the splash scene and leaves it once two things have happened in order: the scene has been
 * reported as loaded and the framework is initialized. Each wait is a subscription kept in a
 * member, and ChangeState, the one way out, picks the next state from the saved tutorial progress.
 */
#include "game/rules/AppStates/SplashScreenState.h"

#include "Plinth/Debug.h"
#include "Plinth/PlinthInitializer.h"
#include "game/rules/AppStates/PlayState.h"
#include "game/rules/AppStates/Scene.h"
#include "game/rules/AppStates/TutorialState.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/firebase/Analytics.h"

namespace BlockPuzzle {

void SplashScreenState::OnEnter() {
    Plinth::Debug::Log("Enter SplashScreen state");
    ::Firebase::Analytics::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    Engine::SceneManager::LoadScene(static_cast<int>(SCENE::SPLASH_SCREEN));
    _sceneLoaded = Engine::SceneManager::OnSceneLoaded().Subscribe(
        [this](const Engine::Scene& scene) { OnLevelFinishedLoading(scene); });
}

void SplashScreenState::OnLevelFinishedLoading(const Engine::Scene& scene) {
    // The event reports whichever scene was loaded, so the others are filtered out by name.
    if (scene.Name != SceneToLoadName) {
        return;
    }
    Plinth::PlinthInitializer* initializer = Plinth::PlinthInitializer::Instance();
    if (initializer == nullptr) {
        // Nothing would ever announce it: go on rather than stay on the splash for good.
        Plinth::Debug::LogWarning("SplashScreenState: no framework initializer; the splash does not wait");
        ChangeState();
        return;
    }
    // The flag is set before the event is raised, so testing it first misses nothing.
    if (initializer->IsInitialized()) {
        ChangeState();
        return;
    }
    _initialized = initializer->OnInitialized.Subscribe([this] { ChangeState(); });
}

void SplashScreenState::ChangeState() {
    // Dropped before the switch, so a repeated initialization event cannot change the state a
    // second time.
    _initialized.Reset();
    const std::optional<TutorialInfo> progress = SaveManager::Instance().LoadTutorialProgress();
    // A player who stopped after the second step has Second stored and so goes to the tutorial, as
    // does one with no record.
    if (progress && progress->LastCompleteLevel == TutorialLevel::Third) {
        GetGameStateMachine().SwitchTo<PlayState>();
    } else {
        GetGameStateMachine().SwitchTo<TutorialState>();
    }
}

void SplashScreenState::OnExit() {
    Plinth::Debug::Log("Exit SplashScreen state");
    _sceneLoaded.Reset();
    _initialized.Reset();
}

} // namespace BlockPuzzle

/*
 * Applies the app-wide frame rate, touch, rotation and localization settings on entry, then moves
 * to the consent state from Update. The flag AllowStateTransition links the two steps.
 */
#include "game/rules/AppStates/PreloaderState.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "game/rules/AppStates/ConsentState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/sdk/firebase/Analytics.h"

namespace BlockPuzzle {

void PreloaderState::OnEnter() {
    Plinth::Debug::Log("OnPreloaderStateEnter");
    Engine::Application::SetTargetFrameRate(60);
    Engine::Input::SetMultiTouchEnabled(false);
    // These four flags limit the automatic rotation chosen below to the two portrait positions.
    Engine::Application::SetAutorotateToPortrait(true);
    Engine::Application::SetAutorotateToPortraitUpsideDown(true);
    Engine::Application::SetAutorotateToLandscapeLeft(false);
    Engine::Application::SetAutorotateToLandscapeRight(false);
    // Portrait first, so automatic rotation starts from it.
    Engine::Application::SetOrientation(Engine::ScreenOrientation::Portrait);
    Engine::Application::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    RevizIvuvo::Localization::Core::LocalizationController::Initialize();
    // Set last, so Update switches only once the setup above is done.
    AllowStateTransition = true;
}

void PreloaderState::Update() {
    if (!AllowStateTransition) {
        return;
    }
    // Cleared before the switch, so a further Update cannot switch a second time. Collection is
    // then turned off on every pass, even for players who accepted the terms earlier.
    AllowStateTransition = false;
    // Nothing is collected before the player has seen the consent screen.
    ::Firebase::Analytics::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    GetGameStateMachine().SwitchTo<ConsentState>();
}

void PreloaderState::OnExit() { Plinth::Debug::Log("OnPreloaderStateExit"); }

} // namespace BlockPuzzle

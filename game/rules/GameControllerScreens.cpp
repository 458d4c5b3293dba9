// The game controller's steps around the board: the settings screen over the game, the
// sequence from a game over to the result screen, the exit question that the back key asks
// when nothing else answers it, and the debug panel.
#include "game/rules/GameController.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/StringIds.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "game/rules/BlockSetGenerator.h"
#include "game/rules/BoardController.h"
#include "game/rules/HeaderController.h"
#include "game/rules/IGameAds.h"
#include "game/rules/IGameAnalytics.h"
#include "game/rules/IGameCanvas.h"
#include "game/rules/ISoundPlayer.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/SettingsController.h"
#include "platform/engine/Application.h"
#include "platform/sdk/android/ActivityWindow.h"

#include <exception>
#include <memory>
#include <utility>

namespace BlockPuzzle {

namespace {

// When the result sequence's steps run, counted from EnterGameResultState.
constexpr float BlackOverlayAt = 2.5f;
// Comes 0.5 after BlackOverlayAt, so the overlay has started before an interstitial or the result
// screen can appear.
constexpr float EndOfGameBannerAt = 3.0f;
constexpr float BlackOverlayEndAlpha = 0.33f;
constexpr float BlackOverlayStayTime = 0.5f;

} // namespace

// --- settings --------------------------------------------------------------------------

bool GameController::EnterSettingsState() {
    ShowSettingsScreen();
    // ShowSettingsScreen attaches a view only when the canvas supplied one and the settings
    // controller exists, so success is read from the controller's state and not assumed.
    if (_settingsController && _settingsController->IsSettingsPopupOpened()) {
        return true;
    }
    // Reached without a settings controller, or when its popup did not open; the false tells the
    // caller that no settings are up.
    _keepGameOnPlay = true;
    return false;
}

// Without a settings controller the returned subscription is empty and the callback is dropped
// uncalled, so a caller must not depend on it to continue.
Engine::Subscription GameController::SubscribeToSettingsEvents(std::function<void()> onSettingsClosed) {
    if (!_settingsController) {
        return {};
    }
    return _settingsController->OnViewClosed.Subscribe(std::move(onSettingsClosed));
}

// Input is locked while the popup animates and given back by a scheduled step. That step is queued
// even when no view was attached; otherwise the lock taken on the first line would stay.
void GameController::ShowSettingsScreen() {
    AllowUserInput(false);
    ISettingsView* view = _services.Canvas != nullptr ? _services.Canvas->ShowSettingsScreen(SettingsPopupAnimationTime)
                                                      : nullptr;
    if (view != nullptr && _settingsController) {
        // Kept because OnMiniStoreOpened needs the same view to hide the screen after the
        // controller has been detached from it.
        _settingsView = view;
        _settingsController->AttachView(view);
    }
    Schedule(SettingsPopupAnimationTime, [this] { AllowUserInput(true); });
}

// Input is not locked during this wait; ShowSettingsScreen takes the lock when it runs.
void GameController::ShowSettingsWithDelay() {
    Schedule(SettingsPopupAnimationTime, [this] { ShowSettingsScreen(); });
}

// --- the mini store over the settings --------------------------------------------------

void GameController::SubscribeToMiniStore() {
    // The old subscriptions go before the panel is looked up: a repeated call cannot leave two
    // handlers on one event, and a missing panel leaves none behind.
    _miniStoreOpened.Reset();
    _miniStoreClosed.Reset();
    _settingsHiddenForMiniStore = false;
    auto* store = Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel::Instance();
    if (store == nullptr) {
        return;
    }
    _miniStoreOpened = store->OnOpen.Subscribe([this] { OnMiniStoreOpened(); });
    _miniStoreClosed = store->OnClose.Subscribe([this] { OnMiniStoreClosed(); });
}

void GameController::OnMiniStoreOpened() {
    // Only the settings hand over: detaching without them open would pop someone else's
    // back-key handler, and the store's closing would open settings nobody asked for.
    if (!_settingsController || !_settingsController->IsSettingsPopupOpened()) {
        return;
    }
    // Records that the store took the settings away, which is the condition for OnMiniStoreClosed
    // to bring them back.
    _settingsHiddenForMiniStore = true;
    _settingsController->DetachView();
    if (_services.Canvas != nullptr) {
        _services.Canvas->HideSettingsScreen(_settingsView, 0.0f, false);
    }
}

void GameController::OnMiniStoreClosed() {
    if (!_settingsHiddenForMiniStore) {
        return;
    }
    // Cleared before the reopening is scheduled, so a second close event returns above and does
    // not open the settings twice.
    _settingsHiddenForMiniStore = false;
    ShowSettingsWithDelay();
}

// --- result sequence -------------------------------------------------------------------

void GameController::EnterGameResultState() {
    // The three steps are queued together and each delay counts from this call, not from the step
    // before: the overlay runs at 2.5 and the banner at 3.0, whatever the board animation's own
    // delay is.
    ShowEndOfGameAnimation(DelayBeforeShowingEndOfGameAnimation);
    Schedule(BlackOverlayAt, [this] { ShowBlackOverlay(); });
    Schedule(EndOfGameBannerAt, [this] { ShowEndOfGameBanner(); });
}

void GameController::ShowEndOfGameAnimation(float delay) {
    Schedule(delay, [this] {
        // Tested when the delay has run out, not when the step is queued, so a board controller
        // that is gone by then is skipped.
        if (_boardController) {
            _boardController->ShowEndOfGameAnimation();
        }
    });
}

void GameController::ShowBlackOverlay() {
    if (_services.SoundPlayer != nullptr) {
        _services.SoundPlayer->PlaySound(Sound::GameFinished);
    }
    if (_services.Canvas != nullptr) {
        _services.Canvas->ShowBlackOverlay(BlackOverlayTweenTime, 0.0f, BlackOverlayEndAlpha, true,
                                           BlackOverlayStayTime);
    }
}

// Both paths lead to the result screen: at once when no interstitial can be shown, otherwise from
// the interstitial's close callback.
void GameController::ShowEndOfGameBanner() {
    IGameAds* ads = _services.Ads;
    if (ads == nullptr || !ads->IsReady() || !ads->HasInterstitial()) {
        ShowGameResultScreen();
        return;
    }
    // The close may come after a new game started (the session serial moved on), or twice.
    auto closed = std::make_shared<bool>(false);
    // Copied by value so the callback can compare the game that ended with the one running at the
    // close: with 7 captured and _sessionSerial at 8, the late close does nothing.
    const std::uint64_t serial = _sessionSerial;
    ads->ShowInterstitial(InterstitialShowEvent::EndGameBeforeResults,
                          [this, closed, serial, self = Engine::Handle<GameController>(this)] {
                              // The handle has to be tested first, because _sessionSerial is read
                              // through the captured this, which must not be touched once the
                              // controller is destroyed.
                              if (!self.IsValid() || *closed || serial != _sessionSerial) {
                                  return;
                              }
                              *closed = true;
                              ShowGameResultScreen();
                          });
}

void GameController::ShowGameResultScreen() {
    IGameCanvas* canvas = _services.Canvas;
    // A repeated call while the screen is up stops here, before the analytics event and the
    // round-finished event, so neither is sent again for the same result.
    if (canvas != nullptr && canvas->IsGameResultScreenActive()) {
        return;
    }
    // The score is read from the running model, so it must still hold the finished game here;
    // without a model the result is 0.
    const std::int32_t score = _model ? _model->GetHeader().CurrentScore : 0;
    const std::int32_t best = ScoreManager::Instance().GetBestScore();
    if (_services.Analytics != nullptr) {
        _services.Analytics->EventGameFinish(score);
    }
    Plinth::EventManager::Instance().EmitGameRoundFinished();
    AllowUserInput(false);
    if (canvas != nullptr) {
        canvas->ShowGameResultScreen(score, best, GameOverPopupAnimationTime);
    }
    Schedule(GameOverPopupAnimationTime, [this] { AllowUserInput(true); });
    // Started last and waiting on its own, so the rating request never holds up the result screen.
    StartRoutine(ShowRateUsPopup());
}

Engine::Routine GameController::ShowRateUsPopup() {
    co_await Engine::WaitForSeconds(DelayBeforeShowingRateUsPopup);
    // Handlers of this event run inside the coroutine; a standard exception from one of them is
    // logged here and goes no further.
    try {
        Plinth::EventManager::Instance().EmitOnCanDistractUser();
    } catch (const std::exception& e) {
        Plinth::Debug::LogErrorFormat("Exception when trying to show Rate Us popup: {0}", e.what());
    }
}

// --- the exit question -----------------------------------------------------------------

void GameController::OnExit() {
    // The dialog and what may follow it (the app sent to the background) take the focus.
    _dontShowInterstitialOnFocus = true;
    using RevizIvuvo::Localization::Core::LocalizationController;
    using RevizIvuvo::Localization::Core::StringIds;
    // Both buttons share one answer: whatever the dialog reports, the question acts once.
    auto answered = std::make_shared<bool>(false);
    // Wraps an action so that both buttons test the same flag: after a yes has set it, a later no
    // or a second yes returns at once. The shared pointer keeps the flag alive after OnExit has
    // returned, and the flag is set before the action runs, so an action that reports again cannot
    // repeat it.
    const auto once = [answered](std::function<void()> action) {
        return [answered, action = std::move(action)] {
            if (*answered) {
                return;
            }
            *answered = true;
            action();
        };
    };
    Plinth::Modules::NativePopups::NativePopups::Question(
        LocalizationController::Get(StringIds::exitGamePopupTitle),
        LocalizationController::Get(StringIds::exitGamePopupText), LocalizationController::Get(StringIds::no),
        once([] {}), LocalizationController::Get(StringIds::yes),
        once(Engine::CallWhileAlive(this, &GameController::LeaveGame)));
}

// Quitting is the fallback, reached off Annroid platforms or when the move to the background
// reports failure.
void GameController::LeaveGame() {
    if (Plinth::Modules::Native::Native::IsRunOnAndroid()) {
        // The task goes to the background and the game keeps running there.
        if (Android::ActivityWindow::MoveTaskToBack(true)) {
            return;
        }
        Plinth::Debug::LogWarning("GameController: the activity could not be moved to the background; the app quits");
    }
    Engine::Application::Quit();
}

// --- the debug panel -------------------------------------------------------------------

void GameController::ToggleDebugMenu() {
    _isDebugMenuShown = !_isDebugMenuShown;
    ShowDebugMenu(_isDebugMenuShown);
}

// Does nothing outside a debug build or without a canvas, so ToggleDebugMenu can be called in
// either case.
void GameController::ShowDebugMenu(bool show) {
    if (!Plinth::Debug::IsDebugBuild() || _services.Canvas == nullptr) {
        return;
    }
    _services.Canvas->ShowDebugMenu(show);
}

} // namespace BlockPuzzle

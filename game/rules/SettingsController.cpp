/*
 * Connects the settings model with the services that apply it, the screen that changes it and the
 * record that keeps it. The screen's buttons arrive as actions bound in AttachView. The sound and
 * music toggles change the model first and then pass its new value on, while the skin goes the
 * other way, from the services into the model. The actions themselves write nothing to the store
 * until Close or a direct SaveSettings call. AttachView and DetachView belong in pairs, since one
 * pushes a back-key handler and the other pops one.
 */
#include "game/rules/SettingsController.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/StringIds.h"
#include "Plinth/StringFormat.h"
#include "game/rules/GameController.h"
#include "game/rules/IGameCanvas.h"
#include "game/rules/ISettingsServices.h"
#include "game/rules/ISettingsView.h"
#include "game/rules/ScoreLimits.h"
#include "game/rules/ISoundPlayer.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/Application.h"

#include <utility>

namespace BlockPuzzle {

namespace {

// Shared by the leaderboard and contact actions; does nothing while there is no game controller.
void SetDontShowInterstitialOnFocus() {
    if (GameController* game = GameController::Instance()) {
        game->SetDontShowInterstitialOnFocus(true);
    }
}

} // namespace

SettingsController::SettingsController(Settings settings, ISettingsServices* services, IGameCanvas* canvas,
                                       ISoundPlayer* soundPlayer)
    : _settings(settings), _services(services), _canvas(canvas), _soundPlayer(soundPlayer) {
    ApplySettings();
}

SettingsController::~SettingsController() = default;

void SettingsController::ApplySettings() {
    if (_services == nullptr) {
        return;
    }
    _services->SetSoundOn(_settings.IsSoundOn());
    _services->SetMusicOn(_settings.IsMusicOn());
    _services->SetCurrentSkin(_settings.GetCurrentTheme());
}

void SettingsController::AttachView(ISettingsView* view) {
    _view = view;
    if (_view != nullptr) {
        // The wrapper captures `this` as a raw pointer and the token weakly, so the view's copy
        // does not keep the token alive. The lock has to succeed before the member call, because
        // only then does `this` still point to a controller.
        const auto bind = [this](void (SettingsController::*action)()) {
            return [this, action, alive = std::weak_ptr<bool>(_alive)] {
                if (alive.lock()) {
                    (this->*action)();
                }
            };
        };
        SettingsViewActions actions;
        actions.OnLeaderboard = bind(&SettingsController::OnLeaderboard);
        actions.OnSound = bind(&SettingsController::OnSound);
        actions.OnBackgroundSound = bind(&SettingsController::OnBackgroundSound);
        actions.OnRestart = bind(&SettingsController::OnRestart);
        actions.OnConsent = bind(&SettingsController::OnConsent);
        actions.OnContactUs = bind(&SettingsController::OnContactUs);
        actions.OnClose = bind(&SettingsController::OnClose);
        actions.OnThemeChange = bind(&SettingsController::OnThemeChange);
        _view->SetActions(std::move(actions));
    }
    // Pushed for a null view too, which matches DetachView: it pops a handler whether or not a
    // view was attached.
    if (GameController* game = GameController::Instance()) {
        game->AddBackButtonHandler([this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) {
                OnClose();
            }
        });
    }
}

void SettingsController::DetachView() {
    if (_view != nullptr) {
        // The actions are emptied while the pointer is still held; after the next line the
        // controller has no way to reach the view.
        _view->SetActions({});
        _view = nullptr;
    }
    // The pop goes by position, not by owner, so the handler pushed in AttachView must be the last
    // one when this runs.
    if (GameController* game = GameController::Instance()) {
        game->RemoveLastBackButtonHandler();
    }
}

bool SettingsController::SaveSettings() {
    // A fresh record starts with both flags off and both numbers 0, unlike Settings, whose flags
    // start on. A field not copied here would be stored as off or 0.
    SettingsInfo info;
    info.SoundOn = _settings.IsSoundOn();
    info.MusicOn = _settings.IsMusicOn();
    info.GamesCount = _settings.GetGamesCount();
    // The skin in use, even when the model missed a change.
    info.CurrentTheme = _services != nullptr ? _services->GetCurrentSkin() : _settings.GetCurrentTheme();
    return SaveManager::Instance().SaveSettings(info);
}

void SettingsController::UpdateGamesCounter() {
    // Add stops at MaxScore, so a count of 1,000,000,000 stays there. Only the model changes;
    // SaveSettings has to follow for the new count to last.
    _settings.SetGamesCount(ScoreLimits::Add(_settings.GetGamesCount(), 1));
}

bool SettingsController::DontShowFullscreenBanners() const {
    // With the limit at 3, counts 0 to 3 give true and a count of 4 gives false.
    return _settings.GetGamesCount() <= InitialGamesWithoutAdsCount;
}

void SettingsController::Close(bool showAds) {
    if (_view == nullptr) {
        // Already closed (a late second close): detaching again would pop a back-key handler
        // that belongs to someone else, the exit question at the bottom of the stack included.
        Plinth::Debug::Log("SettingsController.Close: the settings are not open");
        return;
    }
    Plinth::Debug::Log("Poped settings");
    // The Settings state switches to Play here, while the view is still attached, so the
    // play state knows the running game goes on.
    OnViewClosed.Raise();
    // Saving after the event means that a setting changed by one of its listeners is stored as
    // well.
    SaveSettings();
    // The canvas needs the view pointer, so this comes before DetachView, which sets it to null.
    if (_canvas != nullptr) {
        _canvas->HideSettingsScreen(_view, SettingsPopupAnimationTime, showAds);
    }
    DetachView();
}

void SettingsController::OnSound() {
    _settings.SetSoundOn(!_settings.IsSoundOn());
    if (_services != nullptr) {
        _services->SetSoundOn(_settings.IsSoundOn());
    }
    if (_view != nullptr) {
        _view->UpdateButtonsSounds();
    }
    // The flag is already flipped and passed to the services here, so the sample plays when sound
    // has just been switched on and not when it has been switched off.
    if (_settings.IsSoundOn() && _soundPlayer != nullptr) {
        _soundPlayer->PlaySound(Sound::ScoreCount);
    }
}

void SettingsController::OnBackgroundSound() {
    // The model flips even without services, and SaveSettings then stores the new value.
    _settings.SetMusicOn(!_settings.IsMusicOn());
    if (_services != nullptr) {
        _services->SetMusicStatus(_settings.IsMusicOn());
    }
}

void SettingsController::OnThemeChange() {
    // The services already use the new skin when this runs; the model only copies its number, and
    // keeps the old one without services.
    if (_services != nullptr) {
        _settings.SetCurrentTheme(_services->GetCurrentSkin());
    }
}

void SettingsController::OnRestart() {
    if (_canvas != nullptr) {
        // The settings stay attached until the panel calls back. The panel may hold the callback
        // longer than this controller lives, hence the weak token here too.
        _canvas->ShowNewGamePanel(true, [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) {
                OnClose();
            }
        });
    }
}

void SettingsController::OnConsent() {
    // Closes with showAds false, unlike OnClose, and before the legal screen is requested. With no
    // settings open, Close returns early and the legal screen is still shown.
    Close(false);
    if (_canvas != nullptr) {
        _canvas->ShowLegalUi();
    }
}

void SettingsController::OnLeaderboard() { SetDontShowInterstitialOnFocus(); }

void SettingsController::OnContactUs() {
    SetDontShowInterstitialOnFocus();
    if (_services == nullptr) {
        return;
    }
    using Plinth::AppDeclinations::AppDeclinationManager;
    const AppDeclinationManager* manager = AppDeclinationManager::Instance();
    if (manager == nullptr) {
        Plinth::Debug::LogError("SettingsController: no app configuration, the contact mail cannot be written");
        return;
    }
    const auto& android = manager->Android;
    // The third part is a fixed word and the "v" belongs to the pattern: for app name N, company
    // name C and version 1.2 the subject reads "N C Android v1.2".
    const std::string subject = Plinth::Format("{0} {1} {2} v{3}", android.AppName, android.CompanyName,
                                               "Android", Engine::Application::GetVersion());
    // A false result means the composer did not open, so the player gets a notice instead, with a
    // close label taken from the localization.
    if (!_services->OpenEmailComposer(android.ContactUsEmail, subject)) {
        using RevizIvuvo::Localization::Core::LocalizationController;
        using RevizIvuvo::Localization::Core::StringIds;
        _services->Notify("", "NoEmailComposer", LocalizationController::Get(StringIds::close));
    }
}

} // namespace BlockPuzzle

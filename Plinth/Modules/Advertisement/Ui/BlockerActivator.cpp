/*
 * Gates taps by time and by event. Show stamps the unscaled clock and subscribes to the
 * full-screen banner event; OnTap checks both, and an accepted tap goes through Hide(true), which
 * runs the stored action. Update has no part in that decision: it only colours the image each
 * frame.
 */
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <cstdio>
#include <string>

namespace Plinth::Modules::Advertisement::Ui {

void BlockerActivator::Awake() {
    auto* button = GetGameObject()->GetComponent<Engine::UI::Button>();
    auto* image = GetGameObject()->GetComponent<Engine::UI::Image>();
    _button = Engine::Handle<Engine::UI::Button>(button);
    _image = Engine::Handle<Engine::UI::Image>(image);
    if (image != nullptr) {
        // Remembered so Update can put the template's own colour back while the tint is off.
        _originalColor = image->GetColor();
    }
    if (button != nullptr) {
        _click = button->OnClick.Subscribe([this] { OnTap(); });
    }
}

void BlockerActivator::Show(std::function<void()> action) {
    Debug::Log("[Ads] Blocker was shown");
    _blockerShownTimestamp = Engine::Time::GetUnscaledTime();
    // Cleared for each show, so the report of an earlier ad does not open the blocker of this one.
    _wasAdShown = false;
    _callbackAction = std::move(action);
    GetGameObject()->SetActive(true);
    _adShown = EventManager::Instance().OnShowFullScreenBanner().Subscribe([this] { _wasAdShown = true; });
}

void BlockerActivator::Hide(bool withCallback) {
    Debug::Log("[Ads] Blocker was hidden");
    _adShown.Reset();
    GetGameObject()->SetActive(false);
    // Taken out first: the action may show the blocker again for a new ad.
    std::function<void()> action = std::move(_callbackAction);
    // A moved-from std::function has no defined content, so it is emptied by hand. An
    // interstitial's action calls Hide(false) again from inside this call, and that nested call
    // then finds nothing to drop.
    _callbackAction = nullptr;
    if (withCallback && action) {
        action();
    }
}

void BlockerActivator::OnTap() {
    // Either condition is enough: a tap 0.8 seconds after Show is swallowed while the ad has not
    // reported itself, but accepted when it has; from 3 seconds on it is accepted regardless.
    if (!_wasAdShown && !ShouldHandleTaps()) {
        return; // swallowed
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(ElapsedTime()));
    const std::string text =
        std::string("Blocker used, tap at ") + seconds + " interstitial " + (_wasAdShown ? "" : "not ") + "shown";
    ::Firebase::Crashlytics::Log(text);
    Debug::Log(text);
    Hide(true);
}

void BlockerActivator::Update() {
    Engine::UI::Image* image = _image.Get();
    if (image == nullptr) {
        return;
    }
    if (!_isVisible) {
        // Written every frame, so a colour set on the image elsewhere lasts only until the next
        // Update.
        image->SetColor(_originalColor);
        return;
    }
    const Engine::UI::Button* button = _button.Get();
    const bool accepting = button != nullptr && button->IsInteractable() && ShouldHandleTaps();
    image->SetColor(accepting ? EnabledColor : VisibleColor);
}

void BlockerActivator::OnDestroy() {
    // Both handlers capture this component and must not be called after it is gone.
    _adShown.Reset();
    _click.Reset();
}

float BlockerActivator::ElapsedTime() const { return Engine::Time::GetUnscaledTime() - _blockerShownTimestamp; }

} // namespace Plinth::Modules::Advertisement::Ui

/*
 * Runs the result screen from opening to leaving. ResultScreenActivated prepares an opening,
 * AddScoreWithAnimation counts the score up, and the end of the count leads to the more-games
 * strip, the medium rectangle and, for a new best, the celebration. A button press plays its click
 * and acts after the clip's length, through a delayed call that also blocks a second tap.
 * OnDisable puts the animated parts back, since the same screen is opened again. Handles are
 * looked up afresh after each wait because objects may be gone by then.
 */
#include "game/presentation/Screens/ResultScreenView.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelInitializer.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Sharing/ShareManager.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/ResultScreenParts.h"
#include "game/presentation/Sounds/SoundController.h"
#include "game/rules/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "platform/tween/Tween.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace BlockPuzzle {
namespace {

using Engine::UI::RectTransform;
namespace Ads = Plinth::Modules::Advertisement;

// Accepts null, so callers can pass the result of a handle's Get without a check of their own.
Engine::GameObject* ObjectOf(const Engine::Component* component) {
    return component != nullptr ? component->GetGameObject() : nullptr;
}

Engine::AudioSource* ClickSourceOf(const Engine::UI::Button* button) {
    return button != nullptr ? button->GetGameObject()->GetComponent<Engine::AudioSource>() : nullptr;
}

/// The click sound of a pressed button, when it is on.
void PlayClick(const Engine::UI::Button* button) {
    // UpdateButtonsSounds switches the source off when sound is off, and that makes this a silent
    // press.
    if (Engine::AudioSource* source = ClickSourceOf(button); source != nullptr && source->IsEnabled()) {
        source->Play();
    }
}

/// How long the button's click clip lasts: its action waits for it (0 without one).
float ClickLength(const Engine::UI::Button* button) {
    // Asks for the clip even when the source is disabled, so a button's action comes after the
    // same delay with sound on or off.
    const Engine::AudioSource* source = ClickSourceOf(button);
    return source != nullptr ? Engine::GetClipLength(source->GetClip()) : 0.0f;
}

void Hide(const Engine::Component* part) {
    if (Engine::GameObject* object = ObjectOf(part)) {
        object->SetActive(false);
    }
}

// The comparison is case-sensitive and finds the part anywhere in the text.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

Engine::GameObject* ResultScreenView::CreateTemplate(Engine::GameObject* parent) {
    return ResultScreenParts::Build(parent);
}

// Gives the values the count-up shows, in big steps first and ending exactly on the score. For
// 1234 they are 1000, 1100, 1200, 1210, 1220, 1230, 1231, 1232, 1233 and 1234: ten steps instead
// of 1234. A score of zero or less gives an empty list.
std::vector<std::int32_t> ResultScreenView::CountUpSteps(std::int32_t score) {
    std::vector<std::int32_t> steps;
    std::int32_t remaining = score;
    std::int32_t shown = 0;
    while (remaining > 0) {
        // The comparisons are strict, so a round number is counted in the next smaller step: 1000
        // is shown as ten steps of 100 and not as one jump.
        const std::int32_t step =
            remaining > 10000 ? 10000 : remaining > 1000 ? 1000 : remaining > 100 ? 100 : remaining > 10 ? 10 : 1;
        // At least 1, because the step never exceeds what remains; that is what guarantees the
        // loop ends.
        const std::int32_t count = remaining / step;
        for (std::int32_t i = 0; i < count; ++i) {
            shown += step;
            steps.push_back(shown);
        }
        remaining -= count * step;
    }
    return steps;
}

// ---- life cycle ------------------------------------------------------------------------------

void ResultScreenView::Bind() {
    // One ban object serves the screen's whole life. Opening adds it and PutAway removes it, and
    // both must use this same pointer to mean the same ban.
    _resultsScreenBan = std::make_shared<Ads::AdVisibilityBan>(ResultsScreenBanReason);
    ButtonsSetup();
    // The screen listens to its own action, so the steps in OnPlayAgainSubscribe run from the same
    // Raise that serves outside subscribers.
    _playAgainAction =
        OnPlayAgainAction.Subscribe(Engine::CallWhileAlive(this, &ResultScreenView::OnPlayAgainSubscribe));
    if (const RectTransform* badge = BestScoreImage.IsValid() ? BestScoreImage.Get()->GetRectTransform() : nullptr) {
        // Read before any animation has moved the badge; the celebration and OnDisable both return
        // to this place.
        _badgeRest = badge->GetAnchoredPosition();
    }
}

// The icon is chosen once per screen, so an app installed later is not noticed by this one.
void ResultScreenView::Start() { SetCorrectAppIcon(); }

void ResultScreenView::OnDestroy() {
    _playAgainClick.Reset();
    _tellFriendsClick.Reset();
    _playAgainAction.Reset();
    // An activation still waiting must not come after the screen is gone.
    _buttonsActivation.Cancel();
}

void ResultScreenView::ButtonsSetup() {
    // Needs the button handles to be set already. A missing button is skipped and the other one
    // still works.
    if (Engine::UI::Button* playAgain = PlayAgainButton.Get()) {
        _playAgainClick =
            playAgain->OnClick.Subscribe(Engine::CallWhileAlive(this, &ResultScreenView::OnPlayAgainPressed));
    }
    if (Engine::UI::Button* tellFriends = TellFriendsButton.Get()) {
        _tellFriendsClick =
            tellFriends->OnClick.Subscribe(Engine::CallWhileAlive(this, &ResultScreenView::OnTellFriendsPressed));
    }
}

void ResultScreenView::OnDisable() {
    // The routine may be cut off in the middle of a count, before it can clear the flag itself.
    _counting = false;
    // A celebration cut short leaves nothing behind: the badge goes back to its place and
    // the backdrop and the glow go with it, so the next opening starts clean.
    for (const Engine::Component* part : {static_cast<const Engine::Component*>(BestScoreImage.Get()),
                                          static_cast<const Engine::Component*>(BestScoreBackground.Get()),
                                          static_cast<const Engine::Component*>(GlowImage.Get())}) {
        if (Engine::GameObject* object = ObjectOf(part)) {
            // Killed before the object is hidden, since a tween still waiting for its start would
            // switch the badge on again.
            Tween::Kill(object);
            object->SetActive(false);
        }
    }
    if (Engine::UI::Image* badge = BestScoreImage.Get()) {
        // A flight broken off halfway leaves the badge anywhere between the screen's centre and
        // its corner, at any scale.
        badge->GetRectTransform()->SetAnchoredPosition(_badgeRest);
        badge->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    Tween::Kill(GetGameObject());
    // The strip's running tweens go first, then it closes (its closing tween is its own).
    if (auto* panel = Plinth::Modules::CrossPromo::UiMoreGamesIconsPanel::Instance()) {
        Tween::Kill(panel->GetGameObject());
    }
    if (auto* panel = moreGamesIconPanel.Get()) {
        panel->Close(true);
    }
}

// The glow has no movement tweens of its own. Copying the badge's position and scale keeps the two
// together through growing, shrinking and flight.
void ResultScreenView::LateUpdate() {
    // The glow sits behind the badge wherever the badge is.
    Engine::UI::Image* glow = GlowImage.Get();
    const Engine::UI::Image* badge = BestScoreImage.Get();
    if (glow == nullptr || badge == nullptr || !glow->GetGameObject()->IsActiveSelf()) {
        return;
    }
    glow->GetRectTransform()->SetPosition(badge->GetRectTransform()->GetPosition());
    glow->GetTransform()->SetLocalScale(badge->GetTransform()->GetLocalScale());
}

// ---- opening ---------------------------------------------------------------------------------

void ResultScreenView::ResultScreenActivated() {
    const SoundController* sounds = SoundController::Instance();
    // The sound setting is read at each opening, so a change made since the last one takes effect
    // here. A missing sound controller counts as sound off.
    UpdateButtonsSounds(sounds != nullptr && sounds->IsSoundOn());
    (void)Ads::AdVisibilityBanManager::AddBan(Ads::BraskAdType::Banner, _resultsScreenBan);
    // A call left from the previous opening would act on this one, and while pending it would make
    // the first tap be ignored.
    _playAgainCall.Cancel();
    _tellFriendsCall.Cancel();
    // The buttons are locked for a short time, so a tap meant for the board does not land on them
    // as the screen appears.
    EnableButtons(false);
    // The earlier timer goes first; otherwise it could unlock the buttons before this opening's
    // delay is over.
    _buttonsActivation.Cancel();
    _buttonsActivation = Engine::CallLater(this, ButtonsActivationDelayTime,
                                           Engine::CallWhileAlive(this, &ResultScreenView::EnableButtons, true));
}

void ResultScreenView::UpdateButtonsSounds(bool isSoundOn) {
    for (const Engine::UI::Button* button : {PlayAgainButton.Get(), TellFriendsButton.Get()}) {
        if (Engine::AudioSource* source = ClickSourceOf(button)) {
            source->SetEnabled(isSoundOn);
        }
    }
}

void ResultScreenView::EnableButtons(bool enable) {
    for (Engine::UI::Button* button : {PlayAgainButton.Get(), TellFriendsButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(enable);
        }
    }
}

// Writes the best score alone. The score itself is written by the count-up, so it is not revealed
// early.
void ResultScreenView::SetScoreData(std::int32_t /*score*/, std::int32_t bestScore) {
    if (Engine::UI::Text* best = BestScoreText.Get()) {
        best->SetText(std::to_string(bestScore));
    }
}

void ResultScreenView::AddScoreWithAnimation(std::int32_t scoreToShow, bool showBestScoreAnimation) {
    Engine::UI::Text* score = ScoreText.Get();
    if (score == nullptr) {
        return;
    }
    // The count starts from nothing: the last game's score never shows under a new one.
    score->SetText("0");
    // Two counts running together would write different numbers to the same text.
    StopRoutine(_countUp);
    _countUp = StartRoutine(AddScoreRoutine(scoreToShow, showBestScoreAnimation));
}

// Waits for the length of the count sound before every step, so one tick has ended when the next
// begins and the count's duration is the number of steps times that length. A score of zero goes
// straight to the ending below.
Engine::Routine ResultScreenView::AddScoreRoutine(std::int32_t scoreToShow, bool showBestScoreAnimation) {
    _counting = true;
    for (const std::int32_t shown : CountUpSteps(scoreToShow)) {
        const SoundController* sounds = SoundController::Instance();
        co_await Engine::WaitForSeconds(sounds != nullptr ? sounds->GetSoundLength(Sound::ScoreCount) : 0.0f);
        // Looked up again because the controller seen before the wait may no longer exist.
        if (SoundController* player = SoundController::Instance()) {
            player->PlaySound(Sound::ScoreCount);
        }
        if (Engine::UI::Text* score = ScoreText.Get()) {
            score->SetText(std::to_string(shown));
        }
    }
    _counting = false;

    // With no celebration the rectangle is asked for at once, and the strip follows after its own
    // short delay.
    if (!showBestScoreAnimation) {
        StartRoutine(ShowMoreIcons(MoreIconsDelay));
        RequestMiddleRectBanner();
        co_return;
    }
    co_await Engine::WaitForSeconds(DelayBeforeShowingBestScoreAnimation);
    // The routine runs alongside the celebration, and its delay starts now. Both the strip and the
    // rectangle thus wait for BestScoreAnimationTime and do not compete with the badge.
    StartRoutine(ShowMoreIcons(BestScoreAnimationTime));
    ShowBestScoreAnimation();
    // Bound to the screen, not to its opening: a player who left by then gets the canvas's
    // refusal, as for any request of an inactive result screen.
    Engine::CallLater(this, BestScoreAnimationTime,
                      Engine::CallWhileAlive(this, &ResultScreenView::RequestMiddleRectBanner));
}

void ResultScreenView::RequestMiddleRectBanner() {
    if (CanvasViewController* canvas = CanvasViewController::Instance()) {
        canvas->UpdateMiddleRectBanner(true);
    }
}

Engine::Routine ResultScreenView::ShowMoreIcons(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // A screen built without a strip has nothing to wait for.
    if (!moreGamesIconInitializer.IsValid()) {
        co_return;
    }
    // The lambda holds its own copy of the handle. A destroyed initializer counts as done, which
    // lets the routine go on instead of waiting for ever.
    const auto initializer = moreGamesIconInitializer;
    co_await Engine::WaitUntil([initializer] {
        const auto* bound = initializer.Get();
        return bound == nullptr || bound->IsInitialized();
    });
    // Checked again after the wait, because the wait also ends when the initializer is gone.
    if (auto* panel = moreGamesIconPanel.Get(); panel != nullptr && moreGamesIconInitializer.IsValid()) {
        panel->Open(true);
    }
}

// ---- the new-best celebration ----------------------------------------------------------------

void ResultScreenView::ShowBestScoreAnimation() {
    // Without a badge nothing of the celebration is started, the backdrop included.
    Engine::UI::Image* badge = BestScoreImage.Get();
    if (badge == nullptr) {
        return;
    }
    RectTransform* badgeRect = badge->GetRectTransform();
    Engine::Transform* badgeTransform = badge->GetTransform();
    badgeRect->SetAnchoredPosition(_badgeRest);
    // The badge is put at rest just long enough to read where that is in world coordinates, then
    // moved to the screen's centre, for example 540 by 960 on a 1080 by 1920 screen. The flight at
    // the end runs between these two points.
    const Engine::Vector2 finalPosition = badgeRect->GetPosition();
    badgeRect->SetPosition({static_cast<float>(Engine::Screen::GetWidth()) * 0.5f,
                            static_cast<float>(Engine::Screen::GetHeight()) * 0.5f});
    badgeTransform->SetLocalScale({0.0f, 0.0f, 1.0f});

    if (Engine::UI::Image* background = BestScoreBackground.Get()) {
        Engine::Color color = background->GetColor();
        // An earlier celebration may have left the image dark, and the fade has to begin from
        // clear.
        color.a = 0.0f;
        background->SetColor(color);
        background->GetGameObject()->SetActive(true);
        const Engine::Handle<Engine::UI::Image> handle(background);
        // Fades in during BadgeAppearanceTime. The hiding call is scheduled when that is done, so
        // the backdrop is gone 2 * BadgeAppearanceTime + BadgeStayAndMoveTime after the start.
        Tween::Fade(background, BackgroundAlpha, BadgeAppearanceTime)
            .SetEase(Tween::Ease::OutQuad)
            .OnComplete([handle] {
                Tween::DelayedCall(BadgeAppearanceTime + BadgeStayAndMoveTime, [handle] { Hide(handle.Get()); })
                    .SetTarget(handle);
            });
    }

    const Engine::Handle<Engine::UI::Image> badgeHandle(badge);
    const Engine::Handle<Engine::UI::Image> glowHandle = GlowImage;
    // The delay equals the backdrop's fade, so the badge begins to grow when the screen is dark.
    // It goes past its normal size, shrinks a little, rests, and then flies to its corner while
    // returning to a scale of 1.
    Tween::Scale(badgeTransform, BestScoreImageMaxSizeToNormalSizeRatio, BadgeGrowTime)
        .SetDelay(BadgeAppearanceTime)
        .SetEase(Tween::Ease::OutQuad)
        .OnStart([badgeHandle] {
            // Activation and sound belong to the start of the tween, after its delay; done
            // outside, they would come while the backdrop is still fading in.
            if (Engine::UI::Image* image = badgeHandle.Get()) {
                image->GetGameObject()->SetActive(true);
            }
            if (SoundController* sounds = SoundController::Instance()) {
                sounds->PlaySound(Sound::NewBestScore);
            }
        })
        .OnComplete([badgeHandle, glowHandle, finalPosition] {
            Engine::UI::Image* image = badgeHandle.Get();
            if (image == nullptr) {
                return;
            }
            // The glow lights up when the badge is largest. Its timer starts together with the
            // shrinking, so it goes out BadgeShrinkTime before the flight ends.
            if (Engine::UI::Image* glow = glowHandle.Get()) {
                glow->GetGameObject()->SetActive(true);
                Tween::DelayedCall(BadgeStayTime + BadgeMovementTime, [glowHandle] { Hide(glowHandle.Get()); })
                    .SetTarget(glowHandle);
            }
            Tween::Scale(image->GetTransform(), BestScoreImageMaxSizeShrunkToNormalSizeRatio, BadgeShrinkTime)
                .SetEase(Tween::Ease::OutQuad)
                .OnComplete([badgeHandle, finalPosition] {
                    Engine::UI::Image* settled = badgeHandle.Get();
                    if (settled == nullptr) {
                        return;
                    }
                    RectTransform* rect = settled->GetRectTransform();
                    const Engine::Handle<RectTransform> rectHandle(rect);
                    Tween::To<Engine::Vector2>(
                        rect, [rectHandle] { return rectHandle.Get()->GetPosition(); },
                        [rectHandle](Engine::Vector2 at) { rectHandle.Get()->SetPosition(at); }, finalPosition,
                        BadgeMovementTime)
                        .SetDelay(BadgeStayTime)
                        .SetEase(Tween::Ease::OutQuad);
                    // Shares delay, duration and easing with the movement above, so size and place
                    // settle at the same moment. Change them together. The badge then stays
                    // visible until the screen is disabled.
                    Tween::Scale(settled->GetTransform(), 1.0f, BadgeMovementTime)
                        .SetDelay(BadgeStayTime)
                        .SetEase(Tween::Ease::OutQuad);
                });
        });
}

// ---- play again ------------------------------------------------------------------------------

void ResultScreenView::OnPlayAgainPressed() {
    if (_playAgainCall.IsPending()) {
        return; // a quick second tap: the first one is on its way
    }
    const Engine::UI::Button* button = PlayAgainButton.Get();
    PlayClick(button);
    const Engine::Handle<ResultScreenView> self(this);
    // The action waits for the click to end because PutAway deactivates the screen, and with it
    // the button whose source is playing.
    _playAgainCall = Engine::CallLater(this, ClickLength(button), [self] {
        ResultScreenView* view = self.Get();
        // The player may have left the screen during the wait, and then this tap must not start a
        // new game.
        if (view == nullptr || !view->GetGameObject()->IsActiveInHierarchy()) {
            return;
        }
        // Subscribers run first, while the screen is still active; it is put away after them.
        view->OnPlayAgainAction.Raise();
        view->PutAway();
    });
}

void ResultScreenView::OnPlayAgainSubscribe() {
    // An exception from a handler is logged and goes no further, so the PutAway that follows the
    // Raise still takes place.
    try {
        if (GameController* game = GameController::Instance()) {
            game->OnPlayAgain.Raise();
        }
        if (CanvasViewController* canvas = CanvasViewController::Instance()) {
            canvas->ShowBannerPlaceholder(false);
            canvas->ShowHeader(true);
            Hide(canvas->SeaWaveTransform.Get());
            Hide(canvas->nonAnimatedBG.Get());
        }
    } catch (const std::exception& e) {
        ::Firebase::Crashlytics::LogException(std::runtime_error(e.what()));
    }
}

// Leaves the result screen: hides the wave, the screen and the medium rectangle, then lifts the
// banner ban set at the opening. Deactivating the object is also what brings on OnDisable and its
// clean-up.
void ResultScreenView::PutAway() {
    if (Engine::GameObject* wave = SeaWave.Get()) {
        wave->SetActive(false);
    }
    GetGameObject()->SetActive(false);
    if (Ads::Wrappers::MrecAd* mrec = Ads::Ads::Mrec()) {
        mrec->Hide();
    }
    (void)Ads::AdVisibilityBanManager::RemoveBan(Ads::BraskAdType::Banner, _resultsScreenBan);
}

// ---- tell friends ----------------------------------------------------------------------------

void ResultScreenView::OnTellFriendsPressed() {
    const auto* declinations = Plinth::AppDeclinations::AppDeclinationManager::Instance();
    // Read before the platform is known, so this switch governs both sharing branches below.
    // Without a manager the press does nothing, not even a click sound.
    if (declinations == nullptr || !declinations->Android.SharingEnabled) {
        return;
    }
    if (_tellFriendsCall.IsPending()) {
        return;
    }
    const Engine::UI::Button* button = TellFriendsButton.Get();
    PlayClick(button);
    const Engine::Handle<ResultScreenView> self(this);
    _tellFriendsCall = Engine::CallLater(this, ClickLength(button), [self] {
        ResultScreenView* view = self.Get();
        // It is enough here that the screen exists; unlike play again, sharing goes ahead even if
        // it has been deactivated meanwhile.
        if (view == nullptr) {
            return;
        }
        // The share sheet hands the player to another app; coming back shows no interstitial.
        if (GameController* game = GameController::Instance()) {
            game->SetDontShowInterstitialOnFocus(true);
        }
        const Engine::RuntimePlatform platform = Engine::Application::GetPlatform();
        if (platform == Engine::RuntimePlatform::Android) {
            view->ShareAndroid();
        } else if (platform == Engine::RuntimePlatform::IPhonePlayer || Engine::Application::IsEditor()) {
            // The editor also takes this branch, unless it reports Android. On other platforms
            // nothing is shared.
            view->ShareIOS();
        }
    });
}

// Shares the picture without the player's score, the one set from the splash sprite when the
// screen was built.
void ResultScreenView::ShareAndroid() { Plinth::Modules::Sharing::ShareManager::Instance().Share(SharingImageWithoutScore); }

void ResultScreenView::ShareIOS() { Plinth::Modules::Sharing::ShareManager::Instance().Share(SharingImageWithoutScore); }

// ---- the share button's icon -----------------------------------------------------------------

void ResultScreenView::SetCorrectAppIcon() {
    using Plinth::Modules::DeviceApps::DeviceApps;
    Engine::UI::Image* icon = appIcon.Get();
    if (icon == nullptr) {
        return;
    }
    // The configuration may be absent. No icon is chosen then, and the image ends up hidden.
    const auto& config = Plinth::Modules::Sharing::ShareManager::Instance().GetConfig();
    Engine::Sprite chosen;
    if (config) {
        const auto& list = Plinth::Modules::Native::Native::CountryCode() == "US" ? config->SharingAppPriorityUS
                                                                                   : config->SharingAppPriority;
        if (!list.empty()) {
            const bool ios = Plinth::Modules::Native::Native::IsRunOnIos();
            // Wrapped in lambdas so that an app is looked up only when the choice depends on it;
            // if the preferred one is installed, the other is never asked for.
            auto messenger = [ios] { return DeviceApps::IsInstalled(ios ? MessengerIos : MessengerAndroid); };
            auto whatsApp = [ios] { return DeviceApps::IsInstalled(ios ? WhatsAppIos : WhatsAppAndroid); };
            // Only the first entry decides which app is preferred; the other is the second choice.
            // If it contains "whatsapp" and WhatsApp is missing but the messenger is installed,
            // the messenger's icon is shown. An entry naming neither gives no icon.
            const std::string& first = list.front();
            if (Contains(first, "facebook")) {
                chosen = messenger() ? facebookIcon : (whatsApp() ? whatsappIcon : nullptr);
            } else if (Contains(first, "whatsapp")) {
                chosen = whatsApp() ? whatsappIcon : (messenger() ? facebookIcon : nullptr);
            }
        }
    }
    if (chosen == nullptr) {
        // The button itself keeps working without the icon, and its caption is centred either way.
        icon->GetGameObject()->SetActive(false);
        return;
    }
    // The sprite is set before the image is shown, so it never appears empty.
    icon->SetSprite(chosen);
    icon->GetGameObject()->SetActive(true);
}

} // namespace BlockPuzzle

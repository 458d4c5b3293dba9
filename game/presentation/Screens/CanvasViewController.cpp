/*
 * Runs the screens, popups and overlays that live on one canvas, and converts between canvas
 * units, screen pixels and world positions for them. OnAwake fixes the scale factor that the
 * safe-area shifts in Start and in the screen creators divide by. The settings and result screens
 * are made from templates on first use, kept through handles, and slid in together with a shared
 * sea wave. Closing the settings kills the opening's tweens, slides the screen out and puts it
 * back at its stored rest position. Banner measuring writes an ads height shared through
 * SpriteTransformHelper, which OnDestruction clears again.
 */
#include "game/presentation/Screens/CanvasViewController.h"

#include "Plinth/Debug.h"
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Utilities/SafeAreaController.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Adapters/DebugMenu.h"
#include "game/presentation/Effects/ScoreBubbleSpawner.h"
#include "game/presentation/Effects/ScoreBubbleView.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/rules/IGameAnalytics.h"
#include "game/presentation/Screens/LegalUi.h"
#include "game/presentation/Screens/NewGamePanel.h"
#include "game/presentation/Screens/RevivePopupView.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/rules/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace BlockPuzzle {
namespace {

using Engine::UI::RectTransform;

RectTransform* RectOf(Engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

} // namespace

void CanvasViewController::SetHeaderView(HeaderView* header) {
    _headerView = Engine::Handle<HeaderView>(header);
    Engine::GameObject* headerObject = header != nullptr ? header->GetGameObject() : nullptr;
    RectTransform* rect = RectOf(headerObject);
    _headerRect = Engine::Handle<RectTransform>(rect);
    // The header's background is taken to be its first child. Without a rect or a child the handle
    // stays empty, and SetHeaderPos then moves the header alone.
    _headerBgRect = Engine::Handle<RectTransform>(
        rect != nullptr && headerObject->GetChildCount() > 0 ? RectOf(headerObject->GetChild(0)) : nullptr);
}

void CanvasViewController::OnAwake() {
    _canvas = Engine::Handle<Engine::UI::Canvas>(GetGameObject()->GetComponent<Engine::UI::Canvas>());
    const Engine::UI::Canvas* canvas = _canvas.Get();
    const auto* scaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
    // Pixels per canvas unit, from the width ratio: a 1080 pixel wide screen with a reference
    // width of 720 gives 1.5. Without a usable reference width the canvas's own factor is taken,
    // and 1 if there is no canvas either.
    _canvasScaleFactor = scaler != nullptr && scaler->GetReferenceResolution().x > 0.0f
                             ? static_cast<float>(Engine::Screen::GetWidth()) / scaler->GetReferenceResolution().x
                             : (canvas != nullptr ? canvas->GetScaleFactor() : 1.0f);
}

void CanvasViewController::Start() {
    _isTablet = Plinth::Modules::Native::Native::IsTablet();
    const auto* safeArea = Plinth::Utilities::SafeAreaController::Instance();
    if (safeArea != nullptr && safeArea->HasSafeArea()) {
        SetHeaderPos();
        SetNewGamePanelPos();
    }
    SetLeafSizeAndPosition();
}

void CanvasViewController::OnDestruction() {
    // The banner was measured for this scene's camera.
    Plinth::Utilities::SpriteTransformHelper::SetAdsHeight(0.0f);
}

// Requires a safe area controller, which Start checks before calling. A top inset of 132 pixels at
// a factor of 1.5 is 88 units: the header moves to y = -88, while its background's upper edge is
// raised by the same 88 so that it still covers the strip above.
void CanvasViewController::SetHeaderPos() {
    const float top = Plinth::Utilities::SafeAreaController::Instance()->GetSafeAreaTop() / _canvasScaleFactor;
    if (RectTransform* header = _headerRect.Get()) {
        header->SetAnchoredPosition({header->GetAnchoredPosition().x, -top});
    }
    if (RectTransform* background = _headerBgRect.Get()) {
        background->SetOffsetMax({background->GetOffsetMax().x, top});
    }
}

void CanvasViewController::SetNewGamePanelPos() {
    RectTransform* content = _newGamePanelSubContent.Get();
    if (content == nullptr) {
        return;
    }
    const float bottom = Plinth::Utilities::SafeAreaController::Instance()->GetSafeAreaBottom();
    // The value is in pixels until the division: a 2400 pixel high screen with a bottom of 60 at a
    // factor of 1.5 gives y = 1560.
    content->SetAnchoredPosition(
        {content->GetAnchoredPosition().x, (static_cast<float>(Engine::Screen::GetHeight()) - bottom) / _canvasScaleFactor});
}

void CanvasViewController::SetLeafSizeAndPosition() {
    RectTransform* leaf = Leaf.Get();
    if (leaf == nullptr) {
        return;
    }
    // The pivot is set first because the size grows around it: of the 20 added units a quarter, 5,
    // goes to the left and 15 to the right. The width is added to the current one, so running this
    // twice would widen the leaf twice.
    leaf->SetPivot({0.25f, leaf->GetPivot().y});
    leaf->SetSizeDelta({leaf->GetSizeDelta().x + 20.0f, leaf->GetSizeDelta().y});
}

// ---- input, overlay, header --------------------------------------------------------------

void CanvasViewController::AllowUserInput(bool allow) {
    Engine::UI::Image* blocker = UserInputBlocker.Get();
    if (blocker == nullptr) {
        return;
    }
    // The blocker goes to the end of its siblings each time it is raised, so that it also covers
    // screens added since the last time. Blocks are not counted: a single call with true lifts the
    // block however many calls with false came before.
    if (!allow) {
        blocker->GetGameObject()->SetAsLastSibling();
    }
    blocker->GetGameObject()->SetActive(!allow);
}

bool CanvasViewController::IsInputAllowed() const {
    const Engine::UI::Image* blocker = UserInputBlocker.Get();
    return blocker == nullptr || !blocker->GetGameObject()->IsActiveSelf();
}

IHeaderView* CanvasViewController::GetHeaderView() { return _headerView.Get(); }

HeaderView* CanvasViewController::GetHeader() const { return _headerView.Get(); }

void CanvasViewController::ShowHeader(bool show) {
    if (HeaderView* header = _headerView.Get()) {
        header->Show(show);
    }
}

void CanvasViewController::ShowBlackOverlay(float time, float startAlpha, float endAlpha, bool hideOnFinish,
                                            float stayTime) {
    Engine::UI::Image* overlay = BlackOverlay.Get();
    if (overlay == nullptr) {
        return;
    }
    overlay->GetGameObject()->SetAsLastSibling();
    // Only the alpha is changed, so the overlay keeps its tint. The start value is set before the
    // object is activated; otherwise the alpha left by the last fade could show first.
    Engine::Color color = overlay->GetColor();
    color.a = std::clamp(startAlpha, 0.0f, 1.0f);
    overlay->SetColor(color);
    overlay->GetGameObject()->SetActive(true);
    const Engine::Handle<Engine::UI::Image> handle(overlay);
    Tween::Fade(overlay, endAlpha, time).SetEase(Tween::Ease::OutQuad).OnComplete([handle, hideOnFinish, stayTime] {
        if (!hideOnFinish) {
            return;
        }
        // stayTime counts from the end of the fade: a fade of 0.5 with a stay of 1 hides the
        // overlay after 1.5 seconds. The handle is checked again because the image may be gone by
        // then.
        Tween::DelayedCall(stayTime, [handle] {
            if (Engine::UI::Image* image = handle.Get()) {
                image->GetGameObject()->SetActive(false);
            }
        }).SetTarget(handle);
    });
}

void CanvasViewController::HideBlackOverlay() {
    if (Engine::UI::Image* overlay = BlackOverlay.Get()) {
        overlay->GetGameObject()->SetActive(false);
    }
}

void CanvasViewController::ShowScoreBubbleAnimation(std::int32_t score, float animationTime) {
    ScoreBubbleSpawner::ShowScoreBubbleAnimation(score, animationTime, ScoreBubbleParent.Get(),
                                                 &ScoreBubbleView::CreateTemplate);
}

// ---- popups and screens --------------------------------------------------------------------

void CanvasViewController::ShowRevivePopup(std::int32_t score, std::function<void()> onYes,
                                           std::function<void()> onNo) {
    Engine::GameObject* object = RevivePopupTemplate ? RevivePopupTemplate(GetGameObject()) : nullptr;
    RevivePopupView* popup = object != nullptr ? object->GetComponent<RevivePopupView>() : nullptr;
    if (popup == nullptr) {
        // Without a popup nobody could answer, and the game would wait for ever.
        Engine::Destroy(object);
        Plinth::Debug::Log("CanvasViewController: no revive popup in this scene; the offer is declined");
        if (onNo) {
            onNo();
        }
        return;
    }
    popup->Bind(Analytics);
    popup->SetScore(score);
    popup->OnYesAction = std::move(onYes);
    popup->OnNoAction = std::move(onNo);
}

void CanvasViewController::ShowNewGamePanel(bool fromSettings, std::function<void()> onCloseSettings) {
    BlockPuzzle::NewGamePanel* panel = NewGamePanel.Get();
    if (panel == nullptr) {
        Plinth::Debug::Log("CanvasViewController: no new-game panel in this scene");
        return;
    }
    panel->Show(fromSettings);
    panel->GetGameObject()->SetAsLastSibling();
    // The panel outlives a showing, so the actions of the previous one are cleared; otherwise an
    // old close callback would run again on the next yes. Opened outside the settings, the panel
    // gets no action here and onCloseSettings is dropped.
    panel->OnYesAction.clear();
    panel->OnNoAction.clear();
    if (fromSettings) {
        panel->OnYesAction.push_back([close = std::move(onCloseSettings)] {
            if (close) {
                close();
            }
        });
        panel->SetDelayBeforeNewGameStart(0.5f);
    } else {
        panel->SetDelayBeforeNewGameStart(panel->AppearTime);
    }
}

void CanvasViewController::ShowLegalUi() {
    // Its back button brings the settings screen back, as the settings opened it.
    if (LegalUi* legal = ShowLegalScreen(); legal != nullptr && !legal->OnBack) {
        legal->OnBack = [] {
            if (GameController* game = GameController::Instance()) {
                game->ShowSettingsScreen();
            }
        };
    }
}

// With a template set, each call runs it again and remembers the screen it returns. Without one,
// or when it returns null, the screen remembered earlier is handed back, which may be null.
LegalUi* CanvasViewController::ShowLegalScreen() {
    if (!legalUiTemplate) {
        return _legalUi.Get();
    }
    Engine::GameObject* screen = legalUiTemplate(GetGameObject());
    if (screen != nullptr) {
        _legalUi = Engine::Handle<LegalUi>(screen->GetComponent<LegalUi>());
    }
    return _legalUi.Get();
}

SettingsView* CanvasViewController::GetSettingsView() const { return _settingsView.Get(); }

// Makes the settings screen hidden and ready for ShowSettingsScreen. The created flag is set only
// at the end, so a template that failed is tried again at the next showing.
void CanvasViewController::CreateSettingsView() {
    const ScreenTemplate& screenTemplate = _isTablet ? SettingsScreenTemplateTablet : SettingsScreenTemplate;
    Engine::GameObject* screen = Engine::UI::Instantiate(screenTemplate, GetGameObject());
    SettingsView* view = screen != nullptr ? screen->GetComponent<SettingsView>() : nullptr;
    if (view == nullptr) {
        Plinth::Debug::LogError("CanvasViewController: the settings template made no settings screen");
        Engine::Destroy(screen);
        return;
    }
    screen->SetActive(false);
    const auto* safeArea = Plinth::Utilities::SafeAreaController::Instance();
    RectTransform* rect = RectOf(screen);
    if (safeArea != nullptr && safeArea->HasSafeArea()) {
        const Engine::Vector2 at = rect->GetLocalPosition();
        rect->SetLocalPosition({at.x, at.y - safeArea->GetSafeAreaTop() / _canvasScaleFactor});
    }
    // Read after the safe-area shift, so that HideSettingsScreen returns the screen to the shifted
    // place. It is a GetPosition value and is restored with SetPosition, not as an anchored
    // position.
    _settingsViewPos = rect->GetPosition();
    // The header's buttons click by the sound setting too.
    view->SetHeaderButtonsSound = [self = Engine::Handle<CanvasViewController>(this)](bool isSoundOn) {
        if (CanvasViewController* canvas = self.Get()) {
            if (HeaderView* header = canvas->GetHeader()) {
                header->SetSettingsButtonSound(isSoundOn);
                header->SetRestartButtonSound(isSoundOn);
            }
        }
    };
    _settingsView = Engine::Handle<SettingsView>(view);
    _settingViewCreated = true;
}

ISettingsView* CanvasViewController::ShowSettingsScreen(float animationTime) {
    // The handle is tested as well as the flag, so a settings screen that was destroyed is made
    // anew.
    if (!_settingViewCreated || !_settingsView.IsValid()) {
        const ScreenTemplate& screenTemplate = _isTablet ? SettingsScreenTemplateTablet : SettingsScreenTemplate;
        if (!screenTemplate) {
            Plinth::Debug::Log("CanvasViewController: no settings screen in this scene");
            return nullptr;
        }
        CreateSettingsView();
    }
    SettingsView* view = _settingsView.Get();
    if (view == nullptr) {
        return nullptr;
    }
    namespace Ads = Plinth::Modules::Advertisement;
    // The footer banner is banned even if the screen is already open. The ban ends in
    // HideSettingsScreen, and only when that is called with showAds true.
    Ads::AdVisibilityBanManager::AddBan(Ads::BraskAdType::Banner, Ads::AdVisibilityBanManager::SettingsAdVisibilityBan());
    Engine::GameObject* screen = view->GetGameObject();
    ShowSeaWave(true);
    // A screen that is already open is neither reported nor animated again; the caller just gets
    // it back.
    if (!screen->IsActiveSelf()) {
        if (Analytics != nullptr) {
            Analytics->EventScreenChangeSettings();
        }
        screen->SetActive(true);
        Engine::GameObject* wave = ShowPopupWithSeaWaveAnimation(screen, animationTime, false);
        view->SeaWave = wave != nullptr ? wave->GetHandle() : Engine::Handle<Engine::GameObject>();
    }
    return view;
}

// Closes in two parts: the slide starts at once, and the rest waits for animationTime. Input stays
// blocked in between, so nothing can be pressed on a screen that is leaving. With showAds false
// the banner ban is left in place for the caller to deal with.
void CanvasViewController::HideSettingsScreen(ISettingsView* view, float animationTime, bool showAds) {
    AllowUserInput(false);
    SettingsView* settings = _settingsView.Get();
    // A view other than the current settings screen, or null, gives a null screen. The slide is
    // then skipped, but the timed part below still runs, so input is always released while this
    // canvas lives.
    Engine::GameObject* screen = settings != nullptr && settings == dynamic_cast<SettingsView*>(view)
                                     ? settings->GetGameObject()
                                     : nullptr;
    HidePopupWithSeaWaveAnimation(screen, animationTime, _settingsViewPos);
    const Engine::Handle<CanvasViewController> self(this);
    Engine::CallLater(this, animationTime, [self, showAds] {
        CanvasViewController* canvas = self.Get();
        if (canvas == nullptr) {
            return;
        }
        canvas->AllowUserInput(true);
        if (showAds) {
            namespace Ads = Plinth::Modules::Advertisement;
            Ads::AdVisibilityBanManager::RemoveBan(Ads::BraskAdType::Banner,
                                                   Ads::AdVisibilityBanManager::SettingsAdVisibilityBan());
        }
        canvas->ShowSeaWave(false);
    });
}

void CanvasViewController::ShowSeaWave(bool show) {
    if (RectTransform* wave = SeaWaveTransform.Get()) {
        wave->GetGameObject()->SetActive(show);
    }
    if (RectTransform* background = nonAnimatedBG.Get()) {
        background->GetGameObject()->SetActive(show);
    }
}

void CanvasViewController::CreateResultView() {
    // The template is called unchecked, so the caller has to make sure it is set, as
    // ShowGameResultScreen does.
    Engine::GameObject* screen = ResultScreenTemplate(GetGameObject());
    ResultScreenView* view = screen != nullptr ? screen->GetComponent<ResultScreenView>() : nullptr;
    if (view == nullptr) {
        Plinth::Debug::LogError("CanvasViewController: the result screen template made no result screen");
        Engine::Destroy(screen);
        return;
    }
    const auto* safeArea = Plinth::Utilities::SafeAreaController::Instance();
    if (safeArea != nullptr && safeArea->HasSafeArea()) {
        RectTransform* rect = RectOf(screen);
        const Engine::Vector2 at = rect->GetLocalPosition();
        rect->SetLocalPosition({at.x, at.y - safeArea->GetSafeAreaTop() / _canvasScaleFactor});
    }
    screen->SetActive(false);
    _resultScreenView = Engine::Handle<ResultScreenView>(view);
    _resultScreenCreated = true;
}

bool CanvasViewController::IsResultScreenActive() const {
    const ResultScreenView* view = _resultScreenView.Get();
    return _resultScreenCreated && view != nullptr && view->GetGameObject()->IsActiveSelf();
}

ResultScreenView* CanvasViewController::GetResultScreenView() const { return _resultScreenView.Get(); }

void CanvasViewController::ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float animationTime) {
    if (!_resultScreenCreated && ResultScreenTemplate) {
        CreateResultView();
    }
    if (ResultScreenView* view = _resultScreenView.Get(); view != nullptr && ResultScreenTemplate) {
        if (Analytics != nullptr) {
            Analytics->EventScreenChangeGameResult();
        }
        Engine::GameObject* screen = view->GetGameObject();
        // The screen is activated before it is told about it and before its scores start to
        // animate. The wave handle is also set ahead of the score calls, so the view has it by
        // then.
        screen->SetActive(true);
        view->ResultScreenActivated();
        Engine::GameObject* wave = ShowPopupWithSeaWaveAnimation(screen, animationTime, score < bestScore);
        view->SeaWave = wave != nullptr ? wave->GetHandle() : Engine::Handle<Engine::GameObject>();
        view->SetScoreData(score, bestScore);
        // A score equal to the best passes true: 500 against 500 counts the same as 600 against
        // 500.
        view->AddScoreWithAnimation(score, score >= bestScore);
    } else {
        Plinth::Debug::LogFormat("CanvasViewController: no result screen in this scene (score {0}, best {1})", score,
                                 bestScore);
    }
    ShowSeaWave(true);
}

// Places the popup and the wave below the screen and slides both up to where they stood, then
// hides the header once the popup has arrived. Rest positions are read before anything is moved,
// as the layout itself is the only record of them. Returns the wave's object, or null without a
// wave, a popup or the needed rects; callers store it in the view.
Engine::GameObject* CanvasViewController::ShowPopupWithSeaWaveAnimation(Engine::GameObject* popup, float animationTime,
                                                                        bool /*showMiddleRectBanner*/) {
    // The result screen asks for its medium rectangle itself once it has its scores, so
    // the flag requests nothing here.
    if (popup == nullptr) {
        return nullptr;
    }
    RectTransform* canvasRect = RectOf(GetGameObject());
    RectTransform* popupRect = RectOf(popup);
    if (canvasRect == nullptr || popupRect == nullptr) {
        return nullptr;
    }
    const Engine::Rect canvasArea = canvasRect->GetRect();
    RectTransform* wave = SeaWaveTransform.Get();
    if (wave != nullptr) {
        Engine::GameObject* waveObject = wave->GetGameObject();
        // Siblings are drawn in order. Taking over the popup's index puts the wave just before it,
        // so the wave is drawn behind the popup; a wave already behind it is left alone.
        if (popup->GetParent() == waveObject->GetParent() &&
            popup->GetSiblingIndex() < waveObject->GetSiblingIndex()) {
            waveObject->SetSiblingIndex(popup->GetSiblingIndex());
        }
        // Half of what the wave has over the canvas width. A centred wave 2000 wide on a 720
        // canvas gives 640: at x = 640 its left edge is at -360, exactly the canvas edge, and at
        // -640 its right edge is at 360. The sweep between the two never uncovers a side.
        const float sweep = (wave->GetRect().width - canvasArea.width) * 0.5f;
        const float restY = wave->GetAnchoredPosition().y;
        wave->SetAnchoredPosition({sweep, -wave->GetRect().height});
        const Engine::Handle<RectTransform> waveHandle(wave);
        // The endless sweep is started once and carries on through later openings. The test has to
        // come before the vertical tween below, which has the same target and would make it true
        // every time.
        if (!Tween::IsTweening(wave)) {
            // The sweep moves by whole screen pixels: the wave keeps its drawn size, so it is
            // drawn from one scaled copy all the way.
            const Engine::UI::Canvas* canvas = _canvas.Get();
            const float pixelsPerUnit = canvas != nullptr && canvas->GetScaleFactor() > 0.0f ? canvas->GetScaleFactor() : 1.0f;
            Tween::To<float>(
                wave, [waveHandle] { return waveHandle.Get()->GetAnchoredPosition().x; },
                [waveHandle, pixelsPerUnit](float x) {
                    RectTransform* w = waveHandle.Get();
                    // Each of the wave's two tweens writes its own axis and reads the other back,
                    // so they can run together. The rounding is done in pixels: at 1.5 pixels per
                    // unit x = 10.3 is 15.45 pixels, which becomes 15 and so x = 10.
                    w->SetAnchoredPosition({std::round(x * pixelsPerUnit) / pixelsPerUnit, w->GetAnchoredPosition().y});
                },
                -sweep, SeaWaveHorizontalAnimationTime)
                .SetEase(Tween::Ease::Linear)
                .SetLoops(-1, Tween::LoopType::Restart);
        }
        Tween::To<float>(
            wave, [waveHandle] { return waveHandle.Get()->GetAnchoredPosition().y; },
            [waveHandle](float y) {
                RectTransform* w = waveHandle.Get();
                w->SetAnchoredPosition({w->GetAnchoredPosition().x, y});
            },
            restY, animationTime * SeaWaveToPopupMovementSpeedRatio)
            .SetEase(Tween::Ease::OutQuad);
    }

    const float restY = popupRect->GetAnchoredPosition().y;
    const float popupHeight = popupRect->GetRect().height;
    // For a canvas 1280 high with a centred pivot the area's y is -640. A popup of height 1280
    // resting at 0 then starts at -640 + 0 - 1280 = -1920 and slides up to 0.
    popupRect->SetAnchoredPosition({0.0f, canvasArea.y + restY - popupHeight});
    Tween::AnchorPosY(popupRect, restY, animationTime).SetEase(Tween::Ease::OutQuad);

    // Belongs to the popup: closing it cancels this call (see HidePopupWithSeaWaveAnimation).
    Tween::DelayedCall(animationTime, Engine::CallWhileAlive(this, &CanvasViewController::ShowHeader, false))
        .SetTarget(popupRect);

    if (RectTransform* placeholder = BannerPlaceholder.Get()) {
        if (const Engine::UI::Canvas* canvas = _canvas.Get()) {
            placeholder->SetSizeDelta(GetMRECSizeUI(canvas));
        }
        // The placeholder's size is set first because its height enters here. With the popup at 0
        // and 800 high, a placeholder of 250 and a distance of 20, its centre lands at -400 - 125
        // - 20 = -545, just under the popup.
        placeholder->SetAnchoredPosition({0.0f, restY - popupHeight * 0.5f - placeholder->GetRect().height * 0.5f -
                                                    DistanceBetweenPopupsAndMediumRectBanner});
    }
    return wave != nullptr ? wave->GetGameObject() : nullptr;
}

// Slides the popup out below the canvas and leaves it inactive at restPosition, ready for the next
// opening. The header comes back at once, not when the slide ends.
void CanvasViewController::HidePopupWithSeaWaveAnimation(Engine::GameObject* popup, float animationTime,
                                                         Engine::Vector2 restPosition) {
    if (popup == nullptr) {
        return;
    }
    RectTransform* canvasRect = RectOf(GetGameObject());
    RectTransform* popupRect = RectOf(popup);
    if (canvasRect == nullptr || popupRect == nullptr) {
        return;
    }
    // The opening's slide and its pending header hide end here.
    Tween::Kill(popupRect);
    ShowHeader(true);
    // Measured from where the popup is now, so closing works from the middle of an opening too. At
    // rest the target is the point from which the opening started.
    const float target = canvasRect->GetRect().y + popupRect->GetAnchoredPosition().y - popupRect->GetRect().height;
    const Engine::Handle<RectTransform> handle(popupRect);
    Tween::AnchorPosY(popupRect, target, animationTime).SetEase(Tween::Ease::OutQuad).OnComplete([handle, restPosition] {
        if (RectTransform* rect = handle.Get()) {
            // Deactivated first, so the jump back to the rest position is not seen. The next
            // opening reads its target from that position, so without this step it would slide to
            // a place below the screen.
            rect->GetGameObject()->SetActive(false);
            rect->SetPosition(restPosition);
        }
    });
    ShowBannerPlaceholder(false);
}

void CanvasViewController::ShowBannerPlaceholder(bool show) {
    if (RectTransform* placeholder = BannerPlaceholder.Get()) {
        placeholder->GetGameObject()->SetActive(show);
    }
}

// Shows the medium rectangle ad, or hides its placeholder when none is available. Both paths wait
// for the end of the frame, so that the placeholder activated here and other layout changes of the
// frame are in place before the ad is positioned.
void CanvasViewController::UpdateMiddleRectBanner(bool isResultScreen) {
    if (isResultScreen && !IsResultScreenActive()) {
        ::Firebase::Crashlytics::Log("Trying to show MREC when the result screen is not active");
        return;
    }
    Plinth::Modules::Advertisement::Wrappers::MrecAd* mrec = Plinth::Modules::Advertisement::Ads::Mrec();
    if (mrec == nullptr || !mrec->IsAvailable()) {
        ShowBannerPlaceholder(false);
        return;
    }
    RectTransform* placeholder = BannerPlaceholder.Get();
    if (placeholder == nullptr) {
        return;
    }
    ShowBannerPlaceholder(true);
    if (isResultScreen) {
        // The lambda captures nothing and takes the handle as a parameter. Parameters are copied
        // into the coroutine's frame, while captures live in the lambda object, which is gone
        // before the routine resumes.
        StartRoutine([](Engine::Handle<CanvasViewController> self) -> Engine::Routine {
            co_await Engine::EndOfFrame();
            if (CanvasViewController* canvas = self.Get()) {
                canvas->ShowResultScreenMiddleRectBanner();
            }
        }(Engine::Handle<CanvasViewController>(this)));
        return;
    }
    const Engine::Handle<RectTransform> handle(placeholder);
    StartRoutine([](Engine::Handle<RectTransform> at) -> Engine::Routine {
        co_await Engine::EndOfFrame();
        // The ad is fetched again after the wait instead of being carried over it, and the
        // placeholder is checked too, as either may have gone in the meantime.
        auto* ad = Plinth::Modules::Advertisement::Ads::Mrec();
        if (ad != nullptr && at.Get() != nullptr) {
            (void)ad->Show(at.Get(), true);
        }
    }(handle));
}

void CanvasViewController::ShowResultScreenMiddleRectBanner() {
    // Under the result screen, centred on its anchor: the unit wants the top-left corner,
    // in whole pixels counted up from the bottom of the screen.
    auto* ad = Plinth::Modules::Advertisement::Ads::Mrec();
    const RectTransform* anchor = BannerPlaceholderResultScreen.Get();
    const ResultScreenView* view = _resultScreenView.Get();
    if (ad == nullptr || anchor == nullptr || view == nullptr) {
        return;
    }
    const auto* scaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
    const float reference = scaler != nullptr && scaler->GetReferenceResolution().x > 0.0f
                                ? scaler->GetReferenceResolution().x
                                : static_cast<float>(Engine::Screen::GetWidth());
    const float screenWidth = static_cast<float>(Engine::Screen::GetWidth());
    const float screenHeight = static_cast<float>(Engine::Screen::GetHeight());
    const float k = screenWidth / reference;
    // Pixel height of 95 percent of the result screen: a width of 1080 over a reference of 720
    // makes k 1.5, and a screen 1000 units high gives 1425.
    const int h = static_cast<int>(k * RectOf(view->GetGameObject())->GetSizeDelta().y * 0.95f);
    const int c = static_cast<int>(static_cast<float>(h) * 0.5f + screenHeight * 0.5f);
    const Engine::Vector2 size = ad->GetSizeInPixels();
    const int x = static_cast<int>(static_cast<float>(static_cast<int>(anchor->GetPosition().x)) - size.x * 0.5f);
    // On a 2400 pixel high screen h = 1425 makes c 1912, and an ad 750 high gets y = 375 - 1912 +
    // 2400 = 863, which stays. With h = 2280, c is 2340 and y comes to 435, so the next step lifts
    // it to 750.
    int y = static_cast<int>(size.y * 0.5f - static_cast<float>(c) + screenHeight);
    // y is the ad's top-left corner counted up from the bottom: where the result screen
    // fills the whole height the formula puts the ad half under the screen's bottom edge,
    // so it is lifted until all of it is on screen.
    y = std::max(y, static_cast<int>(size.y));
    (void)ad->Show(x, y, false);
}

// The routine holds a handle, so an object destroyed before the time is up is simply not found. A
// null object is accepted and leads to the same end.
void CanvasViewController::DestroyWillDelay(Engine::GameObject* object, float time) {
    const Engine::Handle<Engine::GameObject> handle = object != nullptr ? object->GetHandle()
                                                                        : Engine::Handle<Engine::GameObject>();
    StartRoutine([](Engine::Handle<Engine::GameObject> target, float seconds) -> Engine::Routine {
        co_await Engine::WaitForSeconds(seconds);
        Engine::Destroy(target.Get());
    }(handle, time));
}

// ---- edges for the game view -----------------------------------------------------------------

float CanvasViewController::GetHeaderBottomYPosition() const {
    using Plinth::Utilities::SpriteTransformHelper;
    const RectTransform* header = _headerRect.Get();
    const Engine::Camera* camera = Engine::Camera::GetMain();
    if (header == nullptr || !_canvas.IsValid() || camera == nullptr) {
        return SpriteTransformHelper::Up();
    }
    // The canvas's own factor: canvas units to pixels, also where the scaler follows the
    // height (tablets), which the width ratio alone would get wrong.
    const float f = _canvas.Get()->GetScaleFactor();
    // Gives the header's lower edge in pixels from the bottom of the screen, for a header anchored
    // to the top. With an upper offset of -88, a height of 120 and a factor of 1.5 on a 2400 pixel
    // screen it is -132 + 2400 - 180 = 2088.
    const float y = header->GetOffsetMax().y * f + static_cast<float>(Engine::Screen::GetHeight()) -
                    header->GetRect().height * f;
    return camera->ScreenToWorldPoint({0.0f, y, 0.0f}).y;
}

// Estimates the footer banner without asking the ad module. The height is 50 units at 160 dots per
// inch, so 480 dpi gives a density of 3 and 150 pixels. The iPhone case replaces the computed
// density and gives about 144 pixels, where 401 dpi would give about 125. Tablets get 180 pixels
// whatever their density.
Engine::Vector2 CanvasViewController::GetFooterBannerSizeInPixels() {
    const int width = Engine::Screen::GetWidth();
    const int height = Engine::Screen::GetHeight();
    float density = Engine::Screen::GetDpi() / 160.0f;
    if (Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer &&
        (height == 1920 || width == 1080) && std::fabs(Engine::Screen::GetDpi() - 401.0f) < 1.0f) {
        density = 2.8875f;
    }
    const bool tablet = Engine::Application::GetDeviceClass() == Engine::DeviceClass::Tablet;
    return {static_cast<float>(width), tablet ? 180.0f : density * 50.0f};
}

// Returns the world y at which the game view may begin above the banner, and stores the banner's
// height in SpriteTransformHelper as a side effect. With false it reserves the estimated size,
// even when no banner is up; with true it counts only a footer that is visible now, and otherwise
// 0 pixels.
float CanvasViewController::GetBannerTopYPosition(bool getSizeOfVisibleBanner) {
    using Plinth::Utilities::SpriteTransformHelper;
    namespace Ads = Plinth::Modules::Advertisement;
    float pixels = 0.0f;
    if (!getSizeOfVisibleBanner) {
        pixels = GetFooterBannerSizeInPixels().y;
    } else if (const Ads::Ads* module = Ads::Ads::UnsafeInstance();
               module != nullptr && module->GetStatus() == Plinth::ModuleStatus::Ready && Ads::Ads::IsFooterVisible()) {
        pixels = Ads::Ads::Footer()->GetSizeInPixels().y;
    }
    const Engine::Camera* camera = Engine::Camera::GetMain();
    if (camera == nullptr) {
        return SpriteTransformHelper::Down();
    }
    const float top = camera->ScreenToWorldPoint({0.0f, pixels, 0.0f}).y;
    // The ads height is cleared before Down is read, so that a height left by an earlier call does
    // not enter the new difference.
    SpriteTransformHelper::SetAdsHeight(0.0f);
    SpriteTransformHelper::SetAdsHeight(top - SpriteTransformHelper::Down());
    return SpriteTransformHelper::Down();
}

Engine::Vector2 CanvasViewController::GetMRECSizeUI(const Engine::UI::Canvas* canvas) {
    const Plinth::Modules::Advertisement::Wrappers::MrecAd* mrec = Plinth::Modules::Advertisement::Ads::Mrec();
    const Engine::Vector2 pixels = mrec != nullptr ? mrec->GetSizeInPixels() : Engine::Vector2{};
    if (canvas == nullptr) {
        return {};
    }
    const Engine::Rect area = canvas->GetRectTransform()->GetRect();
    // Scales each axis by canvas size over screen size: an ad 900 pixels wide on a 1080 pixel
    // screen with a canvas 720 wide is 600 units. Without an ad the size is zero.
    return {pixels.x * area.width / static_cast<float>(Engine::Screen::GetWidth()),
            pixels.y * area.height / static_cast<float>(Engine::Screen::GetHeight())};
}

// Does nothing outside debug builds, even if the scene has a panel; UpdateDebugInfo follows the
// same rule.
void CanvasViewController::ShowDebugMenu(bool show) {
    DebugMenu* panel = DebugMenuPanel.Get();
    if (!Plinth::Debug::IsDebugBuild() || panel == nullptr) {
        return;
    }
    panel->GetGameObject()->SetActive(show);
}

void CanvasViewController::UpdateDebugInfo(const DebugInfo& debugInfo) {
    DebugMenu* panel = DebugMenuPanel.Get();
    if (!Plinth::Debug::IsDebugBuild() || panel == nullptr) {
        return;
    }
    panel->UpdateInfo(debugInfo);
}

} // namespace BlockPuzzle

/*
 * Builds the revive offer's widgets in code, then runs its countdown until one answer is given.
 * The template only creates the parts and hands them to the component; Bind has to follow before
 * the first Update, since an unbound popup has zero seconds left and declines at once. Button
 * presses and the expired countdown all end in Answer, where StopTimer is both the flag that halts
 * Update and the latch that lets a single answer through. The actions are plain fields for the
 * owner to set, and an empty one is skipped.
 */
#include "game/presentation/Screens/RevivePopupView.h"

#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/rules/GameConfig.h"
#include "game/rules/IGameAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"

#include <string>

namespace BlockPuzzle {
namespace {

using Engine::UI::RectTransform;
using Engine::UI::UiFactory;
using RevizIvuvo::Localization::Core::LocalizationController;

using ScreenParts::Localize;
constexpr Engine::Color Ink = ScreenParts::PanelInk;

RectTransform* Place(Engine::GameObject* object, Engine::Vector2 size, Engine::Vector2 position) {
    RectTransform* rect = Engine::UI::GetRectTransform(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

// Returns null when the root can't be created, so callers must check before looking up the
// component.
Engine::GameObject* RevivePopupView::CreateTemplate(Engine::GameObject* parent) {
    using namespace ScreenParts;
    Engine::GameObject* root = Engine::GameObject::Create("RevivePopup", parent);
    if (root == nullptr) {
        return nullptr;
    }
    Engine::UI::GetRectTransform(root)->Stretch();
    // The dim takes every press: the board waits behind the offer.
    Engine::UI::Image* dim = UiFactory::CreateImage(root, "Dim", Engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
    dim->GetRectTransform()->Stretch();

    Engine::UI::Image* panel = UiFactory::CreateImage(root, "Panel", SkinSprite("resultScreenBG"));
    panel->SetType(Engine::UI::ImageType::Sliced);
    Place(panel->GetGameObject(), {860.0f, 980.0f}, {0.0f, 40.0f});
    Engine::GameObject* content = panel->GetGameObject();

    Engine::UI::Text* title = CreateLabel(content, "Title", "", 84.0f, {760.0f, 120.0f}, {0.0f, 360.0f}, Ink);
    title->SetFontStyle(Engine::FontStyle::Bold);
    // Best fit picks a size between 48 and 84, so a longer translation shrinks instead of
    // overflowing its box.
    title->SetBestFitSizes(48.0f, 84.0f);
    title->SetBestFit(true);
    Localize(title, "revive_title", "Second chance!");
    Localize(CreateLabel(content, "ScoreLabel", "", 52.0f, {600.0f, 80.0f}, {0.0f, 230.0f}, Ink), "score");
    // The "0" stays on show until SetScore replaces it.
    Engine::UI::Text* score = CreateLabel(content, "ScoreText", "0", 150.0f, {700.0f, 170.0f}, {0.0f, 110.0f}, Ink);
    score->SetFontStyle(Engine::FontStyle::Bold);
    score->SetBestFitSizes(60.0f, 150.0f);
    score->SetBestFit(true);

    // The bar empties from the right as the offer runs out.
    Engine::UI::Image* frame = UiFactory::CreateImage(content, "TimerFrame", CommonSprite("UI/timerBarFrame"));
    frame->SetType(Engine::UI::ImageType::Sliced);
    frame->SetRaycastTarget(false);
    Place(frame->GetGameObject(), {640.0f, 64.0f}, {0.0f, -20.0f});
    Engine::UI::Image* fill = UiFactory::CreateImage(frame->GetGameObject(), "TimerFill", CommonSprite("UI/timerBarFill"));
    // The Filled type is what makes the fill amount set by Bind and Update visible. The fill is a
    // child of the frame with the same size, so the two cover each other exactly.
    fill->SetType(Engine::UI::ImageType::Filled);
    fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetRaycastTarget(false);
    Place(fill->GetGameObject(), {640.0f, 64.0f}, {0.0f, 0.0f});

    Engine::UI::Button* yes = CreateTextButton(content, "YesButton", SkinSprite("buttonBGLarge"), "", 64.0f,
                                               {620.0f, 170.0f}, {0.0f, -180.0f});
    // The caption moves right to make room for the video icon, itself a button.
    if (auto* label = yes->GetGameObject()->GetComponentInChildren<Engine::UI::Text>()) {
        label->GetRectTransform()->SetOffsetMin({140.0f, 0.0f});
        label->GetRectTransform()->SetOffsetMax({-30.0f, 0.0f});
        label->SetBestFitSizes(36.0f, 64.0f);
        label->SetBestFit(true);
        Localize(label, "revive_yes_button_text");
    }
    // As a child of the accept button with its own click event, the icon needs its own
    // subscription; Bind gives it the same accept answer.
    Engine::UI::Button* video = UiFactory::CreateButton(yes->GetGameObject(), "VideoButton", CommonSprite("UI/videoIcon"));
    if (auto* icon = video->GetGameObject()->GetComponent<Engine::UI::Image>()) {
        icon->SetPreserveAspect(true);
    }
    Place(video->GetGameObject(), {120.0f, 120.0f}, {-200.0f, 4.0f});

    Engine::UI::Button* no = CreateTextButton(content, "NoButton", SkinSprite("buttonBGMediumBrown"), "", 48.0f,
                                              {440.0f, 120.0f}, {0.0f, -360.0f});
    if (auto* label = no->GetGameObject()->GetComponentInChildren<Engine::UI::Text>()) {
        label->SetBestFitSizes(28.0f, 48.0f);
        label->SetBestFit(true);
        Localize(label, "revive_no_button_text");
    }

    auto* view = root->AddComponent<RevivePopupView>();
    view->YesButton = Engine::Handle<Engine::UI::Button>(yes);
    view->VideoButton = Engine::Handle<Engine::UI::Button>(video);
    view->NoButton = Engine::Handle<Engine::UI::Button>(no);
    view->ScoreText = Engine::Handle<Engine::UI::Text>(score);
    view->TimerProgressBar = Engine::Handle<Engine::UI::Image>(fill);
    return root;
}

// Calling it again restarts the countdown and reports another shown offer.
void RevivePopupView::Bind(IGameAnalytics* analytics) {
    // The click handlers hold a handle rather than `this`, so a click arriving after the popup is
    // gone finds null and does nothing.
    const Engine::Handle<RevivePopupView> self(this);
    int slot = 0;
    for (Engine::UI::Button* button : {YesButton.Get(), VideoButton.Get(), NoButton.Get()}) {
        // The list order carries the meaning: slots 0 and 1 accept, slot 2 declines.
        const bool accept = slot < 2;
        if (button != nullptr) {
            _clicks[slot] = button->OnClick.Subscribe([self, accept] {
                if (RevivePopupView* view = self.Get()) {
                    accept ? view->OnYesPressed() : view->OnNoPressed();
                }
            });
        }
        // Advances even for a missing button. Without a video button, the decline button still
        // gets slot 2; counting only bound buttons would give it slot 1 and make it accept.
        ++slot;
    }
    StopTimer = false;
    ShowTime = CurrentTimerValue = GameConfig::Instance().GetRevivePopupShowTime();
    if (Engine::UI::Image* bar = TimerProgressBar.Get()) {
        bar->SetFillAmount(1.0f);
    }
    _analytics = analytics;
    if (_analytics != nullptr) {
        _analytics->EventShowRevive();
    }
}

void RevivePopupView::SetScore(std::int32_t score) {
    if (Engine::UI::Text* text = ScoreText.Get()) {
        text->SetText(std::to_string(score));
    }
}

void RevivePopupView::Update() {
    if (StopTimer) {
        return;
    }
    CurrentTimerValue -= Engine::Time::GetDeltaTime();
    // A show time of zero therefore declines on the first update.
    if (CurrentTimerValue <= 0.0f) {
        OnNoPressed();
        return;
    }
    if (Engine::UI::Image* bar = TimerProgressBar.Get()) {
        // With a show time of 5 and 2 seconds left, the bar is 0.4 full. ShowTime is a public
        // field, so the check prevents a division by zero if it is changed after Bind.
        bar->SetFillAmount(ShowTime > 0.0f ? CurrentTimerValue / ShowTime : 0.0f);
    }
}

void RevivePopupView::OnDestroy() {
    for (Engine::Subscription& click : _clicks) {
        click.Reset();
    }
}

void RevivePopupView::OnYesPressed() { Answer(true); }

void RevivePopupView::OnNoPressed() { Answer(false); }

void RevivePopupView::Answer(bool accepted) {
    // The popup stays until the frame's end: a press or a time-out after the first answer
    // in the same frame must not answer again.
    if (StopTimer) {
        return;
    }
    // Set before the action runs, so an action that leads back here returns early.
    StopTimer = true;
    // A copy, so the callable stays alive while it runs even if it reassigns or clears the field
    // it came from.
    const std::function<void()> action = accepted ? OnYesAction : OnNoAction;
    if (action) {
        action();
    }
    if (_analytics != nullptr) {
        // Running out of time is reported as false, the same as pressing decline.
        _analytics->EventAcceptRevive(accepted);
    }
    Engine::Destroy(GetGameObject());
}

} // namespace BlockPuzzle

/*
 * Builds the restart question in code and runs it as a cycle of Show, one answer, and Hide. The
 * _open flag guards the cycle: Show does nothing while it is set, and OnYes and OnNo do nothing
 * once it is cleared. Show adds an ad ban and a back-key handler; the answer removes the handler
 * first, then runs the listeners, and Hide lifts the ban. The ad is placed only after the fade has
 * ended and the column has had a frame to settle.
 */
#include "game/presentation/Screens/NewGamePanel.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Native/Native.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/rules/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "platform/tween/Tween.h"

namespace BlockPuzzle {
namespace {

namespace Ads = Plinth::Modules::Advertisement;
using Engine::UI::RectTransform;
using Engine::UI::UiFactory;
using RevizIvuvo::Localization::Core::LocalizationController;

using ScreenParts::Localize;
constexpr Engine::Color Ink = ScreenParts::PanelInk;
constexpr float PanelWidth = 960.0f;

// Gives the medium-rectangle ad only while it is available, otherwise null. Callers ask again at
// each step instead of keeping the pointer, because availability can change between opening,
// layout and closing.
Ads::Wrappers::MrecAd* LoadedMrec() {
    Ads::Wrappers::MrecAd* mrec = Ads::Ads::Mrec();
    return mrec != nullptr && mrec->IsAvailable() ? mrec : nullptr;
}

/// A fixed-size row of the panel's column.
RectTransform* AddRow(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size) {
    RectTransform* row = UiFactory::CreateRect(parent, name, size);
    if (row != nullptr) {
        // The column does not control its children's sizes, so the rect keeps the size given to
        // it; the preferred size repeats the same numbers for the layout. Whoever resizes a row
        // later has to set both, as UpdateMiddleRectBanner does.
        auto* element = row->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
        element->SetPreferredWidth(size.x);
        element->SetPreferredHeight(size.y);
    }
    return row;
}

} // namespace

// Rows appear in the column in the order they are created here, so moving an AddRow call moves the
// row on screen. The component sits on the root while only the Content child is switched on and
// off, which keeps the component itself active while the panel is hidden.
NewGamePanel* NewGamePanel::Create(Engine::GameObject* canvas) {
    using namespace ScreenParts;
    Engine::GameObject* root = Engine::GameObject::Create("NewGamePanel", canvas);
    if (root == nullptr) {
        return nullptr;
    }
    Engine::UI::GetRectTransform(root)->Stretch();

    // Content: the dim over the game (it takes every press) and the panel's holder along
    // the bottom, which the canvas raises above a bottom inset.
    RectTransform* content = UiFactory::CreateRect(root, "Content");
    content->Stretch();
    auto* group = content->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    UiFactory::CreateImage(content->GetGameObject(), "Dim", Engine::Color{0.0f, 0.0f, 0.0f, 0.5f})
        ->GetRectTransform()
        ->Stretch();
    RectTransform* holder = UiFactory::CreateRect(content->GetGameObject(), "SubContent", {PanelWidth, 0.0f});
    // Anchor and pivot are both at the bottom centre, as for the panel inside, so position 0 means
    // the panel stands on the holder's lower edge and a negative height moves it below that edge.
    holder->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    holder->SetPivot({0.5f, 0.0f});

    Engine::UI::Image* panelImage = UiFactory::CreateImage(holder->GetGameObject(), "Panel", SkinSprite("settingsBackground"));
    panelImage->SetType(Engine::UI::ImageType::Sliced);
    RectTransform* panel = panelImage->GetRectTransform();
    panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panel->SetPivot({0.5f, 0.0f});
    panel->SetSizeDelta({PanelWidth, 700.0f});
    auto* column = panel->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetPadding({40.0f, 40.0f, 70.0f, 110.0f});
    column->SetSpacing(30.0f);
    column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // The height of 700 is only a starting value, as the fitter resizes the panel to its rows.
    // Without an ad these are 120 + 100 + 150 = 370 units plus two gaps of 30, so 430 before
    // padding.
    auto* fitter = panel->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);

    RectTransform* titleRow = AddRow(panel->GetGameObject(), "TitleRow", {860.0f, 120.0f});
    Engine::UI::Text* title = CreateLabel(titleRow->GetGameObject(), "Title", "", 76.0f, {860.0f, 120.0f}, {}, Ink);
    title->SetFontStyle(Engine::FontStyle::Bold);
    title->SetBestFitSizes(44.0f, 76.0f);
    title->SetBestFit(true);
    Localize(title, "newGameQuestion");
    RectTransform* textRow = AddRow(panel->GetGameObject(), "TextRow", {860.0f, 100.0f});
    Engine::UI::Text* text = CreateLabel(textRow->GetGameObject(), "Text", "", 50.0f, {860.0f, 100.0f}, {}, Ink);
    text->SetBestFitSizes(30.0f, 50.0f);
    text->SetBestFit(true);
    Localize(text, "newGameText");

    // Holds the place for the ad between the text and the answers. While inactive it takes neither
    // room nor a gap in the column.
    RectTransform* placeholder = AddRow(panel->GetGameObject(), "BannerPlaceholder", {0.0f, 0.0f});
    placeholder->GetGameObject()->SetActive(false);

    RectTransform* buttons = AddRow(panel->GetGameObject(), "Buttons", {860.0f, 150.0f});
    // With centres at -210 and 210 and a width of 380, the buttons span -400 to -20 and 20 to 400:
    // 40 units between them and 30 free at each end of the 860 row.
    Engine::UI::Button* no = CreateTextButton(buttons->GetGameObject(), "ButtonNo", SkinSprite("buttonBGMediumBrown"),
                                              "", 60.0f, {380.0f, 150.0f}, {-210.0f, 0.0f});
    Engine::UI::Button* yes = CreateTextButton(buttons->GetGameObject(), "ButtonYes", SkinSprite("buttonBGLarge"), "",
                                               60.0f, {380.0f, 150.0f}, {210.0f, 0.0f});
    // std::pair deduces const char* for both keys, so the two elements have one type although the
    // literals differ in length.
    for (auto [button, key] : {std::pair{no, "no"}, std::pair{yes, "yes"}}) {
        if (auto* label = button->GetGameObject()->GetComponentInChildren<Engine::UI::Text>()) {
            Localize(label, key);
        }
    }

    auto* view = root->AddComponent<NewGamePanel>();
    view->Content = content->GetGameObject()->GetHandle();
    view->ContentCanvasGroup = Engine::Handle<Engine::UI::CanvasGroup>(group);
    view->Panel = Engine::Handle<RectTransform>(panel);
    view->ButtonYes = Engine::Handle<Engine::UI::Button>(yes);
    view->ButtonNo = Engine::Handle<Engine::UI::Button>(no);
    view->BannerPlaceholder = Engine::Handle<RectTransform>(placeholder);
    view->BannerPlaceholderLE =
        Engine::Handle<Engine::UI::LayoutElement>(placeholder->GetGameObject()->GetComponent<Engine::UI::LayoutElement>());
    view->RecalculateLayout = Engine::Handle<RectTransform>(panel);
    // Bind reads ButtonYes and ButtonNo, so it has to follow the assignments above.
    view->Bind();
    content->GetGameObject()->SetActive(false);
    return view;
}

void NewGamePanel::Awake() {
    // Made once and kept, so that adding and removing the ban name the same object.
    _panelBan = std::make_shared<const Ads::AdVisibilityBan>("NewGame Panel Shown");
    // The search goes up through the parents, so the panel must already hang under its canvas, as
    // Create arranges.
    _canvas = Engine::Handle<Engine::UI::Canvas>(GetGameObject()->GetComponentInParent<Engine::UI::Canvas>());
}

void NewGamePanel::Bind() {
    if (Engine::UI::Button* yes = ButtonYes.Get()) {
        _clicks[0] = yes->OnClick.Subscribe(Engine::CallWhileAlive(this, &NewGamePanel::OnYes));
    }
    if (Engine::UI::Button* no = ButtonNo.Get()) {
        _clicks[1] = no->OnClick.Subscribe(Engine::CallWhileAlive(this, &NewGamePanel::OnNo));
    }
}

void NewGamePanel::OnDestroy() {
    for (Engine::Subscription& click : _clicks) {
        click.Reset();
    }
    if (_open) {
        // The scene goes with the panel open: its ban must not outlive it.
        Ads::AdVisibilityBanManager::RemoveBan(Ads::BraskAdType::Banner, _panelBan);
    }
}

// Sets the starting state, starts both tweens, then adds the ban and the back-key handler. Each of
// these has its counterpart in the answer handlers or in Hide, so anything added here needs one
// there too.
void NewGamePanel::Show(bool /*fromSettings*/) {
    if (_open) {
        // Already asking: one question, one back-key handler, one ban.
        return;
    }
    _open = true;
    if (Engine::GameObject* content = Content.Get()) {
        content->SetActive(true);
    }
    // The room starts closed on every opening; UpdateMiddleRectBanner opens it after the fade if
    // an ad is loaded then.
    if (RectTransform* placeholder = BannerPlaceholder.Get()) {
        placeholder->GetGameObject()->SetActive(false);
    }
    if (RectTransform* panel = Panel.Get()) {
        Tween::Kill(panel);
        // Starts exactly one panel height below its resting place: a panel 700 units high starts
        // at -700 and slides to 0. An older slide is killed first, or it would go on moving the
        // same rect.
        panel->SetAnchoredPosition({0.0f, -panel->GetRect().height});
        Tween::AnchorPos(panel, {0.0f, 0.0f}, AppearTime).SetEase(Tween::Ease::Linear);
    }
    if (Engine::UI::CanvasGroup* group = ContentCanvasGroup.Get()) {
        Tween::Kill(group);
        group->SetAlpha(0.0f);
        Tween::Fade(group, 1.0f, AppearTime).OnComplete(Engine::CallWhileAlive(this, &NewGamePanel::OnShowPanelEnd));
    }
    Ads::AdVisibilityBanManager::AddBan(Ads::BraskAdType::Banner, _panelBan);
    if (GameController* game = GameController::Instance()) {
        // The back key runs the same OnNo as the button, including its _open test.
        game->AddBackButtonHandler(Engine::CallWhileAlive(this, &NewGamePanel::OnNo));
    }
    DisableButtons();
    ActivateButtonsWithDelay();
}

// The fade can end after the question was answered; the test keeps the ad room from being opened
// on a closed panel.
void NewGamePanel::OnShowPanelEnd() {
    if (_open) {
        UpdateMiddleRectBanner();
    }
}

void NewGamePanel::DisableButtons() {
    for (Engine::UI::Button* button : {ButtonYes.Get(), ButtonNo.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
}

// The delay runs from the opening, not from the end of the fade. With the default values and a
// loaded ad the answers wake after 1 s, which is 0.7 s after the 0.3 s fade; without an ad the
// delay is 0.
void NewGamePanel::ActivateButtonsWithDelay() {
    const float delay = LoadedMrec() != nullptr ? ButtonActivationDelay : 0.0f;
    const Engine::Handle<NewGamePanel> self(this);
    // Belongs to the panel's object: a panel destroyed meanwhile gets no call.
    Tween::DelayedCall(delay, [self] {
        if (NewGamePanel* panel = self.Get()) {
            for (Engine::UI::Button* button : {panel->ButtonYes.Get(), panel->ButtonNo.Get()}) {
                if (button != nullptr) {
                    button->SetInteractable(true);
                }
            }
        }
    }).SetTarget(Tween::TargetKey(static_cast<const Engine::Object*>(GetGameObject())));
}

// Opens or closes the ad room, gives it the ad's size in canvas units and leaves the showing to a
// routine. Without a canvas the room keeps its former size.
void NewGamePanel::UpdateMiddleRectBanner() {
    RectTransform* placeholder = BannerPlaceholder.Get();
    if (placeholder == nullptr) {
        return;
    }
    if (LoadedMrec() == nullptr) {
        placeholder->GetGameObject()->SetActive(false);
        return;
    }
    placeholder->GetGameObject()->SetActive(true);
    if (const Engine::UI::Canvas* canvas = _canvas.Get()) {
        // The LoadedMrec test above has already ruled out a null ad here. The editor takes the
        // ad's own pixel size unscaled, while a device converts the size from density-independent
        // pixels.
        const Engine::Vector2 size = Engine::Application::IsEditor()
                                         ? Ads::Ads::Mrec()->GetSizeInPixels()
                                         : SizeInDpInCanvas(canvas);
        if (Engine::UI::LayoutElement* element = BannerPlaceholderLE.Get()) {
            element->SetPreferredWidth(size.x);
            element->SetPreferredHeight(size.y);
        }
        placeholder->SetSizeDelta(size);
    }
    // The panel's column is laid out again before the next draw; the ad goes into the
    // room a frame later, once the room is where it will stay.
    const Engine::Handle<RectTransform> room(placeholder);
    // The handle is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the temporary lambda, which is gone by the time the routine
    // resumes.
    StartRoutine([](Engine::Handle<RectTransform> at) -> Engine::Routine {
        co_await Engine::NextFrame();
        // A frame has passed, so both the ad and the room are looked up again before use.
        Ads::Wrappers::MrecAd* mrec = LoadedMrec();
        if (mrec != nullptr && at.Get() != nullptr) {
            (void)mrec->Show(at.Get(), true);
        }
    }(room));
}

// Goes from density-independent pixels to screen pixels and then to canvas units. At 3 pixels per
// unit, 300 by 250 becomes 900 by 750 pixels; on a 1440 by 2560 screen with a 1080 by 1920 canvas
// that gives 675 by 562.5.
Engine::Vector2 NewGamePanel::SizeInDpInCanvas(const Engine::UI::Canvas* canvas) {
    using Plinth::Modules::Native::Native;
    return ConvertPixelsVector2ToDP(
        {Native::ConvertDPToPixels(MiddleBannerWidth), Native::ConvertDPToPixels(MiddleBannerHeight)}, canvas);
}

// Despite the name, the result is in canvas units: each axis is scaled by canvas size over screen
// size. A missing canvas or a screen without extent gives a zero size, which also avoids dividing
// by zero.
Engine::Vector2 NewGamePanel::ConvertPixelsVector2ToDP(Engine::Vector2 sizeInPixels, const Engine::UI::Canvas* canvas) {
    if (canvas == nullptr || Engine::Screen::GetWidth() <= 0 || Engine::Screen::GetHeight() <= 0) {
        return {};
    }
    const Engine::Rect area = canvas->GetRectTransform()->GetRect();
    return {sizeInPixels.x * area.width / static_cast<float>(Engine::Screen::GetWidth()),
            sizeInPixels.y * area.height / static_cast<float>(Engine::Screen::GetHeight())};
}

void NewGamePanel::RunAll(const std::vector<std::function<void()>>& listeners) {
    // A copy: a listener may change the lists (the canvas refills them on the next opening).
    const std::vector<std::function<void()>> copy = listeners;
    for (const std::function<void()>& listener : copy) {
        // Empty entries are skipped, since calling an empty std::function throws.
        if (listener) {
            listener();
        }
    }
}

// The back-key handler goes before the listeners run, because the removal takes the last one added
// and a listener might add its own. _open stays true until Hide, so a listener that calls Show
// gets no second question.
void NewGamePanel::OnYes() {
    if (!_open) {
        return; // answered already: a second press does nothing
    }
    if (GameController* game = GameController::Instance()) {
        game->RemoveLastBackButtonHandler();
    }
    RunAll(OnYesAction);
    Hide();
    // Looked up again because the listeners have run since the first lookup. The restart comes
    // after Hide, when the banner ban is already lifted.
    if (GameController* game = GameController::Instance()) {
        game->Restart(_delayBeforeNewGameStart);
    }
}

// Answers both the no button and the back key, in the same order as OnYes but without a restart.
void NewGamePanel::OnNo() {
    if (!_open) {
        return;
    }
    if (GameController* game = GameController::Instance()) {
        game->RemoveLastBackButtonHandler();
    }
    RunAll(OnNoAction);
    Hide();
}

// Called only by the two answer handlers, which have already removed the back-key handler. It
// clears _open first, so a later press or a late end of the fade finds the question closed.
void NewGamePanel::Hide() {
    _open = false;
    if (Ads::Wrappers::MrecAd* mrec = LoadedMrec()) {
        mrec->Hide();
    }
    // Matches the AddBan in Show; OnDestroy does this instead when the panel goes while still
    // open.
    Ads::AdVisibilityBanManager::RemoveBan(Ads::BraskAdType::Banner, _panelBan);
    if (Engine::GameObject* content = Content.Get()) {
        content->SetActive(false);
    }
    if (RectTransform* panel = Panel.Get()) {
        Tween::Kill(panel);
        panel->SetAnchoredPosition({0.0f, 0.0f});
        Tween::AnchorPos(panel, {0.0f, -panel->GetRect().height}, AppearTime).SetEase(Tween::Ease::Linear);
    }
    if (Engine::UI::CanvasGroup* group = ContentCanvasGroup.Get()) {
        // An answer within the first 0.3 s finds the fade still running; it is killed before the
        // alpha is set, or its next step would overwrite the value.
        Tween::Kill(group);
        group->SetAlpha(1.0f);
    }
}

} // namespace BlockPuzzle

/*
 * Builds the score header under a canvas entirely in code and then runs it. Create makes the parts
 * from back to front, keeps handles to the ones used later and calls Bind, which routes button
 * presses to the OnRestart and OnSettings callbacks; Start sets the palm leaves swaying. The score
 * is either written at once or counted up by a routine, and SetScore, AddScoreWithAnimation and
 * OnDisable share that routine's state so an interrupted count cannot leave a stale number. Parts
 * that could not be made are checked for before use.
 */
#include "game/presentation/Screens/HeaderView.h"

#include "Plinth/Debug.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinPack.h"
#include "game/presentation/Skins/SpriteChangeController.h"
#include "game/presentation/Skins/TextColorChangeController.h"
#include "game/presentation/Sounds/SoundBank.h"
#include "game/presentation/Sounds/SoundController.h"
#include "game/rules/GameController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <memory>
#include <string>

namespace BlockPuzzle {
namespace {

using Engine::UI::RectTransform;
using Engine::UI::UiFactory;

// Canvas units. The best score sits on its own row above the score box, so neither number
// can run into the other however long it grows; each shrinks to fit its own box.
constexpr Engine::Vector2 ScoreBoxSize{420.0f, 150.0f};
// Measured from the same centre as BestRowY: with centred pivots the score box spans -117 to 33
// and the best row 44 to 124, which leaves 11 units between them. Changing a height or a position
// here means checking that gap again.
constexpr float ScoreBoxY = -42.0f;
constexpr float ScoreFontSize = 104.0f;
constexpr float BestRowY = 84.0f;
constexpr float BestRowHeight = 80.0f;
constexpr float BestFontSize = 64.0f;
constexpr float CrownSize = 72.0f;
constexpr float CrownGap = 14.0f;
/// The widest the best score's text box gets: six digits at full size fit.
constexpr float BestTextBoxWidth = 300.0f;
constexpr float ButtonSize = 168.0f;
// Distance from the header's side edge to the button's middle: with a 168 unit button, 66 units
// stay free beside it.
constexpr float ButtonInset = 150.0f;
/// Seconds between the palm leaves' shown angles (about 15 a second).
constexpr float SwayFrameTime = 1.0f / 15.0f;

/// A UI image whose picture follows the skin.
Engine::UI::Image* CreateSkinImage(Engine::GameObject* parent, const std::string& name, SkinPack::Element element) {
    // Without a current pack the image is still made, only with no sprite, and it still gets the
    // controller that carries its element tag.
    const SkinPack* pack = SkinListener::GetCurrentPack();
    Engine::UI::Image* image = UiFactory::CreateImage(parent, name, pack != nullptr ? pack->GetSprite(element) : nullptr);
    if (image == nullptr) {
        return nullptr;
    }
    auto* look = image->GetGameObject()->AddComponent<SpriteChangeController>();
    look->targetImage = SkinImage::Of(image);
    look->elementTag = element;
    return image;
}

// Shared by the score and the best score, so both shrink by the same rule: best fit may go down to
// 0.4 of the full size, which is 41.6 for the score's 104 and 25.6 for the best score's 64. The
// text starts as "0" until Create sets the first values.
Engine::UI::Text* CreateNumber(Engine::GameObject* parent, const std::string& name, float fontSize,
                               Engine::Vector2 box, Engine::Vector2 position, Engine::UI::TextAnchor alignment) {
    Engine::UI::Text* text = ScreenParts::CreateLabel(parent, name, "0", fontSize, box, position,
                                                      Engine::Color::White(), alignment);
    if (text == nullptr) {
        return nullptr;
    }
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetBestFitSizes(fontSize * 0.4f, fontSize);
    text->SetBestFit(true);
    auto* colour = text->GetGameObject()->AddComponent<TextColorChangeController>();
    colour->textField = SkinText::Of(text);
    return text;
}

// The face image carries everything else: the button, its click sound and the icon, so no button
// is made without it. `anchorX` picks the header's side and `x` must point inwards from it,
// positive at 0 and negative at 1.
Engine::UI::Button* CreateRoundButton(Engine::GameObject* parent, const std::string& name, SkinPack::Element element,
                                      SkinPack::Element iconElement, float anchorX, float x) {
    Engine::UI::Image* image = CreateSkinImage(parent, name, element);
    if (image == nullptr) {
        return nullptr;
    }
    RectTransform* rect = image->GetRectTransform();
    rect->SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    rect->SetSizeDelta({ButtonSize, ButtonSize});
    rect->SetAnchoredPosition({x, ScoreBoxY * 0.5f});
    if (Engine::UI::Image* icon = CreateSkinImage(image->GetGameObject(), "Icon", iconElement)) {
        // The icon lies over the button's face; letting rays through it means a press in the
        // middle lands on the image that holds the button.
        icon->SetRaycastTarget(false);
        icon->SetPreserveAspect(true);
        icon->GetRectTransform()->SetSizeDelta({ButtonSize * 0.56f, ButtonSize * 0.56f});
    }
    auto* button = image->GetGameObject()->AddComponent<Engine::UI::Button>();
    // The sound source must sit on the button's own object, because PlayClick and the two button
    // sound switches look for it there.
    auto* click = image->GetGameObject()->AddComponent<Engine::AudioSource>();
    click->SetClip(Sounds::SoundBank::GetClip(Sound::BlockSelected));
    return button;
}

/// Two leaves fanned out of a top corner (`side` -1 left, +1 right; the right ones
/// mirrored). Each leaf sits on a holder that gives it its place in the fan, so the leaf's
/// own rotation is its sway alone, from 0.
std::vector<Engine::Handle<Engine::GameObject>> CreatePalmLeaves(Engine::GameObject* parent, float side) {
    std::vector<Engine::Handle<Engine::GameObject>> leaves;
    const Engine::Sprite sprite = ScreenParts::CommonSprite("Scenery/palmLeaf");
    struct Leaf {
        float Y;
        float FanAngle;
        float Scale;
    };
    // The second leaf hangs 50 units lower, is turned further and is smaller: 0.8 makes it 240 by
    // 96 instead of 300 by 120. A leaf or holder that cannot be made is left out, so a group may
    // hold fewer handles or none.
    for (const Leaf& leaf : {Leaf{-20.0f, -14.0f, 1.0f}, Leaf{-70.0f, -40.0f, 0.8f}}) {
        RectTransform* holder = UiFactory::CreateRect(parent, side < 0.0f ? "PalmLeavesLeft" : "PalmLeavesRight",
                                                      {0.0f, 0.0f});
        if (holder == nullptr) {
            continue;
        }
        const float anchorX = side < 0.0f ? 0.0f : 1.0f;
        holder->SetAnchors({anchorX, 1.0f}, {anchorX, 1.0f});
        // The holder is anchored to the top corner and moved 10 units outwards past the side edge,
        // so the leaf's base is not seen ending inside the screen.
        holder->SetAnchoredPosition({side * 10.0f, leaf.Y});
        Engine::Transform* placed = holder->GetGameObject()->GetTransform();
        placed->SetLocalScale({-side, 1.0f, 1.0f});
        // The sign follows the side to match the mirrored scale: the first leaf's holder turns by
        // -14 on the left and by 14 on the right, the second's by -40 and 40.
        placed->SetLocalRotation(side * -leaf.FanAngle);

        Engine::UI::Image* image = UiFactory::CreateImage(holder->GetGameObject(), "PalmLeaf", sprite);
        if (image == nullptr) {
            continue;
        }
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        RectTransform* rect = image->GetRectTransform();
        if (sprite != nullptr) {
            // The leaf turns about its rect's pivot, so taking the sprite's own pivot makes it
            // swing from the point the picture defines. Without a sprite the default pivot stays.
            rect->SetPivot(sprite->Pivot);
        }
        rect->SetSizeDelta({300.0f * leaf.Scale, 120.0f * leaf.Scale});
        leaves.push_back(image->GetGameObject()->GetHandle());
    }
    return leaves;
}

} // namespace

// Returns null only when the root object cannot be made; any other part that fails is left out and
// the header works without it. Sibling order is drawing order, so the leaves are made after the
// background and before the score box and the buttons, which cover them where they overlap.
HeaderView* HeaderView::Create(Engine::GameObject* canvas) {
    Engine::GameObject* root = Engine::GameObject::Create("Header", canvas);
    if (root == nullptr) {
        return nullptr;
    }
    RectTransform* rect = Engine::UI::GetRectTransform(root);
    // Stretched between the canvas's top corners with no extra width, so the header is as wide as
    // its parent; the pivot at the top makes Height extend downwards from the canvas's top edge.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, Height});
    rect->SetAnchoredPosition({0.0f, 0.0f});

    // The background comes first: with a top inset it grows up into it.
    if (Engine::UI::Image* background = CreateSkinImage(root, "Background", SkinPack::Element::Header)) {
        background->SetType(Engine::UI::ImageType::Sliced);
        background->GetRectTransform()->Stretch();
    }
    auto* view = root->AddComponent<HeaderView>();
    view->PalmLeavesGroupLeft = CreatePalmLeaves(root, -1.0f);
    view->PalmLeavesGroupRight = CreatePalmLeaves(root, 1.0f);

    if (Engine::UI::Image* box = CreateSkinImage(root, "ScoreBackground", SkinPack::Element::Score)) {
        box->SetType(Engine::UI::ImageType::Sliced);
        box->GetRectTransform()->SetSizeDelta(ScoreBoxSize);
        box->GetRectTransform()->SetAnchoredPosition({0.0f, ScoreBoxY});
        auto* button = box->GetGameObject()->AddComponent<Engine::UI::Button>();
        // Only a touch of colour when pressed: it is a hidden tool, not a control.
        button->SetColors({Engine::Color::White(), Engine::Color::White(), Engine::Color::White()});
        view->ScoreBackgroundButton = Engine::Handle<Engine::UI::Button>(button);
        Engine::UI::Text* score = CreateNumber(box->GetGameObject(), "ScoreText", ScoreFontSize,
                                               {ScoreBoxSize.x - 60.0f, ScoreBoxSize.y - 24.0f}, {0.0f, 0.0f},
                                               Engine::UI::TextAnchor::MiddleCenter);
        view->ScoreText = Engine::Handle<Engine::UI::Text>(score);
    }

    Engine::UI::RectTransform* best = UiFactory::CreateRect(root, "Best", {ScoreBoxSize.x, BestRowHeight});
    if (best != nullptr) {
        best->SetAnchoredPosition({0.0f, BestRowY});
        if (Engine::UI::Image* crown = CreateSkinImage(best->GetGameObject(), "Crown", SkinPack::Element::Best)) {
            crown->SetRaycastTarget(false);
            crown->SetPreserveAspect(true);
            crown->GetRectTransform()->SetSizeDelta({CrownSize, CrownSize});
            view->_crown = Engine::Handle<RectTransform>(crown->GetRectTransform());
        }
        Engine::UI::Text* bestText = CreateNumber(best->GetGameObject(), "BestScoreText", BestFontSize,
                                                  {BestTextBoxWidth, BestRowHeight}, {0.0f, 0.0f},
                                                  Engine::UI::TextAnchor::MiddleLeft);
        view->BestScoreText = Engine::Handle<Engine::UI::Text>(bestText);
    }

    Engine::UI::Button* restart = CreateRoundButton(root, "RestartButton", SkinPack::Element::ButtonBGReplay,
                                                    SkinPack::Element::ReplayIcon, 0.0f,
                                                    ButtonInset);
    Engine::UI::Button* settings = CreateRoundButton(root, "SettingsButton", SkinPack::Element::ButtonBGSettings,
                                                     SkinPack::Element::SettingsIcon, 1.0f, -ButtonInset);
    view->RestartButton = Engine::Handle<Engine::UI::Button>(restart);
    view->SettingsButton = Engine::Handle<Engine::UI::Button>(settings);
    // Must follow the storing of the button handles, since Bind subscribes only to buttons it
    // finds in them. The two setters after it put in the first numbers, and SetBestScore also
    // gives the crown and the best score their places.
    view->Bind();
    view->SetScore(0);
    view->SetBestScore(0);
    return view;
}

// The click handlers hold a handle instead of a bare pointer, so a click that arrives after the
// view is gone does nothing. The sound starts before the callback runs, so nothing the callback
// does to the header can keep it from starting.
void HeaderView::Bind() {
    const Engine::Handle<HeaderView> self(this);
    if (Engine::UI::Button* restart = RestartButton.Get()) {
        _clicks[0] = restart->OnClick.Subscribe([self] {
            if (HeaderView* view = self.Get()) {
                PlayClick(view->RestartButton.Get());
                view->OnRestartPressed();
            }
        });
    }
    if (Engine::UI::Button* settings = SettingsButton.Get()) {
        _clicks[1] = settings->OnClick.Subscribe([self] {
            if (HeaderView* view = self.Get()) {
                PlayClick(view->SettingsButton.Get());
                view->OnSettingsPressed();
            }
        });
    }
    Engine::UI::Button* background = ScoreBackgroundButton.Get();
    if (background == nullptr) {
        return;
    }
    if (Plinth::Debug::IsDebugBuild()) {
        _clicks[2] = background->OnClick.Subscribe(Engine::CallWhileAlive(this, &HeaderView::OnScoreBackgroundPressed));
    } else {
        // Not a control outside debug builds: presses fall through to nothing.
        background->SetInteractable(false);
    }
}

void HeaderView::Start() { StartPalmLeavesAnimation(PalmAnimationTime); }

// Ends the subscriptions made in Bind together with the view; the third slot is filled only in
// debug builds.
void HeaderView::OnDestroy() {
    for (Engine::Subscription& click : _clicks) {
        click.Reset();
    }
}

// Each leaf gets its own endless tween from its present angle to the target over `time` seconds
// and back again. The two groups get opposite signs because the right leaves are mirrored, so both
// sides move symmetrically.
void HeaderView::StartPalmLeavesAnimation(float time) {
    const auto sway = [time](const std::vector<Engine::Handle<Engine::GameObject>>& group, float angle) {
        for (const Engine::Handle<Engine::GameObject>& leaf : group) {
            Engine::GameObject* object = leaf.Get();
            if (object == nullptr) {
                continue;
            }
            // The leaves take their new angle together, SwayFrameTime apart: between those
            // moments the picture does not change, so those frames cost next to nothing.
            struct Sway {
                float Angle = 0.0f;
                long long Shown = -1; ///< the moment last shown, in SwayFrameTime steps
            };
            // Shared by the tween's getter and setter, which outlive this call. The getter reads
            // the angle from here and not from the transform, because the transform is updated
            // less often and lags behind the tween.
            const auto state = std::make_shared<Sway>();
            state->Angle = object->GetTransform()->GetLocalRotation();
            Tween::To<float>(
                Tween::TargetKey(static_cast<const Engine::Object*>(object)), [state] { return state->Angle; },
                [state, leaf](float value) {
                    state->Angle = value;
                    // Game time cut into whole steps, the same for every leaf, so they all turn in
                    // the same frame. At 1.01 s and 1.05 s the step is 15 and the rotation is
                    // written once; at 1.07 s it is 16 and the leaf moves again. Shown starts at
                    // -1, which no step equals, so the first update is written.
                    const auto moment = static_cast<long long>(std::floor(Engine::Time::GetTime() / SwayFrameTime));
                    Engine::GameObject* target = leaf.Get();
                    if (target != nullptr && moment != state->Shown) {
                        state->Shown = moment;
                        target->GetTransform()->SetLocalRotation(value);
                    }
                },
                angle, time)
                .SetEase(Tween::Ease::OutQuad)
                .SetLoops(-1, Tween::LoopType::Yoyo);
        }
    };
    sway(PalmLeavesGroupLeft, PalmLeavesRotationAngle);
    sway(PalmLeavesGroupRight, -PalmLeavesRotationAngle);
}

void HeaderView::ShowPalmLeaves(bool show) {
    for (const auto* group : {&PalmLeavesGroupLeft, &PalmLeavesGroupRight}) {
        for (const Engine::Handle<Engine::GameObject>& leaf : *group) {
            if (Engine::GameObject* object = leaf.Get()) {
                object->SetActive(show);
            }
        }
    }
}

// The leaves have their own active flags, so showing the header also brings back leaves hidden
// earlier through ShowPalmLeaves. Deactivating the object leads to OnDisable, which finishes a
// running count.
void HeaderView::Show(bool show) {
    ShowPalmLeaves(show);
    GetGameObject()->SetActive(show);
}

void HeaderView::WriteScore(std::int32_t score) {
    if (Engine::UI::Text* text = ScoreText.Get()) {
        text->SetText(std::to_string(score));
    }
}

// The running count is stopped first, or its next step would overwrite the new score. Clearing
// _counting keeps a later OnDisable from writing the old target.
void HeaderView::SetScore(std::int32_t score) {
    StopRoutine(_countUp);
    _countUp = {};
    _counting = false;
    WriteScore(score);
}

// A new call drops a count in progress and starts again from `currentScore`, so the caller passes
// the total before these points, not the number on screen. Negative points do not lower the end
// value.
void HeaderView::AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) {
    StopRoutine(_countUp);
    _countUp = {};
    _counting = false;
    const std::int32_t end = currentScore + (scoreToAdd > 0 ? scoreToAdd : 0);
    if (!GetGameObject()->IsActiveInHierarchy()) {
        // A hidden header runs no routines: it shows the end value, ready for its return.
        WriteScore(end);
        return;
    }
    _countTarget = end;
    // Set before the routine starts, because the routine clears it when done; set afterwards, it
    // could stay true for a count that had already ended.
    _counting = true;
    _countUp = StartRoutine(AddScoreRoutine(currentScore, scoreToAdd));
}

// Waits before each number and begins with the starting score: 120 plus 3 shows 120, 121, 122 and
// 123 after four waits. The count therefore takes longer the more points are added.
Engine::Routine HeaderView::AddScoreRoutine(std::int32_t currentScore, std::int32_t scoreToAdd) {
    for (std::int32_t i = 0; i <= scoreToAdd; ++i) {
        co_await Engine::WaitForSeconds(DelayBetweenAddingScorePoints);
        WriteScore(currentScore + i);
    }
    _counting = false;
}

// If a count from 120 to 123 is at 121 when the header is hidden, the text jumps to 123.
// _countTarget has meaning only while _counting is set.
void HeaderView::OnDisable() {
    // Hiding the header (a screen opening over the game) stops its routines: without this
    // the score would stay where the count had got to until the next points.
    if (_counting) {
        _counting = false;
        WriteScore(_countTarget);
    }
}

void HeaderView::SetBestScore(std::int32_t bestScore) {
    Engine::UI::Text* text = BestScoreText.Get();
    if (text == nullptr) {
        return;
    }
    text->SetText(std::to_string(bestScore));
    // The crown and the number are centred together over the score box.
    RectTransform* crown = _crown.Get();
    const float box = text->GetRectTransform()->GetRect().width;
    float width = text->GetPreferredWidth();
    // A number wider than its box is shrunk by best fit, so at most the box's width counts for the
    // centring.
    if (width > box) {
        width = box;
    }
    // Left edge of the crown, gap and number taken as one block. For a number 140 wide the block
    // is 226, so it starts at -113 and the crown's middle is at -77. The 300 wide text box is
    // centred at 123, so its left-aligned number runs from -27 to 113 and the block ends as far
    // right as it began left. The crown's room is kept even when there is no crown.
    const float left = -(CrownSize + CrownGap + width) * 0.5f;
    if (crown != nullptr) {
        crown->SetAnchoredPosition({left + CrownSize * 0.5f, 0.0f});
    }
    text->GetRectTransform()->SetAnchoredPosition({left + CrownSize + CrownGap + box * 0.5f, 0.0f});
}

// The callback is read at the moment of the press, so it can be set or replaced after Create;
// while it is empty, a press only makes its sound.
void HeaderView::OnRestartPressed() {
    if (OnRestart) {
        OnRestart();
    }
}

void HeaderView::OnSettingsPressed() {
    if (OnSettings) {
        OnSettings();
    }
}

// Checks the build again by itself, so the debug menu stays closed in other builds even if this is
// called by another way than the button. Without a game controller the press does nothing.
void HeaderView::OnScoreBackgroundPressed() {
    if (!Plinth::Debug::IsDebugBuild()) {
        return;
    }
    if (GameController* game = GameController::Instance()) {
        game->ToggleDebugMenu();
    }
}

// Silent when the button or its source is missing, when that source is switched off, or when the
// player has sound off. With no sound controller present, sound counts as on.
void HeaderView::PlayClick(Engine::UI::Button* button) {
    Engine::AudioSource* click = button != nullptr ? button->GetGameObject()->GetComponent<Engine::AudioSource>() : nullptr;
    const SoundController* sounds = SoundController::Instance();
    if (click != nullptr && click->IsEnabled() && (sounds == nullptr || sounds->IsSoundOn())) {
        click->Play();
    }
}

// Switches only this button's click sound: PlayClick skips a disabled source, while the press
// itself still reaches its callback.
void HeaderView::SetSettingsButtonSound(bool on) {
    if (Engine::UI::Button* button = SettingsButton.Get()) {
        if (auto* click = button->GetGameObject()->GetComponent<Engine::AudioSource>()) {
            click->SetEnabled(on);
        }
    }
}

// Independent of the settings button, since each button has its own source.
void HeaderView::SetRestartButtonSound(bool on) {
    if (Engine::UI::Button* button = RestartButton.Get()) {
        if (auto* click = button->GetGameObject()->GetComponent<Engine::AudioSource>()) {
            click->SetEnabled(on);
        }
    }
}

} // namespace BlockPuzzle

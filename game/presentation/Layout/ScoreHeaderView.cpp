/*
 * Builds the header from nested objects sized from the given width and height, and runs the
 * score's count-up. Create stores the two text renderers in handles; after that, score changes go
 * through ShowScore, which updates the number and the text together. _targetScore is where the
 * score is heading and _shownScore where it stands, and IsCounting compares the two. SetScore and
 * AddScoreWithAnimation therefore both stop a running count and set a new target before they show
 * anything.
 */
#include "game/presentation/Layout/ScoreHeaderView.h"

#include "game/presentation/Skins/SpriteChangeController.h"
#include "game/presentation/Skins/TextColorChangeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <string>

namespace BlockPuzzle {

namespace {

Engine::SpriteRenderer* AddSkinPicture(Engine::GameObject* object, SkinPack::Element element, Engine::Vector2 size) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    // A width of zero or less leaves the renderer's draw mode and size untouched.
    if (size.x > 0.0f) {
        renderer->SetDrawMode(Engine::SpriteDrawMode::Sliced);
        renderer->SetSize(size);
    }
    auto* look = object->AddComponent<SpriteChangeController>();
    look->spriteRenderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
    look->elementTag = element;
    return renderer;
}

Engine::TextRenderer* AddText(Engine::GameObject* object, float fontSize, Engine::Vector2 pivot) {
    auto* text = object->AddComponent<Engine::TextRenderer>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetPivot(pivot);
    // Matches the zero that _shownScore and _shownBestScore start with, so texts and getters agree
    // before the first score arrives.
    text->SetText("0");
    auto* colour = object->AddComponent<TextColorChangeController>();
    colour->textField = SkinText::Of(text);
    return text;
}

} // namespace

ScoreHeaderView* ScoreHeaderView::Create(Engine::GameObject* parent, float width, float height, float top) {
    Engine::GameObject* header = Engine::GameObject::Create("Header", parent);
    if (header == nullptr) {
        return nullptr;
    }
    // The object's position is the strip's centre, so it lies half the height under the top edge.
    header->GetTransform()->SetPosition({0.0f, top - height / 2.0f, 0.0f});
    AddSkinPicture(header, SkinPack::Element::Header, {width, height});
    auto* view = header->AddComponent<ScoreHeaderView>();

    const float pillHeight = height * 0.5f;
    Engine::GameObject* pill = Engine::GameObject::Create("Score", header);
    // Smaller z is nearer the viewer: the pill sits 0.1 in front of the strip, and its text
    // another 0.1 in front of the pill.
    pill->GetTransform()->SetLocalPosition({0.0f, 0.0f, -0.1f});
    AddSkinPicture(pill, SkinPack::Element::Score, {pillHeight * 2.8f, pillHeight});
    Engine::GameObject* scoreText = Engine::GameObject::Create("ScoreText", pill);
    scoreText->GetTransform()->SetLocalPosition({0.0f, 0.0f, -0.1f});
    view->_scoreText = Engine::Handle<Engine::TextRenderer>(AddText(scoreText, pillHeight * 0.78f, {0.5f, 0.5f}));

    // For a header 10 wide and 2 high this is -4.1: the crown, 1 wide, spans -4.6 to -3.6 and the
    // best score starts at -3.3. That text's pivot is on its left edge, so longer numbers grow to
    // the right, away from the crown.
    const float left = -width / 2.0f + height * 0.45f;
    Engine::GameObject* crown = Engine::GameObject::Create("Best", header);
    crown->GetTransform()->SetLocalPosition({left, 0.0f, -0.1f});
    AddSkinPicture(crown, SkinPack::Element::Best, {height * 0.5f, height * 0.5f});
    Engine::GameObject* bestText = Engine::GameObject::Create("BestText", header);
    bestText->GetTransform()->SetLocalPosition({left + height * 0.4f, 0.0f, -0.1f});
    view->_bestText = Engine::Handle<Engine::TextRenderer>(AddText(bestText, pillHeight * 0.62f, {0.0f, 0.5f}));
    return view;
}

void ScoreHeaderView::ShowScore(std::int32_t score) {
    _shownScore = score;
    if (Engine::TextRenderer* text = _scoreText.Get()) {
        text->SetText(std::to_string(score));
    }
}

void ScoreHeaderView::SetScore(std::int32_t score) {
    // A count-up left running would overwrite this score on its next step.
    _countUp.Kill();
    _targetScore = score;
    ShowScore(score);
}

// Shows currentScore at once, then counts to the sum: 120 plus 30 takes 0.3 seconds. A negative
// amount counts down at the same pace. Zero starts no tween and leaves shown and target score
// equal.
void ScoreHeaderView::AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) {
    _countUp.Kill();
    _targetScore = currentScore + scoreToAdd;
    ShowScore(currentScore);
    if (scoreToAdd == 0) {
        return;
    }
    // One point per step at an even pace.
    const Engine::Handle<ScoreHeaderView> self(this);
    const float from = static_cast<float>(currentScore);
    _countValue = from;
    // The callbacks hold a handle instead of the bare pointer, so a step that comes after the view
    // is gone does nothing.
    _countUp = Tween::To<float>(
                   Tween::TargetKey(static_cast<const Engine::Object*>(this)), [self] {
                       const ScoreHeaderView* view = self.Get();
                       return view != nullptr ? view->_countValue : 0.0f;
                   },
                   [self](float value) {
                       if (ScoreHeaderView* view = self.Get()) {
                           view->_countValue = value;
                           // The small addition keeps a value a hair under a whole number, such as
                           // 149.9999, from showing as 149; otherwise the last point could stay
                           // missing and IsCounting stay true.
                           view->ShowScore(static_cast<std::int32_t>(std::floor(value + 1e-3f)));
                       }
                   },
                   static_cast<float>(_targetScore),
                   static_cast<float>(scoreToAdd < 0 ? -scoreToAdd : scoreToAdd) * ScoreCountStepTime)
                   .SetEase(Tween::Ease::Linear);
}

void ScoreHeaderView::SetBestScore(std::int32_t bestScore) {
    _shownBestScore = bestScore;
    if (Engine::TextRenderer* text = _bestText.Get()) {
        text->SetText(std::to_string(bestScore));
    }
}

} // namespace BlockPuzzle

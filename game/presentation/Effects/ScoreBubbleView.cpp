/*
 * Builds a score bubble and runs its life in phases: the animal and bubble grow from nothing, the
 * texts appear while both bounce, then all of it goes and the object destroys itself. Initialize
 * sets the content and the hidden starting state, so it must run before Animate. Each phase
 * schedules the next through After. The parts are held by handles tested at each use, so a missing
 * part drops out without stopping the sequence.
 */
#include "game/presentation/Effects/ScoreBubbleView.h"

#include "Plinth/StringFormat.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <utility>

namespace BlockPuzzle {

namespace {

// Layout of the template, in world units around the bubble's centre.
constexpr float PhraseY = 1.85f;
constexpr float ScoreY = -1.75f;
constexpr float PhraseFontSize = 0.75f;
constexpr float ScoreFontSize = 0.7f;
const Engine::Color PhraseColor{1.0f, 0.84f, 0.2f, 1.0f};
const Engine::Color ScoreColor{1.0f, 1.0f, 1.0f, 1.0f};

// Scales in the plane only; z stays 1 even when the part is shrunk to nothing.
Engine::Vector3 Uniform(float scale) { return {scale, scale, 1.0f}; }

Engine::Transform* TransformOf(const Engine::Component* part) {
    return part != nullptr ? part->GetTransform() : nullptr;
}

Engine::TextRenderer* AddText(Engine::GameObject* root, const char* name, float y, float size, Engine::Color color) {
    Engine::GameObject* object = Engine::GameObject::Create(name, root);
    // In front of the bubble and the animal.
    object->GetTransform()->SetLocalPosition({0.0f, y, -0.02f});
    auto* text = object->AddComponent<Engine::TextRenderer>();
    text->SetFontSize(size);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetColor(color);
    return text;
}

} // namespace

Engine::GameObject* ScoreBubbleView::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("ScoreBubble", parent);
    if (root == nullptr) {
        return nullptr;
    }
    auto* view = root->AddComponent<ScoreBubbleView>();

    // The clear bubble sits just behind the animal it holds.
    Engine::GameObject* bubble = Engine::GameObject::Create("Bubble", root);
    // Larger z is farther from the viewer: the bubble at 0.01 lies behind the animal at 0, and the
    // texts at -0.02 lie in front of both.
    bubble->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.01f});
    auto* bubbleImage = bubble->AddComponent<Engine::SpriteRenderer>();
    bubbleImage->SetSprite(Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath("Animation/ScoreBubbles/bubble")));
    view->BubbleImage = Engine::MakeHandle(bubbleImage);

    Engine::GameObject* animal = Engine::GameObject::Create("Animal", root);
    // Has no sprite yet; Initialize supplies the one for the score.
    view->AnimalImage = Engine::MakeHandle(animal->AddComponent<Engine::SpriteRenderer>());

    view->RatePhrase = Engine::MakeHandle(AddText(root, "RatePhrase", PhraseY, PhraseFontSize, PhraseColor));
    view->ScoreText = Engine::MakeHandle(AddText(root, "ScoreText", ScoreY, ScoreFontSize, ScoreColor));
    return root;
}

void ScoreBubbleView::Initialize(const Engine::Sprite& animalSprite, int score, std::string ratePhrase) {
    if (Engine::SpriteRenderer* animal = AnimalImage.Get()) {
        animal->SetSprite(animalSprite);
        // Zero scale both hides the animal and gives Animate its starting point.
        animal->GetTransform()->SetLocalScale(Uniform(0.0f));
    }
    if (Engine::TextRenderer* text = ScoreText.Get()) {
        text->SetText(Plinth::Format("+{0}", score));
        // Texts are switched off rather than scaled, and stay off until the growth has ended.
        text->SetEnabled(false);
    }
    if (Engine::TextRenderer* phrase = RatePhrase.Get()) {
        phrase->SetText(std::move(ratePhrase));
        phrase->SetEnabled(false);
    }
    if (Engine::SpriteRenderer* bubble = BubbleImage.Get()) {
        bubble->GetTransform()->SetLocalScale(Uniform(0.0f));
    }
}

void ScoreBubbleView::Animate(float animationTime) {
    // An animationTime of 0.8 gives a stay of 0.4 and a step of 0.2. The bubble starts growing a
    // fraction of a step after the animal, so this phase lasts delay + step.
    const float stay = animationTime / 2.0f;
    const float step = stay / 2.0f;
    const float delay = ScalingStepTimePercentageForDelay * step;

    if (Engine::Transform* animal = TransformOf(AnimalImage.Get())) {
        Tween::Scale(animal, Uniform(AnimalImageNormalScaleToMaxScaleRatio), step).SetEase(Tween::Ease::OutQuad);
    }
    if (Engine::Transform* bubble = TransformOf(BubbleImage.Get())) {
        Tween::Scale(bubble, Uniform(BubbleImageNormalScaleToMaxScaleRatio), step)
            .SetEase(Tween::Ease::OutQuad)
            .SetDelay(delay);
    }
    // The bubble's growth ends last.
    After(delay + step, [this, stay, step] { ShowTextsAndBounce(stay, step); });
}

void ScoreBubbleView::ShowTextsAndBounce(float stay, float step) {
    SetTextsShown(true);
    // Whole cycles only; the small margin keeps 0.4 / 0.2 from truncating to 1.
    const int cycles = static_cast<int>(std::floor(stay / AnimalBounceStepTime + 1e-4f));
    // A stay shorter than AnimalBounceStepTime has no room for a cycle, so the shrinking starts at
    // once and hides the texts again in the same call.
    if (cycles <= 0) {
        ShrinkAndDestroy(step);
        return;
    }
    if (Engine::Transform* animal = TransformOf(AnimalImage.Get())) {
        // A Yoyo loop is one leg, so a cycle takes two. With a stay of 0.4 and a step time of 0.2
        // there are 2 cycles: four legs, 0.8 seconds, ending at the enlarged scale the bounce
        // began from.
        Tween::Scale(animal, Uniform(1.0f), AnimalBounceStepTime)
            .SetEase(Tween::Ease::Linear)
            .SetLoops(cycles * 2, Tween::LoopType::Yoyo);
    }
    if (Engine::Transform* bubble = TransformOf(BubbleImage.Get())) {
        // Loops without end, so only the kill in ShrinkAndDestroy stops it.
        Tween::Scale(bubble, Uniform(1.0f), BubbleBounceStepTime)
            .SetEase(Tween::Ease::Linear)
            .SetLoops(-1, Tween::LoopType::Yoyo)
            .SetDelay(PhaseDifferenceBetweenBubbleAndAnimalBounce);
    }
    // Waits exactly as long as the animal's legs take together.
    After(static_cast<float>(cycles * 2) * AnimalBounceStepTime, [this, step] { ShrinkAndDestroy(step); });
}

void ScoreBubbleView::ShrinkAndDestroy(float step) {
    const float delay = ScalingStepTimePercentageForDelay * step;
    if (Engine::Transform* bubble = TransformOf(BubbleImage.Get())) {
        // The endless bounce must go first, or it would keep writing the scale that the shrink is
        // changing. The shrink starts from whatever scale the bounce had reached.
        Tween::Kill(bubble);
        Tween::Scale(bubble, Uniform(0.0f), step).SetEase(Tween::Ease::OutQuad);
    }
    SetTextsShown(false);
    if (Engine::Transform* animal = TransformOf(AnimalImage.Get())) {
        // The bounce may still owe its last step this frame: finish it before shrinking.
        Tween::Kill(animal, true);
        // Here the animal is the one that waits, the reverse of the growth, where the bubble
        // started later.
        Tween::Scale(animal, Uniform(0.0f), step).SetEase(Tween::Ease::OutQuad).SetDelay(delay);
    }
    // The animal finishes last, after delay + step; destroying the object sooner would cut its
    // shrink short.
    After(delay + step, [this] { Engine::Destroy(GetGameObject()); });
}

// Switches both texts at once, with no fade. Each is tested separately, so one can be missing
// without affecting the other.
void ScoreBubbleView::SetTextsShown(bool shown) {
    if (Engine::TextRenderer* text = ScoreText.Get()) {
        text->SetEnabled(shown);
    }
    if (Engine::TextRenderer* phrase = RatePhrase.Get()) {
        phrase->SetEnabled(shown);
    }
}

void ScoreBubbleView::After(float seconds, std::function<void()> phase) {
    // Keyed by this view: the call dies with it and never runs on a destroyed bubble.
    Tween::DelayedCall(seconds, std::move(phase)).SetTarget(Tween::TargetKey(static_cast<const Engine::Object*>(this)));
}

} // namespace BlockPuzzle

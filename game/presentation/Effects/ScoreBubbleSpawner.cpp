/*
 * Chooses the praise object for a line score, then makes and places it: either the skin pack's
 * ready-made object or a bubble filled and animated here.
 */
#include "game/presentation/Effects/ScoreBubbleSpawner.h"

#include "Plinth/Debug.h"
#include "game/presentation/Effects/ScoreBubbleView.h"
#include "game/presentation/Skins/SkinListener.h"
#include "game/rules/Utils.h"
#include "platform/engine/Transform.h"

namespace BlockPuzzle {

Engine::GameObject* ScoreBubbleSpawner::ShowScoreBubbleAnimation(int score, float animationTime,
                                                                 Engine::GameObject* canvas,
                                                                 const ObjectTemplate& scoreBubbleTemplate) {
    if (!scoreBubbleTemplate || SkinListener::GetCurrentSkin() != GameSkin::Bubbles) {
        const SkinPack* pack = SkinListener::GetCurrentPack();
        // Stays null without a pack, and the template it points to may be empty; the test below
        // covers both before the call.
        const ObjectTemplate* scoreObject = pack != nullptr ? &pack->GetScoreObject(score) : nullptr;
        if (scoreObject == nullptr || !*scoreObject) {
            Plinth::Debug::LogWarningFormat("ShowScoreBubbleAnimation: no score object for {0} in the current skin",
                                            score);
            return nullptr;
        }
        Engine::GameObject* object = (*scoreObject)(nullptr);
        if (object != nullptr) {
            object->GetTransform()->SetPosition(ScoreObjectPosition);
            object->GetTransform()->SetRotation(0.0f);
        }
        return object;
    }

    // Both are looked up before the bubble is made, so a score without a sprite or phrase leaves
    // no half-built object in the scene.
    const Engine::Sprite animal = Utils::LoadAnimalSpriteByLineCompletionScore(score);
    const std::string phrase = Utils::GetRatePhraseByScore(score);
    if (animal == nullptr || phrase.empty()) {
        Plinth::Debug::Log("Could not load resources for Score Bubble Animation!");
        return nullptr;
    }
    Engine::GameObject* object = scoreBubbleTemplate(canvas);
    if (object == nullptr) {
        return nullptr;
    }
    // This is a world position set after parenting, so the canvas's own place does not shift the
    // bubble.
    object->GetTransform()->SetPosition(ScoreObjectPosition);
    if (auto* view = object->GetComponent<ScoreBubbleView>()) {
        // Initialize must come first: it sets the zero scales that Animate grows from.
        view->Initialize(animal, score, phrase);
        view->Animate(animationTime);
    }
    return object;
}

} // namespace BlockPuzzle

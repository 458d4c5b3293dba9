#pragma once
// The score bubble of the Bubbles skin: an animal picture in a clear bubble, the points
// ("+60") and the praise word. Animate pops the animal and then the bubble up, shows the
// texts, lets both bounce a while, shrinks them away and destroys the whole object. Drawn
// in the world like the rest of the game; the parts are optional (a missing one is
// skipped). Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"

#include <functional>
#include <string>

namespace BlockPuzzle {

class ScoreBubbleView : public Engine::Component {
public:
    static constexpr float AnimalBounceStepTime = 0.2f;
    static constexpr float BubbleBounceStepTime = 0.25f;
    static constexpr float PhaseDifferenceBetweenBubbleAndAnimalBounce = 0.05f;
    static constexpr float AnimalImageNormalScaleToMaxScaleRatio = 1.1f;
    static constexpr float BubbleImageNormalScaleToMaxScaleRatio = 1.25f;
    static constexpr float ScalingStepTimePercentageForDelay = 0.3f;

    // The parts, each on its own child object (set by the template; may be unset).
    Engine::Handle<Engine::SpriteRenderer> BubbleImage;
    Engine::Handle<Engine::SpriteRenderer> AnimalImage;
    Engine::Handle<Engine::TextRenderer> ScoreText;
    Engine::Handle<Engine::TextRenderer> RatePhrase;

    /// The score bubble template: a new bubble with all four parts under `parent` (null: the
    /// scene root), at local zero, not yet initialized.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    /// Shows `animalSprite`, "+<score>" and `ratePhrase`; the images start at scale zero and
    /// the texts hidden.
    void Initialize(const Engine::Sprite& animalSprite, int score, std::string ratePhrase);
    /// The pop-up over `animationTime` seconds (the game uses 0.8: the object is gone 1.32 s
    /// later). Ends by destroying this object.
    void Animate(float animationTime);
    /// The same sequence.
    void AnimateNonBubbles(float animationTime) { Animate(animationTime); }

private:
    void ShowTextsAndBounce(float stay, float step);
    void ShrinkAndDestroy(float step);
    void SetTextsShown(bool shown);
    /// Runs `phase` after `seconds` unless this view is gone by then.
    void After(float seconds, std::function<void()> phase);
};

} // namespace BlockPuzzle

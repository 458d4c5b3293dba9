#pragma once
// The particle bursts of destroyed squares. The controller hands out the pooled burst
// effects of the current skin (its ObjectPooler on the same object): three wooden ones for
// Wood, shuffled once into a fixed order, the bubble effect for Bubbles. A busy pool skips
// the burst rather than grow; an effect frees itself when its last particle is gone.
//
// The three bubble emission sets are drawn once when the controller starts, so every burst
// of one kind has the same lifetime, size, offset and velocity; only its colour changes.
// Single scene instance; main thread only.
#include "Plinth/SingletonComponent.h"
#include "game/presentation/Effects/ObjectPooler.h"
#include "game/presentation/Skins/GameSkin.h"
#include "game/presentation/Skins/SkinPack.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace BlockPuzzle {

class ParticleSystemController : public Plinth::SingletonComponent<ParticleSystemController> {
public:
    /// The pool item of the bubble effect; items 0 to 2 are the wooden effects.
    static constexpr int BubblesIndex = 3;
    /// The bubble sets' speed along the view axis.
    static constexpr float BubblesZSpeed = -10.0f;
    /// Where bursts play: in front of the board's squares (-10).
    static constexpr float BurstZ = -11.0f;

    // Scene values: the ranges the emission sets are drawn from (world units, seconds).
    int BubblesCount = 3;
    float MinLifetime = 0.1f;
    float MaxLifetime = 1.0f;
    float MinSize = 0.5f;
    float MaxSize = 1.0f;
    float MinXPosition = -1.5f;
    float MaxXPosition = 1.5f;
    float MinSpeed = 5.0f;
    float MaxSpeed = 10.0f;

    /// The game scene's effect object under `parent`: a pooler of the four effects
    /// (MakePoolItems) and the controller. Null without an engine context.
    static ParticleSystemController* Create(Engine::GameObject* parent = nullptr);
    /// The pool items by index: the three wooden effects of SkinParticles, then the bubble
    /// effect, with `woodCopies` and `bubbleCopies` copies each.
    static std::vector<ObjectPooler::PoolItem> MakePoolItems(int woodCopies = 10, int bubbleCopies = 32);

    /// The emission sets of the three destroy types (fly up, to the sides, randomly), as
    /// drawn at start; no colour set. Empty before the controller started.
    const Engine::ParticleEmitParams& GetEmitBubbles() const { return EmitBubbles; }
    const Engine::ParticleEmitParams& GetEmitBubblesToTheSides() const { return EmitBubblesToTheSides; }
    const Engine::ParticleEmitParams& GetEmitBubblesRandomly() const { return EmitBubblesRandomly; }

    /// A free pooled effect, or null when all are busy. A pointer for this frame.
    Engine::ParticleSystem* GetPSToPlay() const;
    /// Plays `effect` as made (a wooden burst).
    void PlayParticleSystem(Engine::ParticleSystem* effect);
    /// Emits BubblesCount bubbles one after another with `emitParams` in `colour` (the
    /// caller's copy is changed, not the stored set).
    void PlayParticleSystem(Engine::ParticleSystem* effect, Engine::ParticleEmitParams emitParams, Engine::Color colour);
    /// The skin change handler: rebuilds the pool for the pack's skin at once.
    void ChangeParticles(const SkinPack& skinPack);

    /// The burst of a destroyed square at `squarePosition` (its x and y; z becomes BurstZ),
    /// for the skin the caller took when the destruction was asked for: Wood plays a wooden
    /// effect as made, Bubbles emits `bubblesSet` (one of the three sets above, chosen by the
    /// destroy type) in the Bubbles colour of `squareSpriteName`. False, with nothing shown,
    /// when every pooled effect is busy.
    bool PlaySquareBurst(Engine::Vector3 squarePosition, GameSkin skin, const Engine::ParticleEmitParams& bubblesSet,
                         std::string_view squareSpriteName);

    /// The colour of a Bubbles burst for a square sprite name.
    static Engine::Color GetBubblesColor(std::string_view squareSpriteName);

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestruction() override;

private:
    void DrawEmissionSets();
    void FillPool(GameSkin skin);
    void DestroyPooledObjects();
    float Draw(float min, float max);

    Engine::ParticleEmitParams EmitBubbles;
    Engine::ParticleEmitParams EmitBubblesToTheSides;
    Engine::ParticleEmitParams EmitBubblesRandomly;

    Engine::Handle<ObjectPooler> _objectPooler;
    GameSkin _currentSkin = GameSkin::Wood; ///< the skin when the controller started
    Engine::Subscription _skinSubscription;
    std::mt19937 _random;
};

} // namespace BlockPuzzle

#pragma once
// Particles: small sprites that live a while, move and fade. Particles are emitted
// explicitly, one at a time with Emit(params) or as a burst with Play(); the frame loop
// ages and moves them by the scaled delta after LateUpdate and tweens, and draws them as
// sprites. Positions and velocities are in the system's local space (they follow its
// object). A system draws as one renderer at its object's z, particles in emission order.
//
// Capacity is fixed by MaxParticles when the system is made; emission past it is dropped,
// so nothing is allocated per frame. A system that was emitting stops once its last
// particle is gone and then runs its stop action (deactivating its object frees a pooled
// effect for reuse). Disabling the system or its object clears its particles.
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace Engine {

enum class ParticleStopAction : std::uint8_t { None, Disable, Destroy };

/// A range drawn uniformly; Min == Max gives a constant.
struct ParticleRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

/// How the system looks and bursts; the defaults of every particle that Emit's params
/// leave unset.
struct ParticleSettings {
    Sprite Texture;                       ///< null: a soft round dot
    ParticleRange StartLifetime{1.0f, 1.0f}; ///< seconds
    ParticleRange StartSize{0.2f, 0.2f};  ///< world units before the object's scale
    ParticleRange StartSpeed{0.0f, 0.0f}; ///< Play(): units per second, in a random direction in x and y
    ParticleRange StartRotation{0.0f, 0.0f};   ///< degrees
    ParticleRange AngularVelocity{0.0f, 0.0f}; ///< degrees per second
    Color StartColor = Color::White();
    Vector3 Gravity;                      ///< units per second², local
    float EndSizeScale = 1.0f;            ///< size at the end of life, as a share of the start
    bool FadeOut = false;                 ///< alpha falls to 0 over the life
    int BurstCount = 10;                  ///< particles emitted by Play()
    int MaxParticles = 100;               ///< capacity; read when the system is made
    ParticleStopAction StopAction = ParticleStopAction::None;
};

/// One emission; unset fields come from the settings (velocity: zero, position: the origin).
struct ParticleEmitParams {
    std::optional<Vector3> Position;
    std::optional<Vector3> Velocity;
    std::optional<float> StartSize;
    std::optional<float> StartLifetime;
    std::optional<Color> StartColor;
    std::optional<float> Rotation;
};

struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float StartSize = 0.0f;
    float Lifetime = 0.0f; ///< seconds in all
    float Age = 0.0f;      ///< seconds lived
    float Rotation = 0.0f;
    float AngularVelocity = 0.0f;
    Color StartColor;
};

class ParticleSystem : public Renderer {
public:
    /// `settings` as the system starts; MaxParticles cannot change afterwards.
    explicit ParticleSystem(ParticleSettings settings = {});
    ~ParticleSystem() override;

    const ParticleSettings& GetSettings() const { return _settings; }
    /// Changes everything but MaxParticles, which stays as made.
    void SetSettings(ParticleSettings settings);

    /// Emits `count` particles with `params`; refused (nothing) while the system or its
    /// object is inactive.
    void Emit(const ParticleEmitParams& params, int count = 1);
    /// Emits BurstCount particles with the settings' random ranges.
    void Play();
    /// Stops emitting; with `clear` the live particles go too.
    void Stop(bool clear = false);
    void Clear();

    /// True from an emission until the last particle is gone.
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return !_particles.empty(); }
    int GetParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> GetParticles() const { return _particles; }

    /// Reseeds the draws of Play() and of StartLifetime/StartSize ranges (tests).
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    /// The frame loop's step: age, move, drop the dead, run the stop action when done.
    void Simulate(float deltaTime);

protected:
    void OnDisable() override;

private:
    void AppendQuads(DrawListBuilder& builder) override;
    float Draw(ParticleRange range);
    void Add(const Particle& particle);

    ParticleSettings _settings;
    std::vector<Particle> _particles; ///< reserved to MaxParticles once
    std::mt19937 _random;
    bool _playing = false;
    std::size_t _systemIndex = 0; ///< position in the context's particle system list
};

} // namespace Engine

/*
 * Keeps a capped list of particles that Emit and Play fill, Simulate ages and AppendQuads turns
 * into textured quads. Both emitters build a particle and hand it to Add, which enforces the cap
 * and raises the playing flag. Simulate does nothing until that flag is up, and lowers it once the
 * list is empty. Random values come from one generator per system, so the order of draws decides
 * what a given seed produces.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/DrawListBuilder.h"
#include "platform/engine/Internal/EngineState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {
constexpr int MaxCapacity = 10000;

// A soft round dot, made once per process, for systems without a texture of their own.
const Sprite& DefaultDot() {
    static const Sprite dot = [] {
        constexpr int Size = 32;
        auto texture = std::make_shared<TextureData>();
        texture->Width = Size;
        texture->Height = Size;
        texture->Pixels.resize(Size * Size);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // Maps pixel centres to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875, so
                // the dot is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Opaque out to two thirds of the radius, then a linear fall to 0 at the rim: d =
                // 0.8 gives 0.6, stored as alpha 153.
                const float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
                const auto alpha = static_cast<std::uint32_t>(std::lround(a * 255.0f));
                texture->Pixels[static_cast<std::size_t>(y * Size + x)] = 0xFFFFFF00u | alpha;
            }
        }
        auto asset = std::make_shared<SpriteAsset>();
        asset->Name = "particle_dot";
        asset->Texture = std::move(texture);
        asset->Region = {0.0f, 0.0f, Size, Size};
        asset->PixelsPerUnit = Size;
        return Sprite(std::move(asset));
    }();
    return dot;
}
} // namespace

// The seed is the object's instance id, so GetGameObject() must already work while the component
// is being constructed.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : _settings(std::move(settings)), _random(static_cast<std::uint32_t>(GetGameObject()->GetInstanceId())) {
    // Clamped before the reserve below, where a negative count would turn into a huge unsigned
    // size.
    _settings.MaxParticles = std::clamp(_settings.MaxParticles, 0, MaxCapacity);
    _particles.reserve(static_cast<std::size_t>(_settings.MaxParticles));
    if (EngineState* state = CurrentState()) {
        state->Systems.ParticleSystems.Add(this, _systemIndex);
    }
}

ParticleSystem::~ParticleSystem() {
    if (EngineState* state = CurrentState()) {
        state->Systems.ParticleSystems.Remove(this,
                                              [](ParticleSystem* p) -> std::size_t& { return p->_systemIndex; });
    }
}

// The old capacity is put back because the particle list was reserved for it. Live particles keep
// their own size, lifetime and colour, but gravity, texture, fade and end size are read from the
// settings each frame and so change for them too.
void ParticleSystem::SetSettings(ParticleSettings settings) {
    const int capacity = _settings.MaxParticles;
    _settings = std::move(settings);
    _settings.MaxParticles = capacity;
}

float ParticleSystem::Draw(ParticleRange range) {
    // Written as a negation so that NaN bounds and reversed ranges also give Min. This path takes
    // nothing from the generator, so making a range constant shifts the values drawn after it.
    if (!(range.Max > range.Min)) {
        return range.Min;
    }
    return std::uniform_real_distribution<float>(range.Min, range.Max)(_random);
}

void ParticleSystem::Add(const Particle& particle) {
    // The negated test also drops a NaN lifetime, which Simulate could never see expire.
    if (_particles.size() >= static_cast<std::size_t>(_settings.MaxParticles) || !(particle.Lifetime > 0.0f)) {
        return; // full: dropped rather than grown
    }
    _particles.push_back(particle);
    // Raised only when a particle really went in, so a burst of 0 cannot set off the stop action.
    _playing = true;
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    if (!IsActiveAndEnabled() || IsDestroyed()) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.Position = params.Position.value_or(Vector3{});
        // StartSpeed is not used here: without an explicit velocity the particle starts at rest.
        p.Velocity = params.Velocity.value_or(Vector3{});
        p.StartSize = params.StartSize ? *params.StartSize : Draw(_settings.StartSize);
        p.Lifetime = params.StartLifetime ? *params.StartLifetime : Draw(_settings.StartLifetime);
        p.StartColor = params.StartColor.value_or(_settings.StartColor);
        p.Rotation = params.Rotation ? *params.Rotation : Draw(_settings.StartRotation);
        p.AngularVelocity = Draw(_settings.AngularVelocity);
        // The draws above happen even if Add then drops the particle, so a full system still
        // advances the generator.
        Add(p);
    }
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled() || IsDestroyed()) {
        return;
    }
    for (int i = 0; i < _settings.BurstCount; ++i) {
        const float angle = std::uniform_real_distribution<float>(0.0f, 2.0f * std::numbers::pi_v<float>)(_random);
        const float speed = Draw(_settings.StartSpeed);
        Particle p;
        // The direction lies in the x-y plane: an angle of pi/2 at speed 2 gives about (0, 2, 0).
        p.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        p.StartSize = Draw(_settings.StartSize);
        p.Lifetime = Draw(_settings.StartLifetime);
        p.StartColor = _settings.StartColor;
        p.Rotation = Draw(_settings.StartRotation);
        p.AngularVelocity = Draw(_settings.AngularVelocity);
        Add(p);
    }
}

// Without `clear`, live particles play out and Simulate later runs the stop action. With it the
// flag drops here, so no stop action follows.
void ParticleSystem::Stop(bool clear) {
    if (clear) {
        _particles.clear();
    }
    if (_particles.empty()) {
        _playing = false;
    }
}

// Leaves the playing flag alone: if it was up, the next Simulate finds the list empty and runs the
// stop action.
void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::OnDisable() {
    _particles.clear();
    // Lowered as well, so being disabled does not lead to a stop action later.
    _playing = false;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!_playing) {
        return;
    }
    const Vector3 g = _settings.Gravity;
    // Compacted in place, so emission order (and so drawing order) is kept.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle p = _particles[i];
        p.Age += deltaTime;
        if (p.Age >= p.Lifetime) {
            continue;
        }
        // Moves by the velocity from before this step's gravity: from rest with g = -10 and steps
        // of 0.1, the first step moves 0 and the second -0.1.
        p.Position = p.Position + p.Velocity * deltaTime;
        p.Velocity = p.Velocity + g * deltaTime;
        p.Rotation += p.AngularVelocity * deltaTime;
        // `kept` never passes `i`, so no unread particle is overwritten. With A, B, C and B
        // expired, C lands in slot 1 and the resize to 2 cuts the leftover.
        _particles[kept++] = p;
    }
    _particles.resize(kept);
    if (!_particles.empty()) {
        return;
    }
    // Lowered before the action, which thus runs once until a new emission raises the flag again.
    _playing = false;
    switch (_settings.StopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        GetGameObject()->SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Engine::Destroy(GetGameObject());
        break;
    }
}

void ParticleSystem::AppendQuads(DrawListBuilder& builder) {
    if (_particles.empty()) {
        return;
    }
    const Sprite& sprite = _settings.Texture && _settings.Texture->Texture ? _settings.Texture : DefaultDot();
    const SpriteAsset& s = *sprite;
    // StartSize is the width and the height follows the region: 64 by 32 gives 0.5, so size 2 is
    // drawn 2 wide and 1 high.
    const float aspect = s.Region.width > 0.0f ? s.Region.height / s.Region.width : 1.0f;
    const Transform& t = *GetTransform();
    const Vector3 lossy = t.GetLossyScale();
    const Vector2 scale{lossy.x, lossy.y};
    const float baseRotation = t.GetRotation();
    for (const Particle& p : _particles) {
        const float life = p.Lifetime > 0.0f ? std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f) : 1.0f;
        // Linear from StartSize to StartSize * EndSizeScale: size 2 with scale 0.5 is 1.5 at half
        // life.
        const float size = p.StartSize * (1.0f + (_settings.EndSizeScale - 1.0f) * life);
        if (!(size > 0.0f)) {
            continue;
        }
        Color c = p.StartColor;
        if (_settings.FadeOut) {
            c.a *= 1.0f - life;
        }
        const float hw = size * 0.5f;
        const float hh = size * aspect * 0.5f;
        // Positions are local, so they go through the transform here; the half extents are
        // unscaled, which is why the object's scale is passed along.
        builder.AddRect(s.Texture, s.Region, -hw, -hh, hw, hh, t.TransformPoint(p.Position), scale,
                        baseRotation + p.Rotation, c);
    }
}

} // namespace Engine

/*
 * Fills in particle settings as plain values; nothing is emitted here. Each effect starts from the
 * shared Burst base, then takes its picture from the sprite library and its own ranges, so a
 * change to Burst reaches all of them.
 */
#include "game/presentation/Skins/SkinParticles.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"

namespace BlockPuzzle::SkinParticles {

namespace {

// The name "chip" becomes the common path of "Particles/chip". The view is turned into a
// std::string first because the two can't be joined with + directly.
Engine::Sprite Picture(std::string_view name) {
    return Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath(std::string("Particles/") + std::string(name)));
}

Engine::ParticleSettings Burst() {
    Engine::ParticleSettings s;
    s.FadeOut = true;
    s.StopAction = Engine::ParticleStopAction::Disable;
    return s;
}

} // namespace

std::vector<Engine::ParticleSettings> WoodEffects() {
    Engine::ParticleSettings splinters = Burst();
    splinters.Texture = Picture("splinter0");
    splinters.StartLifetime = {0.45f, 0.7f};
    splinters.StartSize = {0.35f, 0.55f};
    splinters.StartSpeed = {2.5f, 5.0f};
    splinters.StartRotation = {0.0f, 360.0f};
    // The range is symmetric around zero, so pieces spin in both directions.
    splinters.AngularVelocity = {-540.0f, 540.0f};
    splinters.Gravity = {0.0f, -14.0f, 0.0f};
    splinters.EndSizeScale = 0.7f;
    splinters.BurstCount = 7;
    // Room for two full bursts at once: 2 × 7 = 14 fits in 16, a third would not.
    splinters.MaxParticles = 16;

    Engine::ParticleSettings chips = Burst();
    chips.Texture = Picture("chip");
    chips.StartLifetime = {0.4f, 0.65f};
    chips.StartSize = {0.16f, 0.3f};
    chips.StartSpeed = {2.0f, 4.5f};
    chips.StartRotation = {0.0f, 360.0f};
    chips.AngularVelocity = {-400.0f, 400.0f};
    chips.Gravity = {0.0f, -12.0f, 0.0f};
    chips.EndSizeScale = 0.8f;
    chips.BurstCount = 8;
    chips.MaxParticles = 16;

    Engine::ParticleSettings dust = Burst();
    dust.Texture = Picture("dust");
    dust.StartLifetime = {0.5f, 0.8f};
    dust.StartSize = {0.5f, 0.9f};
    dust.StartSpeed = {0.5f, 1.2f};
    dust.StartColor = {0.85f, 0.68f, 0.45f, 0.8f};
    // Above 1, so dust spreads as it fades while splinters and chips shrink: a puff of 0.9 ends at
    // 0.9 × 1.8 = 1.62.
    dust.EndSizeScale = 1.8f;
    dust.BurstCount = 5;
    dust.MaxParticles = 10;

    return {splinters, chips, dust};
}

Engine::ParticleSettings BubbleEffect() {
    Engine::ParticleSettings bubbles = Burst();
    bubbles.Texture = Picture("bubble");
    bubbles.StartLifetime = {0.1f, 1.0f};
    bubbles.StartSize = {0.5f, 1.0f};
    bubbles.EndSizeScale = 1.2f;
    bubbles.BurstCount = 3;
    // Holds four overlapping bursts of 3.
    bubbles.MaxParticles = 12;
    return bubbles;
}

} // namespace BlockPuzzle::SkinParticles

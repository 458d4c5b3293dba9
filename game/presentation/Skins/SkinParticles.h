#pragma once
// The burst effects of destroyed squares, as particle settings: three wooden ones for the
// Wood skin (splinters, chips, a puff of dust) and the bubble burst of the Bubbles skin,
// whose colour, size, lifetime and velocity each emission sets. Every effect disables its
// object when its last particle is gone, which frees a pooled effect.
#include "platform/engine/ParticleSystem.h"

#include <vector>

namespace BlockPuzzle::SkinParticles {

/// Splinters, chips and dust, in that order.
std::vector<Engine::ParticleSettings> WoodEffects();
Engine::ParticleSettings BubbleEffect();

} // namespace BlockPuzzle::SkinParticles

#pragma once
// The pause before a scenery animation's next run, drawn uniformly between its bounds
// from the given source (null: the process-wide one).
#include "game/rules/RandomSource.h"

namespace BlockPuzzle {

inline float DrawSceneryPause(IRandomSource* random, float minDelay, float maxDelay) {
    IRandomSource& source = random != nullptr ? *random : GetGlobalRandomSource();
    return minDelay < maxDelay ? source.Range(minDelay, maxDelay) : minDelay;
}

} // namespace BlockPuzzle

#pragma once
// The game's clips, synthesized once per process and kept: one per `Sound` and the looping
// music. The designs: soft clicks and knocks for picking up and dropping a block, bell
// chimes that rise with the number of lines cleared (the first sound of a pair an
// arpeggio, the second a chord that rings with it), bubbly pops for a refilled pool, a
// rising flourish for a new game, a gentle falling phrase for game over, a fanfare for a
// new best, a tick for the score count, and an easy-going loop of pad, mallets and bass.
#include "game/rules/Sound.h"
#include "platform/engine/AudioClip.h"

namespace BlockPuzzle::Sounds {

class SoundBank {
public:
    /// The clip of `sound`; null for Invalid or a value outside the list.
    static Engine::AudioClip GetClip(Sound sound);
    /// The background music, made to loop.
    static Engine::AudioClip GetMusic();
    /// Starts making every clip in the background and returns at once (otherwise the first
    /// call makes them); the first call that needs a clip waits for the rest.
    static void Prepare();
    /// Milliseconds the clips took to make (0 before).
    static double GetSynthesisMilliseconds();
};

} // namespace BlockPuzzle::Sounds

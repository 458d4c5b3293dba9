#pragma once
// Plays the game's sounds. The rules layer talks to this; the presentation's sound
// controller implements it. Main thread only.
#include "game/rules/Sound.h"

namespace BlockPuzzle {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    /// Starts one sound; the player decides whether it can be heard (setting, free sources).
    virtual void PlaySound(Sound sound) = 0;
};

} // namespace BlockPuzzle

#pragma once
// Characters: the five sea animals of the score bubbles, the tutorial's pointing hand,
// and the scenery's crab, beach ball and cloud.
#include "game/presentation/Art/Raster.h"

namespace BlockPuzzle::Art {

/// The animal of a line score: 30 a puffer fish, 60 a crab, 100 an octopus, 150 a whale,
/// 200 a starfish. Other scores paint the puffer fish.
Raster PaintScoreAnimal(int score);
inline constexpr int ScoreAnimalSize = 192;

/// A white cartoon glove pointing up; its fingertip is at HandTip (normalized, y up).
Raster PaintHand();
inline constexpr Vector2 HandTip{0.36f, 0.93f};

Raster PaintCrab();
Raster PaintBeachBall();
Raster PaintCloud();

} // namespace BlockPuzzle::Art

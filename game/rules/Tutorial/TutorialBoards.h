#pragma once
// The three preset games of the tutorial. Each board leaves one gap that only the step's
// block fills, and filling it completes the step's lines: columns 2 to 4 for the bar of
// three, rows 2 to 4 for the upright bar, rows 3 and 4 with columns 3 and 4 for the square.
// Every other cell is occupied without a sprite: it shows nothing, blocks a drop and never
// completes a line. Score 0, no revive, no level name, one shape in the pool.
#include "game/rules/GameInfo.h"

namespace BlockPuzzle::TutorialBoards {

GameInfo MakeFirstStepGameInfo();
GameInfo MakeSecondStepGameInfo();
GameInfo MakeThirdStepGameInfo();

} // namespace BlockPuzzle::TutorialBoards

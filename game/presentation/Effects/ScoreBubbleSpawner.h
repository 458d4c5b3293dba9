#pragma once
// The praise after a line clear worth 30 points or more, for the game canvas's
// ShowScoreBubbleAnimation: with the Bubbles skin a score bubble (the animal and the praise
// word of the line score) pops up under the canvas; with the Wood skin, or without a bubble
// template, the current skin pack's ready-made score object for the score appears instead.
// Both sit at world (0, 0, -95), in front of everything of the game. Each removes itself
// when its animation ends. Main thread only.
#include "game/presentation/Skins/SkinPack.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace BlockPuzzle {

class ScoreBubbleSpawner {
public:
    static constexpr Engine::Vector3 ScoreObjectPosition{0.0f, 0.0f, -95.0f};

    /// Shows the praise for `score` line points over `animationTime` seconds (the bubble;
    /// the skin objects keep their own timing). `canvas` is the bubble's parent (may be
    /// null), `scoreBubbleTemplate` makes the bubble (ScoreBubbleView::CreateTemplate; may
    /// be empty). Returns the new object, null when nothing could be shown (logged).
    static Engine::GameObject* ShowScoreBubbleAnimation(int score, float animationTime, Engine::GameObject* canvas,
                                                        const ObjectTemplate& scoreBubbleTemplate);
};

} // namespace BlockPuzzle

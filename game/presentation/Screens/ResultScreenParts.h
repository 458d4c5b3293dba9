#pragma once
// Lays out the result screen in code: the wooden panel with the title, the score on its
// dark plate, the best score with its crown, play again and tell friends (with the
// messenger icon), the more-games strip under the panel, and the celebration's backdrop,
// glow and badge in front of everything. The screen is as tall as the canvas's reference
// height, so the room under the panel is left for the medium rectangle. Canvas units of
// the 1080 by 1920 reference. Main thread.
namespace Engine {
class GameObject;
}

namespace BlockPuzzle::ResultScreenParts {

/// Builds the screen under `parent`, with its ResultScreenView bound; null without a parent
/// object to build under.
Engine::GameObject* Build(Engine::GameObject* parent);

} // namespace BlockPuzzle::ResultScreenParts

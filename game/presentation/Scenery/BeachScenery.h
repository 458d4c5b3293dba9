#pragma once
// The game scene's beach scenery, shown with the Bubbles skin: a beach ball bouncing along
// the shore behind the play area, a crab on the sand and clouds drifting across the sky
// under the header. Built with the scene; main thread only.
namespace Engine {
class GameObject;
}

namespace BlockPuzzle::Scenery {

/// The ball and the crab, in the world between the background and the board. Call after
/// the camera exists: their paths follow the visible world's edges.
void MakeBeachScenery();
/// The clouds, in the sky of the header `header`: over its background, under its buttons,
/// scores and palm leaves.
void MakeClouds(Engine::GameObject* header);

} // namespace BlockPuzzle::Scenery

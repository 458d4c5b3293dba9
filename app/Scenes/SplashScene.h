#pragma once
// The splash scene: a canvas with the start-up picture for a phone or a tablet, shown
// while the framework's modules start.

namespace App {

/// Builds the scene in the current engine context; call from its scene build function.
void BuildSplashScene();

} // namespace App

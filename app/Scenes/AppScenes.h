#pragma once
// The app's four scenes, built in code when they load: the preloader (index 0), which
// brings the framework up and creates the StateManager that runs the app's flow from
// there; "Consent" (1), the terms and targeted-ads consent screen; "SplashScreen" (2),
// shown while the framework's modules start; and "Main" (3), the game. The states load
// the other three.

namespace App {

/// Registers the four scenes with the current engine context's scene manager. Call once
/// per engine context, on the main thread, before loading scene 0.
void AddScenes();

} // namespace App

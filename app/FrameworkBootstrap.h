#pragma once
// Puts the framework into the first scene: the app configuration holder, the framework
// configuration asset and the initializer, which then starts every module. Each module's
// status is logged once start-up has finished.

namespace App {

/// Builds the framework's objects in the current scene. They are kept across scene loads.
/// Call once, on the main thread, after the engine context exists.
void StartFramework();

} // namespace App

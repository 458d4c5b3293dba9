#pragma once
// Starts the engine on the chosen device, builds the scenes and runs the frame loop.
#include "app/AppOptions.h"

namespace App {

/// Runs the game with `options` until it quits; returns the process exit code.
int RunGame(const AppOptions& options);

} // namespace App

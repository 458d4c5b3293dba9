#pragma once
// Starts the engine on the chosen device, builds the scenes and runs the frame loop.
#include "app/AppOptions.h"
#include "platform/engine/Device.h"

#include <memory>

namespace Engine {
class EngineContext;
}

namespace App {

/// The game brought up to its first frame: the pictures and clips being made in the
/// background, the engine context on the chosen device, the preloader scene loaded and
/// stepped once. From there the app's states load the consent screen (until the terms are
/// accepted), the splash (until the framework is initialized) and the game.
class StartedGame {
public:
    /// Throws Engine::EngineContextError when the device cannot start. A `device` given
    /// is used instead of the one the options name, so tests can launch on a device of
    /// their own.
    explicit StartedGame(const AppOptions& options, std::unique_ptr<Engine::IDevice> device = nullptr);
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    Engine::EngineContext& GetContext() { return *_context; }

private:
    std::unique_ptr<Engine::EngineContext> _context;
};

/// Hands --ads-fill and --ads-latency to the ad-mediation stand-in of the current data
/// folder: they replace the fill rate and the load latency of its settings (those of
/// ads_mediation.json, or the defaults), the rest of the file stays. Without either flag
/// nothing changes. Main thread, with the engine context up.
void ApplyAdsMediationOptions(const AppOptions& options);

/// Runs the game with `options` until it quits; returns the process exit code.
int RunGame(const AppOptions& options);

} // namespace App

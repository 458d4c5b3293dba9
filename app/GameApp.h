#pragma once
// Starts the engine on the chosen device, builds the scenes and runs the frame loop.
#include "app/AppOptions.h"
#include "platform/engine/Event.h"

#include <memory>

namespace Engine {
class EngineContext;
}

namespace App {

/// The game brought up to its first frame: the pictures and clips being made in the
/// background, the engine context on the chosen device, the framework's scene loaded and
/// stepped once. The game scene loads once the framework is initialized.
class StartedGame {
public:
    /// Throws Engine::EngineContextError when the device cannot start.
    explicit StartedGame(const AppOptions& options);
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    Engine::EngineContext& GetContext() { return *_context; }

private:
    std::unique_ptr<Engine::EngineContext> _context;
    Engine::Subscription _gameLoad; ///< loads the game scene when the framework is ready
};

/// Runs the game with `options` until it quits; returns the process exit code.
int RunGame(const AppOptions& options);

} // namespace App

#pragma once
// The game's side of the event hub: round and game events, for modules that count rounds
// (custom events, tracking permission, rating). EventManager implements it.
#include "platform/engine/Event.h"

namespace Plinth {

class IEventManager {
public:
    virtual ~IEventManager() = default;

    /// A round has finished (the result screen shows).
    virtual Engine::Event<>& GameRoundFinished() = 0;
    /// A round has started.
    virtual Engine::Event<>& GameRoundStarted() = 0;
    /// A game has ended (restarted).
    virtual Engine::Event<>& GameEnded() = 0;
    /// A moment when the user may be interrupted (a rating prompt, a permission request).
    virtual Engine::Event<>& OnCanDistractUser() = 0;
    /// Raises GameRoundFinished.
    virtual void EmitGameRoundFinished() = 0;
};

} // namespace Plinth

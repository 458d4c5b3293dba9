#pragma once
// The game moments the session reports to analytics. The game's analytics adapter
// implements it. Main thread only.
#include <cstdint>

namespace BlockPuzzle {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// The play screen is entered.
    virtual void EventScreenChangeGame() = 0;
    /// A game's start animation begins.
    virtual void EventGameStart() = 0;
    /// A game ended and its result screen opens, with the game's score.
    virtual void EventGameFinish(std::int32_t score) = 0;
    /// The result screen and the settings screen open; a revive offer is shown, and the
    /// player's answer to it (true: accepted). Nothing by default, for adapters that do not
    /// report them.
    virtual void EventScreenChangeGameResult() {}
    virtual void EventScreenChangeSettings() {}
    virtual void EventShowRevive() {}
    virtual void EventAcceptRevive(bool /*accepted*/) {}
};

} // namespace BlockPuzzle

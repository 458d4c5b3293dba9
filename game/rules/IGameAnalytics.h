#pragma once
// The game moments the session reports to analytics. The game's analytics adapter
// implements it. Main thread only.
namespace BlockPuzzle {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// The play screen is entered.
    virtual void EventScreenChangeGame() = 0;
    /// A game's start animation begins.
    virtual void EventGameStart() = 0;
};

} // namespace BlockPuzzle

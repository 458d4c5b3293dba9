#pragma once
// The game's own page of the debug menu: end the round at once, raise the score, outline
// the safe area, and deal chosen shape groups into the pool of three, so that a board
// position is reached quickly. It works on the running game and looks each part up when
// it acts (the menu outlives the game scene); without a game its buttons log and do
// nothing and the score reads "NULL".
//
// "Finish Round" closes the menu and ends the game 0.8 s of game time later. While that is
// pending a second press does nothing; a scene load or the round ending by itself in the
// meantime cancels it. Main thread only.
#include "debug/DebugMenuPage.h"
#include "game/rules/Shape.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scheduler.h"

#include <array>
#include <random>
#include <string>
#include <vector>

namespace BlockPuzzle {

class GameController;

class BlockPuzzleDebugPage : public Plinth::Debugging::DebugMenuPage {
public:
    static constexpr float FinishRoundDelay = 0.8f;

    BlockPuzzleDebugPage();

    std::string GetPageTitle() const override { return "Zaduzu Rovede"; }

    /// The header's score in decimal, or "NULL" without a running game.
    static std::string GetCurrentScore();

    void ToggleSafeArea();
    /// Closes the menu, refreshes the pool's greyed state and ends the game after
    /// FinishRoundDelay; nothing while one is pending or without a game.
    void FinishRound();
    void AddScore();
    void CreateSquareBlocks();
    /// Empties the pool and deals three shapes drawn from `group` (repeats allowed).
    void FillWithGroup(const std::vector<Shape>& group, const std::string& logName);

    bool IsFinishRoundPending() const { return _finishRoundCall.IsPending(); }
    /// Draws from `group` come from this generator from now on (tests).
    void SeedForTesting(unsigned seed) { _random.seed(seed); }

    static constexpr std::array<Shape, 3> SquareBlocks{Shape::DDD, Shape::A, Shape::G};

protected:
    void OnPageShown() override;

private:
    void CreateControls();
    /// Clears the pool and deals `shapes` into it; false (logged) without a game.
    static bool ReplacePool(const std::vector<Shape>& shapes);
    void CancelFinishRound();

    // The shape groups the buttons deal from.
    const std::vector<Shape> _verticalBlocks{Shape::B, Shape::C, Shape::D, Shape::F};
    const std::vector<Shape> _horizontalBlocks{Shape::BB, Shape::CC, Shape::E, Shape::V};
    const std::vector<Shape> _zBlocks{Shape::X, Shape::XX, Shape::Z, Shape::ZZ};
    const std::vector<Shape> _tBlocks{Shape::DDDD, Shape::D6, Shape::D7, Shape::D8};
    const std::vector<Shape> _smallGamaBlocks{Shape::CCC, Shape::Y, Shape::C5, Shape::CCCC};
    const std::vector<Shape> _mediumGamaBlocks{Shape::DD, Shape::D5, Shape::D9, Shape::D10};
    const std::vector<Shape> _largeGamaBlocks{Shape::EE, Shape::EEE, Shape::EEEE, Shape::E5};

    bool _created = false;
    std::mt19937 _random;
    Engine::DelayedCall _finishRoundCall;
    Engine::Handle<GameController> _finishRoundGame; ///< the game the pending finish ends
    Engine::Subscription _roundEnded;
    Engine::Subscription _sceneLoaded;
};

} // namespace BlockPuzzle

#pragma once
// A game session on the real GameController, headless: the controller on a scene object of
// the test's engine context, every view and service a recording fake, the shipped remote
// configuration, the square sprites registered, and a seeded random source. Each harness is
// a run of its own: the game configuration starts empty, as in a new process. A player
// drives drops through the fake block views as a finger would, waiting while the canvas
// blocks input, and steps the clock so blocks land and delayed steps run.
#include "game/rules/Block.h"
#include "game/rules/GameController.h"
#include "game/rules/RandomSource.h"
#include "tests/support/BoardScenarios/FakeBoardView.h"
#include "platform/engine/EngineContext.h"
#include "tests/support/SessionFakes/SessionFakes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
class RemoteConfigSystemFake;
}

namespace BlockPuzzle {
class TutorialController;
}

namespace BlockPuzzle::Testing {

struct SessionHarnessDef {
    std::uint64_t Seed = 1;
    /// Remote values over the shipped ones (key to JSON text).
    std::map<std::string, std::string> RemoteValues;
    /// The remote configuration the game reads instead (not owned; the framework's module,
    /// say); RemoteValues is then not used.
    Plinth::Modules::RemoteConfig::IRemoteConfigSystem* RemoteConfig = nullptr;
};

class SessionHarness {
public:
    /// Frame length the harness steps by.
    static constexpr float FrameTime = 1.0f / 60.0f;

    /// `context` is the test's (BpTest::EngineTestContext::Context()); it must outlive the harness.
    explicit SessionHarness(Engine::EngineContext& context, SessionHarnessDef def = {});
    ~SessionHarness();
    SessionHarness(const SessionHarness&) = delete;
    SessionHarness& operator=(const SessionHarness&) = delete;

    GameController& Game() { return *_game; }
    /// The tutorial's controller on the same object (no hand template until a test sets one).
    TutorialController& Tutorial() { return *_tutorial; }
    /// Whether the controller's object still exists.
    bool HasGame() const;
    /// Destroys the controller's object (the scene going), then steps one frame.
    void DestroyGame();

    /// Steps whole frames until `seconds` of game time passed (at least one frame).
    void StepSeconds(float seconds);
    /// Steps until the canvas allows input, at most `maxSeconds`; false when it did not.
    bool WaitForInput(float maxSeconds = 10.0f);

    int GetGameOvers() const { return _gameOvers; }
    void ResetGameOvers() { _gameOvers = 0; }
    /// Forgets what the fakes recorded (long runs).
    void ClearRecords();

    /// One frame of `deltaSeconds`.
    void StepFrame(float deltaSeconds = FrameTime) { _context.StepFrame(deltaSeconds); }
    Engine::EngineContext& Context() { return _context; }

    FakeGameView View;
    FakeGameCanvas Canvas;
    FakeGameAds Ads;
    FakeSettingsServices Settings;
    FakeSoundPlayer Sounds;
    FakeGameAnalytics Analytics;
    SeededRandomSource Random;

private:
    Engine::EngineContext& _context;
    std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigSystemFake> _remote;
    Engine::GameObject* _object = nullptr;
    GameController* _game = nullptr;
    TutorialController* _tutorial = nullptr;
    Engine::Subscription _gameOverSubscription;
    int _gameOvers = 0;
};

/// A saved game from 8 text rows: 'X' a square ("blue_square"), 'o' an occupied cell
/// without a sprite (invisible), anything else free.
GameInfo MakeGameInfo(const std::vector<std::string>& rows, std::vector<Shape> shapes, std::int32_t score = 0,
                      bool isReviveAvailable = true, std::optional<std::string> difficultyLevel = std::nullopt);

/// The square sprites of the shipped configuration and the tutorial boards, registered in
/// the common texture folder (nothing draws them headless).
void RegisterSquareSprites();

/// One drop a player can make: a block of the pool and the cells under its squares, in
/// square order, with what the drop would clear.
struct PlannedMove {
    std::shared_ptr<BlockPuzzle::Block> Block;
    std::vector<int> Cells;
    int Lines = 0;
    int Rating = 0; ///< the greedy player's preference
};

/// Every drop of every pool block, blocks in pool order, positions in search order.
std::vector<PlannedMove> ListMoves(GameController& game);
/// The first block that fits, at its first position.
std::optional<PlannedMove> ChooseFirstMove(GameController& game);
/// The drop that clears most lines, then touches most occupied cells and walls, then
/// places the most squares; ties go to the earliest.
std::optional<PlannedMove> ChooseGreedyMove(GameController& game);

/// Drives the drop through the block's fake view: touch, drag over the cells, release, and
/// steps until it landed. False when the block's view or a cell view is missing or the
/// drop was refused.
bool PlayMove(SessionHarness& session, const PlannedMove& move);

/// A tutorial step as a player does it: the pool's one block dropped where it fits (the
/// step's gap), then the step's second out. False when nothing fits or the drop failed.
bool PlayTutorialStep(SessionHarness& session);

/// What one played game did.
struct PlayedGame {
    std::int32_t Score = 0;
    int Moves = 0;
    int Lines = 0;
    int Revives = 0;
    int Hints = 0;      ///< hints that appeared on the board
    bool Ended = false; ///< game over reached (not stopped by the move limit)
    std::string StopReason; ///< why the player stopped, when the game did not end
};

struct PlayOptions {
    bool Greedy = true;       ///< else the first block that fits, at its first position
    bool AcceptRevive = true; ///< the answer to a revive offer
    int MaxMoves = 10000;     ///< stop after this many drops
    /// Seconds the player waits before dropping the last block of a pool (long enough, the
    /// hint shows first).
    float PauseWhenOneBlockLeft = 0.0f;
};

/// Plays the running game until game over (or MaxMoves drops), waiting while input is
/// blocked and answering revive offers.
PlayedGame PlayUntilGameOver(SessionHarness& session, const PlayOptions& options = {});

} // namespace BlockPuzzle::Testing

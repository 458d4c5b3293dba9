/*
 * Builds a headless game session out of recording fakes and supplies the players that drive it.
 * The harness fills the shared GameConfig instance first, then creates the controllers on one
 * scene object, handing them raw pointers to its own members, and undoes this in reverse order.
 * Move planning reads the real board and pool through the controller, while playing goes through
 * the fake block views, whose callbacks lead back into the game. Nothing lands until frames are
 * stepped, so the playing functions also advance the clock. Because GameConfig is shared,
 * constructing a second harness replaces the configuration of the first.
 */
#include "tests/support/SessionFakes/SessionHarness.h"

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameConfigObjects.h"
#include "game/rules/IBoardCellView.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/Generator/GeneratorScenarios.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

namespace BlockPuzzle::Testing {

void RegisterSquareSprites() {
    std::set<std::string> names{"blue_square", "green_square", "pink_square"}; // the tutorial's
    for (const BlockDataEntry& entry : ShippedGameConfig().block_data) {
        std::string name = entry.squareSpriteName;
        // The extension is cut so that "blue_square.png" and "blue_square" become one entry of the
        // set and are registered once.
        if (const auto png = name.find(".png"); png != std::string::npos) {
            name.erase(png);
        }
        names.insert(name);
    }
    for (const std::string& name : names) {
        Engine::Resources::RegisterSprite("Textures/Common/Blocks/" + name, MakeSprite(name));
    }
}

// Always yields 64 cells in row order, so row 1, column 2 lands at index 10. Missing rows and
// short rows read as free cells, and anything past 8 rows or 8 columns is ignored; an empty `rows`
// gives an empty board.
GameInfo MakeGameInfo(const std::vector<std::string>& rows, std::vector<Shape> shapes, std::int32_t score,
                      bool isReviveAvailable, std::optional<std::string> difficultyLevel) {
    GameInfo info;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const char mark = static_cast<std::size_t>(row) < rows.size() &&
                                      static_cast<std::size_t>(column) < rows[static_cast<std::size_t>(row)].size()
                                  ? rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                                  : '.';
            BoardCellInfo cell;
            if (mark == 'X') {
                cell.IsFree = false;
                cell.SquareSpriteName = "blue_square";
            } else if (mark == 'o') {
                cell.IsFree = false;
                cell.SquareSpriteName = "";
            }
            info.BoardInfo.push_back(cell);
        }
    }
    info.BlocksInfo = std::move(shapes);
    info.CurrentScore = score;
    info.IsReviveAvailable = isReviveAvailable;
    info.CurrentDifficultyLevel = std::move(difficultyLevel);
    return info;
}

// --- SessionHarness --------------------------------------------------------------------

SessionHarness::SessionHarness(Engine::EngineContext& context, SessionHarnessDef def)
    : Random(def.Seed), _context(context) {
    RegisterSquareSprites();
    GameConfig::Instance().ResetForTesting();
    if (def.RemoteConfig != nullptr) {
        GameConfig::Instance().SetRemoteConfigSystem(def.RemoteConfig);
    } else {
        // Overrides are merged key by key, so a test names just the values it changes and the rest
        // keep their shipped ones.
        std::map<std::string, std::string> values = ShippedRemoteDefaults();
        for (auto& [key, value] : def.RemoteValues) {
            values[key] = value;
        }
        _remote = MakeRemoteConfig(values);
        // GameConfig gets a raw pointer while the harness keeps ownership, which is why the
        // destructor must take the pointer back.
        GameConfig::Instance().SetRemoteConfigSystem(_remote.get());
    }

    GameSessionServices services;
    // These pointers refer to members of the harness, so the controller must be gone before the
    // members are destroyed.
    services.GameView = &View;
    services.Canvas = &Canvas;
    services.Ads = &Ads;
    services.SoundPlayer = &Sounds;
    services.SettingsServices = &Settings;
    services.Analytics = &Analytics;
    services.Random = &Random;
    _object = Engine::GameObject::Create("GameController");
    _game = _object->AddComponent<GameController>(std::move(services));
    // The tutorial's controller sits beside it, as in the game scene; it has no hand
    // template unless a test gives it one.
    _tutorial = _object->AddComponent<TutorialController>();
    _gameOverSubscription = _game->OnGameOver.Subscribe([this] { ++_gameOvers; });
}

// The subscription goes first, so a game over raised during teardown is not counted. The
// configuration pointer is cleared last, after the game that reads it, and before `_remote` is
// freed with the members.
SessionHarness::~SessionHarness() {
    _gameOverSubscription.Reset();
    DestroyGame();
    GameConfig::Instance().SetRemoteConfigSystem(nullptr);
}

bool SessionHarness::HasGame() const { return _game != nullptr; }

// May be called repeatedly: a test can destroy the game itself and the destructor then returns
// early here. Game() and Tutorial() dereference the pointers cleared below, so check HasGame()
// before using them afterwards.
void SessionHarness::DestroyGame() {
    if (_object == nullptr) {
        return;
    }
    Engine::Destroy(_object);
    _object = nullptr;
    _game = nullptr;
    _tutorial = nullptr;
    if (Engine::EngineContext::GetCurrent() != nullptr) {
        _context.StepFrame(FrameTime);
    }
}

// Time is rounded up to whole frames: 0.125 s is 7.5 frames, so 8 are stepped. Zero or negative
// input still steps one.
void SessionHarness::StepSeconds(float seconds) {
    float left = seconds;
    do {
        _context.StepFrame(FrameTime);
        // Repeated subtraction leaves a small rounding remainder; the 1e-4 tolerance below keeps
        // it from costing an extra frame.
        left -= FrameTime;
    } while (left > 1e-4f);
}

bool SessionHarness::WaitForInput(float maxSeconds) {
    for (float waited = 0.0f; waited <= maxSeconds; waited += FrameTime) {
        // Tested before stepping, so no time passes when input is already open. The return after
        // the loop covers input that opens on the last frame.
        if (Canvas.IsInputAllowed) {
            return true;
        }
        _context.StepFrame(FrameTime);
    }
    return Canvas.IsInputAllowed;
}

// The game over count, the analytics and the settings records are kept. Call it between moves,
// because PlayUntilGameOver compares list sizes taken before and after a drop.
void SessionHarness::ClearRecords() {
    Canvas.ClearRecords();
    View.Pool.ClearRecords();
    FakeBoardView& board = View.Board;
    board.Calls.clear();
    board.ClearCellsCalls.clear();
    board.SetSquaresSpriteCalls.clear();
    board.RestoreSquaresSpriteCalls.clear();
    board.CellSpriteRequests.clear();
    board.StartAnimationCalls.clear();
    board.EndOfGameAnimationCalls.clear();
    for (auto& cell : board.Cells) {
        cell->RemoveAllSquares();
    }
    Sounds.Played.clear();
    Ads.Interstitials.clear();
}

// --- the player ------------------------------------------------------------------------

namespace {

// Occupied neighbours and walls around the placed cells, on the board after the drop.
int CountContacts(std::uint64_t occupied, std::uint64_t placed, int size) {
    // Counts sides rather than distinct neighbours, so an occupied cell touching two placed
    // squares counts twice. A two-square block on cells 0 and 1 of an empty board scores 3: two
    // walls for the corner square and one for the other.
    int contacts = 0;
    // Each pass clears the lowest set bit, so the loop runs once per placed square. The mask has
    // room for boards of up to 64 cells.
    for (std::uint64_t cells = placed; cells != 0; cells &= cells - 1) {
        const int index = std::countr_zero(cells);
        const int row = index / size;
        const int column = index % size;
        const int neighbours[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : neighbours) {
            if (r < 0 || c < 0 || r >= size || c >= size) {
                ++contacts;
            } else if ((occupied >> (r * size + c) & 1) && !(placed >> (r * size + c) & 1)) {
                // `occupied` already includes the dropped squares, so they are excluded here;
                // otherwise larger blocks would gain contacts from their own inner sides.
                ++contacts;
            }
        }
    }
    return contacts;
}

} // namespace

std::vector<PlannedMove> ListMoves(GameController& game) {
    std::vector<PlannedMove> moves;
    BoardController* boardController = game.GetBoardController();
    BlockPoolController* pool = game.GetBlockPoolController();
    if (boardController == nullptr || pool == nullptr) {
        return moves;
    }
    const Board& board = boardController->GetBoard();
    for (const std::shared_ptr<Block>& block : pool->GetBlocks()) {
        if (!block) {
            continue;
        }
        for (const BlockPosition& position : boardController->GetPossibleBlockPositions(block->GetSquaresStates())) {
            PlannedMove move;
            move.Block = block;
            std::uint64_t placed = 0;
            for (const BoardCell& cell : position) {
                // The order of the position is preserved, since DragOver expects one cell per
                // square in square order.
                move.Cells.push_back(cell.GetIndex());
                placed |= std::uint64_t{1} << cell.GetIndex();
            }
            // Each candidate is tried on a fresh copy, so neither the game's board nor the next
            // candidate is affected.
            Board trial = board;
            const std::uint64_t before = trial.GetOccupiedMask() | placed;
            move.Lines = trial.PlaceTrialSquares(placed);
            // The weights rank lines first, then contacts, then squares: one line, 7 contacts and
            // 4 squares give 1074. With at most 9 squares there are at most 36 contacts, so the
            // lower terms reach 369 and cannot outweigh a line.
            move.Rating = move.Lines * 1000 + CountContacts(before, placed, board.GetSize()) * 10 +
                          static_cast<int>(move.Cells.size());
            moves.push_back(std::move(move));
        }
    }
    return moves;
}

std::optional<PlannedMove> ChooseFirstMove(GameController& game) {
    std::vector<PlannedMove> moves = ListMoves(game);
    if (moves.empty()) {
        return std::nullopt;
    }
    return moves.front();
}

std::optional<PlannedMove> ChooseGreedyMove(GameController& game) {
    std::vector<PlannedMove> moves = ListMoves(game);
    if (moves.empty()) {
        return std::nullopt;
    }
    const auto best = std::max_element(moves.begin(), moves.end(), [](const PlannedMove& a, const PlannedMove& b) {
        return a.Rating < b.Rating; // max_element keeps the first of equals
    });
    return *best;
}

bool PlayMove(SessionHarness& session, const PlannedMove& move) {
    FakeBlockView* view = session.View.Pool.FindView(move.Block);
    if (view == nullptr) {
        return false;
    }
    // All cells are looked up before the touch, so a missing one fails the move without leaving a
    // drag half done.
    IBlockView::CellViews cells;
    for (const int index : move.Cells) {
        IBoardCellView* cell = session.View.Board.GetCellView(index);
        if (cell == nullptr) {
            return false;
        }
        cells.push_back(cell);
    }
    view->Select();
    view->DragOver(cells);
    if (!view->Release()) {
        return false;
    }
    // The landing comes FakeBlockView::PlacementTime later, from a delayed call.
    for (int frame = 0; frame < 60 && session.View.Pool.FindView(move.Block) != nullptr; ++frame) {
        session.StepFrame();
    }
    // The drop counts as landed once the pool no longer shows this very block; new blocks filling
    // the pool do not disturb the check. The wait above is capped at 60 frames, while a landing
    // needs about 8.
    return session.View.Pool.FindView(move.Block) == nullptr;
}

bool PlayTutorialStep(SessionHarness& session) {
    const std::optional<PlannedMove> move = ChooseFirstMove(session.Game());
    if (!move || !PlayMove(session, *move)) {
        return false;
    }
    // The step is complete a second after the landing and the next frame moves on.
    session.StepSeconds(TutorialController::DelayAfterTutorialStepCompletion + 5 * SessionHarness::FrameTime);
    // True means the drop landed and the time was stepped; whether the tutorial advanced is for
    // the caller to check.
    return true;
}

PlayedGame PlayUntilGameOver(SessionHarness& session, const PlayOptions& options) {
    PlayedGame played;
    // Game overs and revive offers from before the call are the baseline, so an offer already
    // recorded at this point is not answered.
    const int gameOversAtStart = session.GetGameOvers();
    std::size_t answeredPopups = session.Canvas.RevivePopups.size();
    int idleFrames = 0;
    while (played.Moves < options.MaxMoves) {
        if (session.GetGameOvers() > gameOversAtStart) {
            played.Ended = true;
            break;
        }
        if (session.Canvas.RevivePopups.size() > answeredPopups) {
            // Copied because answering may lead to another popup, and growing the vector would
            // invalidate a reference.
            const FakeGameCanvas::RevivePopup popup = session.Canvas.RevivePopups.back();
            answeredPopups = session.Canvas.RevivePopups.size();
            if (options.AcceptRevive) {
                ++played.Revives;
                popup.OnYes();
                // The player watches the video to its end.
                if (auto reward = std::exchange(session.Ads.PendingReward, nullptr)) {
                    // The callback was taken out of the fake before running, so it cannot be
                    // answered twice. It is empty when the ads fake has answered by itself.
                    reward();
                }
            } else {
                popup.OnNo();
            }
            continue;
        }
        if (!session.Canvas.IsInputAllowed) {
            session.StepFrame();
            // The limit is 1800 frames of 1/60 s. Waiting for input and waiting with no fitting
            // block share this counter, which restarts once a move is found.
            if (++idleFrames > 60 * 30) {
                played.StopReason = "input stayed blocked for 30 s";
                break;
            }
            continue;
        }
        BlockPoolController* pool = session.Game().GetBlockPoolController();
        if (options.PauseWhenOneBlockLeft > 0.0f && pool != nullptr && pool->BlocksCount() == 1) {
            session.StepSeconds(options.PauseWhenOneBlockLeft);
            if (!session.Game().GetBoardController()->GetCurrentlyHighlightedCellsIndices().empty()) {
                ++played.Hints;
            }
            // The pause lets game time run, so the state is checked again before a move is chosen.
            if (!session.Canvas.IsInputAllowed || session.GetGameOvers() > gameOversAtStart) {
                continue;
            }
        }
        const std::optional<PlannedMove> move =
            options.Greedy ? ChooseGreedyMove(session.Game()) : ChooseFirstMove(session.Game());
        if (!move) {
            // Nothing fits: the game over (or the revive offer) is on its way.
            session.StepFrame();
            if (++idleFrames > 60 * 30) {
                played.StopReason = "nothing fits and no game over came for 30 s";
                break;
            }
            continue;
        }
        idleFrames = 0;
        const std::size_t linesBefore = session.View.Board.ClearCellsCalls.size();
        if (!PlayMove(session, *move)) {
            played.StopReason = "a drop was refused or did not land";
            break;
        }
        ++played.Moves;
        // Lines are the ClearCells calls the board view received while the move was played.
        played.Lines += static_cast<int>(session.View.Board.ClearCellsCalls.size() - linesBefore);
    }
    // Checked once more because the last permitted drop can end the game, and the loop then exits
    // on the move limit before its own check.
    if (session.GetGameOvers() > gameOversAtStart) {
        played.Ended = true;
    } else if (played.StopReason.empty()) {
        played.StopReason = "the move limit";
    }
    if (GameModel* model = session.Game().GetModel()) {
        played.Score = model->GetHeader().CurrentScore;
    }
    return played;
}

} // namespace BlockPuzzle::Testing

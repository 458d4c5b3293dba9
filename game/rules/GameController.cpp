/*
 * Runs one block-puzzle session from set-up to its end. Initialize builds the model and sets the
 * controllers on top of it; a drop then arrives as an event of the pool controller and becomes
 * points, cleared lines, a refill or a hint, and a game over test, in that order. Delayed steps go
 * through Schedule, and CancelPendingCalls drops them together while raising _sessionSerial, which
 * late popup and ad answers compare with the value they captured. UpdateGameInfo copies the model
 * into the running record that Save later stores. Initialize has to come first, because starting
 * or restoring a game without controllers just logs an error.
 */
#include "game/rules/GameController.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "game/rules/Block.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/BlockSetGenerator.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameConfig.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/HeaderController.h"
#include "game/rules/IGameAds.h"
#include "game/rules/IGameAnalytics.h"
#include "game/rules/IGameCanvas.h"
#include "game/rules/IGameView.h"
#include "game/rules/ISoundPlayer.h"
#include "game/rules/RandomBlockShapesProvider.h"
#include "game/rules/RandomSource.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsController.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/Input.h"

#include <algorithm>
#include <utility>

namespace BlockPuzzle {

GameController::GameController() = default;

GameController::GameController(GameSessionServices services) : _services(std::move(services)) {}

// The body runs before the members are destroyed, so the header controller still exists while
// ScoreManager's pointer to it is withdrawn.
GameController::~GameController() { ReleaseScoreManager(); }

// --- set-up ----------------------------------------------------------------------------

void GameController::Initialize(bool isTutorial) {
    // A second initialization (a new tutorial step, the play state after the tutorial) starts
    // over: nothing of the previous session may run on, and its blocks leave the views.
    CancelPendingCalls();
    // Has to happen while the old controllers still exist, since they are what empties the views.
    // On the first call there is no model and nothing to clear.
    if (_model) {
        ClearGameView();
    }
    _backButtonHandlers.clear();
    AddBackButtonHandler([this] { OnExit(); });

    GameConfig& config = GameConfig::Instance();
    config.Initialize();

    _settingsController = std::make_unique<SettingsController>(Settings(), _services.SettingsServices,
                                                               _services.Canvas, _services.SoundPlayer);

    // Comes before the header controller is reset: the release compares ScoreManager's pointer
    // with the live controller, and after the reset there would be nothing left to compare with.
    ReleaseScoreManager();
    _headerController.reset();
    _placedSubscription.Reset();
    _targetCellsSubscription.Reset();
    _positionChangedSubscription.Reset();
    // These controllers were built on parts of the old model, so they go before the model is
    // replaced further down.
    _blockPoolController.reset();
    _boardController.reset();
    _blockSetGenerator.reset();

    // Without block data in the configuration the pool starts from an empty list, and a later
    // configuration update can still fill it.
    _model = std::make_unique<GameModel>(config.ExtractBlockData().value_or(std::vector<BlockData>{}));
    // The pool takes new block data on every configuration update, before the generator
    // reloads its levels (it subscribes later).
    _configUpdatedSubscription = config.OnConfigUpdated().Subscribe([this] {
        if (!_model) {
            return;
        }
        // An update that yields no block data leaves the pool's current list in place.
        if (auto blockData = GameConfig::Instance().ExtractBlockData()) {
            _model->GetBlockPool().SetBlockDataList(std::move(*blockData));
        }
    });

    IHeaderView* headerView = _services.Canvas != nullptr ? _services.Canvas->GetHeaderView() : nullptr;
    _headerController = std::make_unique<HeaderController>(_model->GetHeader(), headerView);
    ScoreManager::Instance().SetHeaderController(_headerController.get());
    ScoreManager::Instance().LoadBestScore();

    // Both stay null when there is no game view, and the controllers are then built without one.
    // The game view is initialized with the board size before its two parts are asked for.
    IBoardView* boardView = nullptr;
    IBlockPoolView* poolView = nullptr;
    if (_services.GameView != nullptr) {
        _services.GameView->Initialize(GameModel::BoardSize);
        boardView = _services.GameView->GetBoardView();
        poolView = _services.GameView->GetBlockPoolView();
    }
    _boardController = std::make_unique<BoardController>(_model->GetBoard(), boardView, _services.SoundPlayer);
    _blockPoolController = std::make_unique<BlockPoolController>(_model->GetBlockPool(), poolView);
    _targetCellsSubscription = _blockPoolController->OnBlockTargetCellsUpdatedAction.Subscribe(
        [this](const IBlockView::CellViews& cells, const Engine::Sprite& sprite) {
            OnBlockTargetCellsUpdated(cells, sprite);
        });
    _positionChangedSubscription = _blockPoolController->OnBlockPositionChangedAction.Subscribe(
        [this](const IBlockView::CellViews& cells, bool placed) { OnBlockPositionChanged(cells, placed); });

    // The generator gets callbacks rather than numbers, so it reads the scores at the moment it
    // needs them and not as they were during set-up.
    BlockSetGeneratorDef generatorDef;
    generatorDef.Random = &GetRandom();
    generatorDef.GetCurrentScore = [this] { return _model ? _model->GetHeader().CurrentScore : 0; };
    generatorDef.GetBestScore = [] { return ScoreManager::Instance().GetBestScore(); };
    _blockSetGenerator = std::make_unique<BlockSetGenerator>(std::move(generatorDef));
    _blockSetGenerator->SelectDifficultyLevel();

    SubscribePlacement(isTutorial);
    SubscribeToMiniStore();
}

// Called from Initialize and again from FinishTutorial, which moves the same pool controller from
// tutorial drops to normal ones without rebuilding anything.
void GameController::SubscribePlacement(bool isTutorial) {
    _isTutorial = isTutorial;
    // The old subscription goes first, so one drop is not handled twice and nothing stays
    // subscribed when there is no pool controller.
    _placedSubscription.Reset();
    if (!_blockPoolController) {
        return;
    }
    _placedSubscription = _blockPoolController->OnBlockPlacedOnBoard.Subscribe([this](SquaresCount squares) {
        if (_isTutorial) {
            OnBlockPlacedOnBoardInTutorial(squares);
        } else {
            OnBlockPlacedOnBoard(squares);
        }
    });
}

void GameController::EnterPlayState() {
    if (_services.Analytics != nullptr) {
        _services.Analytics->EventScreenChangeGame();
    }
    // The exchange stands on the left so that it runs in any case: the flag is used up by this
    // entry even when the settings popup is open too, and cannot keep a later entry from loading
    // or restarting.
    if (std::exchange(_keepGameOnPlay, false) ||
        (_settingsController && _settingsController->IsSettingsPopupOpened())) {
        // Back from the settings screen (or from one that never opened): the game goes on.
        return;
    }
    if (TryToLoadSavedGame()) {
        ShowGameStartAnimation();
    } else {
        RestartGame();
    }
}

// Loads the record and replays it through SetGameState. The game over test is told that no score
// bubble is playing, so a restored board on which nothing fits goes straight to the revive offer
// or the end.
bool GameController::TryToLoadSavedGame() {
    GameInfoController& infos = GameInfoController::Instance();
    if (!infos.Load(GameModel::BoardSize, GameModel::BlocksInPoolCount)) {
        return false;
    }
    // A copy: SetGameState rewrites the running record as it goes.
    const GameInfo restored = *infos.GetGameInfo();
    SetGameState(restored);
    CheckGameOverCondition(false);
    return true;
}

void GameController::SetGameState(const GameInfo& gameInfo) {
    if (!_boardController || !_blockPoolController) {
        Plinth::Debug::LogError("GameController.SetGameState: the game controller is not initialized");
        return;
    }
    CancelPendingCalls();
    // The pool has to be empty before the saved shapes go in, because filling works on an empty
    // pool.
    ClearGameView();
    _boardController->FillBoardWithBoardnfo(gameInfo.BoardInfo);
    FillBlockPool(gameInfo.BlocksInfo, true);
    _headerController->ResetScore();
    _headerController->UpdateScore(gameInfo.CurrentScore, false);
    // The saved level is set before the empty-pool fallback below, so a replacement set is
    // generated for that level and not for the one drawn during set-up.
    if (gameInfo.CurrentDifficultyLevel) {
        // A name no level has keeps the current level (logged by the generator).
        _blockSetGenerator->SetDifficultyLevel(*gameInfo.CurrentDifficultyLevel);
    }
    if (_blockPoolController->IsBlockPoolEmpty()) {
        // An empty pool would end the game at once; a record without usable shapes gets a
        // generated set of its level instead.
        Plinth::Debug::LogWarning("GameController.SetGameState: the saved pool has no usable block; a new set is generated");
        FillBlockPool(std::nullopt, false);
    }
}

// The order matters: the view is emptied so the pool can be filled, the level is drawn before the
// generator uses it, and the fresh record is created before UpdateGameInfo copies the new board,
// pool, score and level into it.
void GameController::RestartGame() {
    if (!_boardController || !_blockPoolController) {
        Plinth::Debug::LogError("GameController.RestartGame: the game controller is not initialized");
        return;
    }
    CancelPendingCalls();
    ClearGameView();
    ScoreManager::Instance().LoadBestScore();
    _blockSetGenerator->SelectDifficultyLevel();
    FillBlockPool(std::nullopt, false);
    GameInfoController::Instance().CreateGameInfo();
    UpdateGameInfo();
    _boardController->HighlightCells(_boardController->GetCurrentlyHighlightedCellsIndices(), false);
    ShowGameStartAnimation();
    if (_blockPoolController->IsBlockPoolEmpty()) {
        // Nothing could be dealt: the game ends instead of waiting for a drop that cannot come.
        Plinth::Debug::LogError("GameController.RestartGame: no block could be dealt; the game ends");
        // With no block in the pool nothing can fit, so this test leads into the game over
        // process.
        CheckGameOverCondition(false);
    }
}

// --- the pool's events -----------------------------------------------------------------

void GameController::OnBlockTargetCellsUpdated(const IBlockView::CellViews& targetCells,
                                               const Engine::Sprite& blockSquareSprite) {
    if (_boardController) {
        _boardController->CreateSquaresAndLinesPreview(targetCells, blockSquareSprite);
    }
}

void GameController::OnBlockPositionChanged(const IBlockView::CellViews& oldTargetCells, bool isBlockPlaced) {
    if (_boardController) {
        _boardController->DestroyCellsAndLinesPreview(oldTargetCells, isBlockPlaced);
    }
}

void GameController::OnBlockPlacedOnBoard(SquaresCount squaresCount) {
    if (!_boardController || !_blockPoolController) {
        return;
    }
    // A hint still waiting belongs to the pool before this drop.
    _hintCall.Cancel();
    // The squares and lines are scored before the refill and the game over test, so both work with
    // the board and score this drop leaves behind. The result says whether the game over has to
    // wait for a bubble.
    const bool scoreBubblePlaying = ClearCompleteLinesAndUpdateScore(static_cast<int>(squaresCount), true);
    _boardController->HighlightCells(_boardController->GetCurrentlyHighlightedCellsIndices(), false);
    if (_blockPoolController->IsBlockPoolEmpty()) {
        // The completed lines are gone by now, so the generator sees the board the new set will
        // really meet.
        FillBlockPool(std::nullopt, true);
    } else if (_blockPoolController->BlocksCount() == 1) {
        CheckIfHintHasToBeShown();
    }
    // Runs after a possible refill, so it judges the new set. Testing the emptied pool instead
    // would end the game, as no block would be left to fit.
    CheckGameOverCondition(scoreBubblePlaying);
}

void GameController::OnBlockPlacedOnBoardInTutorial(SquaresCount squaresCount) {
    if (!_boardController) {
        return;
    }
    ClearCompleteLinesAndUpdateScore(static_cast<int>(squaresCount), false);
    // A copy: un-highlighting edits the board's own list.
    const std::vector<int> highlighted = _boardController->GetCurrentlyHighlightedCellsIndices();
    HighlightBoardCells(highlighted, false);
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->DestroyTutorialHandPointer();
    }
    // Being a scheduled step, the completion is dropped if the session is initialized again before
    // the delay is over.
    Schedule(TutorialController::DelayAfterTutorialStepCompletion, [this] { CompleteTutorialStep(); });
}

void GameController::SetupTutorialScene(int /*targetCellIndex*/) {
    if (!_blockPoolController) {
        return;
    }
    // Looked up at each call: the hand's controller may go with the scene before the blocks do.
    _blockPoolController->SubscribeToBlockSelectionEvents(
        [] {
            if (TutorialController* tutorial = TutorialController::Instance()) {
                tutorial->PauseHandPointerAnimation();
            }
        },
        [] {
            if (TutorialController* tutorial = TutorialController::Instance()) {
                tutorial->ResumeHandPointerAnimation();
            }
        });
}

void GameController::CompleteTutorialStep() {
    TutorialController* tutorial = TutorialController::Instance();
    if (tutorial == nullptr) {
        Plinth::Debug::LogError("GameController.CompleteTutorialStep: the scene has no tutorial controller");
        return;
    }
    tutorial->IsTutorialStepComplete = true;
}

// Switching the subscription also clears _isTutorial, one of the two things that make
// OnRestartPressed ignore the button.
void GameController::FinishTutorial() {
    ClearGameView();
    SubscribePlacement(false);
}

// --- the steps of a game ---------------------------------------------------------------

void GameController::ShowGameStartAnimation() {
    if (_services.Analytics != nullptr) {
        _services.Analytics->EventGameStart();
    }
    if (_settingsController) {
        _settingsController->UpdateGamesCounter();
    }
    AllowUserInput(false);
    if (_boardController && _boardController->GetBoardView() != nullptr) {
        // The board's show draws one picture per cell; without a view there is nothing to draw.
        const int cells = GameModel::BoardSize * GameModel::BoardSize;
        // These draws come from the same source as the generator's, so with a seeded source they
        // also shift what later block sets are drawn from.
        RandomBlockShapesProvider provider(GetRandom());
        const std::vector<Shape> shapes = provider.GetNextShapes(cells).value_or(std::vector<Shape>{});
        std::vector<Engine::Sprite> sprites;
        sprites.reserve(shapes.size());
        for (const Shape shape : shapes) {
            sprites.push_back(_blockPoolController->GetSquareSpriteByShape(shape));
        }
        _boardController->ShowGameStartAnimation(sprites, BoardStartAnimationTime,
                                                 DelayBeforeShowingGameStartAnimation);
    }
    if (_blockPoolController) {
        _blockPoolController->ShowGameStartAnimation(PoolStartAnimationTime, PoolStartAnimationDelay);
    }
    Schedule(DelayBeforeShowingGameStartAnimation + GameStartAnimationTime, [this] { AllowUserInput(true); });
}

void GameController::ClearGameView() {
    if (_boardController) {
        _boardController->ClearBoard();
    }
    if (_blockPoolController) {
        _blockPoolController->ClearBlockPool();
    }
    if (_headerController) {
        _headerController->ResetScore();
    }
}

// A given list is used as it stands, even an empty one; std::nullopt asks the generator for a set
// that suits the current board. A restored game passes its saved shapes, a new game and a refill
// pass std::nullopt.
void GameController::FillBlockPool(const std::optional<std::vector<Shape>>& shapes, bool playSound) {
    if (!_blockPoolController) {
        return;
    }
    std::vector<Shape> set;
    if (shapes) {
        set = *shapes;
    } else if (_blockSetGenerator && _boardController) {
        set = _blockSetGenerator->GenerateBlockSet(*_boardController, *_blockPoolController);
        UpdateDebugMenuData();
    }
    if (playSound && _services.SoundPlayer != nullptr) {
        _services.SoundPlayer->PlaySound(Sound::FillBlockPool);
    }
    _blockPoolController->FillBlockPool(set);
}

void GameController::UpdateDebugMenuData() {
    if (Plinth::Debug::IsDebugBuild() && _services.Canvas != nullptr && _blockSetGenerator) {
        _services.Canvas->UpdateDebugInfo(_blockSetGenerator->GetDebugInfo());
    }
}

// Used by the revive refill, where an ordinary generated set might leave the player stuck again.
// The caller still tests whether something fits.
void GameController::FillBlockPoolWithSolvableBlockSet(bool playSound) {
    if (!_blockPoolController || !_blockSetGenerator || !_boardController) {
        return;
    }
    const std::vector<Shape> set = _blockSetGenerator->GetSolvableBlockSet(*_boardController, *_blockPoolController);
    if (playSound && _services.SoundPlayer != nullptr) {
        _services.SoundPlayer->PlaySound(Sound::FillBlockPool);
    }
    _blockPoolController->FillBlockPool(set);
}

// Copies the state but leaves the record's other fields alone; a revive that was already offered
// therefore stays used up through later updates.
void GameController::UpdateGameInfo() {
    GameInfo* info = GameInfoController::Instance().GetGameInfo();
    if (info == nullptr || !_model) {
        return;
    }
    info->BoardInfo = _model->GetBoard().GetBoardInfo();
    info->BlocksInfo = _model->GetBlockPool().GetBlocksInfo();
    info->CurrentScore = _model->GetHeader().CurrentScore;
    if (_blockSetGenerator) {
        info->CurrentDifficultyLevel = _blockSetGenerator->GetCurrentDifficultyLevelName();
    }
}

// Scores the squares first and the lines second, as two separate updates. For example, 4 squares
// that complete nothing score 4 and return false; with a line score of 30 and animation on, 4 and
// then 30 are scored, the bubble is requested and the result is true.
bool GameController::ClearCompleteLinesAndUpdateScore(int squaresCount, bool showAnimation) {
    if (!_boardController) {
        return false;
    }
    ScoreManager& scores = ScoreManager::Instance();
    if (squaresCount > 0) {
        scores.UpdateScore(squaresCount, showAnimation);
    }
    const int lineScore = _boardController->ClearCompleteLines();
    if (lineScore == 0) {
        return false;
    }
    scores.UpdateScore(lineScore, showAnimation);
    // The line score alone decides: 5 squares with a line score of 25 bring 30 points but no
    // bubble. Tutorial drops pass false for the animation and so never report one.
    if (lineScore >= 30 && showAnimation) {
        ShowScoreBubbleAnimation(lineScore);
        return true;
    }
    return false;
}

void GameController::ShowScoreBubbleAnimation(std::int32_t score) {
    if (_services.Canvas != nullptr) {
        _services.Canvas->ShowScoreBubbleAnimation(score, ScoreBubbleAnimationTime);
    }
}

// The hint is for the case where the last block has exactly one place left. With none the game
// over test takes over, and with two or more the player still has a choice.
void GameController::CheckIfHintHasToBeShown() {
    if (!_blockPoolController || !_boardController || _blockPoolController->BlocksCount() != 1) {
        return;
    }
    const std::shared_ptr<Block>& block = _blockPoolController->GetBlocks().front();
    if (!block) {
        return;
    }
    const std::vector<BlockPosition> positions = _boardController->GetPossibleBlockPositions(block->GetSquaresStates());
    if (positions.size() != 1) {
        return;
    }
    std::vector<int> indices = _boardController->CellsListToIndicesList(positions.front());
    _hintCall.Cancel();
    // The indices move into the delayed call because the position list is gone by the time it
    // runs. The handle is kept as well, so the next drop can cancel the hint without touching
    // other pending steps.
    _hintCall = Schedule(DelayBeforeShowingHint,
                         [this, indices = std::move(indices)] { HighlightBoardCells(indices, true); });
}

void GameController::HighlightBoardCells(const std::vector<int>& squaresIndices, bool highlight) {
    if (!_boardController || !_blockPoolController) {
        return;
    }
    // Checked again here because the hint fires 3 s after it was scheduled, and the pool may have
    // changed since.
    if (highlight && _blockPoolController->BlocksCount() != 1) {
        return;
    }
    _boardController->HighlightCells(squaresIndices, highlight);
}

void GameController::CheckGameOverCondition(bool scoreBubbleAnimationPlaying) {
    if (!_boardController || !_blockPoolController) {
        return;
    }
    const bool anyFits = _boardController->CanBlocksBePlacedOnBoard(_blockPoolController->GetBlocks());
    _blockPoolController->UpdateBlocksState();
    // Done before the early return, so the record is refreshed whatever the outcome. A save made
    // while the bubble or the revive offer is still showing stores this board.
    UpdateGameInfo();
    if (anyFits) {
        return;
    }
    if (scoreBubbleAnimationPlaying) {
        // The praise plays out first; a revive is not offered after such a drop.
        Schedule(ScoreBubbleAnimationTime, [this] { GameOver(); });
        return;
    }
    StartGameOverProcess();
}

void GameController::StartGameOverProcess() {
    if (!ShouldShowRevivePopup()) {
        GameOver();
        return;
    }
    if (GameInfo* info = GameInfoController::Instance().GetGameInfo()) {
        // Used up when the offer is made, not when it is accepted. A declined offer is not
        // repeated, and a second pass after a failed revive refill goes directly to GameOver.
        info->IsReviveAvailable = false;
    }
    ShowRevivePopup();
}

// Each condition has to hold: a rewarded ad ready to show, a revive still unused in this record,
// the feature enabled in the configuration, and enough score. The threshold itself counts, so with
// a threshold of 100 a score of 100 gets the offer and 99 does not.
bool GameController::ShouldShowRevivePopup() const {
    IGameAds* ads = _services.Ads;
    if (ads == nullptr || !ads->IsReady() || !ads->HasRewarded() || !ads->IsRewardedAvailable()) {
        return false;
    }
    const GameInfo* info = GameInfoController::Instance().GetGameInfo();
    if (info == nullptr || !info->IsReviveAvailable) {
        return false;
    }
    const GameConfig& config = GameConfig::Instance();
    if (!config.IsReviveAvailable() || !_model) {
        return false;
    }
    return _model->GetHeader().CurrentScore >= config.GetMinimalScoreThresholdForRevive();
}

void GameController::ShowRevivePopup() {
    AllowUserInput(false);
    Schedule(DelayBeforeShowingRevivePopup, [this] {
        if (_services.Canvas == nullptr) {
            // Nobody can answer the offer: it counts as declined.
            AllowUserInput(true);
            GameOver();
            return;
        }
        // One answer per offer, and none after the session moved on.
        auto answered = std::make_shared<bool>(false);
        const auto answer = [this, answered, serial = _sessionSerial,
                             self = Engine::Handle<GameController>(this)](bool accepted) {
            // The handle is tested first, since _sessionSerial is a member and may be read only
            // while the component is alive.
            if (!self.IsValid() || *answered || serial != _sessionSerial) {
                return;
            }
            *answered = true;
            if (accepted) {
                Revive();
            } else {
                GameOver();
            }
        };
        // Input first: an answer given at once may block it again (the revive refill).
        AllowUserInput(true);
        const std::int32_t score = _model ? _model->GetHeader().CurrentScore : 0;
        _services.Canvas->ShowRevivePopup(score, [answer] { answer(true); }, [answer] { answer(false); });
    });
}

void GameController::Revive() {
    // Has to come before the answer function below captures _sessionSerial. Cancelling raises the
    // number, so an answer built earlier would count as stale and the reward would be lost.
    CancelPendingCalls();
    IGameAds* ads = _services.Ads;
    auto answered = std::make_shared<bool>(false);
    const auto answer = [this, answered, serial = _sessionSerial,
                         self = Engine::Handle<GameController>(this)](bool rewarded) {
        if (!self.IsValid() || *answered || serial != _sessionSerial) {
            return;
        }
        *answered = true;
        if (rewarded) {
            OnReviveSuccessful();
        } else {
            OnAdsCancelled();
        }
    };
    const bool started = ads != nullptr && ads->ShowRewarded([answer] { answer(true); }, [answer] { answer(false); });
    if (!started) {
        // The ad went between the offer and the answer: nothing will call back, so the
        // accepted offer ends like a cancelled ad instead of leaving a stuck board.
        Plinth::Debug::LogWarning("GameController.Revive: the rewarded video could not be shown; the game ends");
        // Goes through the same function as the ad's callbacks, so if one of them did run after
        // all, the shared flag turns this call into a no-op.
        answer(false);
    }
}

void GameController::OnReviveSuccessful() { RefillBlockPoolOnRevive(); }

void GameController::OnAdsCancelled() { GameOver(); }

void GameController::RefillBlockPoolOnRevive() {
    if (!_boardController || !_blockPoolController) {
        return;
    }
    CancelPendingCalls();
    AllowUserInput(false);
    _blockPoolController->ClearBlockPoolWithAnimation(ClearBlockPoolAnimationTime, 0.0f);
    Schedule(ReviveRefillDelay, [this] {
        FillBlockPoolWithSolvableBlockSet(true);
        const bool anyFits = _boardController->CanBlocksBePlacedOnBoard(_blockPoolController->GetBlocks());
        _blockPoolController->UpdateBlocksState();
        UpdateGameInfo();
        _blockPoolController->ShowGameStartAnimation(PoolReviveAnimationTime, 0.0f);
        Schedule(PoolReviveAnimationTime, [this] { AllowUserInput(true); });
        if (!anyFits) {
            // No set fits this board: the used revive cannot save the game.
            Plinth::Debug::LogWarning("GameController: no block of the revive set fits; the game ends");
            // The revive was used up when it was offered, so this ends in GameOver, which also
            // cancels the input return scheduled just above.
            StartGameOverProcess();
        }
    });
}

// The best score is settled and the record emptied before the event is raised, so listeners find
// both in their final state.
void GameController::GameOver() {
    // Nothing of the finished game may run on into the result sequence.
    CancelPendingCalls();
    ScoreManager::Instance().UpdateBestScoreIfNeeded();
    GameInfoController::Instance().ClearGameInfo();
    OnGameOver.Raise();
}

// --- around the game -------------------------------------------------------------------

void GameController::OnSettingsPressed() { OnSettingsOpened.Raise(); }

void GameController::OnRestartPressed() {
    const TutorialController* tutorial = TutorialController::Instance();
    // Two tests, because the session can be in tutorial mode without a tutorial controller in the
    // scene, and that controller can report a tutorial in progress on its own.
    if (_isTutorial || (tutorial != nullptr && tutorial->IsTutorialInProgress)) {
        return;
    }
    if (_services.Canvas != nullptr) {
        _services.Canvas->ShowNewGamePanel(false, {});
    }
}

void GameController::Restart(float delay) {
    if (_restartPending) {
        // A second yes (a quick second tap) must not end the game twice nor deal twice.
        Plinth::Debug::Log("GameController.Restart: a restart is already on its way");
        return;
    }
    // The running game is being left: a game over on its way must not overtake the restart.
    CancelPendingCalls();
    // Set after CancelPendingCalls, which clears this flag. It stays set through the delay and the
    // ad until RestartGame cancels again.
    _restartPending = true;
    AllowUserInput(false);
    Schedule(delay, [this] {
        Plinth::EventManager::Instance().EmitGameEnded();
        // Must precede RestartGame, which resets the current score while clearing the view.
        ScoreManager::Instance().UpdateBestScoreIfNeeded();
        GameInfoController::Instance().ClearGameInfo();
        IGameAds* ads = _services.Ads;
        if (ads == nullptr || !ads->IsReady() || !ads->HasInterstitial()) {
            RestartGame();
            return;
        }
        // The close may come twice, or after another new game already started.
        auto closed = std::make_shared<bool>(false);
        // The serial is captured here, when the delayed step runs, and not when the restart was
        // requested. If another game starts while the ad is up, the number moves on and the late
        // close is ignored.
        ads->ShowInterstitial(InterstitialShowEvent::NewGame,
                              [this, closed, serial = _sessionSerial, self = Engine::Handle<GameController>(this)] {
                                  if (!self.IsValid() || *closed || serial != _sessionSerial) {
                                      return;
                                  }
                                  *closed = true;
                                  RestartGame();
                              });
    });
}

// Stores the record as the last UpdateGameInfo left it and does not refresh it. Code that changes
// the board, pool or score outside the usual steps has to update the record itself.
void GameController::Save() {
    GameInfoController::Instance().Save();
    if (_settingsController) {
        _settingsController->SaveSettings();
    }
}

void GameController::AddBackButtonHandler(std::function<void()> handler) {
    if (handler) {
        _backButtonHandlers.push_back(std::move(handler));
    }
}

// Takes off the top entry whoever added it, so handlers must be removed in the reverse order of
// their adding.
void GameController::RemoveLastBackButtonHandler() {
    if (!_backButtonHandlers.empty()) {
        _backButtonHandlers.pop_back();
    }
}

void GameController::AllowUserInput(bool allow) {
    if (_services.Canvas != nullptr) {
        _services.Canvas->AllowUserInput(allow);
    }
}

bool GameController::DontShowFullscreenBanners() const {
    return _settingsController ? _settingsController->DontShowFullscreenBanners() : false;
}

Engine::Vector3 GameController::GetMiddleBlockPosition() const {
    return _blockPoolController ? _blockPoolController->GetMiddleBlockPosition() : Engine::Vector3{};
}

Engine::Vector3 GameController::GetCellPositionByIndex(int index) const {
    return _boardController ? _boardController->GetCellPositionByIndex(index) : Engine::Vector3{};
}

bool GameController::HasPendingCalls() const {
    // Calls that have run stay in the list until the next Schedule sweeps them out, so a non-empty
    // list alone does not mean that something is waiting.
    return std::any_of(_pendingCalls.begin(), _pendingCalls.end(),
                       [](const Engine::DelayedCall& call) { return call.IsPending(); });
}

void GameController::Update() {
    if (_backButtonHandlers.empty() || !Engine::Input::GetKeyDown(Engine::Key::Escape)) {
        return;
    }
    // A copy: the handler may push or pop (a screen that closes removes its own entry).
    const std::function<void()> handler = _backButtonHandlers.back();
    handler();
}

void GameController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // The save store writes its preferences at the end of this frame, after this.
        Save();
        return;
    }
    // Skips one return to the app. After an ad was shown on focus, the focus gained when it closes
    // lands here and clears the flag, and the following return may show an ad again.
    if (_dontShowInterstitialOnFocus) {
        _dontShowInterstitialOnFocus = false;
        return;
    }
    // Set before the show: the focus that comes back when that ad closes asks for no other.
    _dontShowInterstitialOnFocus = true;
    IGameAds* ads = _services.Ads;
    if (ads != nullptr && ads->IsReady() && ads->HasInterstitial()) {
        ads->ShowInterstitial(InterstitialShowEvent::BackFromBackground, {});
    }
}

void GameController::OnApplicationQuit() { Save(); }

void GameController::OnDestruction() {
    // Also raises the serial, so answers that are still outstanding no longer match.
    CancelPendingCalls();
    _miniStoreOpened.Reset();
    _miniStoreClosed.Reset();
    ReleaseScoreManager();
}

// --- private ---------------------------------------------------------------------------

IRandomSource& GameController::GetRandom() const {
    return _services.Random != nullptr ? *_services.Random : GetGlobalRandomSource();
}

// Finished calls are swept out first, which keeps the list from growing over a long game. The
// stored entry and the returned handle stand for the same call, so a caller can cancel its step
// alone while CancelPendingCalls still reaches it.
Engine::DelayedCall GameController::Schedule(float seconds, std::function<void()> action) {
    std::erase_if(_pendingCalls, [](const Engine::DelayedCall& call) { return !call.IsPending(); });
    Engine::DelayedCall call = Engine::CallLater(this, seconds, std::move(action));
    _pendingCalls.push_back(call);
    return call;
}

void GameController::CancelPendingCalls() {
    for (Engine::DelayedCall& call : _pendingCalls) {
        call.Cancel();
    }
    _pendingCalls.clear();
    _hintCall.Cancel();
    // Ads and popups cannot be cancelled like delayed calls, so their answers are invalidated
    // instead: one that captured 7 is ignored once the number is 8.
    ++_sessionSerial;
    // A restart that was waiting is gone with its calls; the next one may be asked for.
    _restartPending = false;
}

void GameController::ReleaseScoreManager() {
    ScoreManager& scores = ScoreManager::Instance();
    // Withdraws the pointer only if it is this session's own. If another controller has registered
    // its header in the meantime, that registration must survive the end of this one.
    if (_headerController && scores.GetHeaderController() == _headerController.get()) {
        scores.SetHeaderController(nullptr);
    }
}

} // namespace BlockPuzzle

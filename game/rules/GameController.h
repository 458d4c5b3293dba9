#pragma once
// The session of one game on the "Main" scene: builds the model and its controllers,
// starts a new game or restores the saved one, turns each landed block into points,
// clears the lines, refills the pool from the block-set generator, shows the one-position
// hint, tests for game over and offers the one revive per game that a rewarded video buys.
// A scene singleton; the app states and the tutorial call it.
//
// Timing: every wait is a delayed call of game time bound to this component. The pending
// ones (the start sequence's input return, the hint, the 0.8 s game over, the revive popup
// and refill) are cancelled when a new game starts or a saved one is restored, when a
// revive starts and when the component goes, so none of them reaches a later game. Ad
// answers that come after such a change are ignored the same way.
//
// Randomness comes from the injected source (the generator's and the start animation's
// draws), so a seeded source makes a whole game reproducible. Main thread only.
#include "Plinth/SingletonComponent.h"
#include "game/rules/GameInfo.h"
#include "game/rules/GameModel.h"
#include "game/rules/IBlockView.h"
#include "game/rules/Shape.h"
#include "game/rules/SquaresCount.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace BlockPuzzle {

class BlockPoolController;
class BlockSetGenerator;
class BoardController;
class HeaderController;
class IGameAds;
class IGameAnalytics;
class IGameCanvas;
class IGameView;
class IRandomSource;
class ISettingsServices;
class ISettingsView;
class ISoundPlayer;
class SettingsController;

/// What the session talks to; every entry may be null (that part is skipped) and must
/// outlive the controller. Read by SetServices and kept.
struct GameSessionServices {
    IGameView* GameView = nullptr;
    IGameCanvas* Canvas = nullptr;
    IGameAds* Ads = nullptr;
    ISoundPlayer* SoundPlayer = nullptr;
    ISettingsServices* SettingsServices = nullptr;
    IGameAnalytics* Analytics = nullptr;
    /// The draws of the generator and the start animation; null: the process-wide source.
    IRandomSource* Random = nullptr;
};

class GameController final : public Plinth::SingletonComponent<GameController> {
public:
    static constexpr float DelayBeforeShowingGameStartAnimation = 0.5f;
    static constexpr float GameStartAnimationTime = 1.5f;
    static constexpr float ScoreBubbleAnimationTime = 0.8f;
    static constexpr float DelayBeforeShowingHint = 3.0f;
    static constexpr float DelayBeforeShowingRevivePopup = 1.0f;
    static constexpr float ClearBlockPoolAnimationTime = 0.5f;
    static constexpr float DelayBeforeShowingEndOfGameAnimation = 0.5f;
    static constexpr float BlackOverlayTweenTime = 0.5f;
    static constexpr float DelayBeforeShowingGameOverPopup = 0.5f;
    static constexpr float GameOverPopupAnimationTime = 0.5f;
    static constexpr float DelayBeforeShowingRateUsPopup = 3.0f;
    static constexpr float SettingsPopupAnimationTime = 0.5f;

    // The start sequence's other timings.
    static constexpr float BoardStartAnimationTime = 1.2f;
    static constexpr float PoolStartAnimationTime = 0.3f;
    static constexpr float PoolStartAnimationDelay = 1.7f;
    // The revive refill: the new set arrives this long after the pool starts to shrink,
    // grows over PoolReviveAnimationTime, and input returns when it has grown.
    static constexpr float ReviveRefillDelay = 1.5f;
    static constexpr float PoolReviveAnimationTime = 0.5f;

    GameController();
    explicit GameController(GameSessionServices services);
    ~GameController() override;

    /// Replaces what the session talks to; takes effect at the next Initialize.
    void SetServices(GameSessionServices services) { _services = std::move(services); }
    const GameSessionServices& GetServices() const { return _services; }

    // Events without arguments: the header's settings button, the end of a game, and the
    // result screen's play again (the result screen raises it).
    Engine::Event<> OnSettingsOpened;
    Engine::Event<> OnGameOver;
    Engine::Event<> OnPlayAgain;

    // --- called by the app states ------------------------------------------------------
    /// Once per load of the game scene: the configuration, settings, model, controllers and
    /// generator; a difficulty level is drawn. With `isTutorial`, landed blocks go to the
    /// tutorial's handler.
    void Initialize(bool isTutorial);
    /// The play state is entered: unless the settings screen is still attached (the game goes
    /// on), restores the saved game or starts a new one.
    void EnterPlayState();
    /// Restores the stored game; false (a fresh record is made) when there is none. A
    /// restored game in which nothing fits goes into the game over process at once.
    bool TryToLoadSavedGame();
    /// A new game: new level, generated set, fresh record, start sequence.
    void RestartGame();
    /// Shows `gameInfo` on the board, the pool and the header (also the tutorial's boards).
    void SetGameState(const GameInfo& gameInfo);
    /// The settings state is entered: ShowSettingsScreen. False when no settings screen
    /// opened; the next EnterPlayState then keeps the running game.
    bool EnterSettingsState();
    /// `onSettingsClosed` runs when the settings screen closes (before it is detached); the
    /// token unsubscribes. An empty token before Initialize.
    [[nodiscard]] Engine::Subscription SubscribeToSettingsEvents(std::function<void()> onSettingsClosed);
    void UnsubscribeFromSettingsEvents(Engine::Subscription& onSettingsClosed) { onSettingsClosed.Reset(); }
    /// The result state is entered (input already blocked): counted from this call, the
    /// board's end animation at 0.5 s, the black overlay at 2.5 s, the end-of-game
    /// interstitial at 3 s and, when it closes (at once without one), the result screen.
    void EnterGameResultState();

    // --- the pool controller's events ---------------------------------------------------
    void OnBlockTargetCellsUpdated(const IBlockView::CellViews& targetCells, const Engine::Sprite& blockSquareSprite);
    void OnBlockPositionChanged(const IBlockView::CellViews& oldTargetCells, bool isBlockPlaced);
    /// A dropped block has landed: points, lines, refill or hint, game over test.
    void OnBlockPlacedOnBoard(SquaresCount squaresCount);
    /// The placement handler while Initialize(true) is in force: the squares and lines
    /// score (no count-up, no bubble), the gap's highlight and the hand go, and 1 s later
    /// the step is complete. No refill, hint, game over test or saved record.
    void OnBlockPlacedOnBoardInTutorial(SquaresCount squaresCount);

    // --- the tutorial ------------------------------------------------------------------
    /// The pool's blocks pause the tutorial's hand when picked up and resume it when they
    /// fly back (the target index is not used here).
    void SetupTutorialScene(int targetCellIndex);
    /// Marks the tutorial's current step as done (TutorialController.IsTutorialStepComplete).
    void CompleteTutorialStep();
    /// The tutorial is over: the view is cleared and landed blocks go to OnBlockPlacedOnBoard.
    void FinishTutorial();

    // --- the steps of a game -----------------------------------------------------------
    void ShowGameStartAnimation();
    void ClearGameView();
    /// Without `shapes`, a generated set. Fills only an empty pool.
    void FillBlockPool(const std::optional<std::vector<Shape>>& shapes, bool playSound);
    /// Debug builds: the generator's last decision to the canvas's debug panel.
    void UpdateDebugMenuData();
    void FillBlockPoolWithSolvableBlockSet(bool playSound);
    /// Writes board, pool, score and level into the running record (memory only).
    void UpdateGameInfo();
    /// Scores the squares and the lines this drop completed; true when a score bubble plays.
    bool ClearCompleteLinesAndUpdateScore(int squaresCount, bool showAnimation);
    void ShowScoreBubbleAnimation(std::int32_t score);
    void CheckIfHintHasToBeShown();
    /// Highlights only while the pool holds exactly one block; un-highlighting always goes through.
    void HighlightBoardCells(const std::vector<int>& squaresIndices, bool highlight);
    void CheckGameOverCondition(bool scoreBubbleAnimationPlaying);
    void StartGameOverProcess();
    bool ShouldShowRevivePopup() const;
    void ShowRevivePopup();
    /// The player accepted the revive: the rewarded video. An ad that cannot show ends the game.
    void Revive();
    void OnReviveSuccessful();
    void OnAdsCancelled();
    void RefillBlockPoolOnRevive();
    /// Best score, the empty saved record at once, then OnGameOver.
    void GameOver();

    // --- around the game ---------------------------------------------------------------
    /// The header's settings button: raises OnSettingsOpened.
    void OnSettingsPressed();
    /// Input blocked while the canvas opens its settings screen (0.5 s); the settings
    /// controller takes the view. Without a screen input comes back all the same.
    void ShowSettingsScreen();
    /// ShowSettingsScreen 0.5 s from now (the settings come back after a panel over them).
    void ShowSettingsWithDelay();
    /// The cross-promotion mini store opened: when the settings are open, their controller
    /// lets the screen go and the screen goes at once; they come back 0.5 s after the store
    /// closes (the app stays in the Settings state). Opened from elsewhere, nothing changes.
    void OnMiniStoreOpened();
    void OnMiniStoreClosed();

    // --- the result sequence (EnterGameResultState) -------------------------------------
    void ShowEndOfGameAnimation(float delay);
    /// The GameFinished sound and the overlay's fade to a third.
    void ShowBlackOverlay();
    /// The end-of-game interstitial, then ShowGameResultScreen.
    void ShowEndOfGameBanner();
    /// Once per result: analytics, the round-finished event, the result screen with the
    /// score and the best score, input back after 0.5 s, and 3 s later the moment the
    /// rating prompt may ask.
    void ShowGameResultScreen();
    /// Waits 3 s, then tells the event hub the player may be distracted (the rating
    /// prompt may ask). Not tied to the game: a quick play again does not cancel it.
    Engine::Routine ShowRateUsPopup();
    /// The header's restart button: the new-game question (not during the tutorial).
    void OnRestartPressed();
    /// The new-game question's yes: input blocked; after `delay` the game-ended event, the
    /// best score, the empty saved record at once, the new-game interstitial, then
    /// RestartGame. A second call before that new game has started does nothing.
    void Restart(float delay);
    /// The running record, then the settings, into the save store (focus loss and quit).
    void Save();

    /// The back key answers the top handler; it stays until its owner removes it. An
    /// empty handler is ignored. Initialize leaves OnExit as the only (bottom) entry.
    void AddBackButtonHandler(std::function<void()> handler);
    void RemoveLastBackButtonHandler();
    std::size_t GetBackButtonHandlersCount() const { return _backButtonHandlers.size(); }
    /// The exit question (native two-button dialog). Its first button (no) keeps the game;
    /// the second (yes) sends the app to the background on Android and quits elsewhere or
    /// when that fails. Each question answers once.
    void OnExit();

    // The game's debug panel (debug builds only; a release build keeps it hidden).
    void ToggleDebugMenu();
    void ShowDebugMenu(bool show);
    bool IsDebugMenuShown() const { return _isDebugMenuShown; }

    bool GetDontShowInterstitialOnFocus() const { return _dontShowInterstitialOnFocus; }
    void SetDontShowInterstitialOnFocus(bool value) { _dontShowInterstitialOnFocus = value; }

    void AllowUserInput(bool allow);
    void AllowUserInput() { AllowUserInput(true); }
    /// While the first games run without full-screen ads; false without settings.
    bool DontShowFullscreenBanners() const;

    // --- accessors (null before Initialize) --------------------------------------------
    GameModel* GetModel() { return _model.get(); }
    BoardController* GetBoardController() { return _boardController.get(); }
    BlockPoolController* GetBlockPoolController() { return _blockPoolController.get(); }
    HeaderController* GetHeaderController() { return _headerController.get(); }
    SettingsController* GetSettingsController() { return _settingsController.get(); }
    BlockSetGenerator* GetBlockSetGenerator() { return _blockSetGenerator.get(); }
    Engine::Vector3 GetMiddleBlockPosition() const;
    Engine::Vector3 GetCellPositionByIndex(int index) const;
    /// Whether a delayed step of the session is still to run (tests).
    bool HasPendingCalls() const;

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestruction() override;

private:
    IRandomSource& GetRandom() const;
    /// A delayed step of this session, cancelled by CancelPendingCalls.
    Engine::DelayedCall Schedule(float seconds, std::function<void()> action);
    /// Drops every pending step and every awaited ad answer.
    void CancelPendingCalls();
    void SubscribePlacement(bool isTutorial);
    /// The exit question's yes.
    void LeaveGame();
    /// Follows the scene's mini-store panel, when it has one.
    void SubscribeToMiniStore();
    void ReleaseScoreManager();

    GameSessionServices _services;
    std::unique_ptr<GameModel> _model;
    std::unique_ptr<HeaderController> _headerController;
    std::unique_ptr<BoardController> _boardController;
    std::unique_ptr<BlockPoolController> _blockPoolController;
    std::unique_ptr<BlockSetGenerator> _blockSetGenerator;
    std::unique_ptr<SettingsController> _settingsController;

    Engine::Subscription _targetCellsSubscription;
    Engine::Subscription _positionChangedSubscription;
    Engine::Subscription _placedSubscription;
    Engine::Subscription _configUpdatedSubscription;

    std::vector<Engine::DelayedCall> _pendingCalls;
    Engine::DelayedCall _hintCall; ///< also in _pendingCalls; cancelled by the next drop
    /// Bumped by CancelPendingCalls; an ad answer of an older value is stale.
    std::uint64_t _sessionSerial = 0;
    bool _isTutorial = false;
    bool _dontShowInterstitialOnFocus = false;
    bool _restartPending = false; ///< Restart was asked for and its new game has not started
    bool _isDebugMenuShown = false;
    ISettingsView* _settingsView = nullptr; ///< the settings screen attached last; lives with the canvas
    bool _keepGameOnPlay = false;           ///< the settings failed to open: play goes on untouched
    bool _settingsHiddenForMiniStore = false;
    Engine::Subscription _miniStoreOpened;
    Engine::Subscription _miniStoreClosed;
    std::vector<std::function<void()>> _backButtonHandlers;
};

} // namespace BlockPuzzle

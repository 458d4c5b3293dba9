#pragma once
// Recording fakes of everything the game session talks to: the block and pool views (with
// a drag that a test or a player drives), the header, the canvas, the game view, the ads
// adapter, the settings screen and services, and analytics. Timings the real views animate
// are recorded; the one the rules wait for (a placed block's 0.125 s landing) is a delayed
// call of the engine, so tests step the clock to see a block land. Main thread only.
#include "game/rules/IBlockPoolView.h"
#include "game/rules/IBlockView.h"
#include "game/rules/IGameAds.h"
#include "game/rules/IGameAnalytics.h"
#include "game/rules/IGameCanvas.h"
#include "game/rules/IGameView.h"
#include "game/rules/IHeaderView.h"
#include "game/rules/ISettingsServices.h"
#include "game/rules/ISettingsView.h"
#include "tests/support/BoardScenarios/FakeBoardView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BlockPuzzle::Testing {

class FakeBlockView : public IBlockView {
public:
    /// How long the squares fly onto the board before the view reports the landing.
    static constexpr float PlacementTime = 0.125f;

    FakeBlockView(Shape shape, Engine::Sprite sprite, SquaresGrid scheme, SquaresGrid shrunkScheme, int anchor);
    ~FakeBlockView() override;

    void SetOnBlockTargetCellsUpdated(TargetCellsUpdatedAction action) override { _onTargetCellsUpdated = std::move(action); }
    void SetOnBlockPositionChanged(PositionChangedAction action) override { _onPositionChanged = std::move(action); }
    void SetOnBlockPlacementStarted(PlacementStartedAction action) override { _onPlacementStarted = std::move(action); }
    void SetOnBlockPlacementFinished(PlacementFinishedAction action) override { _onPlacementFinished = std::move(action); }
    void SetOnGetBlockModel(BlockModelGetter getter) override { _getModel = std::move(getter); }
    void AddOnBlockSelected(std::function<void()> handler) override { _onSelected.push_back(std::move(handler)); }
    void AddOnBlockReturnedToPool(std::function<void()> handler) override { _onReturned.push_back(std::move(handler)); }

    std::shared_ptr<Block> GetBlockModel() const override { return _getModel ? _getModel() : nullptr; }
    void OnPlacedOnBoard(const CellViews& targetCells) override;
    void UpdateBlockState() override;

    // The drag, as a finger would drive it.
    /// Touch: the selection handlers run.
    void Select();
    /// The squares now cover `cells` (one per square, free): position changed with the old
    /// target, then target cells updated. Same cells again: nothing.
    void DragOver(const CellViews& cells);
    /// The squares left the board: position changed with the old target, which is forgotten.
    void DragAway();
    /// Release: with a full target, position changed (placed) and placement started, then
    /// the landing PlacementTime later; else the block returns. True when it was dropped.
    bool Release();
    /// The landing report at once (what the delayed call does).
    void FinishBlockPlacement();

    Shape GetShape() const { return _shape; }
    const Engine::Sprite& GetSprite() const { return _sprite; }
    const SquaresGrid& GetScheme() const { return _scheme; }
    const SquaresGrid& GetShrunkScheme() const { return _shrunkScheme; }
    int GetAnchor() const { return _anchor; }
    int CountSquares() const;
    const CellViews& GetTargetCells() const { return _targetCells; }
    bool IsGreyed() const { return _greyed; }
    bool IsPlacing() const { return _placing; }
    const CellViews& GetPlacedCells() const { return _placedCells; }
    int GetSelectionHandlersCount() const { return static_cast<int>(_onSelected.size()); }

private:
    Shape _shape;
    Engine::Sprite _sprite;
    SquaresGrid _scheme;
    SquaresGrid _shrunkScheme;
    int _anchor;
    TargetCellsUpdatedAction _onTargetCellsUpdated;
    PositionChangedAction _onPositionChanged;
    PlacementStartedAction _onPlacementStarted;
    PlacementFinishedAction _onPlacementFinished;
    BlockModelGetter _getModel;
    std::vector<std::function<void()>> _onSelected;
    std::vector<std::function<void()>> _onReturned;
    CellViews _targetCells;
    CellViews _placedCells;
    bool _greyed = false;
    bool _placing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class FakeBlockPoolView : public IBlockPoolView {
public:
    /// Anchor numbers, in the order they fill.
    static constexpr int Middle = 0;
    static constexpr int Left = 1;
    static constexpr int Right = 2;

    struct AnimationCall {
        float AnimationTime = 0;
        float Delay = 0;
    };

    ~FakeBlockPoolView() override;

    void Setup() override { ++SetupCalls; }
    IBlockView* CreateBlockView(Shape shape, const Engine::Sprite& sprite, const SquaresGrid& squaresScheme,
                                const SquaresGrid& shrunkSquaresScheme) override;
    /// The view leaves its anchor at once; it is freed on a later delayed-call phase.
    void DestroyBlockView(IBlockView* blockView) override;
    void Clear() override;
    void ClearWithAnimation(float animationTime, float delay) override;
    void ShowGameStartAnimation(float animationTime, float delay) override;
    void UpdateBlocksState() override;
    void SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                         std::function<void()> onBlockReturnedToPool) override;
    Engine::Vector3 GetMiddleBlockPosition() const override;

    /// The block view of an anchor, or null.
    FakeBlockView* At(int anchor) const { return _anchors.at(static_cast<std::size_t>(anchor)).get(); }
    /// The view that shows `block`, or null.
    FakeBlockView* FindView(const std::shared_ptr<Block>& block) const;
    int CountViews() const;
    /// Forgets the recorded calls (long runs).
    void ClearRecords();

    int SetupCalls = 0;
    int ClearCalls = 0;
    int UpdateBlocksStateCalls = 0;
    int DestroyedViews = 0;
    std::vector<AnimationCall> ClearWithAnimationCalls;
    std::vector<AnimationCall> StartAnimationCalls;

private:
    void Bury(std::unique_ptr<FakeBlockView> view);

    std::array<std::unique_ptr<FakeBlockView>, 3> _anchors;
    std::vector<std::unique_ptr<FakeBlockView>> _graveyard;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class FakeHeaderView : public IHeaderView {
public:
    void SetOnRestart(std::function<void()> onRestart) override { OnRestart = std::move(onRestart); }
    void SetOnSettings(std::function<void()> onSettings) override { OnSettings = std::move(onSettings); }
    void SetScore(std::int32_t score) override { ShownScore = score; }
    void AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) override;
    void SetBestScore(std::int32_t bestScore) override { ShownBestScore = bestScore; }

    void PressRestart() { if (OnRestart) { OnRestart(); } }
    void PressSettings() { if (OnSettings) { OnSettings(); } }

    std::function<void()> OnRestart;
    std::function<void()> OnSettings;
    std::int32_t ShownScore = -1;     ///< where the count-up ends
    std::int32_t ShownBestScore = -1;
    struct CountUp {
        std::int32_t From = 0;
        std::int32_t Add = 0;
    };
    std::vector<CountUp> CountUps;
};

class FakeSettingsView : public ISettingsView {
public:
    void SetActions(SettingsViewActions actions) override { Actions = std::move(actions); ++SetActionsCalls; }
    void UpdateButtonsSounds() override { ++UpdateButtonsSoundsCalls; }

    SettingsViewActions Actions;
    int SetActionsCalls = 0;
    int UpdateButtonsSoundsCalls = 0;
};

class FakeGameCanvas : public IGameCanvas {
public:
    struct RevivePopup {
        std::int32_t Score = 0;
        std::function<void()> OnYes;
        std::function<void()> OnNo;
    };
    struct NewGamePanel {
        bool FromSettings = false;
        std::function<void()> OnCloseSettings;
    };
    struct BlackOverlayCall {
        float TweenTime = 0;
        float StartAlpha = 0;
        float EndAlpha = 0;
        bool HideOnFinish = false;
        float StayOnScreenTime = 0;
    };
    struct HideSettingsCall {
        ISettingsView* View = nullptr;
        float AnimationTime = 0;
        bool ShowAds = false;
    };

    void AllowUserInput(bool allow) override;
    IHeaderView* GetHeaderView() override { return &Header; }
    void ShowScoreBubbleAnimation(std::int32_t score, float animationTime) override;
    void ShowRevivePopup(std::int32_t score, std::function<void()> onYes, std::function<void()> onNo) override;
    void ShowNewGamePanel(bool fromSettings, std::function<void()> onCloseSettings) override;
    void ShowLegalUi() override { ++LegalUiCalls; }
    void HideSettingsScreen(ISettingsView* view, float animationTime, bool showAds) override;
    /// Opens SettingsScreen (null when ProvidesSettingsScreen is off).
    ISettingsView* ShowSettingsScreen(float animationTime) override;
    void ShowBlackOverlay(float tweenTime, float startAlpha, float endAlpha, bool hideOnFinish,
                          float stayOnScreenTime) override;
    void ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float animationTime) override;
    bool IsGameResultScreenActive() const override { return IsResultScreenOpen; }
    void ShowDebugMenu(bool show) override { DebugMenuShows.push_back(show); }
    void UpdateDebugInfo(const DebugInfo& /*debugInfo*/) override { ++DebugInfoUpdates; }

    void ClearRecords();

    FakeHeaderView Header;
    bool IsInputAllowed = true;
    std::vector<bool> InputCalls;
    std::vector<std::int32_t> ScoreBubbles;
    std::vector<float> ScoreBubbleTimes;
    std::vector<RevivePopup> RevivePopups;
    std::vector<NewGamePanel> NewGamePanels;
    std::vector<HideSettingsCall> HideSettingsCalls;
    int LegalUiCalls = 0;
    bool ProvidesSettingsScreen = true;
    FakeSettingsView SettingsScreen;
    std::vector<float> ShowSettingsTimes;
    std::vector<float> BlackOverlayEndAlphas;
    std::vector<BlackOverlayCall> BlackOverlays;
    std::vector<float> ResultScreenTimes;
    std::vector<bool> DebugMenuShows;
    int DebugInfoUpdates = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> ResultScreens; ///< score, best score
    bool IsResultScreenOpen = false;
};

class FakeGameView : public IGameView {
public:
    void Initialize(int boardSize) override { InitializedSizes.push_back(boardSize); }
    IBoardView* GetBoardView() override { return &Board; }
    IBlockPoolView* GetBlockPoolView() override { return &Pool; }

    FakeBoardView Board;
    FakeBlockPoolView Pool;
    std::vector<int> InitializedSizes;
};

/// The ads adapter. A rewarded show keeps its two callbacks for the test to answer, or
/// answers by itself when `RewardedAnswer` says so.
class FakeGameAds : public IGameAds {
public:
    enum class Answer { None, Reward, Cancel };

    bool IsReady() const override { return Ready; }
    bool HasRewarded() const override { return RewardedUnit; }
    bool IsRewardedAvailable() const override { return RewardedAvailable; }
    bool ShowRewarded(std::function<void()> onRewardUser, std::function<void()> onAdCancelled) override;
    bool HasInterstitial() const override { return InterstitialUnit; }
    bool ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> onClose) override;
    bool AddVisibilityBan(BraskAdType adType, const std::string& reason) override;
    bool RemoveVisibilityBan(BraskAdType adType, const std::string& reason) override;

    bool Ready = true;
    bool RewardedUnit = true;
    bool RewardedAvailable = true;
    bool RewardedShowStarts = true; ///< what ShowRewarded answers
    Answer RewardedAnswer = Answer::None;
    bool InterstitialUnit = true;
    bool InterstitialClosesAtOnce = true; ///< else onClose waits in PendingInterstitialClose

    int RewardedShows = 0;
    std::function<void()> PendingReward;
    std::function<void()> PendingCancel;
    std::vector<InterstitialShowEvent> Interstitials;
    std::function<void()> PendingInterstitialClose;
    std::vector<std::pair<BraskAdType, std::string>> Bans;
};


class FakeSettingsServices : public ISettingsServices {
public:
    void SetSoundOn(bool on) override { SoundOn = on; }
    void SetMusicOn(bool on) override { MusicOn = on; }
    void SetMusicStatus(bool on) override { MusicOn = on; MusicStatusCalls.push_back(on); }
    std::int32_t GetCurrentSkin() const override { return Skin; }
    void SetCurrentSkin(std::int32_t skin) override { Skin = skin; }
    bool OpenEmailComposer(const std::string& recipient, const std::string& subject) override;
    void Notify(const std::string& title, const std::string& message, const std::string& button) override;

    bool SoundOn = false;
    bool MusicOn = false;
    std::int32_t Skin = -1;
    std::vector<bool> MusicStatusCalls;
    bool ComposerOpens = true;
    std::vector<std::pair<std::string, std::string>> Mails; ///< recipient, subject
    std::vector<std::string> Notices; ///< "title|message|button"
};

class FakeGameAnalytics : public IGameAnalytics {
public:
    void EventScreenChangeGame() override { ++ScreenChanges; }
    void EventGameStart() override { ++GameStarts; }
    void EventGameFinish(std::int32_t score) override { FinishedScores.push_back(score); }

    int ScreenChanges = 0;
    int GameStarts = 0;
    std::vector<std::int32_t> FinishedScores;
};

} // namespace BlockPuzzle::Testing

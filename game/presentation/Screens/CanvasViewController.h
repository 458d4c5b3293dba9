#pragma once
// The game scene's UI canvas and the one component that opens and closes what is drawn on
// it above the board: the header, the new-game question, the revive offer, the full-screen
// input blocker, the black overlay, the sea wave that rises behind a full-screen screen,
// the praise after a line clear, the legal screen, the room kept for the medium-rectangle
// ad under an opened screen, and the edges of the header and the footer banner that the
// game view is laid out between. Screens are made from templates (builders) under the
// canvas; a missing template or scene part makes the matching call do nothing (and creates
// nothing). Scene component; main thread only.
#include "Plinth/SingletonComponent.h"
#include "game/rules/IGameCanvas.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <functional>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Canvas;
class Image;
class RectTransform;
} // namespace Engine::UI

namespace BlockPuzzle {

class DebugMenu;
class HeaderView;
class IGameAnalytics;
class LegalUi;
class NewGamePanel;
class SettingsView;
class ResultScreenView;

/// Makes a copy of a screen under `parent` and returns its root object (null when it cannot).
using ScreenTemplate = std::function<Engine::GameObject*(Engine::GameObject* parent)>;

class CanvasViewController : public Plinth::SingletonComponent<CanvasViewController>, public IGameCanvas {
public:
    static constexpr float SeaWaveToPopupMovementSpeedRatio = 1.5f;
    static constexpr float SeaWaveHorizontalAnimationTime = 5.0f;
    static constexpr float DistanceBetweenPopupsAndMediumRectBanner = 50.0f;

    // ---- scene parts, set by the scene's builder (any may stay unset) ----
    /// The header on this canvas; its rectangle and its background (first child) are
    /// measured for the safe area and the game view's top edge.
    void SetHeaderView(HeaderView* header);
    HeaderView* GetHeader() const;
    /// The new-game question, shown and hidden.
    Engine::Handle<BlockPuzzle::NewGamePanel> NewGamePanel;
    /// Makes a revive popup for each offer.
    ScreenTemplate RevivePopupTemplate;
    /// Where the revive popup reports its offer and answer (not owned; may be null).
    IGameAnalytics* Analytics = nullptr;
    Engine::Handle<Engine::UI::RectTransform> SeaWaveTransform;
    Engine::Handle<Engine::UI::RectTransform> nonAnimatedBG;
    Engine::Handle<Engine::UI::Image> UserInputBlocker;
    Engine::Handle<Engine::UI::Image> BlackOverlay;
    Engine::Handle<Engine::UI::RectTransform> _newGamePanelSubContent;
    Engine::Handle<Engine::UI::RectTransform> BannerPlaceholder;
    Engine::Handle<Engine::UI::RectTransform> BannerPlaceholderResultScreen;
    Engine::Handle<Engine::UI::RectTransform> Leaf;
    ScreenTemplate legalUiTemplate;
    /// The settings screen's builders, for phones and for tablets.
    ScreenTemplate SettingsScreenTemplate;
    ScreenTemplate SettingsScreenTemplateTablet;
    /// The game's debug panel (inactive until shown).
    Engine::Handle<DebugMenu> DebugMenuPanel;
    /// The result screen, made on first use (a ResultScreenView at its root).
    ScreenTemplate ResultScreenTemplate;
    /// Where the praise after a line clear appears (a world object; null: the scene root).
    Engine::Handle<Engine::GameObject> ScoreBubbleParent;

    // ---- IGameCanvas ----
    /// False brings the blocker to the front and shows it; true hides it.
    void AllowUserInput(bool allow) override;
    IHeaderView* GetHeaderView() override;
    void ShowScoreBubbleAnimation(std::int32_t score, float animationTime) override;
    /// A revive popup from its template with the score and the two answers; without a
    /// template the offer is declined at once, so the game goes on to its end.
    void ShowRevivePopup(std::int32_t score, std::function<void()> onYes, std::function<void()> onNo) override;
    /// Opens the new-game panel in front; from the settings its yes first runs
    /// `onCloseSettings` and the restart waits 0.5 s, else the panel's AppearTime.
    void ShowNewGamePanel(bool fromSettings, std::function<void()> onCloseSettings) override;
    void ShowLegalUi() override;
    /// Blocks input while the screen slides down; at the end input comes back, the sea wave
    /// goes and, with `showAds`, the settings' banner ban is lifted.
    void HideSettingsScreen(ISettingsView* view, float animationTime, bool showAds) override;
    /// The settings screen (made on first use from the device's template) with the banner
    /// banned; it slides in with the sea wave unless it is open already. Null without a
    /// template.
    ISettingsView* ShowSettingsScreen(float animationTime) override;
    /// The settings screen made so far (null before the first opening).
    SettingsView* GetSettingsView() const;
    /// Fades the black overlay from `startAlpha` to `endAlpha` over `time`; with
    /// `hideOnFinish` it goes `stayTime` after the fade.
    void ShowBlackOverlay(float time, float startAlpha, float endAlpha, bool hideOnFinish, float stayTime) override;
    /// Opens the result screen (made on first use and kept): it rises with the sea wave over
    /// `animationTime`, shows the best score and counts `score` up, celebrating a new best
    /// (`score` at least `bestScore`). Without a template only the sea wave comes up.
    void ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float animationTime) override;
    bool IsGameResultScreenActive() const override { return IsResultScreenActive(); }
    /// The result screen has been made and is active.
    bool IsResultScreenActive() const;
    /// The result screen, null before the first game over.
    ResultScreenView* GetResultScreenView() const;
    /// Debug builds only, and only with a panel.
    void ShowDebugMenu(bool show) override;
    void UpdateDebugInfo(const DebugInfo& debugInfo) override;

    bool IsInputAllowed() const;

    /// The legal screen made from its template (kept as the last one), or the last one made.
    LegalUi* ShowLegalScreen();
    void HideBlackOverlay();
    void ShowHeader(bool show);
    void ShowBannerPlaceholder(bool show);
    /// Shows the medium rectangle in the placeholder when one is loaded; else hides the
    /// placeholder. `isResultScreen` places it on the result screen.
    void UpdateMiddleRectBanner(bool isResultScreen);
    /// Destroys `object` after `time` seconds of game time.
    void DestroyWillDelay(Engine::GameObject* object, float time);

    /// A screen slides up from below the canvas over `animationTime` with the sea wave
    /// rising behind it; the header hides once it is up. Returns the sea wave's object
    /// (null without one), which the screen keeps for its closing.
    Engine::GameObject* ShowPopupWithSeaWaveAnimation(Engine::GameObject* popup, float animationTime,
                                                      bool showMiddleRectBanner);
    /// The screen slides down and is deactivated and put back at `restPosition` (screen
    /// pixels); the header shows at once, and a header-hiding call still pending from the
    /// opening is cancelled, so a quick close never leaves the game without its header.
    void HidePopupWithSeaWaveAnimation(Engine::GameObject* popup, float animationTime, Engine::Vector2 restPosition);

    /// The world y of the header's bottom edge, through the main camera; the visible
    /// world's top edge when there is no canvas header.
    float GetHeaderBottomYPosition() const;
    /// The world y of the footer banner's top edge; stores the banner's height as
    /// SpriteTransformHelper's AdsHeight. `getSizeOfVisibleBanner`: only a banner shown now
    /// counts; else room for the full banner is kept.
    float GetBannerTopYPosition(bool getSizeOfVisibleBanner);
    /// The footer banner's size in screen pixels: the width by 180 on a tablet, by 50 dp
    /// on a phone.
    static Engine::Vector2 GetFooterBannerSizeInPixels();
    /// The medium rectangle's size in canvas units of `canvas` (zero without an ad unit).
    static Engine::Vector2 GetMRECSizeUI(const Engine::UI::Canvas* canvas);

    /// Screen pixels ÷ the canvas scaler's reference width.
    float GetCanvasScaleFactor() const { return _canvasScaleFactor; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestruction() override;

private:
    void SetHeaderPos();
    void SetNewGamePanelPos();
    void SetLeafSizeAndPosition();
    void CreateSettingsView();
    /// The sea wave and the static background behind it, together.
    void ShowSeaWave(bool show);
    void CreateResultView();
    void ShowResultScreenMiddleRectBanner();

    Engine::Handle<HeaderView> _headerView;
    Engine::Handle<Engine::UI::RectTransform> _headerRect;
    Engine::Handle<Engine::UI::RectTransform> _headerBgRect;
    Engine::Handle<Engine::UI::Canvas> _canvas;
    Engine::Handle<LegalUi> _legalUi;
    bool _settingViewCreated = false;
    Engine::Handle<SettingsView> _settingsView;
    Engine::Vector2 _settingsViewPos{};
    Engine::Handle<ResultScreenView> _resultScreenView;
    bool _resultScreenCreated = false;
    float _canvasScaleFactor = 1.0f;
    bool _isTablet = false;
};

} // namespace BlockPuzzle

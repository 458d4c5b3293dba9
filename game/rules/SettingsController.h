#pragma once
// Applies and stores the settings, counts the games started, and does the work of the
// settings screen while it is attached. Made by each GameController::Initialize. Main
// thread only.
#include "game/rules/Settings.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <memory>

namespace BlockPuzzle {

class IGameCanvas;
class ISettingsServices;
class ISettingsView;
class ISoundPlayer;

class SettingsController {
public:
    static constexpr std::int32_t InitialGamesWithoutAdsCount = 3;
    static constexpr float SettingsPopupAnimationTime = 0.5f;

    /// Keeps the model and applies it at once. The three may be null (nothing is applied,
    /// shown or played) and must outlive the controller.
    SettingsController(Settings settings, ISettingsServices* services, IGameCanvas* canvas = nullptr,
                       ISoundPlayer* soundPlayer = nullptr);
    ~SettingsController();
    SettingsController(const SettingsController&) = delete;
    SettingsController& operator=(const SettingsController&) = delete;

    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }
    /// The attached settings screen, or null.
    ISettingsView* GetView() const { return _view; }

    /// Raised by Close before the view is detached (no arguments).
    Engine::Event<> OnViewClosed;

    /// Sound flag, music flag and skin take the model's values.
    void ApplySettings();

    /// Keeps the view, sets its actions and pushes OnClose onto the game's back-key stack.
    void AttachView(ISettingsView* view);
    /// Clears the attached view's actions and forgets it; pops one back-key handler in
    /// every case.
    void DetachView();
    bool IsSettingsPopupOpened() const { return _view != nullptr; }

    /// Stores sound, music, games count and the skin in use under "settings".
    bool SaveSettings();
    /// One more game started.
    void UpdateGamesCounter();
    /// True while at most InitialGamesWithoutAdsCount games were started.
    bool DontShowFullscreenBanners() const;

    /// Closes the screen: "Poped settings", OnViewClosed, save, slide out, detach. Nothing
    /// when no screen is attached.
    void Close(bool showAds);
    void OnClose() { Close(true); }

    // The screen's actions.
    void OnSound();
    void OnBackgroundSound();
    void OnThemeChange();
    void OnRestart();
    void OnConsent();
    void OnLeaderboard();
    void OnContactUs();

private:
    Settings _settings;
    ISettingsServices* _services; ///< may be null
    IGameCanvas* _canvas;         ///< may be null
    ISoundPlayer* _soundPlayer;   ///< may be null
    ISettingsView* _view = nullptr;
    // The view's actions hold this token weakly: the view may outlive the controller (both go
    // with the scene, in either order), and a late action then does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace BlockPuzzle

#pragma once
// The settings screen: sound and music toggles (switched on means off), and buttons for a
// new game, the legal and consent screen, the contact mail, the more-games mini store, the
// next skin and closing. It only turns presses into the actions of the settings controller
// attached while it is open (ISettingsView). Every button acts once per press: a button
// that acted ignores presses until its action has run its course (ButtonPressLockTime,
// and for contact the click's length first), and once close or consent acted no button
// acts until the screen opens again. The canvas makes it once, from the phone or the
// tablet template, inactive, and slides it in and out. Scene component; main thread only.
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "game/presentation/Skins/GameSkin.h"
#include "game/rules/ISettingsView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
class Toggle;
} // namespace Engine::UI
namespace Plinth::Modules::CrossPromo {
class SettingsFeaturedIconHandler;
}

namespace BlockPuzzle {

class SkinPack;

class SettingsView : public Engine::Component,
                     public ISettingsView,
                     public Plinth::Modules::CrossPromo::ICrossPromoLocationDefiner {
public:
    /// The listed buttons and the sound toggle take presses this long after the screen is made.
    static constexpr float ButtonsActivationDelayTime = 0.5f;
    /// After a press that leaves the screen open, that button waits this long before the next.
    static constexpr float ButtonPressLockTime = 0.5f;

    /// The phone and the tablet screens, built under `parent` with their parts bound.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
    static Engine::GameObject* CreateTabletTemplate(Engine::GameObject* parent);
    /// The ink of texts written on the skin's panel (buttons keep white captions).
    static Engine::Color PanelInkOf(GameSkin skin);

    // ---- parts, set by the template (any may stay unset) ----
    Engine::Handle<Engine::UI::Toggle> SoundToggle;
    Engine::Handle<Engine::UI::Toggle> BackgroundSoundToggle;
    Engine::Handle<Engine::UI::Button> RestartButton;
    Engine::Handle<Engine::UI::Button> ConsentButton;
    Engine::Handle<Engine::UI::Button> ContactUsButton;
    Engine::Handle<Engine::UI::Button> MoreGamesButton;
    Engine::Handle<Plinth::Modules::CrossPromo::SettingsFeaturedIconHandler> moreGamesIcon;
    Engine::Handle<Engine::UI::Button> CloseButton;
    Engine::Handle<Engine::UI::Button> OnChangeThemeButton;
    /// The tap target of the debug menu's hidden way in (OnSettingsClicked).
    Engine::Handle<Engine::UI::Button> DebugMenuTapTarget;
    Engine::Color TextHighlightColor{1.0f, 0.85f, 0.3f, 1.0f};
    float TextHighlightTime = 0.1f;
    /// The sea wave that came up with the screen (set by the canvas).
    Engine::Handle<Engine::GameObject> SeaWave;
    /// The header's settings and restart buttons follow the click sounds (set by whoever
    /// owns the header; may stay empty).
    std::function<void(bool isSoundOn)> SetHeaderButtonsSound;

    /// Binds the parts set above: listeners, the toggles from the sound and music settings,
    /// the click sounds, the more-games button, and the short wait before the buttons take
    /// presses. Called once by the template, before any controller attaches.
    void Setup();

    // ---- ISettingsView ----
    void SetActions(SettingsViewActions actions) override;
    /// Click sounds follow SoundController's setting.
    void UpdateButtonsSounds() override;

    void OnNextThemePressed();
    /// Paints `text` TextHighlightColor for TextHighlightTime, then gives it its colour back.
    void HighlightText(Engine::UI::Text* text);
    /// One tap of the debug menu's hidden way in.
    void OnSettingsClicked();
    std::string LocationName() const override { return "settings"; }

    /// The picture on a toggle (its first child's image, else its own).
    static Engine::UI::Image* GetToggleIcon(const Engine::UI::Toggle* toggle);

    /// The actions set now (for tests of the wiring).
    const SettingsViewActions& GetActions() const { return _actions; }
    /// True while `button`'s last press keeps it from acting again.
    bool IsPressLocked(const Engine::UI::Button* button) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EnableButtons(bool enable);
    void UpdateButtonsSounds(bool isSoundOn);
    void UpdateSoundImageAndButtonsSounds();
    void UpdateBackgroundSoundImage();
    void ShowSkin(const SkinPack& pack);

    /// Runs `action` unless `button`'s last press is still acting or the screen is
    /// closing; then locks `button` for `lockTime` seconds, or every button until the
    /// screen opens again when `closesScreen`.
    void ActOnce(const Engine::Handle<Engine::UI::Button>& button, float lockTime, bool closesScreen,
                 const std::function<void()>& action);
    static void Raise(const std::function<void()>& action);

    void OnSoundToggleChanged();
    void OnBackgroundSoundToggleChanged();
    void OnRestartPressed();
    void OnConsentPressed();
    void OnContactUsPressed();
    void OnMoreGamesPressed();
    void OnClosePressed();
    void OnThemePressed();

    SettingsViewActions _actions;
    /// The buttons whose press is still acting, each with the serial of its lock.
    std::vector<std::pair<Engine::Handle<Engine::UI::Button>, unsigned>> _pressLocks;
    bool _closing = false;     ///< close or consent acted; cleared when the screen opens
    unsigned _pressSerial = 0; ///< moves on with every lock, so a stale unlock does nothing
    std::vector<Engine::Subscription> _listeners;
    Engine::Subscription _skinChanged;
};

} // namespace BlockPuzzle

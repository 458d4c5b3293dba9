#pragma once
// The mini store: an overlay panel with a dim backdrop that shows the promoted games as a
// grid of icons with names. A scene may have none, and a screen's more-games button shows
// only where it exists. While it is open banners and medium rectangles are banned ("CP mini
// store is open"), and its input receiver takes presses; it reports its showing, its icons'
// impressions and, on a closing after no tap, that nothing was done. Its siblings on the
// same object: the animations, the factory of the icon buttons, the initializer that binds
// the games to them, and the layout (MiniStore/). Scene singleton; main thread only.
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Button;
class CanvasGroup;
} // namespace Engine::UI

namespace Plinth::Modules::CrossPromo {

namespace MiniStore {
class UiMiniStoreIconsPanelAnimations;
}

class UiMiniStoreIconsPanel : public SingletonComponent<UiMiniStoreIconsPanel> {
public:
    static constexpr const char* AdVisibilityBanReason = "CP mini store is open";

    UiMiniStoreIconsPanel();

    /// Opens animated; `location` names the opener for analytics (null: "internal"), and
    /// `isIgnoreTimeScale` runs the tweens on real time. Nothing while open.
    void Open(const ICrossPromoLocationDefiner* location, bool isIgnoreTimeScale);
    /// Closes animated. Nothing while closed.
    void Close(bool isIgnoreTimeScale);
    /// For controls of the scene: open ("internal") and close, on real time.
    void OpenPanel();
    void ClosePanel();

    bool IsOpened() const { return _isOpened; }
    /// The location of the current or last opening ("" before the first).
    std::string GetLocationName() const;
    /// The panel's own ban, held exactly while it is open.
    const Advertisement::AdVisibilityBanHandle& GetAdVisibilityBan() const { return _adVisibilityBan; }

    /// Raised once per opening (after the ban, before the showing is reported) and per
    /// closing. The layout, then each icon, adapt and report on OnOpen.
    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

    /// The close button (scene); it closes on real time.
    Engine::Handle<Engine::UI::Button> close;

    /// Marks that an icon was tapped since the opening (the initializer routes the taps here).
    void OnIconClicked();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestruction() override;

private:
    /// The sibling animations and input receiver, looked up until found (a scene may add
    /// them after the panel).
    void FindSiblings();
    void OpenInternal(const ICrossPromoLocationDefiner* location, bool immediately, bool isIgnoreTimeScale);
    void CloseInternal(bool immediately, bool isIgnoreTimeScale);
    void SetInputReceiver(bool on);
    void AddBan();
    void LiftBan();

    bool _isOpened = false;
    bool _iconClicked = false;
    /// The opener of the current or last opening; "internal" when it gave none.
    std::unique_ptr<ICrossPromoLocationDefiner> _openedFrom;
    Engine::Handle<MiniStore::UiMiniStoreIconsPanelAnimations> _animations;
    Engine::Handle<Engine::UI::CanvasGroup> _raycaster;
    Advertisement::AdVisibilityBanHandle _adVisibilityBan;
    Engine::Subscription _closeClicked;
};

} // namespace Plinth::Modules::CrossPromo

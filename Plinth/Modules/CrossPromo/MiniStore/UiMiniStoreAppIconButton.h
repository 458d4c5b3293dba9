#pragma once
// One game of the mini store: its icon and name, shown and counted (one impression) at
// every opening of the panel, and a tap that opens the game's store page with attribution
// ("brask_cp_store_app_click") or, for an installed game, runs it. Every tap of a game is
// reported to the panel (OnButtonClicked); a tap on an empty entry does nothing at all.
// Made by the factory from the button template; main thread only.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoMediaResolver.h"
#include "Plinth/Modules/CrossPromo/MiniStore/IMiniStoreLayoutParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Plinth::Modules::CrossPromo {
class UiMiniStoreIconsPanel;
}

namespace Plinth::Modules::CrossPromo::MiniStore {

/// What a tap on a mini-store game does.
enum class ClickOperationType : std::uint8_t {
    ExternalStore = 0,
    RunApp = 1,
};

class UiMiniStoreAppIconButton : public Engine::Component,
                                 public ICrossPromoMediaResolver,
                                 public ICrossPromoLocationDefiner,
                                 public IMiniStoreLayoutButton {
public:
    static constexpr const char* Location = "MiniStorePanelIcons";

    // Parts (template); any may be missing.
    Engine::Handle<Engine::UI::Image> icon;
    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Text> appName;
    Engine::Handle<Engine::UI::RectTransform> appNameRect;
    Engine::Handle<Engine::UI::LayoutElement> LEIcon;
    Engine::Handle<Engine::UI::LayoutElement> LEText;
    /// Raised first on every tap of a game, with this button.
    std::function<void(UiMiniStoreAppIconButton&)> OnButtonClicked;

    /// Binds `app`: its impression and view follow every opening of the panel above this
    /// button, and taps act on it.
    void Initialize(const GameEntry& app, std::function<void(UiMiniStoreAppIconButton&)> onClick);
    void Show();
    /// Hidden, and no longer counted at openings.
    void Hide();
    void SetOpenMethod(ClickOperationType method) { _clickOperationType = method; }
    ClickOperationType GetOpenMethod() const { return _clickOperationType; }
    const GameEntry& GetAppData() const { return _appData; }

    // IMiniStoreLayoutButton: the icon takes three quarters of a cell `height` high (a
    // tenth larger), the name the last quarter.
    Engine::UI::RectTransform* GetLayoutRect() override;
    void ChangeTextSize(float height) override;

    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::MiniStorePainelIcons; }
    std::string LocationName() const override { return Location; }

    /// The tap (the button's click calls it).
    void OnClick();

protected:
    void OnDestroy() override;

private:
    /// The identifier the store knows the game by: its track id on iOS, its id elsewhere.
    std::string StoreIdentifier() const;
    void SendImpression();
    void UpdateView();

    GameEntry _appData;
    ClickOperationType _clickOperationType = ClickOperationType::ExternalStore;
    Engine::Handle<UiMiniStoreIconsPanel> _panel;
    Engine::Subscription _impression;
    Engine::Subscription _viewUpdate;
    Engine::Subscription _clicked;
};

} // namespace Plinth::Modules::CrossPromo::MiniStore

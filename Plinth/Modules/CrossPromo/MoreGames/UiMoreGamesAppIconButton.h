#pragma once
// One icon of the more-games strip: a promoted game's icon and name, made by the strip's
// factory from its template under the scroll view. Each opening of the strip counts one
// impression of its game and shows the game's icon and name again; a tap runs the game,
// opens its store page or opens the mini store, as its operation says. An empty entry
// shows nothing new, counts nothing and ignores taps. Scene component; main thread only.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoMediaResolver.h"
#include "Plinth/Modules/CrossPromo/MoreGames/ClickOperationType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Plinth::Modules::CrossPromo {
class UiMoreGamesIconsPanel;
}

namespace Plinth::Modules::CrossPromo::MoreGames {

class UiMoreGamesAppIconButton final : public Engine::Component,
                                       public ICrossPromoMediaResolver,
                                       public ICrossPromoLocationDefiner {
public:
    static constexpr const char* Location = "MoreGamesPanelIcons";

    // ---- parts, set by the template ----
    Engine::Handle<Engine::UI::Image> icon;
    Engine::Handle<Engine::UI::Image> shadow; ///< may stay unset
    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Text> appName;
    /// Holds the icon; its bottom edge leaves room for the name.
    Engine::Handle<Engine::UI::RectTransform> GameIconParent;
    /// The name's smallest and largest font size on a canvas 1386 units high.
    Engine::Vector2 MinMaxFontSize{18.0f, 30.0f};

    /// Binds `app`: the panel above it, the impression and the view update on each of its
    /// openings, and the tap. A second call rebinds.
    void Initialize(const GameEntry& app);
    /// Shows the button; Hide also stops its impressions (not its view updates).
    void Show();
    void Hide();
    void SetOpenMethod(ClickOperationType method) { _clickOperationType = method; }
    ClickOperationType GetOpenMethod() const { return _clickOperationType; }
    /// Switches the shadow on or off when there is one.
    void SetShadow(bool isEnabled);
    /// Name sizes and the room under the icon for a canvas `parentCanvasScaleFactorBasedOnHeight`
    /// times 1386 units high.
    void SetSizeScale(float parentCanvasScaleFactorBasedOnHeight);
    void SetFontColor(Engine::Color fontColor);

    /// The tap: what the button's click runs.
    void OnClick();

    const GameEntry& GetAppData() const { return _appData; }
    UiMoreGamesIconsPanel* GetPanel() const;

    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::MoreGamesPanelIcons; }
    std::string LocationName() const override { return Location; }

private:
    void SendImpression();
    void UpdateView();

    GameEntry _appData;
    ClickOperationType _clickOperationType = ClickOperationType::None;
    Engine::Handle<UiMoreGamesIconsPanel> _panel;
    // Dropping a token unsubscribes, so a destroyed button leaves the panel's event clean.
    Engine::Subscription _impression;
    Engine::Subscription _viewUpdate;
    Engine::Subscription _click;
};

} // namespace Plinth::Modules::CrossPromo::MoreGames

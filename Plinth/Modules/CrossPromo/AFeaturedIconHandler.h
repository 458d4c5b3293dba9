#pragma once
// A featured game's icon on a screen's button: each showing of the screen shows the next
// promoted game (the module's rotation) and reports one impression of it. Nothing changes
// while the cross-promotion module is not ready or has no games, or while the icon has no
// image, or while its own object is hidden. The icon refreshes itself when it starts, and its screen refreshes it each time
// it is enabled; both in one showing count once. Scene component; main thread only.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoMediaResolver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <optional>
#include <string>

namespace Engine::UI {
class Image;
}

namespace Plinth::Modules::CrossPromo {

class AFeaturedIconHandler : public Engine::Component, public ICrossPromoMediaResolver {
public:
    /// The sprite resource a game's icon is looked up under when its entry carries none
    /// ("CrossPromo/Icons/" + IconName); none for a name that is not a plain resource name.
    static std::optional<std::string> IconSpritePath(const GameEntry& entry);

    /// The image that shows the icon; may stay unset.
    Engine::Handle<Engine::UI::Image> Image;

    /// Shows the next game and reports its impression, once per showing.
    void RefreshIcon();

    /// The game shown last; empty before the first.
    const GameEntry& GetCurrentEntry() const { return _currentEntry; }

protected:
    void Start() override { RefreshIcon(); }
    void OnDisable() override { _shownThisShowing = false; }

private:
    GameEntry _currentEntry;
    bool _shownThisShowing = false; ///< set by a refresh, cleared when the icon goes away
};

/// The one on the settings screen's more-games button.
class SettingsFeaturedIconHandler final : public AFeaturedIconHandler {
public:
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::SettingsButtonIcon; }
};

} // namespace Plinth::Modules::CrossPromo

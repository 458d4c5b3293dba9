#pragma once
// A featured game's icon on a screen's button: each refresh shows the next promoted game
// (round robin) and reports that it was seen. Nothing changes while the cross-promotion
// module is not ready or has no games, or while the icon has no image. Scene component;
// main thread only.
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <cstddef>
#include <string>

namespace Engine::UI {
class Image;
}

namespace Plinth::Modules::CrossPromo {

class AFeaturedIconHandler : public Engine::Component {
public:
    /// Where a promoted game's icon is registered as a sprite ("CrossPromo/Icons/" + IconName).
    static std::string IconSpritePath(const GameEntry& entry);

    /// The image that shows the icon; may stay unset.
    Engine::Handle<Engine::UI::Image> Image;

    void RefreshIcon();

    /// Raised with the game whose icon was just shown (its impression).
    Engine::Event<const GameEntry&> OnIconImpression;

private:
    std::size_t _next = 0;
};

/// The one on the settings screen's more-games button.
class SettingsFeaturedIconHandler final : public AFeaturedIconHandler {};

} // namespace Plinth::Modules::CrossPromo

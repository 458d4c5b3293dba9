#pragma once
// The framework configuration asset: the cross-promotion databases per platform and the
// object templates the ads module builds its full-screen helpers from. The app creates it
// at load (the first one alive is the instance) and keeps it alive for the run; the
// start-up takes it when it wakes. Main thread.
#include "Plinth/PreloadedAssetSingleton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Plinth::Modules::CrossPromo {
class CrossPromoAssetDatabase;
}

namespace Plinth {

class PlinthConfig : public PreloadedAssetSingleton<PlinthConfig> {
public:
    /// Builds a scene object under `parent` (may be null) and returns it; empty: none.
    using ObjectTemplate = std::function<Engine::GameObject*(Engine::GameObject* parent)>;

    struct CrossPromoConfig {
        std::shared_ptr<const Modules::CrossPromo::CrossPromoAssetDatabase> AndroidDatabase; ///< may be null
        std::shared_ptr<const Modules::CrossPromo::CrossPromoAssetDatabase> IosDatabase;     ///< may be null
    };

    struct TemplateConfig {
        ObjectTemplate FastRewardedLoadingScreen;      ///< shown while a fast rewarded video loads
        ObjectTemplate FullscreenAdInteractionBlocker; ///< blocks input while a full-screen ad opens
    };

    PlinthConfig() = default;

    CrossPromoConfig CrossPromo;
    TemplateConfig Templates;
    std::string DefaultFontAsset; ///< the rich-text font's name; not read at run time
};

} // namespace Plinth

#pragma once
// The footer banner along the bottom (or top) of the screen, as the game asks for it. It
// shows only while the owner wants it, no ban holds for Banner and its unit becomes
// visible; a wanted footer comes back by itself when the last ban is lifted. Before the
// ads module binds a unit it is inert: nothing shows, the sizes are zero. Main thread only.
#include "Plinth/Modules/Advertisement/Wrappers/ABannerAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/IAdWrapper.h"
#include "platform/engine/Math.h"

#include <memory>

namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits {
class IBannerUnit;
}

namespace Plinth::Modules::Advertisement::Wrappers {

class FooterAd final : public ABannerAd, public IAdWrapper {
public:
    BraskAdType GetAdType() const override { return BraskAdType::Banner; }
    std::string GetAdUnitId() const override;
    /// The unit's size in screen pixels; zero until it received an ad.
    Engine::Vector2 GetSizeInPixels() const;
    Engine::Vector2 GetSizeInDp() const;
    /// The unit has received an ad.
    bool IsAvailable() const;
    /// The unit of the current setup; null before the first.
    const std::shared_ptr<Mediation::Api::AdUnits::IBannerUnit>& GetUnit() const { return _bannerUnit; }

    /// Binds the unit of a setup and listens to the ban registry.
    void Initialize(std::shared_ptr<Mediation::Api::AdUnits::IBannerUnit> footerBannerAdUnit);
    bool Show() override;
    bool ShowOnTop();
    bool ShowOnBottom();

protected:
    void SoftHide() override;

private:
    std::shared_ptr<Mediation::Api::AdUnits::IBannerUnit> _bannerUnit;
};

} // namespace Plinth::Modules::Advertisement::Wrappers

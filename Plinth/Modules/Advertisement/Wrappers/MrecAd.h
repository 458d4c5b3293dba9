#pragma once
// The medium rectangle (MREC) placed in a room a screen keeps for it. It shows only while
// the owner wants it, no ban holds for MediumRect and its unit becomes visible; a wanted
// MREC comes back by itself when the last ban is lifted. The position overloads refuse
// while no ad is loaded. Before the ads module binds a unit it is inert. Main thread only.
#include "Plinth/Modules/Advertisement/Wrappers/ABannerAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/IAdWrapper.h"
#include "platform/engine/Math.h"

#include <memory>

namespace Engine::UI {
class RectTransform;
}
namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits {
class IMrecUnit;
}

namespace Plinth::Modules::Advertisement::Wrappers {

class MrecAd final : public ABannerAd, public IAdWrapper {
public:
    BraskAdType GetAdType() const override { return BraskAdType::MediumRect; }
    std::string GetAdUnitId() const override;
    Engine::Vector2 GetSizeInPixels() const;
    Engine::Vector2 GetSizeInDp() const;
    /// The unit has a loaded ad.
    bool IsAvailable() const;
    const std::shared_ptr<Mediation::Api::AdUnits::IMrecUnit>& GetUnit() const { return _mrecUnit; }

    void Initialize(std::shared_ptr<Mediation::Api::AdUnits::IMrecUnit> mrec);
    bool Show() override;
    /// At the placeholder's world position, turned into screen pixels through the main
    /// camera unless `isCanvasOverlay` (an overlay canvas is in screen pixels already).
    bool Show(const Engine::UI::RectTransform* placeholder, bool isCanvasOverlay);
    /// Show(x, y, pivotOnTopLeft) with both coordinates rounded, halves to the even neighbour.
    bool Show(Engine::Vector2 offset, bool pivotOnTopLeft);
    /// At (x, y) in screen pixels from the bottom-left; with the flag (x, y) is the ad's
    /// centre. The unit counts from the top, so it gets y' = screen height - y.
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
    bool ShowOnTop();
    bool ShowOnBottom();

protected:
    void SoftHide() override;

private:
    std::shared_ptr<Mediation::Api::AdUnits::IMrecUnit> _mrecUnit;
};

} // namespace Plinth::Modules::Advertisement::Wrappers

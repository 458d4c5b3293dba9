#pragma once
// The common part of the footer and MREC wrappers: whether the owner wants the ad shown,
// and the answer to the ban registry. A ban for the wrapper's format hides the unit without
// touching the wish; lifting the format's last ban shows it again when it is wished for.
// Hide() clears the wish. The wrapper listens to the registry from its Initialize until
// Cleanup (the ads module calls it before a re-initialization) or its destruction.
// Main thread only.
#include "Plinth/Modules/Advertisement/Wrappers/IAdCanBeBanned.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits {
class IBannerUnit;
}

namespace Plinth::Modules::Advertisement::Wrappers {

class ABannerAd : public IAdCanBeBanned {
public:
    ABannerAd() = default;
    ~ABannerAd() override;
    ABannerAd(const ABannerAd&) = delete;
    ABannerAd& operator=(const ABannerAd&) = delete;

    /// Records the wish and shows the ad when no ban holds and the unit becomes visible.
    virtual bool Show() = 0;

    /// The owner's last request: set by Show(), cleared by Hide().
    bool GetUnitWantsToBeShown() const { return UnitWantsToBeShown; }
    /// No ban holds for this format.
    bool IsAdUnitAllowedToBeShown() const;
    void ShowAdUnitIfItWantsToBeShown();
    /// Clears the wish and hides the unit (OnAdHidden when it was visible).
    void Hide();
    /// Stops listening to the ban registry.
    void Cleanup();

protected:
    /// Starts listening to the ban registry (again, after a Cleanup).
    void Initialize();
    /// Hides the unit without changing the wish.
    virtual void SoftHide() = 0;

    // The steps both formats share, on the wrapper's current unit (null before the first
    // setup). `format` names the ad in the error line of a throwing handler.

    /// Show(): records the wish; when no ban holds and `unit` becomes visible, raises
    /// `onShown` and answers true.
    bool ShowUnit(Mediation::Api::AdUnits::IBannerUnit* unit, const Engine::Event<>& onShown, const char* format);
    /// SoftHide(): hides `unit`, raising `onHidden` when it was visible.
    static void SoftHideUnit(Mediation::Api::AdUnits::IBannerUnit* unit, const Engine::Event<>& onHidden,
                             const char* format);
    /// ShowOnTop() and ShowOnBottom(): moves `unit` to that edge, then Show().
    bool ShowUnitOnEdge(Mediation::Api::AdUnits::IBannerUnit* unit, bool onTop);

    /// The unit getters: empty, zero or false without a unit.
    static std::string GetUnitAdUnitId(const Mediation::Api::AdUnits::IBannerUnit* unit);
    static Engine::Vector2 GetUnitSizeInPixels(const Mediation::Api::AdUnits::IBannerUnit* unit);
    static Engine::Vector2 GetUnitSizeInDp(const Mediation::Api::AdUnits::IBannerUnit* unit);
    static bool IsUnitLoaded(const Mediation::Api::AdUnits::IBannerUnit* unit);

    bool UnitWantsToBeShown = false;

private:
    Engine::Subscription _banAdded;
    Engine::Subscription _banRemoved;
};

} // namespace Plinth::Modules::Advertisement::Wrappers

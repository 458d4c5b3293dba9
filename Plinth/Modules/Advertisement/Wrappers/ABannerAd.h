#pragma once
// The common part of the footer and MREC wrappers: whether the owner wants the ad shown,
// and the answer to the ban registry. A ban for the wrapper's format hides the unit without
// touching the wish; lifting the format's last ban shows it again when it is wished for.
// Hide() clears the wish. The wrapper listens to the registry from its Initialize until
// Cleanup (the ads module calls it before a re-initialization) or its destruction.
// Main thread only.
#include "Plinth/Modules/Advertisement/Wrappers/IAdCanBeBanned.h"
#include "platform/engine/Event.h"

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
    /// Stops listening to the ban registry.
    void Cleanup();

protected:
    /// Starts listening to the ban registry (again, after a Cleanup).
    void Initialize();
    /// Hides the unit without changing the wish.
    virtual void SoftHide() = 0;

    bool UnitWantsToBeShown = false;

private:
    Engine::Subscription _banAdded;
    Engine::Subscription _banRemoved;
};

} // namespace Plinth::Modules::Advertisement::Wrappers

#pragma once
// Targeted ads in opt-in countries: nothing is stored until the player answers. Main thread.
#include "Plinth/Modules/Consent/ATargetedAdsConsentProvider.h"

namespace Plinth::Modules::Consent {

class OptInConsentProvider : public ATargetedAdsConsentProvider {
public:
    bool IsActive() const override;

protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

} // namespace Plinth::Modules::Consent

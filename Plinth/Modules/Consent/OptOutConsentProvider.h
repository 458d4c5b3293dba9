#pragma once
// Targeted ads in the United States: on from the first launch, the player may withdraw
// later. Main thread.
#include "Plinth/Modules/Consent/OptInConsentProvider.h"

namespace Plinth::Modules::Consent {

class OptOutConsentProvider : public OptInConsentProvider {
public:
    bool IsActive() const override;

protected:
    /// Gives consent on a first launch.
    void OnAfterInitialization(bool isFirstLaunch) override;
};

} // namespace Plinth::Modules::Consent

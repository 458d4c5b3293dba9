#pragma once
// An answer the player may take back later (targeted ads). Main thread.
#include "Plinth/Modules/Consent/IConsentProvider.h"

namespace Plinth::Modules::Consent {

class IWithdrawableConsentProvider : public virtual IConsentProvider {
public:
    /// Raised when a given answer is taken back.
    virtual Engine::Event<>& OnConsentWithdrawn() = 0;
    /// Turns a given answer to "not given", stores it and raises OnConsentWithdrawn.
    virtual void WithdrawConsent() = 0;
};

} // namespace Plinth::Modules::Consent

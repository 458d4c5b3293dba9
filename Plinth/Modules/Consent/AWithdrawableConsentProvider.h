#pragma once
// A consent provider whose answer can be taken back. Main thread.
#include "Plinth/Modules/Consent/AConsentProvider.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"

namespace Plinth::Modules::Consent {

class AWithdrawableConsentProvider : public AConsentProvider, public IWithdrawableConsentProvider {
public:
    Engine::Event<>& OnConsentWithdrawn() override { return _onConsentWithdrawn; }
    /// Nothing when not given; otherwise logs "<type>: Consent Withdrawn", saves, raises.
    void WithdrawConsent() override;

private:
    Engine::Event<> _onConsentWithdrawn;
};

} // namespace Plinth::Modules::Consent

#pragma once
// Targeted ads in every country of neither list, and when the country is unknown: the
// opt-out behaviour, always active. Main thread.
#include "Plinth/Modules/Consent/OptOutConsentProvider.h"

namespace Plinth::Modules::Consent {

class DefaultConsentProvider final : public OptOutConsentProvider {
public:
    bool IsActive() const override { return true; }
};

} // namespace Plinth::Modules::Consent

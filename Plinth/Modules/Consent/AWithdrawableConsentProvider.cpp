/*
 * Takes a given answer back and saves it as 0 before raising, so handlers already read the new
 * state.
 */
#include "Plinth/Modules/Consent/AWithdrawableConsentProvider.h"

#include "Plinth/Debug.h"

namespace Plinth::Modules::Consent {

void AWithdrawableConsentProvider::WithdrawConsent() {
    if (!_isConsentGiven) {
        return;
    }
    _isConsentGiven = false;
    Debug::Log(TypeName() + ": Consent Withdrawn");
    Save();
    OnConsentWithdrawn().Raise();
}

} // namespace Plinth::Modules::Consent

/*
 * Replaces the inherited empty step after initialization with giving consent, in the United States
 * or wherever a derived class is active.
 */
#include "Plinth/Modules/Consent/OptOutConsentProvider.h"

#include "Plinth/Modules/Consent/ConsentUtilities.h"

namespace Plinth::Modules::Consent {

bool OptOutConsentProvider::IsActive() const {
    return ConsentUtilities::IsAmericanUser();
}

void OptOutConsentProvider::OnAfterInitialization(bool isFirstLaunch) {
    // Later launches are left alone, so a withdrawn consent is not given again.
    if (isFirstLaunch) {
        GiveConsent();
    }
}

} // namespace Plinth::Modules::Consent

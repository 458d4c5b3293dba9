/*
 * Applies where ConsentUtilities finds an opt-in country, and deliberately does nothing after
 * initialization, so no answer is given for the player.
 */
#include "Plinth/Modules/Consent/OptInConsentProvider.h"

#include "Plinth/Modules/Consent/ConsentUtilities.h"

namespace Plinth::Modules::Consent {

bool OptInConsentProvider::IsActive() const {
    return ConsentUtilities::IsOptInUser();
}

void OptInConsentProvider::OnAfterInitialization(bool /*isFirstLaunch*/) {}

} // namespace Plinth::Modules::Consent

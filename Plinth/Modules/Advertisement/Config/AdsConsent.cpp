/*
 * Takes a snapshot of the consent answers on each Read, so a later change shows only by reading
 * again and comparing.
 */
#include "Plinth/Modules/Advertisement/Config/AdsConsent.h"

#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"

namespace Plinth::Modules::Advertisement {

AdsConsent AdsConsent::Read() {
    return {Consent::ConsentUtilities::IsOptInUser(), Consent::ConsentManager::TargetedAds().IsConsentGiven()};
}

bool AdsConsent::IsTrackingSettled(const Att::AttManager* attManager) {
    // The null test must come first; a status other than Ready counts as unsettled.
    return attManager != nullptr && attManager->GetStatus() == ModuleStatus::Ready;
}

} // namespace Plinth::Modules::Advertisement

/*
 * Settles the targeted-ads answer at launch from storage, from older data or through the subclass,
 * in that order, and records a first refusal.
 */
#include "Plinth/Modules/Consent/ATargetedAdsConsentProvider.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/Internal/V2TargetedAdsMigrator.h"

namespace Plinth::Modules::Consent {

void ATargetedAdsConsentProvider::Initialize(bool& isFirstLaunch) {
    isFirstLaunch = !IsDataInitialized();
    bool wereAdsTargeted = false;
    // Migration is tried only when nothing is stored. A migrated "no" is saved as 0, so the next
    // launch finds an answer and skips this step.
    if (!isFirstLaunch || !Internal::V2TargetedAdsMigrator::MigrateData(wereAdsTargeted)) {
        LoadStoredAnswer();
        OnAfterInitialization(isFirstLaunch);
        return;
    }
    _isConsentGiven = wereAdsTargeted;
    isFirstLaunch = true;
    Save();
    LogMigrated(wereAdsTargeted);
}

void ATargetedAdsConsentProvider::DeclineConsent() {
    if (IsDataInitialized()) {
        return;
    }
    _isConsentGiven = false;
    Debug::Log(TypeName() + ": Consent Declined");
    Save();
}

} // namespace Plinth::Modules::Consent

/*
 * Loads the terms answer, or takes over the old one when none is stored.
 */
#include "Plinth/Modules/Consent/TermsConsentProvider.h"

#include "Plinth/Modules/Consent/Internal/V2TermsMigrator.h"

namespace Plinth::Modules::Consent {

void TermsConsentProvider::Initialize(bool& isFirstLaunch) {
    isFirstLaunch = !IsDataInitialized();
    bool wereTermsAccepted = false;
    // The || keeps the migrator from running, and deleting the old key, once an answer is stored.
    // After a migration `isFirstLaunch` stays true.
    if (!isFirstLaunch || !Internal::V2TermsMigrator::MigrateData(wereTermsAccepted)) {
        LoadStoredAnswer();
        return;
    }
    _isConsentGiven = wereTermsAccepted;
    Save();
    LogMigrated(wereTermsAccepted);
}

} // namespace Plinth::Modules::Consent

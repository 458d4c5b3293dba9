/*
 * Merges what the two old records say and falls back to the bare "gdpr" key only when neither was
 * migrated.
 */
#include "Plinth/Modules/Consent/Internal/V2TargetedAdsMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/Internal/V2RecordMigrator.h"

namespace Plinth::Modules::Consent::Internal {

bool V2TargetedAdsMigrator::MigrateData(bool& wereAdsTargeted) {
    bool ccpaGiven = false;
    bool defaultGiven = false;
    // Both calls run before the test; inside the || a migrated "ccpa" would skip the second record
    // and leave it stored.
    const bool ccpaMigrated = V2CcpaMigrator().MigrateData(ccpaGiven);
    const bool defaultMigrated = V2DefaultConsentMigrator().MigrateData(defaultGiven);
    if (ccpaMigrated || defaultMigrated) {
        wereAdsTargeted = ccpaGiven || defaultGiven;
        return true;
    }
    wereAdsTargeted = false;
    if (!DataCache::HasData(GdprKey)) {
        return false;
    }
    wereAdsTargeted = true;
    DataCache::RemoveData(GdprKey);
    return true;
}

} // namespace Plinth::Modules::Consent::Internal

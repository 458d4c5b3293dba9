/*
 * Takes the presence of the old key as acceptance, without reading its value; removing it makes a
 * second call return false.
 */
#include "Plinth/Modules/Consent/Internal/V2TermsMigrator.h"

#include "Plinth/DataCache.h"

namespace Plinth::Modules::Consent::Internal {

bool V2TermsMigrator::MigrateData(bool& wereTermsAccepted) {
    wereTermsAccepted = false;
    if (!DataCache::HasData(TermsKey)) {
        return false;
    }
    wereTermsAccepted = true;
    DataCache::RemoveData(TermsKey);
    return true;
}

} // namespace Plinth::Modules::Consent::Internal

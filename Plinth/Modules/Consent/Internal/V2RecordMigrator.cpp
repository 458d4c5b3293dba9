#include "Plinth/Modules/Consent/Internal/V2RecordMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"

#include <exception>

namespace Plinth::Modules::Consent::Internal {

bool V2RecordMigrator::MigrateData(bool& consentGiven) const {
    consentGiven = false;
    if (!DataCache::HasData(_key)) {
        return false;
    }
    try {
        const auto record = DataCache::LoadData<V2ConsentRecord>(_key);
        consentGiven = record && record->ConsentGiven;
    } catch (const std::exception& e) {
        // Kept, so nothing the player once answered is lost to a reader that fails today.
        Debug::LogWarningFormat("[Consent] The old \"{0}\" record could not be read and stays: {1}", _key, e.what());
        consentGiven = false;
        return false;
    }
    DataCache::RemoveData(_key);
    return true;
}

} // namespace Plinth::Modules::Consent::Internal

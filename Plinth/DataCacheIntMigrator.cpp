#include "Plinth/DataCacheIntMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Serialization/IntegerText.h"
#include "platform/engine/PlayerPrefs.h"

#include <string>

namespace Plinth {

void DataCacheIntMigrator::MigrateData() {
    if (DataCache::HasData(DataCacheIntMigration)) {
        return;
    }
    for (const auto key : MigratedKeys) {
        const std::string name(key);
        // An integer preference reads as empty text here, so it is left alone.
        const std::string text = Engine::PlayerPrefs::GetString(name, "");
        if (const auto number = Serialization::TryParseInt32(text)) {
            Engine::PlayerPrefs::SetInt(name, *number);
        }
    }
    DataCache::SaveInt(DataCacheIntMigration, 1);
}

} // namespace Plinth

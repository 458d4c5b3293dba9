/*
 * Keeps records in the lite save store and, beside them, a list of the held keys that is edited in
 * memory and written back whole. Initialize() has to run before the first change, because
 * StoreIds() replaces the stored list with the one in memory.
 */
#include "Plinth/Modules/DataCloud/LocalCloud.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"

#include <algorithm>
#include <exception>

namespace Plinth::Modules::DataCloud {

void LocalCloud::Initialize() {
    try {
        _cache = DataCacheLite::LoadData<CachedData>(CacheSaveKey).value_or(CachedData{});
    } catch (const std::exception& error) {
        // The records stay under their own keys; the data store's cache still names them
        // and pushes them again at its next synchronization.
        Debug::LogErrorFormat("LocalCloud: the stored id list \"{0}\" is unreadable ({1}); starting with an empty one",
                              CacheSaveKey, error.what());
        _cache = CachedData{};
    }
}

void LocalCloud::SetData(const std::string& key, const std::string& data) {
    DataCacheLite::SaveString(key, data);
    // Overwriting a known key changes its record but not the list, so the key keeps its place and
    // the list is not written again.
    if (std::find(_cache.Ids.begin(), _cache.Ids.end(), key) == _cache.Ids.end()) {
        _cache.Ids.push_back(key);
        StoreIds();
    }
}

std::optional<std::string> LocalCloud::GetData(const std::string& key) { return DataCacheLite::LoadString(key); }

void LocalCloud::RemoveData(const std::string& key) {
    DataCacheLite::RemoveData(key);
    std::erase(_cache.Ids, key);
    StoreIds();
}

void LocalCloud::StoreIds() { DataCacheLite::SaveData(CacheSaveKey, _cache); }

} // namespace Plinth::Modules::DataCloud

#include "Plinth/DataCache.h"

#include "Plinth/DataCacheSaver.h"
#include "Plinth/DataCacheStoragePrefs.h"
#include "Plinth/Serialization/Base64.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Plinth {

namespace {

std::unique_ptr<IDataCacheStorage>& StorageSlot() {
    static std::unique_ptr<IDataCacheStorage> storage;
    return storage;
}

} // namespace

// --- the key list record ---------------------------------------------------------------

bool DataCache::IdsList::Contains(const std::string& id) const {
    return std::find(Ids.begin(), Ids.end(), id) != Ids.end();
}

void DataCache::IdsList::Add(const std::string& id) {
    if (!Contains(id)) {
        Ids.push_back(id);
    }
}

void DataCache::IdsList::Remove(const std::string& id) {
    const auto found = std::find(Ids.begin(), Ids.end(), id);
    if (found != Ids.end()) {
        Ids.erase(found);
    }
}

// --- back-end --------------------------------------------------------------------------

IDataCacheStorage& DataCache::Storage() {
    auto& storage = StorageSlot();
    if (!storage) {
        storage = std::make_unique<DataCacheStoragePrefs>();
    }
    return *storage;
}

void DataCache::SetStorage(std::unique_ptr<IDataCacheStorage> storage) {
    StorageSlot() = std::move(storage);
}

// --- texts -----------------------------------------------------------------------------

void DataCache::SaveString(const std::string& id, const std::string& value, bool storeId) {
    SaveInPrefs(id, EncodeBase64(value));
    if (storeId) {
        RegisterAndSaveId(id);
    }
}

std::optional<std::string> DataCache::LoadString(const std::string& id) {
    const auto stored = LoadFromPrefs(id);
    if (!stored || stored->empty()) {
        return std::nullopt;
    }
    return DecodeBase64(*stored);
}

bool DataCache::HasData(const std::string& id) {
    return Storage().HasKey(id);
}

void DataCache::RemoveData(const std::string& id) {
    RemoveFromPrefs(id);
    RemoveIdFromList(id);
}

// --- integers --------------------------------------------------------------------------

void DataCache::SaveInt(const std::string& id, std::int32_t value) {
    Storage().SetInt(id, value);
}

std::int32_t DataCache::GetInt(const std::string& id) {
    return Storage().GetInt(id);
}

void DataCache::SaveLong(const std::string& id, std::int64_t value) {
    Storage().SetLong(id, value);
}

std::int64_t DataCache::GetLong(const std::string& id) {
    return Storage().GetLong(id);
}

// --- key list and snapshot -------------------------------------------------------------

std::optional<DataCache::IdsList> DataCache::GetIdsList() {
    return LoadData<IdsList>(KeyListId);
}

DataCache::Snapshot DataCache::GetSnapshot(bool prettyJson) {
    Snapshot snapshot;
    const auto list = LoadOrRebuildIdsList();
    if (!list) {
        return snapshot;
    }
    for (const auto& id : list->Ids) {
        Snapshot::Entry entry;
        entry.Id = id;
        entry.Data = LoadString(id);
        // An id whose key was deleted behind the store's back keeps a null entry, also in
        // the indented form, rather than failing the whole snapshot.
        if (prettyJson && entry.Data) {
            entry.Data = ConvertToPrettyJson(*entry.Data);
        }
        snapshot.Entries.push_back(std::move(entry));
    }
    return snapshot;
}

std::string DataCache::GetSnapshotString(bool prettyJson) {
    return Serialize(GetSnapshot(prettyJson), prettyJson);
}

std::string DataCache::LoadAsPrettyJson(const std::string& id) {
    const auto text = LoadString(id);
    return text ? ConvertToPrettyJson(*text) : std::string();
}

std::string DataCache::ConvertToPrettyJson(std::string_view rawJson) {
    return Serialization::JsonSerializer::Reformat(rawJson, true);
}

// --- private steps ---------------------------------------------------------------------

std::string DataCache::EncodeBase64(std::string_view text) {
    return Serialization::Base64::Encode(text);
}

std::string DataCache::DecodeBase64(std::string_view base64) {
    return Serialization::Base64::Decode(base64);
}

void DataCache::SaveInPrefs(const std::string& id, const std::string& data) {
    DataCacheSaver::CreateOrIgnore();
    Storage().SetString(id, data);
}

std::optional<std::string> DataCache::LoadFromPrefs(const std::string& id) {
    DataCacheSaver::CreateOrIgnore();
    if (!Storage().HasKey(id)) {
        return std::nullopt;
    }
    return Storage().GetString(id);
}

void DataCache::RemoveFromPrefs(const std::string& id) {
    DataCacheSaver::CreateOrIgnore();
    Storage().DeleteKey(id);
}

void DataCache::RegisterAndSaveId(const std::string& id) {
    // Rewritten on every registered save, also when unchanged: one code path, and a key
    // list deleted behind the store's back comes back on the next save.
    IdsList list = LoadOrRebuildIdsList().value_or(IdsList{});
    list.Add(id);
    SaveIdsList(list);
}

std::optional<DataCache::IdsList> DataCache::LoadOrRebuildIdsList() {
    try {
        return GetIdsList();
    } catch (const Serialization::DataFormatException& error) {
        IdsList rebuilt = RebuildIdsList();
        Engine::WriteLog(Engine::LogType::Warning,
                         std::string("DataCache: the key list \"") + KeyListId + "\" was unreadable (" + error.what() +
                             "); rebuilt it from the " + std::to_string(rebuilt.Ids.size()) +
                             " records in storage",
                         "datacache");
        SaveIdsList(rebuilt);
        return rebuilt;
    }
}

DataCache::IdsList DataCache::RebuildIdsList() {
    // A record is a text key holding Base64 of JSON. Integers read as empty text, and a
    // 64-bit value's decimal digits never decode to JSON (its first byte is not ASCII).
    // Lite store records share the keys and look the same, so they are listed too: a
    // longer list loses nothing.
    IdsList list;
    for (const auto& key : Storage().GetKeys()) {
        if (key == KeyListId) {
            continue;
        }
        const std::string stored = Storage().GetString(key);
        if (stored.empty()) {
            continue;
        }
        try {
            const std::string text = DecodeBase64(stored);
            // accept() builds no value, so a record nested too deep costs no stack here.
            if (Serialization::Json::accept(text, true)) {
                list.Add(key);
            }
        } catch (const Serialization::DataFormatException&) {
            // not one of ours
        }
    }
    return list;
}

void DataCache::SaveIdsList(const IdsList& list) {
    SaveData(KeyListId, list, false); // never registered, so the list does not list itself
}

void DataCache::RemoveIdFromList(const std::string& id) {
    auto list = LoadOrRebuildIdsList();
    if (list && list->Contains(id)) {
        list->Remove(id);
        SaveIdsList(*list);
    }
}

} // namespace Plinth

#pragma once
// The framework's key-value save store. A record becomes compact JSON through the shared
// serializer (JsonSerializer), the JSON its UTF-8 bytes in Base64, and that text is written
// under the record's id into the storage back-end (by default the engine's preferences).
// Integers and 64-bit integers are stored directly. The ids of saved records are kept in a
// key list under "data_cache_keylist", so a snapshot of all records can be made.
//
// Persistence: writes reach the back-end at once but become persistent only when it is
// flushed, which the hidden DataCacheSaver does after the app loses focus or quits (after
// every other focus and quit handler of that frame, so the game's own save on focus loss
// is included). Nothing here flushes by itself.
//
// Failures: a stored text that is not Base64, JSON that does not parse, nests deeper than
// Engine::MaxJsonDepth or does not fit T, raise Serialization::DataFormatException
// (JsonException, Base64Exception) to the caller of LoadData, Deserialize and the snapshot
// calls; the caller decides what to keep. Only the store's own key list is repaired: when
// it is unreadable, the next save, removal or snapshot rebuilds it from the records in
// storage (one log line) instead of failing. Missing data is not an error: LoadString
// gives nullopt, LoadData nothing, GetInt and GetLong 0.
//
// Main thread only, as the preference storage requires; no locks.
#include "Plinth/DataCacheStorage.h"
#include "Plinth/Serialization/JsonSerializer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth {

class DataCache {
public:
    /// The id the key list is stored under.
    static constexpr const char* KeyListId = "data_cache_keylist";

    /// The key list record: ids in the order of their first registration.
    class IdsList {
    public:
        std::vector<std::string> Ids;

        bool Contains(const std::string& id) const;
        /// Appends `id` only when it is not yet in the list.
        void Add(const std::string& id);
        /// Removes the first occurrence of `id`.
        void Remove(const std::string& id);

        PLINTH_JSON_FIELDS(Ids)
    };

    /// Every record of the key list with its JSON text.
    class Snapshot {
    public:
        struct Entry {
            std::string Id;
            std::optional<std::string> Data; ///< the record's JSON; none when its key is gone
            PLINTH_JSON_FIELDS(Id, Data)
        };
        std::vector<Entry> Entries;
        PLINTH_JSON_FIELDS(Entries)
    };

    /// Stores `data` as Base64 of its compact JSON under `id`; with `storeId`, registers
    /// `id` in the key list (an unreadable key list is rebuilt first, see the top).
    template <class T>
    static void SaveData(const std::string& id, const T& data, bool storeId = true) {
        SaveString(id, Serialize(data, false), storeId);
    }

    /// The record under `id`; nothing when the key is missing, holds empty text or JSON
    /// null. Throws DataFormatException for text that is not Base64 or JSON that does not
    /// fit T.
    template <class T>
    static std::optional<T> LoadData(const std::string& id) {
        const auto text = LoadString(id);
        if (!text) {
            return std::nullopt;
        }
        return Deserialize<std::optional<T>>(*text);
    }

    /// Whether the back-end has the key (also for keys written by SaveInt and SaveLong).
    static bool HasData(const std::string& id);
    /// Deletes the key, then takes `id` out of the key list when it is there.
    static void RemoveData(const std::string& id);

    /// Writes Base64(UTF-8 of `value`) under `id`; with `storeId`, registers `id`.
    static void SaveString(const std::string& id, const std::string& value, bool storeId = true);
    /// The decoded text under `id`; nullopt when the key is missing or holds empty text.
    /// Throws Base64Exception for stored text that is not Base64.
    static std::optional<std::string> LoadString(const std::string& id);

    /// Integers straight into the back-end; not registered in the key list.
    static void SaveInt(const std::string& id, std::int32_t value);
    static std::int32_t GetInt(const std::string& id);
    static void SaveLong(const std::string& id, std::int64_t value);
    static std::int64_t GetLong(const std::string& id);

    /// The shared serializer's text of `value`: compact, or indented when `prettyJson`.
    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false) {
        return Serialization::JsonSerializer::Serialize(value, prettyJson);
    }

    /// `json` read by the shared serializer. Throws JsonException.
    template <class T>
    static T Deserialize(std::string_view json) {
        return Serialization::JsonSerializer::Deserialize<T>(json);
    }

    /// The key list, or nullopt when none is stored. Throws DataFormatException.
    static std::optional<IdsList> GetIdsList();

    /// One entry per id of the key list (rebuilt when unreadable), in its order; `Data`
    /// re-printed indented when `prettyJson`. Throws DataFormatException for an unreadable
    /// record.
    static Snapshot GetSnapshot(bool prettyJson = true);
    /// The snapshot as JSON: {"Entries":[{"Id":...,"Data":"<record JSON>"},...]}.
    static std::string GetSnapshotString(bool prettyJson = false);
    /// The stored record's JSON, indented; empty text when the key is missing.
    static std::string LoadAsPrettyJson(const std::string& id);
    /// `rawJson` re-printed indented. Throws JsonException.
    static std::string ConvertToPrettyJson(std::string_view rawJson);

    /// The back-end, created on first use (the engine's preferences).
    static IDataCacheStorage& Storage();
    /// Replaces the back-end; null goes back to the preference one. For tests and apps
    /// that keep their data elsewhere.
    static void SetStorage(std::unique_ptr<IDataCacheStorage> storage);

private:
    static std::string EncodeBase64(std::string_view text);
    static std::string DecodeBase64(std::string_view base64);
    static void SaveInPrefs(const std::string& id, const std::string& data);
    static std::optional<std::string> LoadFromPrefs(const std::string& id);
    static void RemoveFromPrefs(const std::string& id);
    static void RegisterAndSaveId(const std::string& id);
    /// The key list; one that is stored but unreadable is rebuilt from the records in
    /// storage, saved and logged, so one bad value does not fail every later save.
    static std::optional<IdsList> LoadOrRebuildIdsList();
    static IdsList RebuildIdsList();
    static void SaveIdsList(const IdsList& list);
    static void RemoveIdFromList(const std::string& id);
};

} // namespace Plinth

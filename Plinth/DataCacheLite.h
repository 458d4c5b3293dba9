#pragma once
// The simpler save store beside DataCache: records go straight into the engine's
// preferences as Base64 of the JSON that the engine's JSON utility writes (JsonUtility),
// and every write flushes the preferences, so a record is persistent when the call
// returns. No key list, no back-end interface. It shares the preference keys with
// DataCache's default back-end: a key one writes is visible to the other's HasData.
//
// Failures: the store catches nothing. Stored text that is not Base64, and JSON the
// utility cannot read, raise Serialization::DataFormatException to the caller. A missing
// key is not an error: LoadString gives empty text, LoadData nothing.
//
// Each write costs a flush of the whole preference storage: for records written rarely.
// Main thread only; no locks.
#include "Plinth/Serialization/JsonUtility.h"

#include <optional>
#include <string>
#include <string_view>

namespace Plinth {

class DataCacheLite {
public:
    /// Writes the record's Base64 JSON under `id` and flushes. False (logged by the
    /// preferences) when the flush failed; the value is then still in memory.
    template <Serialization::JsonRecord T>
    static bool SaveData(const std::string& id, const T& data) {
        return SaveString(id, Serialize(data, false));
    }

    /// The record under `id`; nothing when the key is missing or holds empty text.
    template <Serialization::JsonRecord T>
    static std::optional<T> LoadData(const std::string& id) {
        return Deserialize<T>(LoadString(id));
    }

    static bool HasData(const std::string& id);
    /// Deletes the key and flushes; false when the flush failed.
    static bool RemoveData(const std::string& id);

    /// The utility's JSON of `value`: compact, or indented when `prettyJson`.
    template <Serialization::JsonRecord T>
    static std::string Serialize(const T& value, bool prettyJson = false) {
        return Serialization::JsonUtility::ToJson(value, prettyJson);
    }

    template <Serialization::JsonRecord T>
    static std::string SerializeAndEncode(const T& value, bool prettyJson = false) {
        return EncodeBase64(Serialize(value, prettyJson));
    }

    /// Nothing for empty text (the utility is not asked); else the utility's reading.
    template <Serialization::JsonRecord T>
    static std::optional<T> Deserialize(std::string_view json) {
        if (json.empty()) {
            return std::nullopt;
        }
        return Serialization::JsonUtility::FromJson<T>(json);
    }

    template <Serialization::JsonRecord T>
    static std::optional<T> DecodeAndDeserialize(std::string_view encoded) {
        return Deserialize<T>(DecodeBase64(encoded));
    }

    /// Writes Base64(`value`) as the text preference `id`, then flushes.
    static bool SaveString(const std::string& id, const std::string& value);
    /// The decoded text preference `id`; a missing key gives empty text.
    static std::string LoadString(const std::string& id);

    static std::string EncodeBase64(std::string_view data);
    /// Throws Base64Exception for text that is not Base64.
    static std::string DecodeBase64(std::string_view base64String);
};

} // namespace Plinth

/*
 * Keeps all entries as text in one sorted map, with the integer setters and getters as conversions
 * around it. The kind of value is not remembered: 42 written by SetInt reads back as "42" through
 * GetString and as 42 through GetLong.
 */
#include "Plinth/DataCacheStorageDict.h"

#include "Plinth/Serialization/IntegerText.h"

namespace Plinth {

void DataCacheStorageDict::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
}

std::string DataCacheStorageDict::GetString(const std::string& key) {
    // Looks up with find because operator[] would insert an empty entry for a missing key, and
    // HasKey and GetKeys would then report a key that was only read.
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string();
}

void DataCacheStorageDict::SetInt(const std::string& key, std::int32_t value) {
    _values[key] = std::to_string(value);
}

std::int32_t DataCacheStorageDict::GetInt(const std::string& key) {
    return Serialization::TryParseInt32(GetString(key)).value_or(0);
}

void DataCacheStorageDict::SetLong(const std::string& key, std::int64_t value) {
    _values[key] = std::to_string(value);
}

std::int64_t DataCacheStorageDict::GetLong(const std::string& key) {
    return Serialization::TryParseInt64(GetString(key)).value_or(0);
}

bool DataCacheStorageDict::HasKey(const std::string& key) {
    return _values.contains(key);
}

std::vector<std::string> DataCacheStorageDict::GetKeys() {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) {
        keys.push_back(entry.first); // the map keeps them sorted
    }
    return keys;
}

void DataCacheStorageDict::DeleteKey(const std::string& key) {
    _values.erase(key);
}

} // namespace Plinth

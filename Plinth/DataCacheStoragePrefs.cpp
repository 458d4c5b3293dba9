/*
 * Passes each call on to the static Engine::PlayerPrefs and keeps nothing itself, so separate
 * instances work on the same entries. No setter here calls Save, so a caller that wants its writes
 * flushed calls Save after them.
 */
#include "Plinth/DataCacheStoragePrefs.h"

#include "Plinth/Serialization/IntegerText.h"
#include "platform/engine/PlayerPrefs.h"

namespace Plinth {

void DataCacheStoragePrefs::SetString(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}

std::string DataCacheStoragePrefs::GetString(const std::string& key) {
    return Engine::PlayerPrefs::GetString(key, "");
}

void DataCacheStoragePrefs::SetInt(const std::string& key, std::int32_t value) {
    Engine::PlayerPrefs::SetInt(key, value);
}

std::int32_t DataCacheStoragePrefs::GetInt(const std::string& key) {
    return Engine::PlayerPrefs::GetInt(key, 0);
}

// Shares the text form with SetString, so GetString on the same key returns the digits, while
// GetInt does not see the number.
void DataCacheStoragePrefs::SetLong(const std::string& key, std::int64_t value) {
    Engine::PlayerPrefs::SetString(key, std::to_string(value));
}

// A stored 0 and a missing key look the same here; HasKey tells them apart.
std::int64_t DataCacheStoragePrefs::GetLong(const std::string& key) {
    return Serialization::TryParseInt64(Engine::PlayerPrefs::GetString(key, "")).value_or(0);
}

bool DataCacheStoragePrefs::HasKey(const std::string& key) {
    return Engine::PlayerPrefs::HasKey(key);
}

std::vector<std::string> DataCacheStoragePrefs::GetKeys() {
    return Engine::PlayerPrefs::GetKeys();
}

void DataCacheStoragePrefs::DeleteKey(const std::string& key) {
    Engine::PlayerPrefs::DeleteKey(key);
}

void DataCacheStoragePrefs::Save() {
    Engine::PlayerPrefs::Save(); // a failure is logged by the preference storage
}

} // namespace Plinth

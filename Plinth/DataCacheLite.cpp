/*
 * Keeps Base64 text in the engine's preferences, flushing after each write or delete.
 */
#include "Plinth/DataCacheLite.h"

#include "Plinth/Serialization/Base64.h"
#include "platform/engine/PlayerPrefs.h"

namespace Plinth {

bool DataCacheLite::HasData(const std::string& id) {
    return Engine::PlayerPrefs::HasKey(id);
}

bool DataCacheLite::RemoveData(const std::string& id) {
    Engine::PlayerPrefs::DeleteKey(id);
    // Reports the flush alone, so true does not show that the key existed.
    return Engine::PlayerPrefs::Save();
}

bool DataCacheLite::SaveString(const std::string& id, const std::string& value) {
    Engine::PlayerPrefs::SetString(id, EncodeBase64(value));
    // The flush must follow SetString, or the new value would stay in memory only.
    return Engine::PlayerPrefs::Save();
}

std::string DataCacheLite::LoadString(const std::string& id) {
    return DecodeBase64(Engine::PlayerPrefs::GetString(id, ""));
}

std::string DataCacheLite::EncodeBase64(std::string_view data) {
    return Serialization::Base64::Encode(data);
}

std::string DataCacheLite::DecodeBase64(std::string_view base64String) {
    return Serialization::Base64::Decode(base64String);
}

} // namespace Plinth

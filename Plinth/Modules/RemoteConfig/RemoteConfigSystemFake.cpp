/*
 * Fills a sorted map of key to text and answers GetKeys and GetValueString from it. Both
 * Initialize overloads merge into what is there, so a key missing from the new input keeps its
 * earlier text, and both raise the ready event last, when the map is complete.
 */
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"

#include "Plinth/Serialization/DataFormatException.h"
#include "Plinth/Serialization/JsonSerializer.h"

namespace Plinth::Modules::RemoteConfig {

void RemoteConfigSystemFake::Initialize(std::string_view json) {
    // The whole text is parsed before the first write, so a throw leaves _values as it was and
    // raises no event.
    for (auto& [key, value] : RetrieveDataDict(json)) {
        _values[key] = std::move(value);
    }
    NotifyInitializationFinish();
}

void RemoteConfigSystemFake::Initialize(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        _values[key] = value;
    }
    NotifyInitializationFinish();
}

void RemoteConfigSystemFake::NotifyInitializationFinish() {
    // Set before the raise, so a handler that asks IsInitialFetchDone already gets true.
    _initialFetchDone = true;
    _onConfigReady.Raise();
}

std::map<std::string, std::string> RemoteConfigSystemFake::RetrieveDataDict(std::string_view json) {
    const auto root = Serialization::JsonSerializer::Parse(json);
    if (!root.is_object()) {
        throw Serialization::JsonException("Expected a JSON object of remote config values");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, member] : root.items()) {
        // A JSON string keeps its quotes: {"a":"x","b":5} gives a the three characters "x" and b
        // the text 5.
        values[key] = Serialization::JsonSerializer::Dump(member);
    }
    return values;
}

std::vector<std::string> RemoteConfigSystemFake::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> RemoteConfigSystemFake::GetValueString(const std::string& key) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace Plinth::Modules::RemoteConfig

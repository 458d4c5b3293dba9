/*
 * Converts the remote configuration defaults between their stored pair of lists and the Defaults
 * map, and keeps the loaded asset alive. LoadAsset reads the resource text and passes it to
 * LoadFromText, which fills the lists and lets OnAfterDeserialize rebuild the map. SaveToText goes
 * the other way, through OnBeforeSerialize. The converter at the end serves the separate file
 * form, where one JSON object holds the entries directly.
 */
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaultsConverter.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Resources.h"

#include <stdexcept>

namespace Plinth::Modules::RemoteConfig {
namespace {

using Serialization::Json;
using Serialization::JsonSerializer;

// Owns the asset made by LoadAsset until UnloadAsset resets it; pointers that LoadAsset returned
// must not be used after that.
std::unique_ptr<RemoteConfigDefaults>& LoadedAsset() {
    static std::unique_ptr<RemoteConfigDefaults> asset;
    return asset;
}

// One stored list: absent when the member is missing or null; a string element is the
// value text itself, any other element is taken as its compact JSON text.
std::optional<std::vector<std::string>> ReadList(const Json& root, const char* name) {
    const auto member = root.find(name);
    if (member == root.end() || member->is_null()) {
        return std::nullopt;
    }
    if (!member->is_array()) {
        throw std::invalid_argument(std::string(name) + " is not a list");
    }
    std::vector<std::string> list;
    list.reserve(member->size());
    for (const auto& element : *member) {
        // The string "{\"a\":1}" and the object {"a": 1} therefore give the same text. A null
        // element becomes the text null rather than being skipped, which keeps the two lists
        // aligned by index.
        list.push_back(element.is_string() ? element.get<std::string>() : JsonSerializer::Dump(element));
    }
    return list;
}

// A missing list prints as nothing, which sets it apart in the log from an empty list, printed as
// 0.
std::string CountText(const std::optional<std::vector<std::string>>& list) {
    return list ? std::to_string(list->size()) : std::string();
}

} // namespace

bool RemoteConfigDefaults::LoadFromText(std::string_view json) {
    _keys.reset();
    _values.reset();
    bool readable = true;
    try {
        const Json root = JsonSerializer::Parse(json);
        if (!root.is_object()) {
            throw std::invalid_argument("it is not a JSON object");
        }
        _keys = ReadList(root, "_keys");
        _values = ReadList(root, "_values");
    } catch (const std::exception& error) {
        Debug::LogError(Format("RemoteConfigDefaults asset is not readable: {0}", error.what()));
        // The keys may already have been read when the values list throws, so both are dropped to
        // avoid keeping half a pair.
        _keys.reset();
        _values.reset();
        readable = false;
    }
    // Runs after a failed read too: it clears Defaults, so entries of an earlier load do not
    // survive.
    OnAfterDeserialize();
    return readable;
}

std::string RemoteConfigDefaults::SaveToText() {
    OnBeforeSerialize();
    Json root = Json::object();
    root["_keys"] = _keys ? Json(*_keys) : Json::array();
    root["_values"] = _values ? Json(*_values) : Json::array();
    return JsonSerializer::Dump(root, true);
}

void RemoteConfigDefaults::OnAfterDeserialize() {
    Defaults.clear();
    if (!_keys || !_values || _keys->size() != _values->size()) {
        Debug::LogErrorFormat(
            "Discrepancy between keys and values. Keys count:{0}, values count:{1}. Defaults isn't deserialized!",
            CountText(_keys), CountText(_values));
        return;
    }
    for (std::size_t i = 0; i < _keys->size(); ++i) {
        // Assignment lets a later duplicate win: keys a, b, a with values 1, 2, 3 give a=3 and
        // b=2.
        Defaults[(*_keys)[i]] = (*_values)[i];
    }
}

// Both lists are filled in one pass, so they have equal length and matching order. The map
// iterates by sorted key, so saving does not preserve the order of the loaded lists, and repeated
// keys are gone.
void RemoteConfigDefaults::OnBeforeSerialize() {
    _keys.emplace();
    _values.emplace();
    for (const auto& [key, value] : Defaults) {
        _keys->push_back(key);
        _values->push_back(value);
    }
}

std::map<std::string, std::string> RemoteConfigDefaults::AsDictionaryStringObject() const { return Defaults; }

RemoteConfigDefaults* RemoteConfigDefaults::LoadAsset() {
    // An existing instance is returned as it is, without reading the resource again.
    if (auto* loaded = Instance()) {
        return loaded;
    }
    const auto text = Engine::Resources::LoadText(AssetName);
    if (!text) {
        Debug::LogError(Format("Remote config defaults asset \"{0}\" not found; no defaults are registered", AssetName));
        return nullptr;
    }
    auto asset = std::make_unique<RemoteConfigDefaults>();
    // The result is not needed here: an unreadable text has been logged, and the asset is kept
    // with empty Defaults.
    asset->LoadFromText(*text);
    LoadedAsset() = std::move(asset);
    return Instance();
}

void RemoteConfigDefaults::UnloadAsset() { LoadedAsset().reset(); }

} // namespace Plinth::Modules::RemoteConfig

namespace Plinth::Serialization {

void JsonConverter<Modules::RemoteConfig::RemoteConfigDefaultsJson>::Read(
    const Json& json, Modules::RemoteConfig::RemoteConfigDefaultsJson& value) {
    if (!json.is_object()) {
        throw std::invalid_argument("Expected Dictionary in " + JsonSerializer::Dump(json));
    }
    value.Entries.clear();
    for (const auto& [key, member] : json.items()) {
        // Strings keep their quotes here, unlike in the stored lists: {"a": "x", "b": 5} gives a
        // the three characters "x" with quotes, and b the text 5.
        value.Entries[key] = JsonSerializer::Dump(member);
    }
}

Json JsonConverter<Modules::RemoteConfig::RemoteConfigDefaultsJson>::Write(
    const Modules::RemoteConfig::RemoteConfigDefaultsJson& /*value*/) {
    Debug::LogError("Cannot serialize RemoteConfigDefaultsJSON");
    return Json();
}

} // namespace Plinth::Serialization

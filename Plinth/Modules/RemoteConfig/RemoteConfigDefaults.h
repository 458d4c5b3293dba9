#pragma once
// The defaults of remote configuration: the asset "RemoteConfigDefaults"
// (assets/RemoteConfigDefaults.json). Its stored form is two parallel lists,
//   {"_keys": ["game_config", ...], "_values": ["{\"...\":...}", ...]}
// each value a JSON text in the same form as the remote value (a list element that is not
// a string is taken as its compact JSON text); its working form is the
// dictionary Defaults, rebuilt from the lists when the asset is read. Lists of different
// lengths (or a missing list) fill nothing and log the discrepancy. The first loaded
// asset is the instance (PreloadedAssetSingleton). Main thread.
#include "Plinth/PreloadedAssetSingleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth::Modules::RemoteConfig {

class RemoteConfigDefaults : public PreloadedAssetSingleton<RemoteConfigDefaults> {
public:
    static constexpr const char* AssetName = "RemoteConfigDefaults";

    RemoteConfigDefaults() = default;

    /// Reads the asset's stored text. A text that is not the stored form logs one line and
    /// leaves Defaults empty; returns whether the text was readable.
    bool LoadFromText(std::string_view json);
    /// The stored form of Defaults (both lists refilled from it first).
    std::string SaveToText();

    /// After the stored lists were read: Defaults = the pairs in list order (a repeated key
    /// keeps the later value), unless the lists are missing or differ in length.
    void OnAfterDeserialize();
    /// Before the lists are written: refilled from Defaults in its order.
    void OnBeforeSerialize();

    /// A copy of every pair of Defaults, the form the SDK's defaults call takes.
    std::map<std::string, std::string> AsDictionaryStringObject() const;

    std::map<std::string, std::string> Defaults;

    /// Loads the asset "RemoteConfigDefaults" from the resources and keeps it alive for the
    /// run; the instance afterwards. Null (logged) when the resource is missing.
    static RemoteConfigDefaults* LoadAsset();
    /// Drops the asset LoadAsset keeps (tests and shutdown).
    static void UnloadAsset();

private:
    std::optional<std::vector<std::string>> _keys;
    std::optional<std::vector<std::string>> _values;
};

/// The file form of the same defaults: one JSON object, each member one entry whose value
/// is the member's compact JSON text (a string keeps its quotes). Not read at start-up.
class RemoteConfigDefaultsJson {
public:
    std::map<std::string, std::string> Entries;
    std::map<std::string, std::string> AsDictionaryStringObject() const { return Entries; }
};

} // namespace Plinth::Modules::RemoteConfig

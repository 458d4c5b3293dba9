#pragma once
// The texts of one language: key -> text, in the order they were added. Dictionaries are
// loaded once from their asset files and not changed while the game runs. Main thread.
#include "Plinth/Modules/Localization/DeviceLanguage.h"
#include "Plinth/Modules/Localization/SerializableDictionary.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RevizIvuvo::Localization::Core {

class LocalizationDictionary {
public:
    LocalizationDictionary() = default;
    /// `name` is the asset's name, used in the lines Validate writes.
    explicit LocalizationDictionary(DeviceLanguage language, std::string name = {});

    /// Loads the dictionary asset at resource `path` (e.g. "Localization/Dictionaries/English"):
    /// a JSON object {"language": "English", "jsonFolders": [...], "data": {key: text, ...}}.
    /// nullptr, with one log line, when the file is missing or is not such an object.
    static std::shared_ptr<LocalizationDictionary> LoadFromResources(std::string_view path);
    /// The same from the file's text; `name` becomes the asset's name.
    static std::shared_ptr<LocalizationDictionary> LoadFromText(std::string_view json, std::string name);

    DeviceLanguage GetLanguage() const { return _language; }
    void SetLanguage(DeviceLanguage language) { _language = language; }
    const std::string& GetName() const { return _name; }
    /// The authoring folders the texts came from (informational).
    const std::vector<std::string>& GetJsonFolders() const { return _jsonFolders; }

    /// The text under `key` with the wildcards applied; nullopt when the key is not held
    /// (an empty text is held).
    std::optional<std::string> TryGetValue(std::string_view key) const;

    /// `value` with every wildcard of the controller's settings replaced, in the wildcards'
    /// order, matching exactly. Unchanged when empty or when there are no settings.
    static std::string FormatWildCards(std::string_view value);

    /// The key of the first stored text equal to `value` (no wildcards applied), in order.
    std::optional<std::string> TryGetKey(std::string_view value) const;

    Helpers::StringStringDictionary& GetData() { return _data; }
    const Helpers::StringStringDictionary& GetData() const { return _data; }
    std::size_t GetKeyCount() const { return _data.Count(); }
    void Clear() { _data.Clear(); }

    /// Adds every key -> text of a flat JSON object, in its order; an existing key is
    /// overwritten with a log line. Members that are not texts are skipped with a log line.
    /// False, with one log line and nothing added, when `jsonData` is not a JSON object.
    /// `jsonFileName` only names the source in log lines.
    bool AddJsonData(std::string_view jsonData, std::string_view jsonFileName);

    /// Logs each key of `englishDictionary` that this one lacks, or one line saying every
    /// key is present. Returns the number of missing keys.
    std::size_t Validate(const LocalizationDictionary& englishDictionary) const;

private:
    DeviceLanguage _language = DeviceLanguage::English;
    std::string _name;
    Helpers::StringStringDictionary _data;
    std::vector<std::string> _jsonFolders;
};

} // namespace RevizIvuvo::Localization::Core

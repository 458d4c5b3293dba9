/*
 * Loads one language's texts from JSON and looks them up by key or by text. Both loading paths
 * meet in LoadFromText, which checks the whole structure before it creates a dictionary, so a
 * rejected file never yields a half-filled one. Texts are stored raw, and wildcards are replaced
 * at each TryGetValue with the settings the controller holds at that moment. A change to the
 * wildcards therefore shows at the next lookup without reloading.
 */
#include "Plinth/Modules/Localization/LocalizationDictionary.h"

#include "Plinth/Modules/Localization/Internal/DictionaryJson.h"
#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"

#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

namespace RevizIvuvo::Localization::Core {

namespace {

using Json = nlohmann::ordered_json;

// The search resumes after the inserted text, so a replacement that contains the search text is
// not expanded again: "a" to "aa" turns "aba" into "aabaa". The search text must not be empty, or
// the loop would never end; FormatWildCards skips empty wildcards for this reason.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
}

// Keeps what follows the last slash and cuts the last extension, so "Texts/English.v2.json" gives
// "English.v2". A dot in first place is not taken as the start of an extension.
std::string NameFromPath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

} // namespace

LocalizationDictionary::LocalizationDictionary(DeviceLanguage language, std::string name)
    : _language(language), _name(std::move(name)) {}

std::shared_ptr<LocalizationDictionary> LocalizationDictionary::LoadFromResources(std::string_view path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) {
        Internal::LogError("Localization dictionary '" + std::string(path) + "' could not be loaded.");
        return nullptr;
    }
    return LoadFromText(*text, NameFromPath(path));
}

std::shared_ptr<LocalizationDictionary> LocalizationDictionary::LoadFromText(std::string_view json, std::string name) {
    const auto parsed = Internal::ParseJsonText(json, "Localization dictionary '" + name + "'");
    if (!parsed) {
        return nullptr;
    }
    const Json& root = *parsed;
    if (root.is_discarded() || !root.is_object()) {
        Internal::LogError("Localization dictionary '" + name + "' is not a JSON object; it is not used.");
        return nullptr;
    }
    const auto language = root.find("language");
    // The type is tested before get_ref, which requires a string; a missing, non-string or unknown
    // language all end in the same rejection.
    const auto languageName = language != root.end() && language->is_string()
                                  ? TryParseLanguageName(language->get_ref<const std::string&>())
                                  : std::nullopt;
    if (!languageName) {
        Internal::LogError("Localization dictionary '" + name + "' has no valid \"language\"; it is not used.");
        return nullptr;
    }
    const auto data = root.find("data");
    if (data == root.end() || !data->is_object()) {
        Internal::LogError("Localization dictionary '" + name + "' has no \"data\" object; it is not used.");
        return nullptr;
    }

    auto dictionary = std::make_shared<LocalizationDictionary>(*languageName, name);
    // The folder list is optional: if it is absent or not an array, loading goes on, and entries
    // that are not strings are passed over.
    if (const auto folders = root.find("jsonFolders"); folders != root.end() && folders->is_array()) {
        for (const auto& folder : *folders) {
            if (folder.is_string()) {
                dictionary->_jsonFolders.push_back(folder.get<std::string>());
            }
        }
    }
    Internal::AddJsonObject(dictionary->_data, *data, name);
    return dictionary;
}

std::optional<std::string> LocalizationDictionary::TryGetValue(std::string_view key) const {
    const std::string* value = _data.Find(std::string(key));
    if (!value) {
        return std::nullopt;
    }
    // Returns a new string, so the stored text keeps its wildcards for later lookups and for
    // TryGetKey.
    return FormatWildCards(*value);
}

std::string LocalizationDictionary::FormatWildCards(std::string_view value) {
    std::string result(value);
    if (result.empty()) {
        return result;
    }
    const auto settings = LocalizationController::GetSettings();
    if (!settings) {
        return result;
    }
    // Replacements run one after another on the same string, so a wildcard's replacement may
    // contain a wildcard that comes later in the order and have it filled in too.
    for (const auto& [wildcard, replacement] : settings->Wildcards) {
        if (!wildcard.empty() && result.find(wildcard) != std::string::npos) {
            ReplaceAll(result, wildcard, replacement);
        }
    }
    return result;
}

std::optional<std::string> LocalizationDictionary::TryGetKey(std::string_view value) const {
    // A linear search through all entries, so its cost grows with the dictionary, unlike a lookup
    // by key.
    for (const auto& [key, text] : _data) {
        if (text == value) {
            return key;
        }
    }
    return std::nullopt;
}

bool LocalizationDictionary::AddJsonData(std::string_view jsonData, std::string_view jsonFileName) {
    const auto parsed = Internal::ParseJsonText(jsonData, "Localization file '" + std::string(jsonFileName) + "'");
    if (!parsed) {
        return false;
    }
    const Json& root = *parsed;
    // Checked before _data is touched, which is what guarantees that a rejected file adds nothing.
    // The root itself is the key-to-text object here, without the "language" and "data" members
    // LoadFromText asks for.
    if (root.is_discarded() || !root.is_object()) {
        Internal::LogError("Localization file '" + std::string(jsonFileName) +
                           "' is not a JSON object of texts; nothing was added.");
        return false;
    }
    Internal::AddJsonObject(_data, root, jsonFileName);
    return true;
}

std::size_t LocalizationDictionary::Validate(const LocalizationDictionary& englishDictionary) const {
    std::size_t missing = 0;
    // Only the English keys are walked, so extra keys in this dictionary go unreported. A key with
    // an empty text counts as present.
    for (const auto& [key, text] : englishDictionary.GetData()) {
        if (!TryGetValue(key)) {
            ++missing;
            Internal::LogWarning("Key <b><color=#FFFC00>" + key + "</color></b> not found in <b>" + _name + "</b> ");
        }
    }
    if (missing == 0) {
        Internal::LogInfo("Every key present in English dictionary is present in <b>" + _name + "</b> ");
    }
    return missing;
}

} // namespace RevizIvuvo::Localization::Core

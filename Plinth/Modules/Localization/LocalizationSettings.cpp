/*
 * Turns a JSON settings text into a LocalizationSettings object and answers which languages and
 * dictionaries it offers. LoadFromResources fetches the text and hands it to LoadFromText, which
 * starts from the member defaults and overrides them field by field, so one bad field does not
 * cost the rest of the file. EnableFromResources chains the load to Enable, which passes the
 * result to LocalizationController. After that the object is read through IsLanguageSupported and
 * GetLanguageDictionary.
 */
#include "Plinth/Modules/Localization/LocalizationSettings.h"

#include "Plinth/Modules/Localization/Internal/DictionaryJson.h"
#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"

#include "platform/engine/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace RevizIvuvo::Localization::Core {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view AppNameWildcard = "{app_name}";

void LogBadField(std::string_view source, std::string_view field, std::string_view expected) {
    Internal::LogWarning("Localization settings '" + std::string(source) + "': \"" + std::string(field) +
                         "\" is not " + std::string(expected) + "; the default is kept.");
}

// `target` must already hold its default, because an absent field or one of the wrong type leaves
// it as it is. The type test is strict: 1 or "true" is logged and refused, only a JSON true or
// false is taken.
void ReadBool(const Json& root, std::string_view source, const char* field, bool& target) {
    const auto it = root.find(field);
    if (it == root.end()) {
        return;
    }
    if (!it->is_boolean()) {
        LogBadField(source, field, "true or false");
        return;
    }
    target = it->get<bool>();
}

// The returned pointer refers into `root`, so it may be used only while the parsed document lives.
// A null result means absent or, after a warning, not a list; callers treat both alike and keep
// the default.
const Json* FindArray(const Json& root, std::string_view source, const char* field) {
    const auto it = root.find(field);
    if (it == root.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        LogBadField(source, field, "a list");
        return nullptr;
    }
    return &*it;
}

} // namespace

std::shared_ptr<LocalizationSettings> LocalizationSettings::LoadFromResources(std::string_view path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) {
        Internal::LogError("Localization settings '" + std::string(path) + "' could not be loaded.");
        return nullptr;
    }
    return LoadFromText(*text, path);
}

std::shared_ptr<LocalizationSettings> LocalizationSettings::LoadFromText(std::string_view json, std::string_view name) {
    const auto parsed = Internal::ParseJsonText(json, "Localization settings '" + std::string(name) + "'");
    if (!parsed) {
        return nullptr;
    }
    const Json& root = *parsed;
    // An empty object passes this test and yields settings made of defaults alone, while a list or
    // a bare value is refused here.
    if (root.is_discarded() || !root.is_object()) {
        Internal::LogError("Localization settings '" + std::string(name) + "' are not a JSON object; they are not used.");
        return nullptr;
    }

    auto settings = std::make_shared<LocalizationSettings>();
    ReadBool(root, name, "useOnlyEnglish", settings->UseOnlyEnglish);
    ReadBool(root, name, "supportAllLanguages", settings->SupportAllLanguages);

    // Names that do not parse are skipped one at a time, so the valid ones around them still
    // count. The string test comes first because get_ref throws on another JSON type. Duplicates
    // do no harm, as the list is only searched for presence.
    if (const Json* languages = FindArray(root, name, "supportedLanguages")) {
        for (const auto& entry : *languages) {
            const auto language = entry.is_string() ? TryParseLanguageName(entry.get_ref<const std::string&>())
                                                    : std::nullopt;
            if (!language) {
                Internal::LogWarning("Localization settings '" + std::string(name) + "': unknown language " +
                                     entry.dump() + " in \"supportedLanguages\" is skipped.");
                continue;
            }
            settings->SupportedLanguages.push_back(*language);
        }
    }

    if (const Json* folders = FindArray(root, name, "jsonFolderPaths")) {
        // The list in the file replaces the default folders instead of adding to them, so an empty
        // list leaves no folders at all. Entries that are not strings are passed over without a
        // message.
        settings->JsonFolderPaths.clear();
        for (const auto& entry : *folders) {
            if (entry.is_string()) {
                settings->JsonFolderPaths.push_back(entry.get<std::string>());
            }
        }
    }

    // The result is stored even when it is null, and GetLanguageDictionary then hands that null to
    // its caller.
    if (const auto english = root.find("englishLanguageDictionary"); english != root.end()) {
        if (english->is_string()) {
            settings->EnglishLanguageDictionary = LocalizationDictionary::LoadFromResources(english->get<std::string>());
        } else {
            LogBadField(name, "englishLanguageDictionary", "a resource path");
        }
    }

    if (const Json* additional = FindArray(root, name, "additionalLanguageDictionary")) {
        for (const auto& entry : *additional) {
            if (!entry.is_string()) {
                LogBadField(name, "additionalLanguageDictionary", "a list of resource paths");
                continue;
            }
            // A dictionary that cannot be read is left out, so its language falls back to English.
            if (auto dictionary = LocalizationDictionary::LoadFromResources(entry.get<std::string>())) {
                settings->AdditionalLanguageDictionary.push_back(std::move(dictionary));
            }
        }
    }

    if (const auto wildcards = root.find("wildcards"); wildcards != root.end()) {
        if (wildcards->is_object()) {
            Internal::AddJsonObject(settings->Wildcards, *wildcards, name);
        } else {
            LogBadField(name, "wildcards", "an object of texts");
        }
    }
    return settings;
}

// The settings go in before Initialize, which chooses the start language. The wildcard is set
// last, on the same shared object the controller was given. A null pointer is passed on as well
// and only the wildcard step is skipped.
void LocalizationSettings::Enable(std::shared_ptr<LocalizationSettings> settings) {
    LocalizationController::SetSettings(settings);
    LocalizationController::Initialize();
    if (settings) {
        settings->EnsureGameNameWildCard();
    }
}

bool LocalizationSettings::EnableFromResources(std::string_view path) {
    auto settings = LoadFromResources(path);
    if (!settings) {
        return false;
    }
    Enable(std::move(settings));
    return true;
}

// The order of the tests decides when flags conflict: with UseOnlyEnglish and SupportAllLanguages
// both true, any language but English gives false. SupportedLanguages is reached only when both
// flags are false, so filling the list has no effect while SupportAllLanguages keeps its default
// of true.
bool LocalizationSettings::IsLanguageSupported(DeviceLanguage language) const {
    if (language == DeviceLanguage::English) {
        return true;
    }
    if (UseOnlyEnglish) {
        return false;
    }
    if (SupportAllLanguages) {
        return true;
    }
    return std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) != SupportedLanguages.end();
}

// English never searches the additional list, so an English dictionary placed there is not
// returned. The null test covers entries put into the public list by other code, since the loader
// adds none. The fall-back logs a warning on each call.
std::shared_ptr<LocalizationDictionary> LocalizationSettings::GetLanguageDictionary(DeviceLanguage language) const {
    if (language == DeviceLanguage::English) {
        return EnglishLanguageDictionary;
    }
    for (const auto& dictionary : AdditionalLanguageDictionary) {
        if (dictionary && dictionary->GetLanguage() == language) {
            return dictionary;
        }
    }
    Internal::LogWarning("Localization Dictionary for " + std::string(GetLanguageName(language)) +
                         " not found! Using English.");
    return EnglishLanguageDictionary;
}

// Set overwrites an existing "{app_name}" entry in its place, so a value from the settings file
// gives way to the product name and calling this again adds no second entry.
void LocalizationSettings::EnsureGameNameWildCard() {
    Wildcards.Set(std::string(AppNameWildcard), LocalizationController::GetProductName());
}

} // namespace RevizIvuvo::Localization::Core

#pragma once
// The localization settings asset: which languages the game supports, the dictionary of
// each, and the wildcards applied to every looked-up text. Loaded once at start from
// "assets/Localization/LocalizationSettings.json" and kept; only the "{app_name}" wildcard
// changes afterwards. Main thread.
#include "Plinth/Modules/Localization/DeviceLanguage.h"
#include "Plinth/Modules/Localization/SerializableDictionary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RevizIvuvo::Localization::Core {

class LocalizationDictionary;

class LocalizationSettings {
public:
    static constexpr std::string_view DefaultPlinthLocalizationPath =
        "Assets/Plinth/Modules/Localization/LocalizationFiles/Default";
    static constexpr std::string_view DefaultTestRunnerLocalization =
        "Packages/com.revizivuvo.localization/Tests/Localization";
    /// Resource path of the settings asset the game ships.
    static constexpr std::string_view DefaultResourcePath = "Localization/LocalizationSettings";

    bool UseOnlyEnglish = false;     ///< only English is supported
    bool SupportAllLanguages = true; ///< every language is supported; those without a dictionary use English
    std::vector<DeviceLanguage> SupportedLanguages; ///< besides English, when SupportAllLanguages is off
    /// Authoring folders of the JSON sources (informational at run time).
    std::vector<std::string> JsonFolderPaths = {"Assets/Localization/Oskerra",
                                                std::string(DefaultPlinthLocalizationPath),
                                                std::string(DefaultTestRunnerLocalization)};
    std::shared_ptr<LocalizationDictionary> EnglishLanguageDictionary; ///< also the fall-back; may be null
    /// The other languages' dictionaries; the first one of a language wins.
    std::vector<std::shared_ptr<LocalizationDictionary>> AdditionalLanguageDictionary;
    Helpers::StringStringDictionary Wildcards; ///< placeholder text -> replacement

    /// Reads the settings asset at resource `path` and the dictionaries it names:
    /// {"useOnlyEnglish", "supportAllLanguages", "supportedLanguages": [names],
    ///  "jsonFolderPaths", "englishLanguageDictionary": path, "additionalLanguageDictionary":
    ///  [paths], "wildcards": {text: text}}. A missing field keeps its default; a bad field
    /// or a dictionary that cannot be read is logged and left out. nullptr, logged, when the
    /// file itself is missing or not a JSON object.
    static std::shared_ptr<LocalizationSettings> LoadFromResources(std::string_view path = DefaultResourcePath);
    /// The same from the file's text (dictionaries are still read from resources).
    static std::shared_ptr<LocalizationSettings> LoadFromText(std::string_view json, std::string_view name);

    /// What the asset does when it is enabled: becomes the controller's settings, lets the
    /// controller choose the start language, then sets the "{app_name}" wildcard.
    static void Enable(std::shared_ptr<LocalizationSettings> settings);
    /// LoadFromResources then Enable; false (logged) when the settings could not be read,
    /// in which case lookups give their keys or fall-back values.
    static bool EnableFromResources(std::string_view path = DefaultResourcePath);

    /// English always; otherwise not with UseOnlyEnglish, every language with
    /// SupportAllLanguages, else the languages of SupportedLanguages.
    bool IsLanguageSupported(DeviceLanguage language) const;

    /// English: EnglishLanguageDictionary. Another language: the first additional dictionary
    /// of that language, else (logged) EnglishLanguageDictionary.
    std::shared_ptr<LocalizationDictionary> GetLanguageDictionary(DeviceLanguage language) const;

    /// Sets the wildcard "{app_name}" to the controller's product name.
    void EnsureGameNameWildCard();
};

} // namespace RevizIvuvo::Localization::Core

#pragma once
// The one entry point for texts in the player's language. It picks the language at start
// (the one saved earlier, else the device's when supported, else English), keeps that
// language's dictionary and the English one as fall-back, answers lookups by key with
// parameters and wildcards such as "{app_name}", raises OnLocalizationUpdateEvent after
// every language change, and converts between languages, language codes and countries.
// Everything but the event's subscription runs on the main thread.
#include "Plinth/Modules/Localization/DeviceLanguage.h"

#include "Plinth/StringFormat.h"
#include "platform/engine/Event.h"

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace RevizIvuvo::Localization::Core {

class LocalizationDictionary;
class LocalizationSettings;

/// An enumeration whose members name dictionary keys: GetEnumName(value) is found by
/// argument-dependent lookup (StringIds has one).
template <class E>
concept KeyEnum = std::is_enum_v<E> && requires(E value) {
    { GetEnumName(value) } -> std::convertible_to<std::string_view>;
};

class LocalizationController {
public:
    static constexpr std::string_view ProductNameKey = "app_name";
    /// Preference holding the code of the language last chosen with ChangeLanguage.
    static constexpr std::string_view CurrentLanguagePrefKey = "LocalizationCurrentLanguage";

    /// Raised after every language change, on the thread that changed it (the main thread).
    static Engine::Event<> OnLocalizationUpdateEvent;

    // State -----------------------------------------------------------------------------

    /// Set by the settings asset when it is enabled (LocalizationSettings::Enable).
    static void SetSettings(std::shared_ptr<LocalizationSettings> settings);
    /// Null before the settings asset is enabled.
    static std::shared_ptr<LocalizationSettings> GetSettings();
    static DeviceLanguage GetCurrentLanguage();
    /// The current language's dictionary; null before the first change.
    static std::shared_ptr<const LocalizationDictionary> GetCurrentLanguageDictionary();
    /// The English dictionary; null before Initialize.
    static std::shared_ptr<const LocalizationDictionary> GetFallbackLanguageDictionary();
    /// The current dictionary's "app_name", else the product name the engine reports.
    static std::string GetProductName();
    /// Forgets the settings, the dictionaries and the language, as before start-up. For
    /// tests and a new engine context; subscribers stay subscribed.
    static void Reset();

    // Language choice -------------------------------------------------------------------

    /// Chooses the start language; does nothing without settings. Calling it again gives
    /// the same result.
    static void Initialize();
    /// Switches to `newLanguage` when the settings support it, then raises the event.
    /// False, without a log line, when it is not supported (or there are no settings).
    static bool ChangeLanguageWithoutSave(DeviceLanguage newLanguage);
    /// The same, then stores the language's code under CurrentLanguagePrefKey.
    static bool ChangeLanguage(DeviceLanguage newLanguage);

    // Lookups (every text comes back with the wildcards applied) -----------------------

    /// The current language's text, else English, else (logged) the key itself.
    static std::string Get(std::string_view key);
    /// Get of the member's name, e.g. Get(StringIds::close).
    template <KeyEnum E>
    static std::string Get(E key) {
        return Get(std::string_view(GetEnumName(key)));
    }
    /// The current language's text, else `fallbackValue`; English is not consulted.
    static std::string Get(std::string_view key, std::string_view fallbackValue);
    /// The current language's text or `fallbackValue`, with "{0}", "{1}"... filled from
    /// `parameters`; when that fails, `fallbackValue` unformatted (logged).
    static std::string Get(std::string_view key, std::string_view fallbackValue,
                           const std::vector<std::string>& parameters);
    /// The same with values of any type, each turned into text with Plinth::ToText.
    template <class First, class... Rest>
        requires(!std::same_as<std::remove_cvref_t<First>, std::vector<std::string>>)
    static std::string Get(std::string_view key, std::string_view fallbackValue, const First& first,
                           const Rest&... rest) {
        return Get(key, fallbackValue, std::vector<std::string>{Plinth::ToText(first), Plinth::ToText(rest)...});
    }

    /// The key under which the English dictionary holds exactly `value`.
    static std::optional<std::string> TryGetKey(std::string_view value);
    /// `language`'s text, else English, else the key.
    static std::string GetValueForLanguage(std::string_view key, DeviceLanguage language);
    /// Each supported language's text of `key` (languages without a dictionary give English).
    static std::map<DeviceLanguage, std::string> GetValueForEachLanguage(std::string_view key);

    // Languages and codes ---------------------------------------------------------------

    /// Exact match of a language code ("de", "zh-Hans", and the wrong codes "sp", "gr",
    /// "nb", "pt-BR" with a warning); anything else logs a warning and gives Unknown.
    static DeviceLanguage GetLanguageFromISOLanguageCode(std::string_view isoCode);
    /// The language code (despite the name); nullopt, with a warning, for
    /// ChineseTraditional and Unknown.
    static std::optional<std::string> GetISOCountryCodeFromLanguage(DeviceLanguage language);
    /// The language spoken in a country, case-insensitive ("MX" -> Spanish); English otherwise.
    static DeviceLanguage GetLanguageFromISOCountryCode(std::string_view isoCode);
    static std::string GetLanguageNameInNativeLanguage(DeviceLanguage language);
    /// The device language when supported and UseOnlyEnglish is off, else English.
    static DeviceLanguage GetDeviceSupportedSystemLanguage();
    /// English first, then the other supported languages without repeats.
    static std::vector<DeviceLanguage> GetSupportedLanguages();
    static std::vector<std::string> GetSupportedLanguagesCodes();
    /// True for ChineseTraditional and Unknown, the languages without a code.
    static bool IsUnhandledLanguage(DeviceLanguage language);

    // Dates (today is the device's local date) -----------------------------------------

    static std::string GetShortDateLocalization();
    static std::string GetLongDateLocalization();
    /// 1 to 12; empty text out of range.
    static std::string GetMonthLocalization(int month);
    static std::string GetShortMonthLocalization(int month);
    /// 1 (Sunday) to 7; empty text out of range.
    static std::string GetDayLocalization(int day);
    static std::string GetShortDayLocalization(int day);
};

} // namespace RevizIvuvo::Localization::Core

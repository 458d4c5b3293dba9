/*
 * Keeps the chosen language and its dictionaries in one process-wide state and answers text, code
 * and date queries. SetSettings has to come first, because Initialize and every language change
 * ask the settings what is supported and which dictionary to use. Start-up and ChangeLanguage both
 * go through ChangeLanguageWithoutSave, which updates the state and then raises the event. The
 * date methods turn a number into a dictionary key and use the same one-argument Get as other
 * callers. Conversions between languages, codes and countries are table searches that do not touch
 * the state.
 */
#include "Plinth/Modules/Localization/LocalizationController.h"

#include "Plinth/Modules/Localization/Internal/DateText.h"
#include "Plinth/Modules/Localization/Internal/Format.h"
#include "Plinth/Modules/Localization/Internal/LanguageTables.h"
#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>
#include <array>
#include <exception>

namespace RevizIvuvo::Localization::Core {

Engine::Event<> LocalizationController::OnLocalizationUpdateEvent;

namespace {

// Main thread only; the event is the one piece other threads may touch.
struct ControllerState {
    std::shared_ptr<LocalizationSettings> Settings;
    // Holds English until a change succeeds, so it can name a language while CurrentDictionary is
    // still null.
    DeviceLanguage CurrentLanguage = DeviceLanguage::English;
    // Shared ownership keeps a dictionary alive for callers that already fetched it, even after a
    // switch or Reset drops it here.
    std::shared_ptr<const LocalizationDictionary> CurrentDictionary;
    // Filled only by Initialize; a lookup made before that has no English text to fall back on.
    std::shared_ptr<const LocalizationDictionary> FallbackDictionary;
};

ControllerState& State() {
    // A function-local static is built on first use, so code running during static initialisation
    // elsewhere can already call the controller.
    static ControllerState state;
    return state;
}

// The index is the month number minus one, so the order must stay January to December: month 3
// reads entry 2, lc_months_march.
constexpr std::array<std::string_view, 12> MonthKeys = {
    "lc_months_january", "lc_months_february", "lc_months_march",     "lc_months_april",
    "lc_months_may",     "lc_months_june",     "lc_months_july",      "lc_months_august",
    "lc_months_september", "lc_months_october", "lc_months_november", "lc_months_december",
};

// Sunday comes first because day 1 means Sunday here: day 2 reads entry 1, lc_days_monday.
constexpr std::array<std::string_view, 7> DayKeys = {
    "lc_days_sunday",   "lc_days_monday", "lc_days_tuesday",  "lc_days_wednesday",
    "lc_days_thursday", "lc_days_friday", "lc_days_saturday",
};

// The short form is a separate dictionary entry, so lc_days_monday becomes lc_days_monday_short.
// If neither dictionary has the entry, the one-argument Get returns that key as the text.
std::string DateName(std::string_view key, bool isShort) {
    return LocalizationController::Get(isShort ? std::string(key) + "_short" : std::string(key));
}

DeviceLanguage GetDeviceLanguage() { return FromSystemLanguage(Engine::Application::GetSystemLanguage()); }

} // namespace

// State -----------------------------------------------------------------------------------

void LocalizationController::SetSettings(std::shared_ptr<LocalizationSettings> settings) {
    State().Settings = std::move(settings);
}

std::shared_ptr<LocalizationSettings> LocalizationController::GetSettings() { return State().Settings; }

DeviceLanguage LocalizationController::GetCurrentLanguage() { return State().CurrentLanguage; }

std::shared_ptr<const LocalizationDictionary> LocalizationController::GetCurrentLanguageDictionary() {
    return State().CurrentDictionary;
}

std::shared_ptr<const LocalizationDictionary> LocalizationController::GetFallbackLanguageDictionary() {
    return State().FallbackDictionary;
}

std::string LocalizationController::GetProductName() {
    // The dictionary is asked directly because Get would try English and then return the key
    // itself, so the engine's product name would never be reached.
    if (const auto& dictionary = State().CurrentDictionary) {
        if (auto name = dictionary->TryGetValue(ProductNameKey)) {
            return *name;
        }
    }
    return Engine::Application::GetProductName();
}

// Assigning a fresh state releases only the controller's own references; settings and dictionaries
// already handed out live on with their holders.
void LocalizationController::Reset() { State() = ControllerState{}; }

// Language choice -------------------------------------------------------------------------

void LocalizationController::Initialize() {
    auto& state = State();
    if (!state.Settings) {
        return;
    }
    // Set before a language is chosen, so listeners of the event raised further down can already
    // fall back on English.
    state.FallbackDictionary = state.Settings->EnglishLanguageDictionary;

    const std::string prefKey(CurrentLanguagePrefKey);
    if (Engine::PlayerPrefs::HasKey(prefKey)) {
        try {
            const std::string stored = Engine::PlayerPrefs::GetString(prefKey);
            // An unrecognised code gives Unknown instead of throwing; if the settings do not
            // support Unknown, the change is refused and the device choice below takes over.
            const DeviceLanguage language = GetLanguageFromISOLanguageCode(stored);
            if (ChangeLanguageWithoutSave(language)) {
                return;
            }
            // A saved language that is no longer supported would leave no language at all;
            // choose as if nothing were saved, and keep the saved code untouched.
            Internal::LogWarning("Saved language " + std::string(GetLanguageName(language)) +
                                 " is not supported; choosing the start language from the device.");
        } catch (const std::exception& error) {
            Internal::LogError(std::string("Reading the saved language failed: ") + error.what());
        }
    }
    // The result is ignored: if the settings refuse this language too, the state keeps the
    // language and dictionary it had, and Get can still answer from FallbackDictionary.
    ChangeLanguageWithoutSave(GetDeviceSupportedSystemLanguage());
}

bool LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage newLanguage) {
    auto& state = State();
    // Copying the shared pointer keeps the settings alive for the whole call, even if a listener
    // replaces them or calls Reset.
    const auto settings = state.Settings;
    if (!settings || !settings->IsLanguageSupported(newLanguage)) {
        return false;
    }
    // Nothing is modified before the support check passes. Language, dictionary and game-name
    // wildcard are then all updated before the event, so a listener that calls Get already
    // receives the new language's text.
    state.CurrentLanguage = newLanguage;
    state.CurrentDictionary = settings->GetLanguageDictionary(newLanguage);
    settings->EnsureGameNameWildCard();
    // The change has happened; a throwing listener must not make it look failed, nor
    // leave the caller (often start-up) with an exception.
    try {
        OnLocalizationUpdateEvent.Raise();
    } catch (const std::exception& error) {
        Internal::LogError(std::string("A listener of the language change failed: ") + error.what());
    }
    return true;
}

// Saving comes after the switch, so a refused language never replaces the stored code. A language
// without a code is still switched to, and the preference keeps its earlier value.
bool LocalizationController::ChangeLanguage(DeviceLanguage newLanguage) {
    if (!ChangeLanguageWithoutSave(newLanguage)) {
        return false;
    }
    // Storing is best effort: the language is already in use for this run.
    if (const auto code = GetISOCountryCodeFromLanguage(newLanguage)) {
        try {
            Engine::PlayerPrefs::SetString(std::string(CurrentLanguagePrefKey), *code);
        } catch (const std::exception& error) {
            Internal::LogWarning(std::string("Saving the chosen language failed: ") + error.what());
        }
    }
    return true;
}

// Lookups ---------------------------------------------------------------------------------

std::string LocalizationController::Get(std::string_view key) {
    // An empty key gives empty text without a warning or a dictionary search.
    if (key.empty()) {
        return std::string(key);
    }
    const auto& state = State();
    if (state.CurrentDictionary) {
        if (auto text = state.CurrentDictionary->TryGetValue(key)) {
            return *text;
        }
    }
    // Reached when the current dictionary is null or lacks the key. A key held with an empty text
    // counts as found, so it does not fall through to English.
    if (state.FallbackDictionary) {
        if (auto text = state.FallbackDictionary->TryGetValue(key)) {
            return *text;
        }
    }
    Internal::LogWarning("Key: " + std::string(key) + " not found even in the fallback language!");
    return std::string(key);
}

// A miss is not logged, since the caller has supplied the text to show. That text is returned as
// it stands, without wildcard replacement.
std::string LocalizationController::Get(std::string_view key, std::string_view fallbackValue) {
    const auto& dictionary = State().CurrentDictionary;
    if (!key.empty() && dictionary) {
        if (auto text = dictionary->TryGetValue(key)) {
            return *text;
        }
    }
    return std::string(fallbackValue);
}

// Placeholders are filled after the lookup, and fallbackValue can itself be the pattern: with no
// entry for the key, "Level {0}" and the parameter "5" give "Level 5". Wildcards are replaced
// during the lookup, so one inside a parameter stays as written.
std::string LocalizationController::Get(std::string_view key, std::string_view fallbackValue,
                                        const std::vector<std::string>& parameters) {
    const std::string pattern = Get(key, fallbackValue);
    std::string error;
    if (auto text = Internal::TryFormat(pattern, parameters, &error)) {
        return *text;
    }
    Internal::LogWarning("Text of key " + std::string(key) + " could not be formatted (" + error +
                         "); the fallback value is used.");
    return std::string(fallbackValue);
}

// The comparison uses the stored text before wildcards are replaced, so a displayed text in which
// "{app_name}" was already filled in does not match its entry.
std::optional<std::string> LocalizationController::TryGetKey(std::string_view value) {
    const auto& dictionary = State().FallbackDictionary;
    return dictionary ? dictionary->TryGetKey(value) : std::nullopt;
}

// Reads the dictionaries from the settings rather than from the state, so it works before
// Initialize and leaves the current language alone.
std::string LocalizationController::GetValueForLanguage(std::string_view key, DeviceLanguage language) {
    if (key.empty()) {
        return std::string(key);
    }
    const auto& state = State();
    const auto dictionary = state.Settings ? state.Settings->GetLanguageDictionary(language) : nullptr;
    std::optional<std::string> text = dictionary ? dictionary->TryGetValue(key) : std::nullopt;
    if (!text) {
        Internal::LogWarning("Key: " + std::string(key) + " not found for language " +
                             std::string(GetLanguageName(language)) + "!");
        // The warning above is logged even when English then supplies the text.
        const auto english = state.Settings ? state.Settings->EnglishLanguageDictionary : nullptr;
        text = english ? english->TryGetValue(key) : std::nullopt;
    }
    return text ? *text : std::string(key);
}

// When the dictionary the settings give for a language lacks the key, that language is left out of
// the map, so callers must not expect an entry for each supported language. Entries are sorted by
// enum value, not English first.
std::map<DeviceLanguage, std::string> LocalizationController::GetValueForEachLanguage(std::string_view key) {
    std::map<DeviceLanguage, std::string> values;
    const auto settings = State().Settings;
    if (!settings) {
        return values;
    }
    for (const DeviceLanguage language : GetSupportedLanguages()) {
        const auto dictionary = settings->GetLanguageDictionary(language);
        if (auto text = dictionary ? dictionary->TryGetValue(key) : std::nullopt) {
            values.emplace(language, std::move(*text));
        } else {
            Internal::LogWarning("Key " + std::string(key) + " not found in " + std::string(GetLanguageName(language)) +
                                 " dictionary.");
        }
    }
    return values;
}

// Languages and codes ---------------------------------------------------------------------

DeviceLanguage LocalizationController::GetLanguageFromISOLanguageCode(std::string_view isoCode) {
    // Regular codes are searched first, so a code present in both tables is accepted without a
    // warning.
    for (const auto& entry : Internal::GetLanguageCodes()) {
        if (entry.Code == isoCode) {
            return entry.Language;
        }
    }
    for (const auto& entry : Internal::GetAcceptedWrongCodes()) {
        if (entry.Code == isoCode) {
            Internal::LogWarning(entry.Warning);
            return entry.Language;
        }
    }
    Internal::LogWarning("No language found for ISO code:" + std::string(isoCode));
    return DeviceLanguage::Unknown;
}

std::optional<std::string> LocalizationController::GetISOCountryCodeFromLanguage(DeviceLanguage language) {
    // The first matching entry wins, so if the table lists a language under several codes, their
    // order decides which one ChangeLanguage stores.
    for (const auto& entry : Internal::GetLanguageCodes()) {
        if (entry.Language == language) {
            return std::string(entry.Code);
        }
    }
    Internal::LogWarning("No code found for language:" + std::string(GetLanguageName(language)));
    return std::nullopt;
}

DeviceLanguage LocalizationController::GetLanguageFromISOCountryCode(std::string_view isoCode) {
    std::string lower(isoCode);
    // Only A to Z are changed, so the result does not depend on the locale and other bytes pass
    // through: "MX" becomes "mx". The table's countries must be in lower case to match.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (const auto& entry : Internal::GetCountryLanguages()) {
        if (entry.Country == lower) {
            return entry.Language;
        }
    }
    return DeviceLanguage::English;
}

std::string LocalizationController::GetLanguageNameInNativeLanguage(DeviceLanguage language) {
    for (const auto& entry : Internal::GetNativeNames()) {
        if (entry.Language == language) {
            return std::string(entry.Name);
        }
    }
    return std::string(GetLanguageName(language));
}

DeviceLanguage LocalizationController::GetDeviceSupportedSystemLanguage() {
    const auto settings = State().Settings;
    const DeviceLanguage device = GetDeviceLanguage();
    // The null test has to stay first, because the other two conditions dereference the settings.
    if (!settings || settings->UseOnlyEnglish || !settings->IsLanguageSupported(device)) {
        return DeviceLanguage::English;
    }
    return device;
}

std::vector<DeviceLanguage> LocalizationController::GetSupportedLanguages() {
    // Seeding the list puts English first and lets add drop it when the settings name it again:
    // Spanish, English, Spanish gives English, Spanish.
    std::vector<DeviceLanguage> languages{DeviceLanguage::English};
    const auto settings = State().Settings;
    if (!settings || settings->UseOnlyEnglish) {
        return languages;
    }
    const auto add = [&languages](DeviceLanguage language) {
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
            languages.push_back(language);
        }
    };
    if (settings->SupportAllLanguages) {
        // Relies on the enum values running from 0 to DeviceLanguageCount - 1 without gaps, as
        // each number is cast straight to a language.
        for (int value = 0; value < DeviceLanguageCount; ++value) {
            add(static_cast<DeviceLanguage>(value));
        }
    } else {
        for (const DeviceLanguage language : settings->SupportedLanguages) {
            add(language);
        }
    }
    return languages;
}

std::vector<std::string> LocalizationController::GetSupportedLanguagesCodes() {
    std::vector<std::string> codes{"en"};
    for (const DeviceLanguage language : GetSupportedLanguages()) {
        // Skipping these first avoids the warning that GetISOCountryCodeFromLanguage logs for a
        // language without a code.
        if (IsUnhandledLanguage(language)) {
            continue;
        }
        if (auto code = GetISOCountryCodeFromLanguage(language);
            code && std::find(codes.begin(), codes.end(), *code) == codes.end()) {
            codes.push_back(std::move(*code));
        }
    }
    return codes;
}

// Keep this in step with the code table: a language named here is left out of
// GetSupportedLanguagesCodes even if the table gives it a code.
bool LocalizationController::IsUnhandledLanguage(DeviceLanguage language) {
    return language == DeviceLanguage::ChineseTraditional || language == DeviceLanguage::Unknown;
}

// Dates -----------------------------------------------------------------------------------

std::string LocalizationController::GetShortDateLocalization() {
    // The layout is itself a dictionary text, so each language can bring its own pattern.
    return Internal::FormatShortDate(Get("lc_date_display_way_short"), Internal::GetToday());
}

std::string LocalizationController::GetLongDateLocalization() {
    // Read once, so the month name and the rest of the date agree even if midnight passes during
    // the call.
    const Internal::CalendarDate today = Internal::GetToday();
    return Internal::FormatLongDate(Get("lc_date_display_way_long"), today, GetMonthLocalization(today.Month));
}

std::string LocalizationController::GetMonthLocalization(int month) {
    // The range test guards the array access: month 0 would turn into a huge index after the cast,
    // and 13 would read past the twelve entries.
    return month >= 1 && month <= 12 ? DateName(MonthKeys[static_cast<std::size_t>(month - 1)], false) : std::string();
}

std::string LocalizationController::GetShortMonthLocalization(int month) {
    return month >= 1 && month <= 12 ? DateName(MonthKeys[static_cast<std::size_t>(month - 1)], true) : std::string();
}

std::string LocalizationController::GetDayLocalization(int day) {
    // Day 1 is entry 0 and day 7 is entry 6; other values return empty text without a lookup or a
    // warning.
    return day >= 1 && day <= 7 ? DateName(DayKeys[static_cast<std::size_t>(day - 1)], false) : std::string();
}

std::string LocalizationController::GetShortDayLocalization(int day) {
    return day >= 1 && day <= 7 ? DateName(DayKeys[static_cast<std::size_t>(day - 1)], true) : std::string();
}

} // namespace RevizIvuvo::Localization::Core

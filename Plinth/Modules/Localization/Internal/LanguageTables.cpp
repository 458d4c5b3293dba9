/*
 * Holds the constant tables that tie languages to codes, countries and native names, and hands
 * them out as read-only spans. The tables are separate lists with no links between them, so a new
 * language may need a row in several. Language codes and country codes look alike but mean
 * different things: "be" is Belarusian in one table and leads to French in the other. A caller
 * must therefore know which kind of code it holds before choosing a table. None of the tables has
 * a row for Unknown, so a search can end without a match.
 */
#include "Plinth/Modules/Localization/Internal/LanguageTables.h"

#include <array>

namespace RevizIvuvo::Localization::Internal {

using Core::DeviceLanguage;

namespace {

// Rows follow the enum from Afrikaans (0) to ChineseSimplified (40), and each language and each
// code appears once, so a search gives the same answer from either end. Chinese has the bare "zh"
// while ChineseSimplified has "zh-Hans", so a search by prefix would mix them up. The array size
// is deduced from the rows, so adding one needs no count to be changed.
constexpr std::array LanguageCodes = {
    LanguageCode{DeviceLanguage::Afrikaans, "af"},     LanguageCode{DeviceLanguage::Arabic, "ar"},
    LanguageCode{DeviceLanguage::Basque, "eu"},        LanguageCode{DeviceLanguage::Belarusian, "be"},
    LanguageCode{DeviceLanguage::Bulgarian, "bg"},     LanguageCode{DeviceLanguage::Catalan, "ca"},
    LanguageCode{DeviceLanguage::Chinese, "zh"},       LanguageCode{DeviceLanguage::Czech, "cs"},
    LanguageCode{DeviceLanguage::Danish, "da"},        LanguageCode{DeviceLanguage::Dutch, "nl"},
    LanguageCode{DeviceLanguage::English, "en"},       LanguageCode{DeviceLanguage::Estonian, "et"},
    LanguageCode{DeviceLanguage::Faroese, "fo"},       LanguageCode{DeviceLanguage::Finnish, "fi"},
    LanguageCode{DeviceLanguage::French, "fr"},        LanguageCode{DeviceLanguage::German, "de"},
    LanguageCode{DeviceLanguage::Greek, "el"},         LanguageCode{DeviceLanguage::Hebrew, "he"},
    LanguageCode{DeviceLanguage::Hungarian, "hu"},     LanguageCode{DeviceLanguage::Icelandic, "is"},
    LanguageCode{DeviceLanguage::Indonesian, "id"},    LanguageCode{DeviceLanguage::Italian, "it"},
    LanguageCode{DeviceLanguage::Japanese, "ja"},      LanguageCode{DeviceLanguage::Korean, "ko"},
    LanguageCode{DeviceLanguage::Latvian, "lv"},       LanguageCode{DeviceLanguage::Lithuanian, "lt"},
    LanguageCode{DeviceLanguage::Norwegian, "no"},     LanguageCode{DeviceLanguage::Polish, "pl"},
    LanguageCode{DeviceLanguage::Portuguese, "pt"},    LanguageCode{DeviceLanguage::Romanian, "ro"},
    LanguageCode{DeviceLanguage::Russian, "ru"},       LanguageCode{DeviceLanguage::SerboCroatian, "hr"},
    LanguageCode{DeviceLanguage::Slovak, "sk"},        LanguageCode{DeviceLanguage::Slovenian, "sl"},
    LanguageCode{DeviceLanguage::Spanish, "es"},       LanguageCode{DeviceLanguage::Swedish, "sv"},
    LanguageCode{DeviceLanguage::Thai, "th"},          LanguageCode{DeviceLanguage::Turkish, "tr"},
    LanguageCode{DeviceLanguage::Ukrainian, "uk"},     LanguageCode{DeviceLanguage::Vietnamese, "vi"},
    LanguageCode{DeviceLanguage::ChineseSimplified, "zh-Hans"},
};

// None of these codes appears in LanguageCodes, so the two tables cannot disagree about a code.
// "gr" means German here, whereas the country table uses "gr" for Greek and the language code of
// Greek is "el". Each warning spells out both the wrong and the correct code as fixed text, so a
// changed row needs its message changed with it.
constexpr std::array AcceptedWrongCodes = {
    AcceptedWrongCode{"sp", DeviceLanguage::Spanish,
                      "There is a folder named 'sp' which isn't the correct code for Spanish. The correct code is 'es'"},
    AcceptedWrongCode{"gr", DeviceLanguage::German,
                      "There is a folder named 'gr' which isn't the correct code for German. The correct code is 'de'"},
    AcceptedWrongCode{"nb", DeviceLanguage::Norwegian,
                      "There is a folder named 'nb' which isn't the correct code for Norwegian. The correct code is 'no'"},
    AcceptedWrongCode{"pt-BR", DeviceLanguage::Portuguese,
                      "There is a folder named 'pt-BR' which isn't the correct code for Portuguese. The correct code is 'pt'"},
};

// Each country appears once and leads to a single language, even where several are spoken: "ch"
// gives German and "be" gives French. Keep it that way, since with a duplicate the result would
// depend on the search order. No row leads to English, so a country such as "us" is not found and
// the caller has to decide what that means. Several keys are also language codes with another
// meaning, such as "ar" and "sv", which both give Spanish here.
constexpr std::array CountryLanguages = {
    // French
    CountryLanguage{"be", DeviceLanguage::French}, CountryLanguage{"bf", DeviceLanguage::French},
    CountryLanguage{"cf", DeviceLanguage::French}, CountryLanguage{"cg", DeviceLanguage::French},
    CountryLanguage{"ci", DeviceLanguage::French}, CountryLanguage{"dj", DeviceLanguage::French},
    CountryLanguage{"fr", DeviceLanguage::French}, CountryLanguage{"ga", DeviceLanguage::French},
    CountryLanguage{"gn", DeviceLanguage::French}, CountryLanguage{"ht", DeviceLanguage::French},
    CountryLanguage{"km", DeviceLanguage::French}, CountryLanguage{"lu", DeviceLanguage::French},
    CountryLanguage{"mc", DeviceLanguage::French}, CountryLanguage{"mg", DeviceLanguage::French},
    CountryLanguage{"ne", DeviceLanguage::French}, CountryLanguage{"rw", DeviceLanguage::French},
    CountryLanguage{"sc", DeviceLanguage::French}, CountryLanguage{"sn", DeviceLanguage::French},
    CountryLanguage{"td", DeviceLanguage::French}, CountryLanguage{"tg", DeviceLanguage::French},
    // German
    CountryLanguage{"at", DeviceLanguage::German}, CountryLanguage{"ch", DeviceLanguage::German},
    CountryLanguage{"de", DeviceLanguage::German}, CountryLanguage{"li", DeviceLanguage::German},
    // Greek
    CountryLanguage{"cy", DeviceLanguage::Greek}, CountryLanguage{"gr", DeviceLanguage::Greek},
    // Indonesian, Italian
    CountryLanguage{"id", DeviceLanguage::Indonesian}, CountryLanguage{"it", DeviceLanguage::Italian},
    // Portuguese
    CountryLanguage{"ao", DeviceLanguage::Portuguese}, CountryLanguage{"br", DeviceLanguage::Portuguese},
    CountryLanguage{"cv", DeviceLanguage::Portuguese}, CountryLanguage{"gw", DeviceLanguage::Portuguese},
    CountryLanguage{"mz", DeviceLanguage::Portuguese}, CountryLanguage{"pt", DeviceLanguage::Portuguese},
    CountryLanguage{"st", DeviceLanguage::Portuguese}, CountryLanguage{"tl", DeviceLanguage::Portuguese},
    // Spanish
    CountryLanguage{"ar", DeviceLanguage::Spanish}, CountryLanguage{"bo", DeviceLanguage::Spanish},
    CountryLanguage{"cl", DeviceLanguage::Spanish}, CountryLanguage{"co", DeviceLanguage::Spanish},
    CountryLanguage{"cr", DeviceLanguage::Spanish}, CountryLanguage{"cu", DeviceLanguage::Spanish},
    CountryLanguage{"do", DeviceLanguage::Spanish}, CountryLanguage{"ec", DeviceLanguage::Spanish},
    CountryLanguage{"es", DeviceLanguage::Spanish}, CountryLanguage{"gq", DeviceLanguage::Spanish},
    CountryLanguage{"gt", DeviceLanguage::Spanish}, CountryLanguage{"hn", DeviceLanguage::Spanish},
    CountryLanguage{"mx", DeviceLanguage::Spanish}, CountryLanguage{"ni", DeviceLanguage::Spanish},
    CountryLanguage{"pa", DeviceLanguage::Spanish}, CountryLanguage{"pe", DeviceLanguage::Spanish},
    CountryLanguage{"py", DeviceLanguage::Spanish}, CountryLanguage{"sv", DeviceLanguage::Spanish},
    CountryLanguage{"uy", DeviceLanguage::Spanish}, CountryLanguage{"ve", DeviceLanguage::Spanish},
    // Turkish
    CountryLanguage{"tr", DeviceLanguage::Turkish},
};

// Covers English and the eight languages that the country table leads to. A country row with a
// further language would have no native name until one is added here. The names hold non-ASCII
// letters, so their size in bytes can exceed the letters shown: "Français" has 8 letters but takes
// 9 bytes in UTF-8.
constexpr std::array NativeNames = {
    NativeName{DeviceLanguage::English, "English"},       NativeName{DeviceLanguage::French, "Français"},
    NativeName{DeviceLanguage::German, "Deutsch"},        NativeName{DeviceLanguage::Greek, "Ελληνικά"},
    NativeName{DeviceLanguage::Indonesian, "Indonesia"},  NativeName{DeviceLanguage::Italian, "Italiano"},
    NativeName{DeviceLanguage::Portuguese, "Português"},  NativeName{DeviceLanguage::Spanish, "Español"},
    NativeName{DeviceLanguage::Turkish, "Türkçe"},
};

} // namespace

// The spans view constexpr arrays with static storage, so they stay valid for the whole run and
// nothing is copied or freed. The arrays are constant-initialized, which lets static initializers
// in other files call these functions too.
std::span<const LanguageCode> GetLanguageCodes() { return LanguageCodes; }
std::span<const AcceptedWrongCode> GetAcceptedWrongCodes() { return AcceptedWrongCodes; }
std::span<const CountryLanguage> GetCountryLanguages() { return CountryLanguages; }
std::span<const NativeName> GetNativeNames() { return NativeNames; }

} // namespace RevizIvuvo::Localization::Internal

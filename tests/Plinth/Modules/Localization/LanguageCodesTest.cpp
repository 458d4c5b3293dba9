/*
 * Checks the lookups between languages, language codes, country codes and display names, mostly
 * through static calls on LocalizationController. The value tables run through parameterized
 * tests, and plain tests cover the rules that hold across a whole table, such as its size or its
 * fallback. The fixture collects the log lines, because several lookups answer a bad input with a
 * fallback value and a warning, and both parts are checked. Language codes are matched exactly,
 * whereas country codes are matched without regard to case.
 */
#include "LocalizationFixture.h"

#include "Plinth/Modules/Localization/Internal/LanguageTables.h"

#include <map>

namespace LocalizationTest {
namespace {

using RevizIvuvo::Localization::Core::DeviceLanguageCount;
using RevizIvuvo::Localization::Core::FromSystemLanguage;
using RevizIvuvo::Localization::Core::GetLanguageName;
using RevizIvuvo::Localization::Core::TryParseLanguageName;

// Adds nothing to the fixture; it gives the tests without parameters a suite name of their own.
class LanguageCodesTest : public LocalizationFixture {};

// Language <-> code, both ways, for every row of the code table.
struct CodeCase {
    DeviceLanguage Language;
    const char* Code;
};

class LanguageCodeTableTest : public LocalizationFixture, public ::testing::WithParamInterface<CodeCase> {};

// The code must lead back to the same language, so two languages cannot share one code in this
// table. A clean lookup must also stay silent in both directions.
TEST_P(LanguageCodeTableTest, CodeAndLanguageMapBothWays) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(LocalizationController::GetISOCountryCodeFromLanguage(c.Language), c.Code);
    EXPECT_EQ(LocalizationController::GetLanguageFromISOLanguageCode(c.Code), c.Language);
    EXPECT_TRUE(Lines().empty()) << "a proper code logs nothing";
}

// The test names come from GetLanguageName, which keeps them unique as long as each language has
// one row. Chinese and ChineseSimplified are separate languages here, with "zh" and "zh-Hans".
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageCodeTableTest,
    ::testing::Values(
        CodeCase{DeviceLanguage::Afrikaans, "af"}, CodeCase{DeviceLanguage::Arabic, "ar"},
        CodeCase{DeviceLanguage::Basque, "eu"}, CodeCase{DeviceLanguage::Belarusian, "be"},
        CodeCase{DeviceLanguage::Bulgarian, "bg"}, CodeCase{DeviceLanguage::Catalan, "ca"},
        CodeCase{DeviceLanguage::Chinese, "zh"}, CodeCase{DeviceLanguage::Czech, "cs"},
        CodeCase{DeviceLanguage::Danish, "da"}, CodeCase{DeviceLanguage::Dutch, "nl"},
        CodeCase{DeviceLanguage::English, "en"}, CodeCase{DeviceLanguage::Estonian, "et"},
        CodeCase{DeviceLanguage::Faroese, "fo"}, CodeCase{DeviceLanguage::Finnish, "fi"},
        CodeCase{DeviceLanguage::French, "fr"}, CodeCase{DeviceLanguage::German, "de"},
        CodeCase{DeviceLanguage::Greek, "el"}, CodeCase{DeviceLanguage::Hebrew, "he"},
        CodeCase{DeviceLanguage::Hungarian, "hu"}, CodeCase{DeviceLanguage::Icelandic, "is"},
        CodeCase{DeviceLanguage::Indonesian, "id"}, CodeCase{DeviceLanguage::Italian, "it"},
        CodeCase{DeviceLanguage::Japanese, "ja"}, CodeCase{DeviceLanguage::Korean, "ko"},
        CodeCase{DeviceLanguage::Latvian, "lv"}, CodeCase{DeviceLanguage::Lithuanian, "lt"},
        CodeCase{DeviceLanguage::Norwegian, "no"}, CodeCase{DeviceLanguage::Polish, "pl"},
        CodeCase{DeviceLanguage::Portuguese, "pt"}, CodeCase{DeviceLanguage::Romanian, "ro"},
        CodeCase{DeviceLanguage::Russian, "ru"}, CodeCase{DeviceLanguage::SerboCroatian, "hr"},
        CodeCase{DeviceLanguage::Slovak, "sk"}, CodeCase{DeviceLanguage::Slovenian, "sl"},
        CodeCase{DeviceLanguage::Spanish, "es"}, CodeCase{DeviceLanguage::Swedish, "sv"},
        CodeCase{DeviceLanguage::Thai, "th"}, CodeCase{DeviceLanguage::Turkish, "tr"},
        CodeCase{DeviceLanguage::Ukrainian, "uk"}, CodeCase{DeviceLanguage::Vietnamese, "vi"},
        CodeCase{DeviceLanguage::ChineseSimplified, "zh-Hans"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(GetLanguageName(info.param.Language)); });

TEST_F(LanguageCodesTest, EveryLanguageButTheTwoUnhandledHasACode) {
    // The size alone would not show which languages are left out, so the loop below checks each
    // one: it has a code exactly when it is not unhandled.
    EXPECT_EQ(RevizIvuvo::Localization::Internal::GetLanguageCodes().size(),
              static_cast<std::size_t>(DeviceLanguageCount - 2));
    for (int value = 0; value < DeviceLanguageCount; ++value) {
        // The cast needs the enum values to run from 0 to DeviceLanguageCount - 1 without gaps.
        const auto language = static_cast<DeviceLanguage>(value);
        EXPECT_EQ(LocalizationController::GetISOCountryCodeFromLanguage(language).has_value(),
                  !LocalizationController::IsUnhandledLanguage(language))
            << GetLanguageName(language);
    }
}

TEST_F(LanguageCodesTest, UnhandledLanguagesHaveNoCodeAndWarn) {
    EXPECT_EQ(LocalizationController::GetISOCountryCodeFromLanguage(DeviceLanguage::ChineseTraditional), std::nullopt);
    EXPECT_EQ(LocalizationController::GetISOCountryCodeFromLanguage(DeviceLanguage::Unknown), std::nullopt);
    // The warning names the language that was asked for, and the caller gets nullopt instead of a
    // substitute code.
    EXPECT_TRUE(HasLine("No code found for language:ChineseTraditional"));
    EXPECT_TRUE(HasLine("No code found for language:Unknown"));
    EXPECT_TRUE(LocalizationController::IsUnhandledLanguage(DeviceLanguage::ChineseTraditional));
    EXPECT_TRUE(LocalizationController::IsUnhandledLanguage(DeviceLanguage::Unknown));
    // Only the traditional form is unhandled; the simplified one has its own code.
    EXPECT_FALSE(LocalizationController::IsUnhandledLanguage(DeviceLanguage::ChineseSimplified));
}

// A code that is not the proper one for its language but is still read, together with the full
// text of the warning it must cause.
struct WrongCodeCase {
    const char* Code;
    DeviceLanguage Language;
    const char* Warning;
};

class AcceptedWrongCodeTest : public LocalizationFixture, public ::testing::WithParamInterface<WrongCodeCase> {};

TEST_P(AcceptedWrongCodeTest, ReadsWithItsWarning) {
    const WrongCodeCase& c = GetParam();
    EXPECT_EQ(LocalizationController::GetLanguageFromISOLanguageCode(c.Code), c.Language);
    // Stops the test before Lines()[0] is read from an empty list, and also rules out a second
    // line for the same lookup.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].Message, c.Warning);
    EXPECT_EQ(Lines()[0].Type, Engine::LogType::Warning);
}

// These codes are read in one direction only: "gr" gives German with a warning, but German gives
// "de". As a country code "gr" leads to Greek, so the two lookups must not be mixed up.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedWrongCodeTest,
    ::testing::Values(
        WrongCodeCase{"sp", DeviceLanguage::Spanish,
                      "There is a folder named 'sp' which isn't the correct code for Spanish. The correct code is 'es'"},
        WrongCodeCase{"gr", DeviceLanguage::German,
                      "There is a folder named 'gr' which isn't the correct code for German. The correct code is 'de'"},
        WrongCodeCase{"nb", DeviceLanguage::Norwegian,
                      "There is a folder named 'nb' which isn't the correct code for Norwegian. The correct code is 'no'"},
        WrongCodeCase{"pt-BR", DeviceLanguage::Portuguese,
                      "There is a folder named 'pt-BR' which isn't the correct code for Portuguese. The correct code is 'pt'"}),
    [](const ::testing::TestParamInfo<WrongCodeCase>& info) {
        std::string name = info.param.Code;
        // GoogleTest allows only letters, digits and underscores in these names, so "pt-BR"
        // becomes "pt_BR".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(LanguageCodesTest, UnknownCodesGiveUnknownWithAWarning) {
    // Exact and case-sensitive: neither "EN" nor "en-US" nor "" is a language code.
    for (const char* code : {"EN", "en-US", "xx", "", "zh-hans"}) {
        // Emptied for each code, so that a line left by an earlier one cannot satisfy the check.
        // "zh-hans" is in the list because it differs from the valid "zh-Hans" only in case.
        ClearLines();
        EXPECT_EQ(LocalizationController::GetLanguageFromISOLanguageCode(code), DeviceLanguage::Unknown) << code;
        EXPECT_TRUE(HasLine(std::string("No language found for ISO code:") + code)) << code;
    }
}

struct CountryCase {
    const char* Country;
    DeviceLanguage Language;
};

class LocalizationCountryCodeTest : public LocalizationFixture, public ::testing::WithParamInterface<CountryCase> {};

// Several countries lead to one language, so this lookup has no way back. Case does not matter:
// "MX" and "mx" both give Spanish.
TEST_P(LocalizationCountryCodeTest, GivesTheCountrysLanguage) {
    EXPECT_EQ(LocalizationController::GetLanguageFromISOCountryCode(GetParam().Country), GetParam().Language);
}

// The last two rows are the fallback: an empty text and the three-letter "mex" match no country,
// and both give English.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalizationCountryCodeTest,
    ::testing::Values(CountryCase{"MX", DeviceLanguage::Spanish}, CountryCase{"mx", DeviceLanguage::Spanish},
                      CountryCase{"US", DeviceLanguage::English}, CountryCase{"gb", DeviceLanguage::English},
                      CountryCase{"be", DeviceLanguage::French}, CountryCase{"Tg", DeviceLanguage::French},
                      CountryCase{"ch", DeviceLanguage::German}, CountryCase{"LI", DeviceLanguage::German},
                      CountryCase{"cy", DeviceLanguage::Greek}, CountryCase{"gr", DeviceLanguage::Greek},
                      CountryCase{"id", DeviceLanguage::Indonesian}, CountryCase{"it", DeviceLanguage::Italian},
                      CountryCase{"br", DeviceLanguage::Portuguese}, CountryCase{"tl", DeviceLanguage::Portuguese},
                      CountryCase{"ar", DeviceLanguage::Spanish}, CountryCase{"sv", DeviceLanguage::Spanish},
                      CountryCase{"tr", DeviceLanguage::Turkish}, CountryCase{"", DeviceLanguage::English},
                      CountryCase{"mex", DeviceLanguage::English}),
    [](const ::testing::TestParamInfo<CountryCase>& info) {
        // A test name may not be empty, so the row with the empty country gets a word in its
        // place.
        return std::string(info.param.Country).empty() ? std::string("Empty") : std::string(info.param.Country);
    });

TEST_F(LanguageCodesTest, CountryTableHasTheFullLists) {
    // Reading a language that was never counted gives 0, so a missing group fails its check with a
    // clear number.
    std::map<DeviceLanguage, int> perLanguage;
    for (const auto& entry : RevizIvuvo::Localization::Internal::GetCountryLanguages()) {
        ++perLanguage[entry.Language];
    }
    // These are exact counts: adding or removing a country in one of these groups means changing
    // the number here as well. English has no check, although it is also what an unmatched country
    // gives.
    EXPECT_EQ(perLanguage[DeviceLanguage::French], 20);
    EXPECT_EQ(perLanguage[DeviceLanguage::German], 4);
    EXPECT_EQ(perLanguage[DeviceLanguage::Greek], 2);
    EXPECT_EQ(perLanguage[DeviceLanguage::Indonesian], 1);
    EXPECT_EQ(perLanguage[DeviceLanguage::Italian], 1);
    EXPECT_EQ(perLanguage[DeviceLanguage::Portuguese], 8);
    EXPECT_EQ(perLanguage[DeviceLanguage::Spanish], 20);
    EXPECT_EQ(perLanguage[DeviceLanguage::Turkish], 1);
}

TEST_F(LanguageCodesTest, NativeNames) {
    // The first nine rows have a name in their own language. Japanese, SerboCroatian and Unknown
    // stand for the rest, where the name of the enum value is returned instead.
    const std::pair<DeviceLanguage, const char*> cases[] = {
        {DeviceLanguage::English, "English"},       {DeviceLanguage::French, "Français"},
        {DeviceLanguage::German, "Deutsch"},        {DeviceLanguage::Greek, "Ελληνικά"},
        {DeviceLanguage::Indonesian, "Indonesia"},  {DeviceLanguage::Italian, "Italiano"},
        {DeviceLanguage::Portuguese, "Português"},  {DeviceLanguage::Spanish, "Español"},
        {DeviceLanguage::Turkish, "Türkçe"},        {DeviceLanguage::Japanese, "Japanese"},
        {DeviceLanguage::SerboCroatian, "SerboCroatian"}, {DeviceLanguage::Unknown, "Unknown"},
    };
    for (const auto& [language, name] : cases) {
        EXPECT_EQ(LocalizationController::GetLanguageNameInNativeLanguage(language), name);
    }
}

TEST_F(LanguageCodesTest, LanguageNamesMatchTheEngineLanguages) {
    for (int value = 0; value < DeviceLanguageCount; ++value) {
        const auto language = static_cast<DeviceLanguage>(value);
        // Name and value must convert both ways for each language, Unknown included.
        EXPECT_EQ(TryParseLanguageName(GetLanguageName(language)), language);
        // The same number is cast to both enums, so DeviceLanguage has to keep the numbering of
        // the engine's SystemLanguage. Inserting a value in only one of them breaks this.
        EXPECT_EQ(FromSystemLanguage(static_cast<Engine::SystemLanguage>(value)), language);
    }
    // Parsing is case-sensitive, and a name that does not match gives nullopt, not Unknown.
    EXPECT_EQ(TryParseLanguageName("english"), std::nullopt);
    EXPECT_EQ(GetLanguageName(DeviceLanguage::SerboCroatian), "SerboCroatian");
}

} // namespace
} // namespace LocalizationTest

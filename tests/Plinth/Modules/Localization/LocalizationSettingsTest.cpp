/*
 * Checks how settings decide which languages are supported, which dictionary serves a language,
 * and how settings and dictionaries load from JSON text or resources. One group of tests loads the
 * shipped assets and verifies their keys and format parameters; the other feeds in small broken
 * assets. The loading path under test runs from EnableFromResources through the settings text to
 * the dictionaries it names, and ends in the controller, whose Get shows what a caller would see.
 * Bad input is expected to give a null pointer, false or a default together with log lines, so
 * many tests count lines as well as results.
 */
#include "LocalizationFixture.h"

#include "Plinth/Modules/Localization/StringIds.h"
#include "platform/engine/JsonDepth.h"
#include "support/JsonNesting.h"

namespace LocalizationTest {
namespace {

using RevizIvuvo::Localization::Core::GetEnumName;
using RevizIvuvo::Localization::Core::StringIds;
using RevizIvuvo::Localization::Core::StringIdsCount;

class LocalizationSettingsTest : public LocalizationFixture {};

TEST_F(LocalizationSettingsTest, LanguageSupport) {
    LocalizationSettings settings;
    EXPECT_TRUE(settings.IsLanguageSupported(DeviceLanguage::German)) << "every language by default";
    EXPECT_TRUE(settings.IsLanguageSupported(DeviceLanguage::Unknown));

    settings.SupportAllLanguages = false;
    // English is not in the list, yet it must stay supported, since it is the language the others
    // fall back to.
    settings.SupportedLanguages = {DeviceLanguage::French};
    EXPECT_TRUE(settings.IsLanguageSupported(DeviceLanguage::French));
    EXPECT_TRUE(settings.IsLanguageSupported(DeviceLanguage::English));
    EXPECT_FALSE(settings.IsLanguageSupported(DeviceLanguage::German));

    settings.SupportAllLanguages = true;
    // UseOnlyEnglish wins over SupportAllLanguages: with both set, French is refused.
    settings.UseOnlyEnglish = true;
    EXPECT_TRUE(settings.IsLanguageSupported(DeviceLanguage::English));
    EXPECT_FALSE(settings.IsLanguageSupported(DeviceLanguage::French));
}

TEST_F(LocalizationSettingsTest, DictionaryOfALanguageFallsBackToEnglish) {
    auto english = MakeDictionary(DeviceLanguage::English, {});
    auto german = MakeDictionary(DeviceLanguage::German, {});
    auto secondGerman = MakeDictionary(DeviceLanguage::German, {});
    LocalizationSettings settings;
    settings.EnglishLanguageDictionary = english;
    // The null entry checks that the search steps over empty slots, and the second German one that
    // it stops at the first match.
    settings.AdditionalLanguageDictionary = {nullptr, german, secondGerman};

    EXPECT_EQ(settings.GetLanguageDictionary(DeviceLanguage::English), english);
    EXPECT_EQ(settings.GetLanguageDictionary(DeviceLanguage::German), german) << "the first one wins";
    // Checked before the French lookup, so it proves that the two direct hits log nothing and that
    // the line below comes from the miss.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(settings.GetLanguageDictionary(DeviceLanguage::French), english);
    EXPECT_TRUE(HasLine("Localization Dictionary for French not found! Using English."));
}

TEST_F(LocalizationSettingsTest, DefaultsOfTheAsset) {
    LocalizationSettings settings;
    EXPECT_FALSE(settings.UseOnlyEnglish);
    EXPECT_TRUE(settings.SupportAllLanguages);
    EXPECT_EQ(settings.JsonFolderPaths,
              (std::vector<std::string>{"Assets/Localization/Oskerra",
                                        "Assets/Plinth/Modules/Localization/LocalizationFiles/Default",
                                        "Packages/com.revizivuvo.localization/Tests/Localization"}));
}

TEST_F(LocalizationSettingsTest, EnableSetsTheGameNameWildcard) {
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {{"app_name", "Blocks!"}}));
    // UseSettings has made the settings current, so they are removed again. Otherwise the check on
    // GetSettings would pass even if Enable did not install them.
    LocalizationController::SetSettings(nullptr);
    LocalizationSettings::Enable(settings);
    EXPECT_EQ(LocalizationController::GetSettings(), settings);
    // Find gives a pointer that is null for an unknown wildcard, so this must stop the test before
    // the next line dereferences it.
    ASSERT_NE(settings->Wildcards.Find("{app_name}"), nullptr);
    // The value is the "app_name" text of the English dictionary, not the fixture's "Engine
    // Product".
    EXPECT_EQ(*settings->Wildcards.Find("{app_name}"), "Blocks!");
}

// The shipped assets ---------------------------------------------------------------------

class ShippedLocalizationTest : public LocalizationFixture {
protected:
    // The base runs first because it resets the controller and starts the log capture. The lines
    // logged while the assets load are therefore still there when a test body begins.
    void SetUp() override {
        LocalizationFixture::SetUp();
        ASSERT_TRUE(LocalizationSettings::EnableFromResources()) << "run from the build folder, where assets/ is";
        _english = LocalizationController::GetFallbackLanguageDictionary();
        ASSERT_NE(_english, nullptr);
    }
    std::shared_ptr<const LocalizationDictionary> _english;
};

TEST_F(ShippedLocalizationTest, LoadsCleanlyInEnglish) {
    const auto lines = Lines();
    for (const auto& line : lines) {
        // Compares the numeric order of the log types: types below Warning pass, Warning and those
        // above it fail.
        EXPECT_LT(line.Type, Engine::LogType::Warning) << line.Message;
    }
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::English);
    EXPECT_EQ(_english->GetLanguage(), DeviceLanguage::English);
    // The fixture gives the engine another product name, so this result shows that the name was
    // read from the dictionary.
    EXPECT_EQ(LocalizationController::GetProductName(), "Block Puzzle");
}

TEST_F(ShippedLocalizationTest, EnglishHasEveryGameKey) {
    // Walks the values 0 to StringIdsCount - 1, so the ids must run on from 0 without gaps, and
    // each enum name must be spelled exactly like its key in the dictionary.
    for (int value = 0; value < StringIdsCount; ++value) {
        const auto id = static_cast<StringIds>(value);
        const auto text = _english->TryGetValue(GetEnumName(id));
        // An assertion rather than an expectation, because the lines below dereference the
        // optional.
        ASSERT_TRUE(text.has_value()) << "missing key " << GetEnumName(id);
        EXPECT_FALSE(text->empty()) << GetEnumName(id);
        // The raw text may contain the wildcard, but TryGetValue has to return it replaced. A
        // leftover means that enabling did not set the value.
        EXPECT_EQ(text->find("{app_name}"), std::string::npos) << "wildcard left in " << GetEnumName(id);
    }
    EXPECT_EQ(LocalizationController::Get(StringIds::brilliant), "Brilliant!");
}

TEST_F(ShippedLocalizationTest, EnglishHasTheFrameworkAndDateKeys) {
    const char* keys[] = {
        "app_name", "zelk_contact_us_email_subject", "zelk_contact_us_email_body", "zelk_share_check_this",
        "zelk_android_rating_popup_enjoying_title", "zelk_android_rating_popup_enjoying_message",
        "zelk_android_rating_popup_enjoying_positive_button", "zelk_android_rating_popup_enjoying_negative_button",
        "zelk_android_rating_popup_enjoying_neutral_button", "zelk_android_rating_popup_notify_message",
        "zelk_android_rating_popup_notify_button", "zelk_android_rating_popup_email_question_message",
        "zelk_android_rating_popup_email_question_button", "zelk_android_rating_popup_email_subject",
        "zelk_android_rating_popup_review_title", "zelk_android_rating_popup_review_message",
        "zelk_android_rating_popup_review_positive_button", "zelk_android_rating_popup_review_negative_button",
        "zelk_gdpr_consent_opt_in_disclaimer", "zelk_consent_opt_out_prompt", "zelk_consent_opt_out_disclaimer",
        "zelk_gdpr_consent_settings_popup_title", "zelk_gdpr_consent_settings_popup_message",
        "zelk_gdpr_consent_settings_popup_keep", "zelk_gdpr_consent_settings_popup_revoke",
        "lc_date_display_way_short", "lc_date_display_way_long",
    };
    // These keys are looked up by plain strings and have no StringIds value behind them in this
    // test, so a missing one would not show up in the loop over the ids.
    for (const char* key : keys) {
        EXPECT_TRUE(_english->TryGetValue(key).has_value()) << key;
    }
    for (int month = 1; month <= 12; ++month) {
        // Cleared in each round, so a line is blamed on the right month. A text that is not empty
        // proves little alone, since Get answers a missing key with the key itself; the log must
        // stay quiet too.
        ClearLines();
        EXPECT_FALSE(LocalizationController::GetMonthLocalization(month).empty());
        EXPECT_FALSE(LocalizationController::GetShortMonthLocalization(month).empty());
        EXPECT_TRUE(Lines().empty()) << "month " << month;
    }
    for (int day = 1; day <= 7; ++day) {
        ClearLines();
        EXPECT_FALSE(LocalizationController::GetDayLocalization(day).empty());
        EXPECT_FALSE(LocalizationController::GetShortDayLocalization(day).empty());
        EXPECT_TRUE(Lines().empty()) << "day " << day;
    }
}

TEST_F(ShippedLocalizationTest, ShippedTextsFormatWithTheirCallersParameters) {
    // The callers pass these parameters; a text that used more would fall back silently.
    EXPECT_EQ(LocalizationController::Get("zelk_contact_us_email_subject", "x", "Block Puzzle", "Zelk", "Android", "1.0"),
              "Feedback Block Puzzle Zelk Android v1.0");
    // Seven parameters are passed and the check looks for the last one, which with counting from
    // zero is {6}.
    const std::string body = LocalizationController::Get("zelk_contact_us_email_body", "x", "a", "b", "c", "d", "e",
                                                         "f", "640 x 480 pixels");
    EXPECT_NE(body.find("Screen Dimension: 640 x 480 pixels"), std::string::npos);
    EXPECT_EQ(LocalizationController::Get("zelk_android_rating_popup_enjoying_title", "x", "Block Puzzle"),
              "Enjoying Block Puzzle?");
    // The star count is passed as an int among strings and must come out as "2".
    EXPECT_EQ(LocalizationController::Get("zelk_android_rating_popup_email_subject", "x", "P", "1.0", 2),
              "Feedback P Android v1.0 (2 stars)");
    EXPECT_NE(LocalizationController::Get("zelk_consent_opt_out_disclaimer", "x", "https://t", "https://p")
                  .find("<link=\"https://t\"><u>Terms & Conditions</u></link>"),
              std::string::npos);
    // Only rules out the fall-back, so the wording of the text may change freely as long as it
    // formats with two parameters.
    EXPECT_NE(LocalizationController::Get("zelk_gdpr_consent_opt_in_disclaimer", "x", "https://t", "https://p"), "x");
    EXPECT_EQ(LocalizationController::Get("zelk_consent_opt_out_prompt", "x", "Block Puzzle"),
              "Press 'Play' to start playing \nBlock Puzzle");
}

TEST_F(ShippedLocalizationTest, AnotherDeviceLanguageReadsEnglish) {
    // SetUp has already enabled the assets on an English device. Without the reset and the second
    // EnableFromResources, the German device language set below would not be taken up from a fresh
    // start.
    LocalizationController::Reset();
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
    ASSERT_TRUE(LocalizationSettings::EnableFromResources());
    // The current language stays German even though the texts are English: the fall-back swaps the
    // dictionary and leaves the language alone.
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get(StringIds::settings), "Settings");
    EXPECT_EQ(LocalizationController::Get("notification_title"), "Block Puzzle");
}

// Broken assets ---------------------------------------------------------------------------

constexpr const char* EnglishAsset = R"({"language": "English", "data": {"hello": "Hello", "bye": "Bye"}})";

TEST_F(LocalizationSettingsTest, BrokenDictionaryFallsBackToEnglish) {
    WriteAsset("Localization/Dictionaries/English.json", EnglishAsset);
    // The JSON breaks off inside a string, as a truncated file would.
    WriteAsset("Localization/Dictionaries/German.json", R"({"language": "German", "data": {"hello": "Hal)");
    WriteAsset("Localization/LocalizationSettings.json", R"({
        "englishLanguageDictionary": "Localization/Dictionaries/English",
        "additionalLanguageDictionary": ["Localization/Dictionaries/German"]})");
    // Has to come before EnableFromResources, which picks the language from the device.
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);

    ASSERT_TRUE(LocalizationSettings::EnableFromResources());
    EXPECT_EQ(CountLinesContaining("'German' is not a JSON object"), 1u);
    // The unreadable dictionary is left out altogether, not kept as a null entry.
    EXPECT_EQ(LocalizationController::GetSettings()->AdditionalLanguageDictionary.size(), 0u);
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
}

TEST_F(LocalizationSettingsTest, BrokenEnglishDictionaryGivesKeys) {
    // This is valid JSON but a list, so it fails the check for an object and not the parser.
    WriteAsset("Localization/Dictionaries/English.json", "[1, 2, 3]");
    WriteAsset("Localization/LocalizationSettings.json",
               R"({"englishLanguageDictionary": "Localization/Dictionaries/English"})");
    ASSERT_TRUE(LocalizationSettings::EnableFromResources());
    // With no dictionary to read, Get returns the fall-back if the caller gave one, as on the next
    // line, and the key otherwise.
    EXPECT_EQ(LocalizationController::Get("hello"), "hello");
    EXPECT_EQ(LocalizationController::Get("hello", "Hi"), "Hi");
    // There is no "app_name" text either, so the name comes from the engine settings made by the
    // fixture.
    EXPECT_EQ(LocalizationController::GetProductName(), "Engine Product");
}

TEST_F(LocalizationSettingsTest, DictionaryFilesThatAreNotDictionaries) {
    // Each case breaks one requirement: a language that is present and known, data that is present
    // and an object, and text that parses at all.
    const std::pair<const char*, const char*> cases[] = {
        {"NoLanguage", R"({"data": {"a": "b"}})"},
        {"BadLanguage", R"({"language": "Klingon", "data": {"a": "b"}})"},
        {"NoData", R"({"language": "English"})"},
        {"DataIsAList", R"({"language": "English", "data": ["a", "b"]})"},
        {"NotJson", "language: English"},
        {"Empty", ""},
    };
    for (const auto& [name, text] : cases) {
        ClearLines();
        EXPECT_EQ(LocalizationDictionary::LoadFromText(text, name), nullptr) << name;
        // The name passed to LoadFromText must appear in single quotes in exactly one line, so
        // that a log reader can find the file without being flooded.
        EXPECT_EQ(CountLinesContaining(std::string("'") + name + "'"), 1u) << name;
    }
    EXPECT_EQ(LocalizationDictionary::LoadFromResources("Localization/Nowhere"), nullptr);
}

TEST_F(LocalizationSettingsTest, TextsNestedPastTheLimitAreRefusedWithOneLine) {
    // The outer object and "data" use up two levels before the arrays start. The valid "a" comes
    // first to show that a refused text yields nothing, not the part read so far.
    const auto deepData = [](std::size_t depth) {
        return R"({"language": "English", "data": {"a": "A", "deep": )" + BpTest::NestedArrays(depth) + "}}";
    };
    // Both depths are far above the limit. A parser that recursed once per level without a limit
    // could run out of stack on such input.
    for (const std::size_t depth : {std::size_t{10000}, std::size_t{100000}}) {
        SCOPED_TRACE(depth);
        ClearLines();
        EXPECT_EQ(LocalizationDictionary::LoadFromText(deepData(depth), "Deep"), nullptr);
        LocalizationDictionary dictionary(DeviceLanguage::English, "English");
        EXPECT_FALSE(dictionary.AddJsonData(BpTest::ObjectWithNestedMember("deep", depth), "deep.json"));
        EXPECT_EQ(dictionary.GetKeyCount(), 0u);
        EXPECT_EQ(LocalizationSettings::LoadFromText(BpTest::ObjectWithNestedMember("supportedLanguages", depth),
                                                     "DeepSettings"),
                  nullptr);
        // One line for each of the three loaders called above. The total checked next is also 3,
        // so a refusal adds no second message.
        EXPECT_EQ(CountLinesContaining("nested deeper than 64 levels"), 3u);
        EXPECT_EQ(Lines().size(), 3u);
    }

    // Just under the limit the dictionary reads; the nested value is skipped as a non-text.
    ClearLines();
    // With the limit of 64 that the message names, this makes 62 arrays, and the two enclosing
    // objects bring the nesting to 64.
    const auto dictionary = LocalizationDictionary::LoadFromText(deepData(Engine::MaxJsonDepth - 2), "Deep");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->GetKeyCount(), 1u);
    EXPECT_EQ(CountLinesContaining("nested deeper than"), 0u);
}

TEST_F(LocalizationSettingsTest, BadValuesInsideADictionaryAreSkipped) {
    const auto dictionary = LocalizationDictionary::LoadFromText(
        R"({"language": "French", "jsonFolders": ["Assets/x/fr"], "data": {"a": "A", "n": 5, "o": {"x": "y"}, "b": "B"}})",
        "French");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->GetLanguage(), DeviceLanguage::French);
    EXPECT_EQ(dictionary->GetName(), "French");
    EXPECT_EQ(dictionary->GetJsonFolders(), std::vector<std::string>{"Assets/x/fr"});
    // Of four entries, "a" and "b" are kept. The number and the object are skipped with a line
    // each, which makes the 2 lines counted below.
    EXPECT_EQ(dictionary->GetKeyCount(), 2u);
    EXPECT_EQ(CountLinesContaining("is not a text"), 2u);
}

TEST_F(LocalizationSettingsTest, BrokenOrMissingSettings) {
    EXPECT_FALSE(LocalizationSettings::EnableFromResources("Localization/Missing"));
    WriteAsset("Localization/Broken.json", "{\"useOnlyEnglish\": tru");
    EXPECT_FALSE(LocalizationSettings::EnableFromResources("Localization/Broken"));
    // The fixture starts without settings, and neither failed call may leave half-read ones
    // behind.
    EXPECT_EQ(LocalizationController::GetSettings(), nullptr);
    // Get has to work with no settings at all, and then answers with the key.
    EXPECT_EQ(LocalizationController::Get("hello"), "hello");
    // Unsafe names are refused by the resource loader, never read.
    EXPECT_FALSE(LocalizationSettings::EnableFromResources("../outside"));
}

TEST_F(LocalizationSettingsTest, BadFieldsKeepTheirDefaults) {
    // Gives the English reference in the settings a real file to resolve to, in contrast to the
    // reference to "Missing".
    WriteAsset("Localization/Dictionaries/English.json", EnglishAsset);
    const auto settings = LocalizationSettings::LoadFromText(R"({
        "useOnlyEnglish": "yes",
        "supportAllLanguages": false,
        "supportedLanguages": ["French", "Klingon", 3, "German"],
        "jsonFolderPaths": "nope",
        "englishLanguageDictionary": "Localization/Dictionaries/English",
        "additionalLanguageDictionary": ["Localization/Dictionaries/Missing", 4],
        "wildcards": {"{team}": "Zelk", "{n}": 1}})", "test settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->UseOnlyEnglish);
    EXPECT_FALSE(settings->SupportAllLanguages);
    // Bad entries are dropped one by one: "Klingon" and 3 go, while French and German stay in
    // their order.
    EXPECT_EQ(settings->SupportedLanguages, (std::vector<DeviceLanguage>{DeviceLanguage::French, DeviceLanguage::German}));
    // A string where a list is expected leaves the three default paths in place.
    EXPECT_EQ(settings->JsonFolderPaths.size(), 3u);
    ASSERT_NE(settings->EnglishLanguageDictionary, nullptr);
    EXPECT_EQ(settings->EnglishLanguageDictionary->GetKeyCount(), 2u);
    // A path that leads nowhere and an entry that is not a string are both left out, so the list
    // holds no null pointers.
    EXPECT_TRUE(settings->AdditionalLanguageDictionary.empty());
    EXPECT_EQ(settings->Wildcards.Count(), 1u);
    // A lower bound, because only lines that name this source are counted, and the exact split of
    // messages is left open.
    EXPECT_GE(CountLinesContaining("test settings"), 5u);
}

} // namespace
} // namespace LocalizationTest

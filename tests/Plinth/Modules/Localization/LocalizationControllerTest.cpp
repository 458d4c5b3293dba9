/*
 * Checks the static LocalizationController through its public calls: which language a start picks,
 * what a language change stores and announces, how lookups fall back, and which languages count as
 * supported. A test first sets up shared state (saved code, device language, settings), usually
 * starts the controller with Initialize or a fixture helper, then reads the results, the stored
 * code and the logged lines. The settings object stays shared with the controller, so flags
 * changed after the start still affect later calls. Where a test claims that nothing was logged,
 * ClearLines runs first so that lines from the set-up don't count.
 */
#include "LocalizationFixture.h"

#include "Plinth/Modules/Localization/StringIds.h"

#include <stdexcept>

namespace LocalizationTest {
namespace {

using RevizIvuvo::Localization::Core::StringIds;

// Adds nothing to the fixture. It gives these TEST_F cases a suite name of their own, apart from
// the parameterized StartLanguageTest.
class LocalizationControllerTest : public LocalizationFixture {};

// Start language ----------------------------------------------------------------------------

struct StartCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // characters GoogleTest accepts in a name.
    const char* Name;
    // Empty means that nothing was saved, which is a different case from a saved code that no
    // language matches.
    std::optional<std::string> Stored; ///< code under "LocalizationCurrentLanguage"
    Engine::SystemLanguage Device;
    // Beats everything else: with it set, even a saved "de" on a German device starts in English.
    bool UseOnlyEnglish;
    // Accepts whatever language is found, Unknown included, without looking at the Supported list.
    bool SupportAllLanguages;
    // Decides only when both flags are off. English need not be listed, because it is the last
    // resort.
    std::vector<DeviceLanguage> Supported;
    DeviceLanguage Expected;
};

// Uses WithParamInterface rather than TestWithParam because the fixture already brings in
// testing::Test, and a second copy of that base would be ambiguous.
class StartLanguageTest : public LocalizationFixture, public ::testing::WithParamInterface<StartCase> {};

// One row is one start. The expected order is: only English if that flag is set, then the saved
// language if supported, then the device language if supported, then English.
TEST_P(StartLanguageTest, ChoosesTheStartLanguage) {
    const StartCase& c = GetParam();
    if (c.Stored) {
        // Saved before Initialize, because that is when the stored code is read. Rows without a
        // code leave the key absent instead of storing an empty string.
        SetStoredLanguage(*c.Stored);
    }
    Engine::Application::SetSystemLanguage(c.Device);
    // Only English and German have dictionaries, yet rows expect French, Portuguese and Unknown: a
    // language is chosen by whether it is supported, not by whether it has texts.
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}}),
                                {MakeDictionary(DeviceLanguage::German, {{"hello", "Hallo"}})});
    settings->UseOnlyEnglish = c.UseOnlyEnglish;
    settings->SupportAllLanguages = c.SupportAllLanguages;
    settings->SupportedLanguages = c.Supported;

    LocalizationController::Initialize();

    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), c.Expected);
    ASSERT_NE(LocalizationController::GetCurrentLanguageDictionary(), nullptr) << "a language is always chosen";
    // Compares pointers, so the fall-back must be the very dictionary held by the settings, not
    // another one with equal texts.
    EXPECT_EQ(LocalizationController::GetFallbackLanguageDictionary(), settings->EnglishLanguageDictionary);
    // Comparing the optionals covers both cases: a saved code stays as it was, and a missing one
    // stays missing.
    EXPECT_EQ(GetStoredLanguage(), c.Stored) << "choosing the start language never rewrites the saved one";
}

using Sys = Engine::SystemLanguage;
using L = DeviceLanguage;

// The saved code "xx" shows how the steps combine. It reads as Unknown; with all languages
// supported, Unknown is kept. With both flags off and an empty list, Unknown is refused, the
// device's German is refused too, and English is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLanguageTest,
    ::testing::Values(
        StartCase{"DeviceGermanAllSupported", std::nullopt, Sys::German, false, true, {}, L::German},
        StartCase{"DeviceGermanOnlyEnglish", std::nullopt, Sys::German, true, true, {}, L::English},
        StartCase{"DeviceGermanInSupportedList", std::nullopt, Sys::German, false, false, {L::German}, L::German},
        StartCase{"DeviceGermanNotInList", std::nullopt, Sys::German, false, false, {L::French}, L::English},
        StartCase{"DeviceUnknownNotInList", std::nullopt, Sys::Unknown, false, false, {L::French}, L::English},
        StartCase{"SavedFrenchWinsOverDevice", std::string("fr"), Sys::German, false, true, {}, L::French},
        StartCase{"SavedWrongCodeIsRead", std::string("pt-BR"), Sys::German, false, true, {}, L::Portuguese},
        StartCase{"SavedUnknownCodeAcceptedByAll", std::string("xx"), Sys::German, false, true, {}, L::Unknown},
        // A saved language the settings no longer support: chosen as if nothing were saved.
        StartCase{"SavedUnsupportedFallsToDevice", std::string("fr"), Sys::German, false, false, {L::German}, L::German},
        StartCase{"SavedUnsupportedFallsToEnglish", std::string("fr"), Sys::Japanese, false, false, {L::German},
                  L::English},
        StartCase{"SavedUnknownCodeNotSupported", std::string("xx"), Sys::German, false, false, {}, L::English},
        StartCase{"SavedGermanButOnlyEnglish", std::string("de"), Sys::German, true, true, {}, L::English}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.Name); });

// "pt-BR" is recognised as Portuguese although its code is "pt", so the start succeeds with a
// warning. There is no Portuguese dictionary either, which gives the second line and makes "hello"
// read the English text. The stored value must stay "pt-BR".
TEST_F(LocalizationControllerTest, SavedWrongCodeWarnsAndIsNotStoredAgain) {
    SetStoredLanguage("pt-BR");
    UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}}));
    LocalizationController::Initialize();
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::Portuguese);
    EXPECT_TRUE(HasLine("There is a folder named 'pt-BR' which isn't the correct code for Portuguese. "
                        "The correct code is 'pt'"));
    EXPECT_TRUE(HasLine("Localization Dictionary for Portuguese not found! Using English."));
    EXPECT_EQ(GetStoredLanguage(), "pt-BR");
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
}

// A code that matches no language still gives a usable start: the current language is Unknown,
// while the current dictionary is the English one. This relies on the fixture's settings
// supporting all languages, since Unknown would otherwise be refused.
TEST_F(LocalizationControllerTest, SavedUnknownCodeUsesTheEnglishDictionary) {
    SetStoredLanguage("tlh");
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}}));
    LocalizationController::Initialize();
    EXPECT_TRUE(HasLine("No language found for ISO code:tlh"));
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::Unknown);
    EXPECT_EQ(LocalizationController::GetCurrentLanguageDictionary(), settings->EnglishLanguageDictionary);
}

TEST_F(LocalizationControllerTest, SavedValueOfAnotherTypeIsReadAsUnknownCode) {
    // A number where the code should be: read as no code, so as an unknown language.
    Engine::PlayerPrefs::SetInt(std::string(LocalizationController::CurrentLanguagePrefKey), 7);
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}}));
    // With this off and no list filled in, both Unknown and the device's German are refused, so
    // the result must be English.
    settings->SupportAllLanguages = false;
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
    LocalizationController::Initialize();
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::English);
    // Reading the number back would fail if the start had written a language code under the same
    // key.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(std::string(LocalizationController::CurrentLanguagePrefKey)), 7)
        << "the player's stored value is left alone";
}

// Initialize runs with no settings enabled. Each kind of lookup must still give a usable string:
// the key itself, the given fall-back, or the fall-back with its parameters filled in ("Hi {0}"
// with 3 gives "Hi 3"). Only the lookup without a fall-back is checked for a logged line.
TEST_F(LocalizationControllerTest, WithoutSettingsNothingIsChosenAndKeysComeBack) {
    LocalizationController::Initialize();
    EXPECT_EQ(LocalizationController::GetCurrentLanguageDictionary(), nullptr);
    EXPECT_FALSE(LocalizationController::ChangeLanguage(DeviceLanguage::German));
    EXPECT_EQ(LocalizationController::Get("hello"), "hello");
    EXPECT_TRUE(HasLine("Key: hello not found even in the fallback language!"));
    EXPECT_EQ(LocalizationController::Get("hello", "Hi"), "Hi");
    EXPECT_EQ(LocalizationController::Get("hello", "Hi {0}", 3), "Hi 3");
    EXPECT_EQ(LocalizationController::GetProductName(), "Engine Product");
}

TEST_F(LocalizationControllerTest, InitializeTwiceGivesTheSameResult) {
    // Must come before the helper, which already starts the controller and reads the device
    // language then.
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
    EnableEnglishAndGerman();
    const auto first = LocalizationController::GetCurrentLanguage();
    // This is the second start, as the helper did the first. Language and texts must come out the
    // same.
    LocalizationController::Initialize();
    EXPECT_EQ(first, DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hallo");
}

// Changing the language -------------------------------------------------------------------

TEST_F(LocalizationControllerTest, ChangeRaisesTheEventAfterTheChange) {
    EnableEnglishAndGerman();
    // Declared before the subscriptions that capture it by reference, so it is destroyed after
    // them.
    std::vector<std::string> seen;
    auto token = LocalizationController::OnLocalizationUpdateEvent.Subscribe([&seen] {
        // Joins language name, text and wildcard into one entry, so a listener called before any
        // of the three was updated would show up in the comparison. The result of Find is
        // dereferenced unchecked: the wildcard has to exist by the time the event is raised.
        seen.push_back(std::string(GetLanguageName(LocalizationController::GetCurrentLanguage())) + ":" +
                       LocalizationController::Get("hello") + ":" +
                       LocalizationController::GetSettings()->Wildcards.Find("{app_name}")->c_str());
    });
    auto second = LocalizationController::OnLocalizationUpdateEvent.Subscribe([&seen] { seen.push_back("second"); });

    EXPECT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German));
    // Listeners see the new language, its texts and the refreshed wildcard, in subscription order.
    EXPECT_EQ(seen, (std::vector<std::string>{"German:Hallo:Engine Product", "second"}));
    // The change took effect for the listeners, but this variant must leave the saved choice
    // untouched.
    EXPECT_EQ(GetStoredLanguage(), std::nullopt);
}

// Follows the code from the change into the store and back into the next start. ChineseSimplified
// has no dictionary here and is still accepted, stored and restored.
TEST_F(LocalizationControllerTest, ChangeLanguageStoresTheCode) {
    EnableEnglishAndGerman();
    EXPECT_TRUE(LocalizationController::ChangeLanguage(DeviceLanguage::German));
    EXPECT_EQ(GetStoredLanguage(), "de");
    EXPECT_TRUE(LocalizationController::ChangeLanguage(DeviceLanguage::ChineseSimplified));
    EXPECT_EQ(GetStoredLanguage(), "zh-Hans");

    // The next start honours it.
    LocalizationController::Reset();
    EnableEnglishAndGerman();
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::ChineseSimplified);
}

TEST_F(LocalizationControllerTest, UnsupportedChangeIsIgnoredSilently) {
    auto settings = EnableEnglishAndGerman();
    // Switched off after the start, with no list filled in, so German is no longer supported while
    // English stays current.
    settings->SupportAllLanguages = false;
    int raised = 0;
    auto token = LocalizationController::OnLocalizationUpdateEvent.Subscribe([&raised] { ++raised; });
    ClearLines();

    // A refused change reports itself only through the return value: no event, no new language,
    // nothing stored and nothing logged.
    EXPECT_FALSE(LocalizationController::ChangeLanguage(DeviceLanguage::German));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::English);
    EXPECT_EQ(GetStoredLanguage(), std::nullopt);
    EXPECT_TRUE(Lines().empty());
}

// Unknown is supported here and becomes current, and the call returns true. The true result
// therefore doesn't promise that anything was saved.
TEST_F(LocalizationControllerTest, UnknownLanguageIsUsedButNotStored) {
    EnableEnglishAndGerman();
    EXPECT_TRUE(LocalizationController::ChangeLanguage(DeviceLanguage::Unknown));
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::Unknown);
    EXPECT_EQ(GetStoredLanguage(), std::nullopt) << "a language without a code leaves the saved choice alone";
}

// An exception from a listener must not reach the caller of ChangeLanguage. It is logged once with
// its message, and the new language is both current and stored.
TEST_F(LocalizationControllerTest, ThrowingListenerDoesNotUndoTheChange) {
    EnableEnglishAndGerman();
    auto token = LocalizationController::OnLocalizationUpdateEvent.Subscribe([] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(LocalizationController::ChangeLanguage(DeviceLanguage::German));
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::German);
    EXPECT_EQ(GetStoredLanguage(), "de");
    EXPECT_EQ(CountLinesContaining("boom"), 1u);
}

// Lookups -------------------------------------------------------------------------------

TEST_F(LocalizationControllerTest, GetFallsBackToEnglishThenToTheKey) {
    EnableEnglishAndGerman();
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    ClearLines();

    EXPECT_EQ(LocalizationController::Get("hello"), "Hallo");
    EXPECT_EQ(LocalizationController::Get("bye"), "Bye");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(LocalizationController::Get("missing"), "missing");
    EXPECT_TRUE(HasLine("Key: missing not found even in the fallback language!"));
    ClearLines();
    EXPECT_EQ(LocalizationController::Get(""), "");
    EXPECT_TRUE(Lines().empty());
}

// What counts is whether the key is present, not whether its text is filled. German holds "blank"
// with an empty text, so the search stops there and neither "English blank" nor the caller's
// fall-back is used.
TEST_F(LocalizationControllerTest, EmptyTextCountsAsHeld) {
    UseSettings(MakeDictionary(DeviceLanguage::English, {{"blank", "English blank"}}),
                {MakeDictionary(DeviceLanguage::German, {{"blank", ""}})});
    LocalizationController::Initialize();
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get("blank"), "");
    EXPECT_EQ(LocalizationController::Get("blank", "fallback"), "");
}

// The caller's fall-back replaces the English step. For "bye" the lookup without a fall-back would
// give "Bye" here, while this one gives "fallback". An empty key gives the fall-back too, and none
// of this is logged.
TEST_F(LocalizationControllerTest, GetWithFallbackConsultsTheCurrentLanguageOnly) {
    EnableEnglishAndGerman();
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    ClearLines();
    EXPECT_EQ(LocalizationController::Get("hello", "fallback"), "Hallo");
    EXPECT_EQ(LocalizationController::Get("bye", "fallback"), "fallback") << "English has it, but is not asked";
    EXPECT_EQ(LocalizationController::Get("", "fallback"), "fallback");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LocalizationControllerTest, GetByEnumUsesTheMemberName) {
    UseSettings(MakeDictionary(DeviceLanguage::English, {{"close", "Close"}, {"and", "and"}, {"Cancel", "CANCEL"}}));
    LocalizationController::Initialize();
    EXPECT_EQ(LocalizationController::Get(StringIds::close), "Close");
    // "and" is a reserved word in C++, so the enumerator carries an underscore that must not
    // become part of the key.
    EXPECT_EQ(LocalizationController::Get(StringIds::and_), "and");
    EXPECT_EQ(LocalizationController::Get(StringIds::Cancel), "CANCEL");
    // Keys are case-sensitive: the dictionary holds "Cancel" but not "cancel", so this lookup ends
    // with the key itself.
    EXPECT_EQ(LocalizationController::Get(StringIds::cancel), "cancel");
}

TEST_F(LocalizationControllerTest, ParametersFillTheCurrentTextOrTheFallback) {
    UseSettings(MakeDictionary(DeviceLanguage::English, {{"score", "Score: {0}"}}),
                {MakeDictionary(DeviceLanguage::German, {{"score", "Punkte: {0}"}, {"broken", "Punkte: {1}"},
                                                          {"two", "{1} von {0}"}})});
    LocalizationController::Initialize();
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);

    EXPECT_EQ(LocalizationController::Get("score", "Score: {0}", 12), "Punkte: 12");
    EXPECT_EQ(LocalizationController::Get("score", "Score: {0}", std::vector<std::string>{"12"}), "Punkte: 12");
    // Placeholders are numbered by the order of the arguments, not by their place in the text: 3
    // is {0} and "five" is {1}, so the German text can turn them round.
    EXPECT_EQ(LocalizationController::Get("two", "{0} of {1}", 3, std::string("five")), "five von 3");
    // Fixes how values are written: true becomes "True" with a capital, and 2.5 keeps its decimal
    // point.
    EXPECT_EQ(LocalizationController::Get("two", "{0} of {1}", true, 2.5), "2.5 von True");
    // Not in German: the fall-back is formatted, English is not asked.
    EXPECT_EQ(LocalizationController::Get("absent", "Level {0}", 7), "Level 7");
    ClearLines();

    // A translation with a placeholder it has no parameter for: the fall-back, unformatted.
    EXPECT_EQ(LocalizationController::Get("broken", "Score: {0}", 12), "Score: {0}");
    EXPECT_EQ(CountLinesContaining("broken"), 1u);
    // A fall-back that cannot be formatted either comes back as it is.
    EXPECT_EQ(LocalizationController::Get("absent", "Oops {", 1), "Oops {");
    EXPECT_EQ(LocalizationController::Get("absent", "Level {0}", std::vector<std::string>{}), "Level {0}");
}

TEST_F(LocalizationControllerTest, WildcardsApplyToEveryLookup) {
    auto settings = UseSettings(
        MakeDictionary(DeviceLanguage::English, {{"title", "{app_name} and {app_name}"}, {"plain", "No wildcard"},
                                                 {"team", "{team} presents"}, {"app_name", "Blocks!"}}));
    // Added before the settings are enabled. Enable also starts the controller, which is why no
    // Initialize follows.
    settings->Wildcards.Set("{team}", "Zelk");
    LocalizationSettings::Enable(settings);

    EXPECT_EQ(LocalizationController::GetProductName(), "Blocks!");
    // {app_name} is filled from the "app_name" text, and every occurrence in the text is replaced,
    // not just the first.
    EXPECT_EQ(LocalizationController::Get("title"), "Blocks! and Blocks!");
    EXPECT_EQ(LocalizationController::Get("plain"), "No wildcard");
    EXPECT_EQ(LocalizationController::Get("team", "x"), "Zelk presents");
    // The parameter has no numbered placeholder to fill. The title must still come back with its
    // wildcards replaced, rather than count as a broken text and give "x".
    EXPECT_EQ(LocalizationController::Get("title", "x", 1), "Blocks! and Blocks!");
}

// The product name is looked up in the current language only, and {app_name} follows it. After the
// change to German the wildcard must be refreshed, or "t" would still read "Spiel Blocks!".
TEST_F(LocalizationControllerTest, ProductNameFallsBackToTheEngineName) {
    // German lacks "app_name": the engine's product name, not English's text.
    UseSettings(MakeDictionary(DeviceLanguage::English, {{"app_name", "Blocks!"}, {"t", "{app_name}"}}),
                {MakeDictionary(DeviceLanguage::German, {{"t", "Spiel {app_name}"}})});
    LocalizationController::Initialize();
    EXPECT_EQ(LocalizationController::GetProductName(), "Blocks!");
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::GetProductName(), "Engine Product");
    EXPECT_EQ(LocalizationController::Get("t"), "Spiel Engine Product");
}

// Searches from text to key, and in English even while German is current: "Bye" finds "bye", but
// the German text "Hallo" finds nothing.
TEST_F(LocalizationControllerTest, TryGetKeySearchesEnglish) {
    EnableEnglishAndGerman();
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::TryGetKey("Bye"), "bye");
    EXPECT_EQ(LocalizationController::TryGetKey("Hallo"), std::nullopt);
}

// Asks for a given language without making it current. A key that German lacks is read from
// English and logged, and a key found in neither comes back itself.
TEST_F(LocalizationControllerTest, ValueForLanguage) {
    UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}, {"bye", "Bye"}}),
                {MakeDictionary(DeviceLanguage::German, {{"hello", "Hallo"}})});
    LocalizationController::Initialize();
    ClearLines();

    EXPECT_EQ(LocalizationController::GetValueForLanguage("hello", DeviceLanguage::German), "Hallo");
    EXPECT_TRUE(Lines().empty()) << "a key the language holds logs nothing";
    EXPECT_EQ(LocalizationController::GetValueForLanguage("bye", DeviceLanguage::German), "Bye");
    EXPECT_TRUE(HasLine("Key: bye not found for language German!"));
    EXPECT_EQ(LocalizationController::GetValueForLanguage("hello", DeviceLanguage::French), "Hello")
        << "a language without a dictionary reads English";
    EXPECT_EQ(LocalizationController::GetValueForLanguage("nowhere", DeviceLanguage::German), "nowhere");
    EXPECT_EQ(LocalizationController::GetValueForLanguage("", DeviceLanguage::German), "");
}

// Collects one entry per supported language, with English added although the list doesn't name it.
// French has no dictionary and reads English, so it gets "Hello". German has a dictionary without
// "bye", so it is left out and logged, where GetValueForLanguage would give the English text.
TEST_F(LocalizationControllerTest, ValueForEachLanguage) {
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {{"hello", "Hello"}, {"bye", "Bye"}}),
                                {MakeDictionary(DeviceLanguage::German, {{"hello", "Hallo"}})});
    settings->SupportAllLanguages = false;
    settings->SupportedLanguages = {DeviceLanguage::German, DeviceLanguage::French};
    LocalizationController::Initialize();
    ClearLines();

    const auto hello = LocalizationController::GetValueForEachLanguage("hello");
    EXPECT_EQ(hello, (std::map<DeviceLanguage, std::string>{
                         {DeviceLanguage::English, "Hello"}, {DeviceLanguage::German, "Hallo"},
                         {DeviceLanguage::French, "Hello"}}));
    const auto bye = LocalizationController::GetValueForEachLanguage("bye");
    EXPECT_EQ(bye.count(DeviceLanguage::German), 0u);
    EXPECT_TRUE(HasLine("Key bye not found in German dictionary."));
}

// Supported languages -------------------------------------------------------------------

TEST_F(LocalizationControllerTest, SupportedLanguagesAndCodes) {
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {}));
    settings->SupportAllLanguages = false;
    // Holds French twice and English in the middle. The expected list puts English first, then the
    // others in the order of their first appearance, each once.
    settings->SupportedLanguages = {DeviceLanguage::French, DeviceLanguage::English, DeviceLanguage::French,
                                    DeviceLanguage::ChineseTraditional, DeviceLanguage::German};
    EXPECT_EQ(LocalizationController::GetSupportedLanguages(),
              (std::vector<DeviceLanguage>{DeviceLanguage::English, DeviceLanguage::French,
                                           DeviceLanguage::ChineseTraditional, DeviceLanguage::German}));
    // Four languages give three codes: ChineseTraditional yields none and is skipped, so positions
    // in the two lists don't match.
    EXPECT_EQ(LocalizationController::GetSupportedLanguagesCodes(), (std::vector<std::string>{"en", "fr", "de"}));

    settings->SupportAllLanguages = true;
    const auto all = LocalizationController::GetSupportedLanguages();
    // An assertion rather than an expectation, so the indexed reads below don't run on a list of
    // the wrong size.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(RevizIvuvo::Localization::Core::DeviceLanguageCount));
    EXPECT_EQ(all[0], DeviceLanguage::English);
    EXPECT_EQ(all[1], DeviceLanguage::Afrikaans);
    EXPECT_EQ(all.back(), DeviceLanguage::Unknown);
    // The two without a code are ChineseTraditional, as above, and Unknown.
    EXPECT_EQ(LocalizationController::GetSupportedLanguagesCodes().size(), all.size() - 2);

    // SupportAllLanguages is still on here, so this shows that UseOnlyEnglish wins over it.
    settings->UseOnlyEnglish = true;
    EXPECT_EQ(LocalizationController::GetSupportedLanguages(), std::vector<DeviceLanguage>{DeviceLanguage::English});
    EXPECT_EQ(LocalizationController::GetSupportedLanguagesCodes(), std::vector<std::string>{"en"});
}

// The flags change between calls without a new start, so each call has to check the device
// language against the settings as they are now. Italian is accepted, refused when nothing is
// listed, accepted once listed, and refused again under UseOnlyEnglish.
TEST_F(LocalizationControllerTest, DeviceSupportedSystemLanguage) {
    auto settings = UseSettings(MakeDictionary(DeviceLanguage::English, {}));
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::Italian);
    EXPECT_EQ(LocalizationController::GetDeviceSupportedSystemLanguage(), DeviceLanguage::Italian);
    settings->SupportAllLanguages = false;
    EXPECT_EQ(LocalizationController::GetDeviceSupportedSystemLanguage(), DeviceLanguage::English);
    settings->SupportedLanguages = {DeviceLanguage::Italian};
    EXPECT_EQ(LocalizationController::GetDeviceSupportedSystemLanguage(), DeviceLanguage::Italian);
    settings->UseOnlyEnglish = true;
    EXPECT_EQ(LocalizationController::GetDeviceSupportedSystemLanguage(), DeviceLanguage::English);
}

} // namespace
} // namespace LocalizationTest

/*
 * Checks reading, reverse lookup, JSON merging and validation on dictionaries held in memory.
 * Wildcards are never handed to a dictionary here: a test sets them on settings that UseSettings
 * makes current, and a later TryGetValue applies them. Checks on log lines read what the fixture
 * has captured, so a test calls ClearLines before a step whose lines it wants to see alone.
 */
#include "LocalizationFixture.h"

namespace LocalizationTest {
namespace {

class LocalizationDictionaryTest : public LocalizationFixture {};

TEST_F(LocalizationDictionaryTest, ValuesComeBackWithWildcards) {
    // The English dictionary may be null here because the texts are read from a dictionary
    // directly, and only the wildcards of the current settings matter.
    auto settings = UseSettings(nullptr);
    settings->Wildcards.Set("{app_name}", "Blocks");
    settings->Wildcards.Set("{x}", "{app_name}!"); // applied after "{app_name}", so left as it is
    auto dictionary = MakeDictionary(DeviceLanguage::English,
                                     {{"twice", "{app_name} loves {app_name}"}, {"plain", "Plain"}, {"order", "{x}"},
                                      {"case", "{APP_NAME}"}, {"empty", ""}});

    EXPECT_EQ(dictionary->TryGetValue("twice"), "Blocks loves Blocks");
    EXPECT_EQ(dictionary->TryGetValue("plain"), "Plain");
    EXPECT_EQ(dictionary->TryGetValue("order"), "{app_name}!");
    EXPECT_EQ(dictionary->TryGetValue("case"), "{APP_NAME}") << "matching is exact";
    EXPECT_EQ(dictionary->TryGetValue("empty"), "");
    // A stored empty text comes back as "" and an absent key as nullopt, so a caller can tell the
    // two apart.
    EXPECT_EQ(dictionary->TryGetValue("missing"), std::nullopt);
}

TEST_F(LocalizationDictionaryTest, WithoutSettingsTextsAreUnchanged) {
    auto dictionary = MakeDictionary(DeviceLanguage::English, {{"t", "{app_name}"}});
    EXPECT_EQ(dictionary->TryGetValue("t"), "{app_name}");
}

TEST_F(LocalizationDictionaryTest, TryGetKeyGivesTheFirstKeyInOrder) {
    UseSettings(nullptr)->Wildcards.Set("{app_name}", "Blocks");
    auto dictionary = MakeDictionary(DeviceLanguage::English,
                                     {{"zeta", "OK"}, {"alpha", "OK"}, {"name", "{app_name}"}});
    // "zeta" and "alpha" hold the same text. "zeta" was stored first, so it wins, although sorting
    // the keys by name would give "alpha".
    EXPECT_EQ(dictionary->TryGetKey("OK"), "zeta");
    EXPECT_EQ(dictionary->TryGetKey("{app_name}"), "name") << "stored texts, no wildcards";
    EXPECT_EQ(dictionary->TryGetKey("Blocks"), std::nullopt);
    EXPECT_EQ(dictionary->TryGetKey("ok"), std::nullopt);
}

TEST_F(LocalizationDictionaryTest, AddJsonDataOverwritesWithALogLine) {
    LocalizationDictionary dictionary(DeviceLanguage::German, "German");
    ASSERT_TRUE(dictionary.AddJsonData(R"({"b": "B", "a": "A"})", "first.json"));
    EXPECT_TRUE(Lines().empty());
    ASSERT_TRUE(dictionary.AddJsonData(R"({"a": "A2", "c": "C"})", "second.json"));
    EXPECT_TRUE(HasLine("Dictionary already contains key:a. Value for this key will be overwritten."));
    EXPECT_EQ(dictionary.TryGetValue("a"), "A2");

    std::vector<std::string> order;
    for (const auto& [key, text] : dictionary.GetData()) {
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"})) << "file order kept, an overwrite keeps its place";

    ClearLines();
    EXPECT_FALSE(dictionary.AddJsonData("{\"d\": ", "broken.json"));
    EXPECT_FALSE(dictionary.AddJsonData("[\"d\"]", "list.json"));
    EXPECT_EQ(CountLinesContaining("broken.json"), 1u);
    // Both refused texts leave the store as it was: b, a and c from the two good files.
    EXPECT_EQ(dictionary.GetKeyCount(), 3u);

    dictionary.Clear();
    EXPECT_EQ(dictionary.GetKeyCount(), 0u);
}

TEST_F(LocalizationDictionaryTest, ValidateReportsMissingKeys) {
    auto english = MakeDictionary(DeviceLanguage::English, {{"a", "A"}, {"b", "B"}}, "English");
    auto german = MakeDictionary(DeviceLanguage::German, {{"a", "Ah"}}, "German");
    // The count is of keys that the argument has and the called dictionary lacks. English has a
    // and b, German only a, so the result is 1.
    EXPECT_EQ(german->Validate(*english), 1u);
    EXPECT_TRUE(HasLine("Key <b><color=#FFFC00>b</color></b> not found in <b>German</b> "));

    ClearLines();
    // GetData gives access to the live store, so the added key is seen by the next Validate.
    german->GetData().Set("b", "Be");
    EXPECT_EQ(german->Validate(*english), 0u);
    EXPECT_TRUE(HasLine("Every key present in English dictionary is present in <b>German</b> "));
}

} // namespace
} // namespace LocalizationTest

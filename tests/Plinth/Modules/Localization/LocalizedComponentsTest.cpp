/*
 * Checks the components that put localized content on game objects: text, images, stored strings
 * and the obsolete text component. Each test sets up dictionaries and a current language, builds
 * an object with a UI element and a localized component, then reads back what the element shows.
 * Updates reach the components by three routes: a direct call such as SetLocalizationKey, a
 * language change in the controller, and the activation of the object. Several tests therefore
 * keep the object inactive until its data is complete.
 */
#include "LocalizationFixture.h"

#include "Plinth/Modules/Localization/Components/LocalizedImage.h"
#include "Plinth/Modules/Localization/Components/LocalizedString.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/Helpers/LocalizationStringHelper.h"
#include "Plinth/Modules/Localization/Obsolete/LocalizationComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace LocalizationTest {
namespace {

using RevizIvuvo::Localization::Components::LocalizedImage;
using RevizIvuvo::Localization::Components::LocalizedString;
using RevizIvuvo::Localization::Components::LocalizedText;
using RevizIvuvo::Localization::Helpers::L;
using RevizIvuvo::Localization::Helpers::LocalizationStringHelper;

// The name is what the tests compare, so a sprite needs no image data.
Engine::Sprite MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    sprite->Name = name;
    return sprite;
}

class LocalizedComponentsTest : public LocalizationFixture {
protected:
    /// English has "hello", "level" and "only_english"; German has "hello" and "level".
    void UseGermanWithEnglish() {
        UseSettings(MakeDictionary(DeviceLanguage::English,
                                   {{"hello", "Hello"}, {"level", "Level {0}"}, {"only_english", "English only"}}),
                    {MakeDictionary(DeviceLanguage::German, {{"hello", "Hallo"}, {"level", "Stufe {0}"}})});
        LocalizationController::Initialize();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on in the wrong language and report more failures.
        ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German));
    }

    /// A text element showing `shown`, with a localized text component on the same object.
    LocalizedText* MakeText(const std::string& shown, bool active = true) {
        Engine::GameObject* object = Engine::GameObject::Create("Label");
        object->SetActive(active);
        // The Text is added and filled before the LocalizedText, so the element already exists
        // when the localized component on an active object starts to look for it.
        _text = object->AddComponent<Engine::UI::Text>();
        _text->SetText(shown);
        return object->AddComponent<LocalizedText>();
    }

    // The element made by the last MakeText call. It belongs to its game object, and a second call
    // replaces the pointer.
    Engine::UI::Text* _text = nullptr;
};

TEST_F(LocalizedComponentsTest, TextShowsTheCurrentLanguageThenTheFallbackElseKeepsItsText) {
    UseGermanWithEnglish();
    LocalizedText* localized = MakeText("authored");

    localized->SetLocalizationKey("hello");
    EXPECT_EQ(_text->GetText(), "Hallo");

    // English has the key, but only the current language and the fall-back count.
    localized->SetLocalizationKey("only_english", "Fallback");
    EXPECT_EQ(_text->GetText(), "Fallback");

    // The step before has overwritten the element, so the authored text is put back to show that
    // the next call leaves it alone.
    _text->SetText("authored");
    // An empty fall-back counts as none, so the text is kept and not blanked.
    localized->SetLocalizationKey("missing", "");
    EXPECT_EQ(_text->GetText(), "authored");
}

TEST_F(LocalizedComponentsTest, FollowsLanguageChangesOnlyWhileEnabled) {
    UseGermanWithEnglish();
    LocalizedText* localized = MakeText("");
    localized->SetLocalizationKey("hello");
    ASSERT_EQ(_text->GetText(), "Hallo");

    // Nothing touches the component here: the new text arrives through its registration with the
    // controller.
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::English));
    EXPECT_EQ(_text->GetText(), "Hello");

    localized->GetGameObject()->SetActive(false);
    EXPECT_FALSE(localized->IsRegistered());
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German));
    EXPECT_EQ(_text->GetText(), "Hello") << "a disabled component does not listen";

    localized->GetGameObject()->SetActive(true);
    EXPECT_EQ(_text->GetText(), "Hallo") << "enabling refreshes it";
    EXPECT_TRUE(localized->IsRegistered());
}

TEST_F(LocalizedComponentsTest, ParametersFormatTheShownTextOrALookup) {
    UseGermanWithEnglish();
    LocalizedText* localized = MakeText("Level {0}");

    localized->UpdateParameters({"7"}, false);
    EXPECT_EQ(_text->GetText(), "Level 7") << "no lookup: the shown text is formatted";

    // Setting the key alone would show the raw "Stufe {0}". The lookup in the next call fetches
    // that text again and fills in the 8.
    localized->SetLocalizationKey("level");
    // With true, the text is looked up by key, so the "Level 7" on display is ignored. Formatting
    // that text could not work, as its placeholder is already gone.
    localized->UpdateParameters({"8"}, true);
    EXPECT_EQ(_text->GetText(), "Stufe 8");

    // A shown text that takes no such parameter is kept as it is.
    _text->SetText("Broken {1");
    localized->UpdateParameters({"9"}, false);
    EXPECT_EQ(_text->GetText(), "Broken {1");
}

// One row of the sprite choice. When ExpectedEntry is set it decides the expected name and
// Expected is not read, which is why those rows leave it as "".
struct ImageCase {
    const char* Name;
    std::vector<DeviceLanguage> Entries;
    bool Fallback;
    DeviceLanguage Current;
    const char* Expected; ///< "fallback", "" for none, else the language of the entry
    std::optional<DeviceLanguage> ExpectedEntry;
};

class LocalizedImageTest : public LocalizedComponentsTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(LocalizedImageTest, PicksTheSprite) {
    const ImageCase& c = GetParam();
    // Each language that a case makes current has a dictionary here, so the language change
    // succeeds, and only the sprite entries differ between cases.
    UseSettings(MakeDictionary(DeviceLanguage::English, {}),
                {MakeDictionary(DeviceLanguage::German, {}), MakeDictionary(DeviceLanguage::French, {}),
                 MakeDictionary(DeviceLanguage::Spanish, {})});
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(c.Current));

    Engine::GameObject* object = Engine::GameObject::Create("Flag");
    // Kept inactive until sprites and fall-back are set, so the choice is made on activation with
    // the full data.
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* localized = object->AddComponent<LocalizedImage>();
    std::vector<LocalizedImage::LocalizedSprite> sprites;
    for (DeviceLanguage language : c.Entries) {
        // Each sprite is named after the number of its language, so the name on the image tells
        // which entry was picked.
        sprites.push_back({language, MakeSprite(std::to_string(static_cast<int>(language)))});
    }
    localized->SetSprites(sprites);
    if (c.Fallback) {
        localized->SetFallbackSprite(MakeSprite("fallback"));
    }
    object->SetActive(true);

    const std::string expected =
        c.ExpectedEntry ? std::to_string(static_cast<int>(*c.ExpectedEntry)) : std::string(c.Expected);
    // In the case with no entries and no fall-back the expected name is "", so an image that was
    // given no sprite must report an empty name.
    EXPECT_EQ(Engine::SpriteName(image->GetSprite()), expected);
}

// The cases fix the order of choice: current language, English, fall-back sprite, first entry,
// nothing. In EnglishBeforeFallback the current German has no entry, so English wins over both the
// fall-back and the French entry listed first. The case names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizedImageTest,
    ::testing::Values(
        ImageCase{"CurrentLanguage", {DeviceLanguage::French, DeviceLanguage::German}, true, DeviceLanguage::German,
                  "", DeviceLanguage::German},
        ImageCase{"EnglishBeforeFallback", {DeviceLanguage::French, DeviceLanguage::English}, true,
                  DeviceLanguage::German, "", DeviceLanguage::English},
        ImageCase{"FallbackBeforeFirst", {DeviceLanguage::German}, true, DeviceLanguage::Spanish, "fallback", std::nullopt},
        ImageCase{"FirstEntryLast", {DeviceLanguage::German}, false, DeviceLanguage::Spanish, "",
                  DeviceLanguage::German},
        ImageCase{"Nothing", {}, false, DeviceLanguage::Spanish, "", std::nullopt}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.Name); });

TEST_F(LocalizedComponentsTest, ApplyReplacesTheFirstOccurrenceIgnoringCase) {
    EXPECT_EQ(LocalizationStringHelper::Apply("Hello NAME, NAME", std::vector{L::Param("name", "world")}),
              "Hello world, NAME");
    EXPECT_EQ(LocalizationStringHelper::Apply("Hello NAME", std::nullopt), "Hello NAME");
    // The parameter with the empty name is skipped, since an empty search text would match at the
    // very start. "B" then matches "b" whatever its case, and "a-b" becomes "a-c".
    EXPECT_EQ(LocalizationStringHelper::Apply("a-b", std::vector{L::Param("", "x"), L::Param("B", "c")}), "a-c");
}

TEST_F(LocalizedComponentsTest, StoredStringsReadTheCurrentLanguageElseTheKey) {
    UseGermanWithEnglish();
    EXPECT_EQ((LocalizedString{"hello"}).ToString(), "Hallo");
    // The conversion to std::string goes through the same lookup, and a key found nowhere comes
    // back as itself.
    EXPECT_EQ(std::string(LocalizedString{"absent_key"}), "absent_key");
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// Unlike LocalizedText, the obsolete component does fall back to the English dictionary while
// German is current, so "only_english" shows its English text.
TEST_F(LocalizedComponentsTest, ObsoleteTextUsesEnglishAndKeepsTheAuthoredTextForAMissingKey) {
    UseGermanWithEnglish();
    Engine::GameObject* object = Engine::GameObject::Create("Old");
    // Inactive while the id is assigned, so that Start runs only once the component knows what to
    // show.
    object->SetActive(false);
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetText("authored");
    auto* old = object->AddComponent<Plinth::LocalizationText>();
    old->LocalizedString.LocalizationId = "only_english";
    object->SetActive(true);
    _engine->StepFrame(); // the old components fill on Start
    EXPECT_EQ(text->GetText(), "English only");

    old->LocalizedString.LocalizationId = "missing_everywhere";
    text->SetText("authored");
    // The id is a plain field and assigning it refreshes nothing, so the update is called by hand.
    old->OnLocalizationUpdate();
    EXPECT_EQ(text->GetText(), "authored");

    // It keeps listening while disabled.
    old->LocalizedString.LocalizationId = "hello";
    object->SetActive(false);
    // The language was German until now, so this is a real change that notifies listeners. The
    // inactive object still takes "Hello", where a disabled LocalizedText would keep its old text.
    ASSERT_TRUE(LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::English));
    EXPECT_EQ(text->GetText(), "Hello");
}
#pragma GCC diagnostic pop

} // namespace
} // namespace LocalizationTest

// The Localization page through the real menu over settings of the test's own: the status
// line, the language list and its choice, and the strings following every language change.
#include "BuiltInPagesTestSupport.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/BuiltIn/LocalizationControllerDebugMenu.h"
#include "platform/engine/ui/Dropdown.h"

#include <gtest/gtest.h>

namespace {

using namespace BuiltInPagesTest;
namespace Core = RevizIvuvo::Localization::Core;
using Core::DeviceLanguage;
using Core::LocalizationController;
using Plinth::Debugging::DebugColorHelper;
using Plinth::Debugging::Pages::LocalizationControllerDebugMenu;

std::shared_ptr<Core::LocalizationDictionary> Dictionary(const char* language, const char* data) {
    return Core::LocalizationDictionary::LoadFromText(
        std::string(R"({"language": ")") + language + R"(", "data": )" + data + "}", language);
}

class LocalizationPageTest : public ::testing::Test {
protected:
    LocalizationPageTest() {
        LocalizationController::Reset();
        auto settings = std::make_shared<Core::LocalizationSettings>();
        settings->EnglishLanguageDictionary = Dictionary("English", R"({"close": "Close", "ui*play*button": "Play"})");
        settings->AdditionalLanguageDictionary = {Dictionary("German", R"({"close": "Schließen"})"),
                                                  Dictionary("French", R"({"close": "Fermer"})")};
        Core::LocalizationSettings::Enable(settings);
        _page = _pages.Show<LocalizationControllerDebugMenu>();
    }
    ~LocalizationPageTest() override { LocalizationController::Reset(); }

    std::string Polled(int index) {
        _pages.Step();
        return ValueOf(_page->GetControls().at(static_cast<std::size_t>(index)));
    }
    std::string Strings() { return ValueOf(*_page, "Strings"); }
    DropdownControl* List() {
        for (Control* control : _page->GetControls()) {
            if (auto* dropdown = dynamic_cast<DropdownControl*>(control)) {
                return dropdown;
            }
        }
        return nullptr;
    }

    PagesFixture _pages;
    LocalizationControllerDebugMenu* _page = nullptr;
};

TEST_F(LocalizationPageTest, ShowsTheLanguageAndTheStringsWithTheMiddlePartOfStarredKeys) {
    ASSERT_NE(_page, nullptr);
    EXPECT_EQ(Polled(0), "Controller language: English");
    EXPECT_EQ(ValueOf(_page->GetControls()[1]), "Detected app language: English (en)");
    EXPECT_EQ(Strings(), DebugColorHelper::Gray("close : " + DebugColorHelper::White("Close") + "\nplay : " +
                                                DebugColorHelper::White("Play") + "\n"));
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->GetDropdown()->GetValue(), 0);
}

TEST_F(LocalizationPageTest, ChoosingALanguageChangesItAndAChangeElsewhereRefreshesTheStrings) {
    const std::map<int, DeviceLanguage> expected{
        {0, DeviceLanguage::English}, {1, DeviceLanguage::German}, {2, DeviceLanguage::French}};
    EXPECT_EQ(_page->GetIndexedLanguages(), expected);

    List()->GetDropdown()->SetValue(2);
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::French);
    EXPECT_EQ(Polled(0), "Controller language: French");
    EXPECT_NE(Strings().find("Fermer"), std::string::npos);

    LocalizationController::ChangeLanguage(DeviceLanguage::German);
    EXPECT_NE(Strings().find("Schließen"), std::string::npos) << "changed elsewhere, listed here";
    EXPECT_EQ(Polled(0), "Controller language: German");

    _page->OnLanguageSelected(7);
    EXPECT_EQ(LocalizationController::GetCurrentLanguage(), DeviceLanguage::English) << "an unknown index is English";
}

} // namespace

// The menu itself: its first tabs and the order of the discovered pages, pages that exist
// once or not at all, tab selection, opening on a debug device or only with the production
// tabs, the keyboard toggle and the settings screen's hidden way in.
#include "DebugMenuTestSupport.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/prefs/IPreferenceStore.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace DebugMenuTest;
using Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig;

// Reads the menu through its singleton, so it works only while a fixture holds one. Handles whose
// tab is gone are skipped. With visibleOnly a tab counts by its own active flag, so a folded strip
// around it does not matter.
std::vector<std::string> TabTitles(bool visibleOnly = false) {
    std::vector<std::string> titles;
    for (const auto& held : DebugMenuSystem::Instance().GetTabs()) {
        DebugMenuTab* tab = held.Get();
        if (tab != nullptr && (!visibleOnly || tab->GetGameObject()->IsActiveSelf())) {
            titles.push_back(tab->Text.Get()->GetText());
        }
    }
    return titles;
}

// The probes are registered in reverse name order, so a menu that merely kept registration order
// would fail. The type names are compared, not the titles, because both probes share the title
// "Probe".
TEST(DebugMenuSystemTest, MainAndInfoComeFirstAndTheOtherPagesFollowByTypeName) {
    MenuFixture fixture(true, true);
    RegisterProbe("ZebraPage");
    RegisterProbe("AlphaPage");
    fixture.CreateMenu();
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"Main", "Info"})) << "the rest comes on the first frame";
    fixture.Step();
    // The framework's own pages are discovered too: the probes sit among them by name.
    std::vector<std::string> types;
    for (const auto& page : fixture.Menu().GetPages()) {
        types.push_back(page.Get()->GetPageTypeName());
    }
    // Main, Info and the two probes are the least there can be. Stopping here when there are fewer
    // keeps the indexing and the begin() + 2 below within the vector.
    ASSERT_GE(types.size(), 4U);
    EXPECT_EQ(types[0], "MainPage");
    EXPECT_EQ(types[1], "InfoPage");
    EXPECT_TRUE(std::is_sorted(types.begin() + 2, types.end()));
    EXPECT_EQ(std::count(types.begin(), types.end(), "AlphaPage"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "ZebraPage"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "ExternalPage"), 0);
    EXPECT_FALSE(fixture.Menu().IsOpened()) << "the menu stays closed";
    EXPECT_EQ(fixture.Menu().GetSelectedPageIndex(), 0);
}

// Discovery is off here, so the tab list holds just what the test asks for and can be compared
// whole: "Probe" appears once after two requests, "Console" twice after two.
TEST(DebugMenuSystemTest, APageTypeIsMadeOnceButEveryExternalPageGetsItsOwnTab) {
    MenuFixture fixture;
    RegisterProbe("ProbePage");
    fixture.CreateMenu();
    DebugMenuPage* first = fixture.Menu().CreatePage("ProbePage");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fixture.Menu().CreatePage("ProbePage"), first);
    // Create has already made the main page, so asking for it by type name hands back page 0
    // instead of a second one.
    EXPECT_EQ(fixture.Menu().CreatePage("MainPage"), fixture.Menu().GetPage(0));
    EXPECT_EQ(fixture.Menu().CreatePage("NoSuchPage"), nullptr);

    ExternalPage* console = fixture.Menu().CreateExternalPage("Console");
    ExternalPage* again = fixture.Menu().CreateExternalPage("Console");
    ASSERT_NE(console, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(console, again);
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"Main", "Info", "Probe", "Console", "Console"}));
    EXPECT_EQ(fixture.Menu().CreatePage("ExternalPage"), nullptr) << "a disabled external page yields no tab";
    // Refused pages must leave neither a page nor a tab behind, otherwise the two lists, which
    // share their indices, would drift apart.
    EXPECT_EQ(fixture.Menu().GetTabs().size(), fixture.Menu().GetPages().size());
}

TEST(DebugMenuSystemTest, APageThatShouldNotBeMadeIsDestroyedAndTheTabIndicesStayContiguous) {
    MenuFixture fixture;
    fixture.CreateMenu();
    // The factory does build a component, so the refusal comes after the object exists, unlike an
    // unknown type name, for which there is nothing to build.
    DebugMenuPageRegistry::Register("Refusing", [](Engine::GameObject* object) -> DebugMenuPage* {
        return object->AddComponent<ExternalPage>(); // PageEnabled stays false
    });
    EXPECT_EQ(fixture.Menu().CreatePage("Refusing"), nullptr);
    ExternalPage* next = fixture.Menu().CreateExternalPage("Next");
    ASSERT_NE(next, nullptr);
    // Main is 0 and Info is 1. The refused page must not use up index 2, so the next page takes
    // it.
    EXPECT_EQ(fixture.Menu().GetTabs().back().Get()->GetTabIndex(), 2);
}

TEST(DebugMenuSystemTest, SelectingATabShowsItsPageAloneAndTitlesTheMenu) {
    MenuFixture fixture;
    fixture.CreateMenu();
    DebugMenuSystem& menu = fixture.Menu();
    menu.OpenMenu();
    // Unfolds the strip first; without this the later check that choosing a tab folds it would
    // prove nothing.
    menu.SwitchTabs();
    EXPECT_TRUE(menu.TabsContent.Get()->IsActiveSelf());
    menu.GetTabs()[1].Get()->Toggle.Get()->SetIsOn(true); // a press on the Info tab
    EXPECT_EQ(menu.GetSelectedPageIndex(), 1);
    EXPECT_TRUE(menu.GetPage(1)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(menu.GetPage(0)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(menu.GetTabs()[0].Get()->Toggle.Get()->IsOn());
    EXPECT_EQ(menu.Title.Get()->GetText(), "Info");
    EXPECT_FALSE(menu.TabsContent.Get()->IsActiveSelf()) << "choosing a tab folds the strip";

    // The toggle goes off by itself on such a press, so the menu has to turn it back on and keep
    // the page, or no tab would be selected.
    menu.GetTabs()[1].Get()->Toggle.Get()->SetIsOn(false); // pressing the selected tab again
    EXPECT_EQ(menu.GetSelectedPageIndex(), 1);
    EXPECT_TRUE(menu.GetPage(1)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(menu.GetTabs()[1].Get()->Toggle.Get()->IsOn());
}

// Only visible tabs are listed, and the selected page must be Info, not whatever sits at index 0.
TEST(DebugMenuSystemTest, AMenuThatIsNotOnADebugDeviceShowsOnlyTheInfoTab) {
    MenuFixture fixture(false);
    fixture.CreateMenu();
    fixture.Step();
    fixture.Menu().OpenMenu();
    ASSERT_TRUE(fixture.Menu().IsOpened());
    EXPECT_EQ(TabTitles(true), std::vector<std::string>{"Info"});
    EXPECT_EQ(fixture.Menu().GetSelectedPage()->GetPageTitle(), "Info");
}

TEST(DebugMenuSystemTest, TheDKeyTogglesTheMenuUnlessATextFieldHasTheFocus) {
    MenuFixture fixture;
    fixture.CreateMenu();
    // One full key stroke. The release gets its own frame so that the next call is seen as a new
    // press and not as a key still held.
    auto press = [&] {
        fixture.Engine().Device().QueueKeyDown(Engine::Key::D);
        fixture.Step();
        fixture.Engine().Device().QueueKeyUp(Engine::Key::D);
        fixture.Step();
    };
    press();
    EXPECT_TRUE(fixture.Menu().IsOpened());
    press();
    EXPECT_FALSE(fixture.Menu().IsOpened());

    // The menu is closed at this point, so a toggle that ignored the focus would show up as an
    // opened menu.
    Engine::GameObject* field = Engine::GameObject::Create("Field");
    field->AddComponent<Engine::UI::InputField>();
    Engine::UI::UiSelection::SetSelected(field);
    press();
    EXPECT_FALSE(fixture.Menu().IsOpened()) << "a d typed into a field";
}

TEST(DebugMenuSystemTest, TheMenuIsMadeAtLoadOnlyOnADebugDevice) {
    for (bool debugDevice : {true, false}) {
        // A fixture per round: its destructor resets the menu singleton, so a menu made in the
        // first round cannot be mistaken for one made in the second.
        MenuFixture fixture(debugDevice);
        DebugMenuSystemInitializer::Init();
        EXPECT_EQ(fixture.Menu().IsCreated(), debugDevice);
    }
    MenuFixture switchedOff(true);
    // Written before Init runs, since the switch has to be in place when the decision to make the
    // menu is taken.
    Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 1);
    DebugMenuSystemInitializer::Init();
    EXPECT_FALSE(switchedOff.Menu().IsCreated()) << "\"DEBUG_DISABLED\" is 1";
}

// ---- the hidden way in ---------------------------------------------------------------

// A store that remembers what "DEBUG_DISABLED" held at each flush.
class FlushRecordingStore final : public Engine::IPreferenceStore {
public:
    void Set(const std::string& key, Engine::PreferenceValue value) override { _values[key] = std::move(value); }
    // An absent key gives nullopt, which keeps it distinct from a stored 0.
    std::optional<Engine::PreferenceValue> Get(const std::string& key) const override {
        auto found = _values.find(key);
        return found != _values.end() ? std::optional(found->second) : std::nullopt;
    }
    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    std::vector<std::string> GetKeys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _values) {
            keys.push_back(key);
        }
        return keys;
    }
    void DeleteKey(const std::string& key) override { _values.erase(key); }
    void DeleteAll() override { _values.clear(); }
    // Notes the switch as it stands at the moment of the flush: -1 when the key is absent,
    // otherwise its value, which must be held as an int. A value set after the last flush
    // therefore never shows up in Flushed.
    bool Save() override {
        const auto value = Get(DebugMenuRemoteConfig::DebugDisabledPrefsKey);
        Flushed.push_back(value ? std::get<int>(*value) : -1);
        return true;
    }
    // One entry per Save, oldest first, so back() is what the latest flush wrote out.
    std::vector<int> Flushed;

private:
    std::map<std::string, Engine::PreferenceValue> _values;
};

struct WayInCase {
    const char* Name;
    bool DebugBuild;            ///< a development build: a debug device unless switched off
    bool SwitchedOff;           ///< "DEBUG_DISABLED" = 1 before the taps
    int Taps;
    bool Opened;
    std::vector<std::string> Tabs; ///< the tabs shown once open
};

class DebugMenuWayInTest : public ::testing::TestWithParam<WayInCase> {};

// Taken from the menu's own constant, so the cases stay on the boundary if it changes: N taps only
// count, tap N + 1 opens.
constexpr int N = DebugMenuSystem::ProductionBuildAttemptsCount;

TEST_P(DebugMenuWayInTest, TapsOfTheVersionText) {
    const WayInCase& c = GetParam();
    MenuFixture fixture(c.DebugBuild);
    auto store = std::make_shared<FlushRecordingStore>();
    // Installed before the menu is made, so that flushes during the menu's whole life are
    // recorded. The test keeps its own pointer to read them afterwards.
    Engine::PlayerPrefs::SetStore(store);
    fixture.CreateMenu();
    fixture.Step();
    if (c.SwitchedOff) {
        // Set once the menu exists, as otherwise there might be none to tap. It must not flush by
        // itself, because the cases that stay closed expect no flush at all.
        Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 1);
    }
    for (int tap = 0; tap < c.Taps; ++tap) {
        fixture.Menu().OpenMenuWithProductionSecurity();
    }
    EXPECT_EQ(fixture.Menu().IsOpened(), c.Opened);
    if (!c.Opened) {
        EXPECT_EQ(fixture.Menu().GetOpenAttemptsCount(), c.Taps);
        EXPECT_TRUE(store->Flushed.empty()) << "counted taps write nothing";
        // The default of -1 tells a key that was never written from one holding 0 or 1.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, -1), c.SwitchedOff ? 1 : -1);
        return;
    }
    EXPECT_EQ(TabTitles(true), c.Tabs);
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(store->Flushed.empty());
    // A 1 here would mean the flush came before the switch was cleared, a -1 that the key was
    // never written. This holds for the plain debug device too, where the key did not exist before
    // the tap.
    EXPECT_EQ(store->Flushed.back(), 0) << "the cleared switch is flushed when written";
    EXPECT_LE(fixture.Menu().GetOpenAttemptsCount(), N);
}

// Opening clears the switch, so a debug build counts as a debug device again and shows both tabs,
// while a release build gets Info alone even after N + 1 taps. Each Name becomes part of the
// test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Menu, DebugMenuWayInTest,
    ::testing::Values(WayInCase{"DebugDeviceFirstTap", true, false, 1, true, {"Main", "Info"}},
                      WayInCase{"SwitchedOffNTapsOnlyCount", true, true, N, false, {}},
                      WayInCase{"SwitchedOffTapNPlusOneLetsBackIn", true, true, N + 1, true, {"Main", "Info"}},
                      WayInCase{"ReleaseDeviceNTapsOnlyCount", false, false, N, false, {}},
                      WayInCase{"ReleaseDeviceTapNPlusOneShowsInfo", false, false, N + 1, true, {"Info"}}),
    [](const ::testing::TestParamInfo<WayInCase>& info) { return std::string(info.param.Name); });

// CreateMenu is left out on purpose. Even past the threshold, at N + 2 taps, the call must neither
// make a menu nor clear the switch, which stays at 1.
TEST(DebugMenuWayInTest, WithoutAMenuTheTapsOpenAndWriteNothing) {
    MenuFixture fixture(false);
    Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 1);
    for (int tap = 0; tap < N + 2; ++tap) {
        fixture.Menu().OpenMenuWithProductionSecurity();
    }
    EXPECT_FALSE(fixture.Menu().IsCreated());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey), 1);
}

} // namespace

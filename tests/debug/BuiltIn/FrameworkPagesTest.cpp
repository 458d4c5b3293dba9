// The framework's other pages through the real menu and its registry: their tabs' order,
// the QA device switch and identifier, the package list, the file cache report and
// actions, the event hub's buttons and the safe-area outline.
#include "BuiltInPagesTestSupport.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/Modules/FileCache/FileCache.h"
#include "Plinth/Time/TimeProviderMock.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/BuiltIn/DebugDeviceDebugMenuPage.h"
#include "debug/Pages/BuiltIn/DependencyManagerDebugMenuPage.h"
#include "debug/Pages/BuiltIn/EventManagerDebugMenu.h"
#include "debug/Pages/BuiltIn/FileCacheDebugMenu.h"
#include "debug/Pages/BuiltIn/SafeAreaPage.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace BuiltInPagesTest;
using namespace Plinth::Debugging::Pages;
using Plinth::Debugging::DebugColorHelper;
using Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig;
using Plinth::Modules::FileCache::FileCache;
using Plinth::Time::DateTime;

// The order follows the type names, not the titles: "QA Device" comes before "Dependency Manager"
// because its type is DebugDeviceDebugMenuPage.
TEST(FrameworkPagesTest, TabsAreMainInfoThenThePagesByTypeName) {
    PagesFixture pages;
    pages.CreateMenu(true);
    pages.Step();
    std::vector<std::string> titles;
    for (const auto& page : pages.Menu().GetPages()) {
        titles.push_back(page.Get()->GetPageTitle());
    }
    // Pages of other modules sort in among these by their own type names.
    const std::vector<std::string> expected{"Main",          "Info",       "QA Device",    "Dependency Manager",
                                            "Event Manager", "File Cache", "Localization", "Safe Area"};
    // Main and Info are checked in the unfiltered list, so no other module's page may come before
    // them. The size is asserted first because both entries are then read by index.
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Main");
    EXPECT_EQ(titles[1], "Info");
    std::vector<std::string> ours;
    // Filtering keeps the menu's order and drops unknown titles, so another module's page does not
    // break the test, while a missing, repeated or misplaced page of ours does.
    std::copy_if(titles.begin(), titles.end(), std::back_inserter(ours), [&](const std::string& title) {
        return std::find(expected.begin(), expected.end(), title) != expected.end();
    });
    EXPECT_EQ(ours, expected);
}

TEST(FrameworkPagesTest, QaDeviceSwitchStoresTheDecisionAtOnceAndTheIdGoesToLogAndClipboard) {
    // Declared before the fixture, the sink is in place while the menu is built and is removed
    // only after the fixture is gone.
    Lines lines;
    PagesFixture pages;
    auto* page = pages.Show<DebugDeviceDebugMenuPage>();
    ASSERT_NE(page, nullptr);
    const std::string id = Engine::Application::GetDeviceUniqueIdentifier();
    EXPECT_EQ(ValueOf(*page, "Unique Device Id"), id);
    EXPECT_NE(Find(*page, DebugColorHelper::Red(DebugDeviceDebugMenuPage::ReEnableNotice())), nullptr);
    // The notice has to name the number of taps, taken from the constant itself, so text and
    // constant cannot drift apart.
    EXPECT_NE(DebugDeviceDebugMenuPage::ReEnableNotice().find(std::to_string(DebugMenuSystem::ProductionSecurityTapCount)),
              std::string::npos);

    ASSERT_TRUE(Press(*page, "Print Id in logs"));
    EXPECT_EQ(lines.CountWith("Device Unique Id: " + id), 1);
    ASSERT_TRUE(Press(*page, "Copy Id to Clipboard"));
    EXPECT_EQ(pages.Device().Clipboard, std::vector<std::string>{id});

    auto* disable = Find<ToggleControl>(*page, "Disable Debug");
    ASSERT_NE(disable, nullptr);
    EXPECT_FALSE(disable->Toggle.Get()->IsOn());
    // The switch reads "Disable Debug", so on means no longer a debug device. Setting it must
    // store the value and change the answer of DebugMenuRemoteConfig at once, with no frame in
    // between.
    disable->Toggle.Get()->SetIsOn(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("DEBUG_DISABLED"), 1);
    EXPECT_FALSE(DebugMenuRemoteConfig::Instance().IsLocalDebugDevice());
    EXPECT_TRUE(pages.Menu().IsOpened()) << "the open menu stays as it is";

    ASSERT_TRUE(Press(*page, "Print Id in logs"));
    ASSERT_TRUE(Press(*page, "Copy Id to Clipboard"));
    // The search text leaves the id out, so any further line with this prefix would raise the
    // count. The one line is from the first press; the buttons still take the press but give
    // nothing out.
    EXPECT_EQ(lines.CountWith("Device Unique Id: "), 1) << "no longer a debug device: the id stays";
    EXPECT_EQ(pages.Device().Clipboard.size(), 1u);

    disable->Toggle.Get()->SetIsOn(false);
    // The fallback 5 tells a stored 0 from a missing key, which would return 5 here.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("DEBUG_DISABLED", 5), 0);
    EXPECT_TRUE(DebugMenuRemoteConfig::Instance().IsLocalDebugDevice());
}

TEST(FrameworkPagesTest, QaDeviceSwitchIsWrittenToTheStorageFile) {
    // The folder is declared outside the inner block because both contexts use it: the first
    // writes its preferences there and the second reads them.
    BpTest::TempFolder folder("bp-qa-prefs");
    {
        PagesFixture pages(true, [&](Engine::EngineContextDef& def) {
            def.DataFolder = folder.Path();
            def.Prefs = Engine::PrefsStorage::Sqlite;
        });
        auto* page = pages.Show<DebugDeviceDebugMenuPage>();
        Find<ToggleControl>(*page, "Disable Debug")->Toggle.Get()->SetIsOn(true);
        // The run ends here without the quit that would save the preferences.
    }
    Engine::EngineContextDef def;
    def.DataFolder = folder.Path();
    def.DeviceName = "null";
    // The first context ended with the block above, so the 1 read through this one can only come
    // from what was written to the folder when the switch was set.
    Engine::EngineContext next(std::move(def));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("DEBUG_DISABLED"), 1);
}

TEST(FrameworkPagesTest, ThePackageListShowsEachPackageOfTheBuild) {
    PagesFixture pages;
    auto* page = pages.Show<DependencyManagerDebugMenuPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->GetPackages().empty());
    const auto controls = page->GetControls();
    // One heading is followed by three controls for each package: name, version and a separator
    // line. Two packages make 1 + 3 * 2 = 7 controls, with separators at indexes 3 and 6, so the
    // last package has one too.
    ASSERT_EQ(controls.size(), 1 + 3 * page->GetPackages().size());
    EXPECT_EQ(LabelOf(controls[0]), DebugColorHelper::Green("Installed Packages"));
    EXPECT_EQ(LabelOf(controls[1]), "Name:");
    EXPECT_EQ(ValueOf(controls[1]), DebugColorHelper::Green(page->GetPackages()[0].name));
    EXPECT_EQ(ValueOf(controls[2]), DebugColorHelper::Green(page->GetPackages()[0].version));
    EXPECT_EQ(LabelOf(controls[3]), "--------");
}

TEST(FrameworkPagesTest, ABrokenPackageListIsRefusedWithALine) {
    Lines lines;
    // This is well-formed JSON, nested 100 arrays deep, so it tests something other than the
    // syntax error in "not json".
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The text is one byte longer than the limit.
    const std::string large(DependencyManagerDebugMenuPage::MaxListBytes + 1, ' ');
    for (const std::string& text : {std::string("{\"name\": 1}"), std::string("not json"), deep, large}) {
        EXPECT_FALSE(DependencyManagerDebugMenuPage::ReadPackages(text).has_value()) << text.substr(0, 20);
    }
    // Each of the four refused texts must log exactly one line. The count is taken before the
    // valid list is read.
    EXPECT_EQ(lines.CountWith("Dependency Manager: the package list"), 4);
    const auto read = DependencyManagerDebugMenuPage::ReadPackages(R"([{"name": "SDL2", "version": "2"}])");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->at(0).name, "SDL2");
}

class FileCachePageTest : public ::testing::Test {
protected:
    // Starting the cache is left to each test so that the page can also be seen without one. The
    // clock is set before Initialize, so the cache never starts on the mock's own default time.
    FileCache& StartCache() {
        FileCache* cache = FileCache::CreateInstance();
        _clock->SetNowLocal(Start);
        cache->Initialize(_clock);
        return *cache;
    }
    // The frame comes first so that the page can bring its text up to date. The report is the
    // page's first text control; without one the result is empty and the comparisons fail.
    std::string Report() {
        _pages.Step();
        for (Control* control : _page->GetControls()) {
            if (dynamic_cast<TextControl*>(control) != nullptr) {
                return ValueOf(control);
            }
        }
        return {};
    }

    static inline const DateTime Start = DateTime::FromParts(2030, 5, 1, 12, 0, 0, Plinth::Time::DateTimeKind::Utc);
    std::shared_ptr<Plinth::Time::TimeProviderMock> _clock = std::make_shared<Plinth::Time::TimeProviderMock>();
    PagesFixture _pages;
    // Members are initialised in the order of declaration, so _page has to stay below _pages,
    // which it is made from.
    FileCacheDebugMenu* _page = _pages.Show<FileCacheDebugMenu>();
};

TEST_F(FileCachePageTest, TheReportSaysWhyItIsEmptyUntilTheCacheIsReady) {
    EXPECT_EQ(Report(), DebugColorHelper::Yellow("FileCache is NULL"));
    // Pressing Clear without a cache must do no harm, and the next check shows that it does not
    // create one either.
    EXPECT_TRUE(Press(*_page, "Clear"));
    EXPECT_EQ(FileCache::Instance(), nullptr) << "the page never makes the module";
    StartCache();
    EXPECT_EQ(Report(), DebugColorHelper::Yellow("FileCache is NOT Ready"));
}

TEST_F(FileCachePageTest, EachItemShowsItsTimeLeftOrExpiredAndTheButtonsAct) {
    FileCache& cache = StartCache();
    // Initialize alone leaves the cache not ready, as the test above shows, so the status is set
    // by hand.
    cache.SetStatusFromOutside(Plinth::ModuleStatus::Ready);
    ASSERT_TRUE(cache.Put("old.png", "a"));
    // 604800 seconds are seven days, so "new.png" is written exactly one week after "old.png".
    _clock->SetNowLocal(Start + Plinth::Time::TimeSpan(604800LL * DateTime::TicksPerSecond));
    ASSERT_TRUE(cache.Put("new.png", "b"));
    // Now is 10 seconds and one tick after the second write. "old.png" is past its week, and
    // "new.png" has a tick less than 604790 seconds left. Rounding up shows 604790, where cutting
    // off the fraction would show 604789.
    _clock->SetNowLocal(Start + Plinth::Time::TimeSpan((604800LL + 10) * DateTime::TicksPerSecond + 1));

    const std::string report = Report();
    EXPECT_NE(report.find("Items : " + Plinth::UiUtility::Bold(DebugColorHelper::White("2"))), std::string::npos) << report;
    const auto oldAt = report.find("old.png");
    const auto newAt = report.find("new.png");
    ASSERT_LT(oldAt, newAt) << "in index order";
    // The search starts at the file's own name, so text standing before that entry cannot satisfy
    // it.
    EXPECT_NE(report.find("Expires in " + Plinth::UiUtility::Bold(DebugColorHelper::Red("EXPIRED")) + " seconds", oldAt),
              std::string::npos)
        << "written a week ago or more";
    EXPECT_NE(report.find("Expires in " + Plinth::UiUtility::Bold(DebugColorHelper::White("604790")) + " seconds", newAt),
              std::string::npos)
        << "the seconds left, rounded up";

    // The clock has not moved since the report, so just the item shown as expired may go.
    ASSERT_TRUE(Press(*_page, "Delete Expired Items"));
    ASSERT_EQ(cache.GetItems().size(), 1u);
    EXPECT_EQ(cache.GetItems()[0].File, "new.png");
    ASSERT_TRUE(Press(*_page, "Clear"));
    EXPECT_TRUE(cache.GetItems().empty());
}

// Each label is paired with the hub's accessor for its event, so one loop can subscribe to and
// check them all.
struct HubButton {
    const char* Label;
    Engine::Event<>& (Plinth::EventManager::*Event)();
};

TEST(FrameworkPagesTest, EachEventButtonRaisesItsEventOnTheHub) {
    PagesFixture pages;
    auto* page = pages.Show<EventManagerDebugMenu>();
    const HubButton buttons[] = {{"Game Round Started", &Plinth::EventManager::GameRoundStarted},
                                 {"Game Round Finished", &Plinth::EventManager::GameRoundFinished},
                                 {"End Game", &Plinth::EventManager::GameEnded},
                                 {"Can Distract User", &Plinth::EventManager::OnCanDistractUser}};
    for (const HubButton& button : buttons) {
        // A new counter and listener are made for every button. The counter is declared first and
        // so outlives the listener that refers to it.
        int heard = 0;
        Engine::Subscription listener = (Plinth::EventManager::Instance().*button.Event)().Subscribe([&] { ++heard; });
        ASSERT_TRUE(Press(*page, button.Label)) << button.Label;
        EXPECT_EQ(heard, 1) << button.Label;
    }
}

TEST(FrameworkPagesTest, TheSafeAreaButtonOutlinesTheScreenAndTakesTheOutlineAway) {
    PagesFixture pages;
    auto* page = pages.Show<SafeAreaPage>();
    pages.Step();
    EXPECT_NE(ValueOf(*page, "Notch Utility").find("Notch Data"), std::string::npos);
    ASSERT_TRUE(Press(*page, "Toggle Safe Area"));
    ASSERT_NE(page->GetVisualizer(), nullptr);
    // The page's pointer is null once the outline is gone, so a handle is taken now to ask later
    // whether the object itself still exists.
    const Engine::Handle<Engine::GameObject> outline(page->GetVisualizer());
    pages.Step();
    ASSERT_TRUE(Press(*page, "Toggle Safe Area"));
    // A frame runs before the check, so the outline has to be gone by the end of it, not within
    // the press itself.
    pages.Step();
    EXPECT_FALSE(outline.IsValid());
    EXPECT_EQ(page->GetVisualizer(), nullptr);
}

} // namespace

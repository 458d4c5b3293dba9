// The cross-promotion page in the real menu over the real module, its local database, the
// remote sorting and a device whose installed apps the test lists: the data text before and
// after sorting, the featured-icon position, the dump of the local list and the mini
// store's opening; without a module the text says NULL and nothing is created.
#include "../../DebugMenuTestSupport.h"

#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/LocalAssetResourceProvider.h"
#include "Plinth/Modules/CrossPromo/RemoteConfigSortingProvider.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/PlinthConfig.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/CrossPromo/CrossPromoDebugMenu.h"
#include "platform/engine/Log.h"
#include "support/FakeDeviceApps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using namespace DebugMenuTest;
using Plinth::Debugging::Pages::CrossPromo::CrossPromoDebugMenu;
using namespace Plinth::Modules::CrossPromo;

// Entries built here differ in id and name alone. The id is what the remote sorting value and the
// list of installed apps refer to.
GameEntry Game(const std::string& id, const std::string& name) {
    GameEntry entry;
    entry.Id = id;
    entry.AppName = name;
    entry.IconName = "icon";
    entry.TrackId = "1";
    return entry;
}

class CrossPromoDebugMenuTest : public ::testing::Test {
protected:
    // The fake device and the local database are put in place first, because BuildModule later
    // builds the module over both. The page is registered by hand once the menu is made, and no
    // frame runs here, so it is there by the time Show asks for it.
    CrossPromoDebugMenuTest() {
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(_apps);
        _config.CrossPromo.AndroidDatabase = std::make_shared<CrossPromoAssetDatabase>(
            std::vector<GameEntry>{Game("a.a", "Alpha"), Game("b.b", "Beta"), Game("c.c", "Gamma")});
        _menu.CreateMenu();
        Plinth::Debugging::Pages::CrossPromo::RegisterCrossPromoAndAiLoggerDebugPages();
    }
    // The device implementation is static, so the fake is taken out before the next test.
    ~CrossPromoDebugMenuTest() override { Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr); }

    /// The module built as the start-up builds it, with `remote` as the remote sorting value.
    CrossPromo* BuildModule(const std::string& remote) {
        // The remote value is set before the sorting provider is built over it, so the module
        // sorts by `remote` from the start. The two providers receive the addresses of the
        // fixture's _config and _remote, so the module may be used only while the fixture lives.
        _remote.Initialize(std::map<std::string, std::string>{{RemoteConfigSortingProvider::RemoteConfigKey, remote}});
        CrossPromo::CreateInstance();
        return CrossPromo::Builder()
            .SetResourceProvider(std::make_shared<LocalAssetResourceProvider>(&_config))
            .SetSortingProvider(std::make_shared<RemoteConfigSortingProvider>(&_remote))
            .Initialize();
    }

    CrossPromoDebugMenu* Show() {
        auto* page = dynamic_cast<CrossPromoDebugMenu*>(_menu.Show("CrossPromoDebugMenu", 2));
        EXPECT_NE(page, nullptr);
        return page;
    }

    // The page's controls stand in a fixed order the tests rely on: 0 opens the mini store, 1
    // writes the dump, 2 is the data text read here.
    static std::string Shown(CrossPromoDebugMenu* page) {
        return ValueOf(page->GetControls().at(2));
    }

    // Cuts out the text from `from` up to but not including `to`. An empty or absent `to` runs to
    // the end, since the huge count is clamped by substr. An absent `from` gives an empty string,
    // and it is tested before substr, which would throw on a start of npos.
    static std::string Section(const std::string& text, const std::string& from, const std::string& to) {
        const auto begin = text.find(from);
        const auto end = to.empty() ? std::string::npos : text.find(to, begin);
        return begin == std::string::npos ? std::string() : text.substr(begin, end - begin);
    }

    Engine::ScopedLogMute _mute;
    MenuFixture _menu;
    Plinth::PlinthConfig _config;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    // Shared with DeviceApps, so a test that fills Installed changes what the device reports
    // without installing the fake again.
    std::shared_ptr<BpTest::FakeDeviceApps> _apps = std::make_shared<BpTest::FakeDeviceApps>();
};

TEST_F(CrossPromoDebugMenuTest, TheDataShowsTheLocalListAndTheRemotelySortedOneWithInstalledAppsLast) {
    _apps->Installed = {"a.a"};
    CrossPromo* module = BuildModule(R"({"a.a":true,"c.c":true})");
    ASSERT_NE(module, nullptr);
    CrossPromoDebugMenu* page = Show();
    EXPECT_EQ(page->GetPageTitle(), "Cross Promo");
    EXPECT_FALSE(page->IsAvailableInProduction());
    const std::string text = Shown(page);

    // The database part ignores the remote value and the device: Beta is listed though the remote
    // value lacks it, and Alpha though it is installed.
    EXPECT_EQ(Section(text, "<b>Database Entries: </b>", "<b>Game Entry Data</b>"),
              "<b>Database Entries: </b>\n" + Game("a.a", "Alpha").ToString() + "\n" + Game("b.b", "Beta").ToString() +
                  "\n" + Game("c.c", "Gamma").ToString() + "\n\n")
        << "each entry in asset order, then an empty line";
    EXPECT_NE(text.find("ResourceProvider: LocalAssetResourceProvider\nSortingProvider: RemoteConfigSortingProvider\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(Section(text, "<b>Original Data</b>", "--------------------"),
              "<b>Original Data</b>\n01. Alpha, a.a\n02. Beta, b.b\n03. Gamma, c.c\n");
    // The remote value names a.a and c.c, so Beta drops out. Alpha is installed and moves behind
    // Gamma. Both carry true, yet Alpha is marked installed and not new, so the installed mark
    // wins.
    EXPECT_EQ(Section(text, "<b>Sorted Data</b>", ""),
              "<b>Sorted Data</b>\n01. Gamma, c.c, " + Plinth::Debugging::DebugColorHelper::Green("new") +
                  "\n02. Alpha, a.a, " + Plinth::Debugging::DebugColorHelper::Yellow("installed"));
}

TEST_F(CrossPromoDebugMenuTest, TheFeaturedIconIndexFollowsTheRotationWhileThePageShows) {
    CrossPromo* module = BuildModule(R"({"a.a":true,"b.b":true})");
    CrossPromoDebugMenu* page = Show();
    EXPECT_NE(Shown(page).find("Featured Icon index: 0\n"), std::string::npos);
    module->NextEntry();
    module->NextEntry();
    // The page's text is refreshed by a frame; without this step it would still show index 0.
    _menu.Step();
    // The sorted list holds two entries, a.a and b.b, so an index of 2 shows that the number is
    // the running count and is not wrapped to the list's length.
    EXPECT_NE(Shown(page).find("Featured Icon index: 2\n"), std::string::npos);
}

TEST_F(CrossPromoDebugMenuTest, TheDumpIsTheLocalListInItsOrderAsACompactObjectOfTrues) {
    // The remote value names c.c alone, so a dump made from the sorted list would hold one key and
    // not three.
    BuildModule(R"({"c.c":true})");
    EXPECT_EQ(CrossPromoDebugMenu::GetSortingProviderStructure(), R"({"a.a":true,"b.b":true,"c.c":true})");
    CrossPromoDebugMenu* page = Show();
    // Emptied right before the press, so a match can come only from the dump. The muted log still
    // keeps its recent entries.
    Engine::ClearRecentLogEntries();
    dynamic_cast<ButtonControl*>(page->GetControls().at(1))->Button.Get()->OnClick.Raise();
    const auto lines = Engine::GetRecentLogEntries();
    // Searches inside the messages, so text around the object does not matter.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Engine::LogEntry& e) {
        return e.Message.find(R"({"a.a":true,"b.b":true,"c.c":true})") != std::string::npos;
    }));
}

TEST_F(CrossPromoDebugMenuTest, OpenMiniStoreOpensTheScenesStoreAsTheDebugMenu) {
    BuildModule("{}");
    CrossPromoDebugMenu* page = Show();
    dynamic_cast<ButtonControl*>(page->GetControls().at(0))->Button.Get()->OnClick.Raise(); // none yet: nothing
    EXPECT_TRUE(_menu.Menu().IsOpened()) << "nothing to open: the menu stays";
    // The store is created after the page is already showing, so the page has to look for it at
    // the moment of the press and not when it opens.
    auto* store = Engine::GameObject::Create("MiniStore")->AddComponent<UiMiniStoreIconsPanel>();
    dynamic_cast<ButtonControl*>(page->GetControls().at(0))->Button.Get()->OnClick.Raise();
    EXPECT_TRUE(store->IsOpened());
    // The location name tells the store who opened it, here the debug page and not a place in the
    // game.
    EXPECT_EQ(store->GetLocationName(), "CpDebugMenu");
    EXPECT_FALSE(_menu.Menu().IsOpened()) << "the menu makes way for the store";
}

TEST_F(CrossPromoDebugMenuTest, WithoutTheModuleTheDataSaysNullAndCreatesNothing) {
    CrossPromoDebugMenu* page = Show();
    const std::string text = Shown(page);
    // The index falls back to 0 and both provider names to NULL, so the text keeps its lines even
    // with nothing behind it.
    EXPECT_NE(text.find("Featured Icon index: 0\nResourceProvider: NULL\nSortingProvider: NULL\n"), std::string::npos)
        << text;
    // Showing the page and reading its text must not bring the module into being as a side effect.
    EXPECT_EQ(CrossPromo::Instance(), nullptr);
    // The dump can be asked for without a module too and is then an empty object, still valid
    // JSON.
    EXPECT_EQ(CrossPromoDebugMenu::GetSortingProviderStructure(), "{}");
}

} // namespace

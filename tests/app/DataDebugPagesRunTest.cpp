// A tester on a debug device launches the real app offscreen, opens the debug menu with D,
// and goes through the remote configuration, crash-report, installation, analytics, custom
// event and paid events pages from the tab strip: each shows its title and its live rows.
// With BP_DEBUGMENU_PNG set to a folder, each page's frame is written there to look at.
#include "DebugMenuRunSupport.h"

#include "Plinth/PlinthInitializer.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using Plinth::Debugging::DebugMenuSystem;

class DataDebugPagesRunTest : public ::testing::Test {
protected:
    void TearDown() override { AppTest::WaitForWorkers(); }

    static void Tap(App::StartedGame& game, Engine::GameObject* object) { AppTest::Tap(game, object); }
    static void PressKey(App::StartedGame& game, Engine::Key key) {
        for (bool down : {true, false}) {
            ASSERT_TRUE(Engine::SdlEventInjector::PushKey(key, down));
            game.GetContext().RunFrames(1);
        }
    }

    static Plinth::Debugging::ButtonControl* FindButton(const Plinth::Debugging::DebugMenuPage& page,
                                                        const std::string& label) {
        if (auto* button = DebugMenuTest::Find<Plinth::Debugging::ButtonControl>(page, label)) {
            return button;
        }
        throw std::logic_error("no button " + label);
    }

    BpTest::TempFolder _folder{"bp-data-pages"};
    Engine::ScopedLogMute _mute;
};

TEST_F(DataDebugPagesRunTest, ATesterGoesThroughTheDataPagesFromTheTabStrip) {
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    AppTest::NoAds(_folder);
    std::vector<std::string> args = AppTest::OffscreenArgs(_folder, 1);
    args.push_back("--debug-device");
    App::StartedGame game(AppTest::ParseOptions(_folder, args));
    ASSERT_TRUE(AppTest::RunUntil(game, [] {
        const auto* initializer = Plinth::PlinthInitializer::Instance();
        return initializer != nullptr && initializer->IsInitialized();
    }, 1800));

    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    ASSERT_TRUE(menu.IsCreated());
    PressKey(game, Engine::Key::D);
    ASSERT_TRUE(menu.IsOpened());

    for (const std::string title : {"Remote Config", "Crashlytics", "Installation Info", "Analytics",
                                    "Custom Event Lib", "Paid Events Aggregator"}) {
        SCOPED_TRACE(title);
        Tap(game, menu.TabsButton.Get()->GetGameObject());
        Plinth::Debugging::DebugMenuTab* tab = DebugMenuTest::FindTab(title);
        ASSERT_NE(tab, nullptr) << "a tab for the page";
        Tap(game, tab->GetGameObject());
        game.GetContext().RunFrames(3);
        EXPECT_EQ(menu.Title.Get()->GetText(), title);
        Plinth::Debugging::DebugMenuPage* page = menu.GetSelectedPage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsBuilt());
        EXPECT_GE(page->GetControls().size(), 3U);
        std::string name = title;
        std::replace(name.begin(), name.end(), ' ', '-');
        AppTest::SaveMenuFrame(game, "debugmenu-" + name);
    }
    // The remote values of this launch are listed under their keys; a key's button opens its value.
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Remote Config"));
    Plinth::Debugging::DebugMenuPage* remote = menu.GetSelectedPage();
    ASSERT_GT(remote->GetControls().size(), 5U);
    Plinth::Debugging::Control* firstKey = remote->GetControls()[2];
    Plinth::Debugging::Control* firstValue = remote->GetControls()[4];
    EXPECT_FALSE(firstValue->GetGameObject()->IsActiveSelf());
    Tap(game, firstKey->GetGameObject());
    game.GetContext().RunFrames(2);
    EXPECT_TRUE(firstValue->GetGameObject()->IsActiveSelf());
    AppTest::SaveMenuFrame(game, "debugmenu-Remote-Config-open");

    // The analytics test over the launch's own pipeline runs to its end.
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Analytics"));
    Plinth::Debugging::DebugMenuPage* analytics = menu.GetSelectedPage();
    Tap(game, FindButton(*analytics, "Test Common Events")->GetGameObject());
    ASSERT_TRUE(AppTest::RunUntil(game, [&] {
        return DebugMenuTest::ValueOf(analytics->GetControls()[1]).rfind("Done", 0) == 0;
    }, 300));
    AppTest::SaveMenuFrame(game, "debugmenu-Analytics-done");

    // An error raised out of a crash button is recorded and the game goes on.
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Crashlytics"));
    ::Firebase::Crashlytics::Clear();
    Tap(game, FindButton(*menu.GetSelectedPage(), "Throw New Exception")->GetGameObject());
    bool recorded = false;
    for (const auto& entry : ::Firebase::Crashlytics::GetRecentEntries()) {
        recorded = recorded || (entry.Kind == ::Firebase::Crashlytics::EntryKind::Exception && entry.Text == "Test Crash");
    }
    EXPECT_TRUE(recorded);
    game.GetContext().RunFrames(3);
    EXPECT_TRUE(menu.IsOpened());
}

} // namespace

// A tester on a debug device launches the real app offscreen, opens the debug menu with D,
// and goes through the remote configuration, crash-report, installation, analytics, custom
// event and paid events pages from the tab strip: each shows its title and its live rows.
// With BP_DEBUGMENU_PNG set to a folder, each page's frame is written there to look at.
#include "AppLaunchSupport.h"

#include "Plinth/PlinthInitializer.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Plinth::Debugging::DebugMenuSystem;

class DataDebugPagesRunTest : public ::testing::Test {
protected:
    void TearDown() override { AppTest::WaitForWorkers(); }

    static void Tap(App::StartedGame& game, Engine::GameObject* object) {
        const Engine::Vector2 point = AppTest::Centre(AppTest::ScreenRect(object));
        for (Engine::PointerPhase phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
            ASSERT_TRUE(Engine::SdlEventInjector::PushPointer(phase, point));
            game.GetContext().RunFrames(1);
        }
    }
    static void PressKey(App::StartedGame& game, Engine::Key key) {
        for (bool down : {true, false}) {
            ASSERT_TRUE(Engine::SdlEventInjector::PushKey(key, down));
            game.GetContext().RunFrames(1);
        }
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

    const char* folder = std::getenv("BP_DEBUGMENU_PNG");
    for (const std::string title : {"Remote Config", "Crashlytics", "Installation Info", "Analytics",
                                    "Custom Event Lib", "Paid Events Aggregator"}) {
        SCOPED_TRACE(title);
        Tap(game, menu.TabsButton.Get()->GetGameObject());
        Plinth::Debugging::DebugMenuTab* tab = nullptr;
        for (const auto& held : menu.GetTabs()) {
            if (held.Get() != nullptr && held.Get()->Text.Get()->GetText() == title) {
                tab = held.Get();
            }
        }
        ASSERT_NE(tab, nullptr) << "a tab for the page";
        Tap(game, tab->GetGameObject());
        game.GetContext().RunFrames(3);
        EXPECT_EQ(menu.Title.Get()->GetText(), title);
        Plinth::Debugging::DebugMenuPage* page = menu.GetSelectedPage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsBuilt());
        EXPECT_GE(page->GetControls().size(), 3U);
        if (folder != nullptr) {
            std::string name = title;
            std::replace(name.begin(), name.end(), ' ', '-');
            static_cast<Engine::SdlDevice&>(game.GetContext().GetDevice())
                .SaveScreenshot(std::filesystem::path(folder) / ("debugmenu-" + name + ".png"));
        }
    }
    // The remote values of this launch are listed under their keys, one group of three rows each.
    Tap(game, menu.TabsButton.Get()->GetGameObject());
    for (const auto& held : menu.GetTabs()) {
        if (held.Get() != nullptr && held.Get()->Text.Get()->GetText() == "Remote Config") {
            Tap(game, held.Get()->GetGameObject());
        }
    }
    game.GetContext().RunFrames(2);
    EXPECT_GT(menu.GetSelectedPage()->GetControls().size(), 5U);
}

} // namespace

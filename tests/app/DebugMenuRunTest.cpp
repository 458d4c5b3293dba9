// The debug menu in the app as a tester meets it: launched with --debug-device, the menu
// exists from the load; a tap on the settings screen's version text opens it over the game
// on its Main page, with the game's debug panel among its tabs, and the tab strip goes to
// that page. With BP_DEBUGMENU_PNG set to a folder, the frames are also written there.
#include "DebugMenuRunSupport.h"

#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/SettingsView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>


namespace {

using Plinth::Debugging::DebugMenuSystem;

class DebugMenuRunTest : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { AppTest::WaitForWorkers(); }

    static void Tap(App::StartedGame& game, Engine::GameObject* object) { AppTest::Tap(game, object); }

    BpTest::TempFolder _folder{"bp-debugmenu-run"};
};

TEST_P(DebugMenuRunTest, TheVersionTextOpensTheMenuAndItsTabsReachTheGamesPage) {
    Engine::ScopedLogMute mute;
    const bool tablet = GetParam();
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    AppTest::NoAds(_folder);
    std::vector<std::string> args = AppTest::OffscreenArgs(_folder, 1);
    args.push_back("--debug-device");
    if (tablet) {
        args.push_back("--tablet");
    }
    App::StartedGame game(AppTest::ParseOptions(_folder, args));
    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    EXPECT_TRUE(menu.IsCreated()) << "made at load on a debug device";

    BlockPuzzle::CanvasViewController* canvas = nullptr;
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenMenuThroughSettings(game, canvas));
    EXPECT_EQ(menu.Title.Get()->GetText(), "Main");
    AppTest::SaveMenuFrame(game, std::string("debugmenu-app-main-") + (tablet ? "tablet" : "phone"));

    Tap(game, menu.TabsButton.Get()->GetGameObject());
    ASSERT_TRUE(menu.TabsContent.Get()->IsActiveInHierarchy());
    Plinth::Debugging::DebugMenuTab* gameTab = DebugMenuTest::FindTab("Game Debug Panel");
    ASSERT_NE(gameTab, nullptr) << "the game's page is discovered";
    AppTest::SaveMenuFrame(game, std::string("debugmenu-app-tabs-") + (tablet ? "tablet" : "phone"));
    Tap(game, gameTab->GetGameObject());
    game.GetContext().RunFrames(3);
    EXPECT_EQ(menu.Title.Get()->GetText(), "Game Debug Panel");
    EXPECT_FALSE(menu.TabsContent.Get()->IsActiveSelf());
    AppTest::SaveMenuFrame(game, std::string("debugmenu-app-game-") + (tablet ? "tablet" : "phone"));

    Tap(game, menu.CloseButton.Get()->GetGameObject());
    EXPECT_FALSE(menu.IsOpened());
    Engine::Application::NotifyQuitting();
}

INSTANTIATE_TEST_SUITE_P(App, DebugMenuRunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tablet" : "Phone"; });

} // namespace

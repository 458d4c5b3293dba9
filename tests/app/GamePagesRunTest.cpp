// The game's page, the cross-promotion page and the AI log page in the app as a tester
// meets them on a debug device: from the settings screen's version text into the menu, the
// game's page closes the settings behind it and its buttons deal squares into the pool and
// finish the round into the results; the cross-promotion page opens the mini store over the
// game. Phone and tablet; with BP_DEBUGMENU_PNG set to a folder, the frames are written there.
#include "DebugMenuRunSupport.h"

#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>


namespace {

using Plinth::Debugging::DebugMenuSystem;

// The parameter is true for a tablet run and false for a phone run.
class GamePagesRunTest : public ::testing::TestWithParam<bool> {
protected:
    // The game is a local of the test body and is gone by now, while _folder is still there for
    // workers that are finishing.
    void TearDown() override { AppTest::WaitForWorkers(); }

    static void Tap(App::StartedGame& game, Engine::GameObject* object) { AppTest::Tap(game, object); }

    // Searches only the page selected at the moment of the call, so the tab has to be opened
    // first; with no page selected there is nothing to dereference. Gives null for an unknown
    // label, which callers assert on before tapping.
    static Engine::GameObject* ButtonOf(const std::string& label) {
        const Plinth::Debugging::DebugMenuPage& page = *DebugMenuSystem::Instance().GetSelectedPage();
        auto* button = DebugMenuTest::Find<Plinth::Debugging::ButtonControl>(page, label);
        return button != nullptr ? button->GetGameObject() : nullptr;
    }

    BpTest::TempFolder _folder{"bp-gamepages-run"};
};

TEST_P(GamePagesRunTest, ATesterDealsSquaresOpensTheMiniStoreAndFinishesTheRound) {
    Engine::ScopedLogMute mute;
    const bool tablet = GetParam();
    // Ends each picture's name, so the phone and tablet runs don't overwrite each other's frames.
    const std::string device = tablet ? "tablet" : "phone";
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    AppTest::NoAds(_folder);
    std::vector<std::string> args = AppTest::OffscreenArgs(_folder, 1);
    args.push_back("--debug-device");
    if (tablet) {
        args.push_back("--tablet");
    }
    App::StartedGame game(AppTest::ParseOptions(_folder, args));
    DebugMenuSystem& menu = DebugMenuSystem::Instance();

    BlockPuzzle::CanvasViewController* canvas = nullptr;
    // An ASSERT inside a helper returns only from that helper. The wrapper ends the test as well,
    // which matters here because canvas is still null if the helper stops early.
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenMenuThroughSettings(game, canvas));

    // Taken while the settings screen is still open, so the same object can be watched as it goes
    // inactive once the game's page is selected.
    BlockPuzzle::SettingsView* settings = canvas->GetSettingsView();
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Zaduzu Rovede"));
    // The screen doesn't have to vanish in the same frame, so the test runs on until the object is
    // inactive, up to the limit of 120.
    ASSERT_TRUE(AppTest::RunUntil(game, [&] { return !settings->GetGameObject()->IsActiveSelf(); }, 120))
        << "the settings close behind the menu";
    Engine::GameObject* squares = ButtonOf("Create Square Blocks");
    ASSERT_NE(squares, nullptr);
    Tap(game, squares);
    BlockPuzzle::GameController* controller = BlockPuzzle::GameController::Instance();
    ASSERT_NE(controller, nullptr);
    // Comparing whole vectors checks count and order together: DDD, A, G passes, while A, DDD, G
    // or a fourth block in the pool fails.
    std::vector<BlockPuzzle::Shape> shapes;
    for (const auto& block : controller->GetBlockPoolController()->GetBlocks()) {
        shapes.push_back(block->GetShape());
    }
    EXPECT_EQ(shapes, (std::vector<BlockPuzzle::Shape>{BlockPuzzle::Shape::DDD, BlockPuzzle::Shape::A,
                                                       BlockPuzzle::Shape::G}));
    AppTest::SaveMenuFrame(game, "debugmenu-app-blockpuzzle-" + device);

    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Ai Logger"));
    AppTest::SaveMenuFrame(game, "debugmenu-app-ailogger-" + device);

    // Tabs are changed from within the open menu, so no trip back through the settings screen is
    // needed until the store closes the menu.
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Cross Promo"));
    AppTest::SaveMenuFrame(game, "debugmenu-app-crosspromo-" + device);
    Engine::GameObject* openStore = ButtonOf("Open Mini Store");
    ASSERT_NE(openStore, nullptr);
    Tap(game, openStore);
    auto* store = Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsOpened());
    // The location name tells which place opened the store, so this shows that the debug page's
    // button did it and not another entry point in the game.
    EXPECT_EQ(store->GetLocationName(), "CpDebugMenu");
    EXPECT_FALSE(menu.IsOpened()) << "the menu steps aside, so the store shows and takes the taps";
    game.GetContext().RunFrames(60);
    AppTest::SaveMenuFrame(game, "debugmenu-app-ministore-" + device);
    // The store is closed and given 60 frames before the menu comes back, so the later taps on the
    // strip meet the menu and not the store.
    store->Close(true);
    game.GetContext().RunFrames(60);

    // Opening the store closed the menu, so it is opened again directly. The tab must then be
    // chosen anew, because ButtonOf looks at the selected page.
    menu.OpenMenu();
    game.GetContext().RunFrames(2);
    ASSERT_NO_FATAL_FAILURE(AppTest::OpenTabThroughStrip(game, "Zaduzu Rovede"));
    Engine::GameObject* finish = ButtonOf("Finish Round");
    ASSERT_NE(finish, nullptr);
    Tap(game, finish);
    // Checked right after the tap, before the wait for the results, so a menu that closed only
    // when the round was over would fail here.
    EXPECT_FALSE(menu.IsOpened()) << "the menu closes at once";
    // The limit is 900, against 120 for the settings screen, as the round has to end before the
    // result screen becomes active.
    ASSERT_TRUE(AppTest::RunUntil(game, [&] { return canvas->IsGameResultScreenActive(); }, 900))
        << "the game ends and the results come";
    // Another 90 frames run before the picture is taken, so it shows the result screen some time
    // after it became active.
    game.GetContext().RunFrames(90);
    AppTest::SaveMenuFrame(game, "debugmenu-app-finished-" + device);
    Engine::Application::NotifyQuitting();
}

// The parameter is a bare bool, so the generator gives the cases readable names: false runs as
// Phone and true as Tablet.
INSTANTIATE_TEST_SUITE_P(App, GamePagesRunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tablet" : "Phone"; });

} // namespace

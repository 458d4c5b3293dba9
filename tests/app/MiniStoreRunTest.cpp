// The mini store in the app as a player meets it: in the game, the header's settings button
// opens the settings with the more-games button offered, a tap on it (through SDL's mouse
// events) gives the settings' place to the mini store with the app's sister games, its
// visit lands in the analytics file, and the close button brings the settings back. With
// BP_MINISTORE_APP_PNG set to a folder, the open store is also written there to look at.
#include "app/AppLaunchSupport.h"

#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/SettingsView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace CP = Plinth::Modules::CrossPromo;

class MiniStoreRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        AppTest::WaitForWorkers();
        ::Firebase::RemoteConfigSource::Set("");
    }

    static void Tap(App::StartedGame& game, const Engine::UI::Button* button) {
        const Engine::Vector2 at = Engine::UI::GetRectTransform(button->GetGameObject())->GetPosition();
        Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Down, at);
        game.GetContext().RunFrames(1);
        Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Up, at);
        game.GetContext().RunFrames(1);
    }

    std::string AnalyticsFile() const {
        std::ifstream in(_folder.Path() / ::Firebase::Analytics::FirebaseAnalytics::FileName);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    BpTest::TempFolder _folder{"bp-ministore-run"};
};

TEST_F(MiniStoreRunTest, FromTheSettingsTheStoreOpensWithTheSisterGamesAndClosesBackToThem) {
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    AppTest::NoAds(_folder);
    App::StartedGame game(AppTest::ParseOptions(_folder, AppTest::OffscreenArgs(_folder, 1)));

    BlockPuzzle::CanvasViewController* canvas = nullptr;
    CP::UiMiniStoreIconsPanel* store = nullptr;
    ASSERT_TRUE(AppTest::RunUntil(game, [&] {
        canvas = BlockPuzzle::CanvasViewController::Instance();
        store = CP::UiMiniStoreIconsPanel::Instance();
        auto* factory = store != nullptr ? store->GetGameObject()->GetComponent<CP::MiniStore::UiMiniStoreIconsPanelFactory>()
                                         : nullptr;
        return canvas != nullptr && canvas->GetHeader() != nullptr && factory != nullptr && !factory->Buttons().empty();
    }, 900)) << "no game with a filled mini store";
    game.GetContext().RunFrames(90); // the game's start sequence

    // The header takes presses once the game has started; tap until the settings come.
    BlockPuzzle::SettingsView* settings = nullptr;
    for (int attempt = 0; attempt < 20 && settings == nullptr; ++attempt) {
        Tap(game, canvas->GetHeader()->SettingsButton.Get());
        game.GetContext().RunFrames(30);
        BlockPuzzle::SettingsView* view = canvas->GetSettingsView();
        if (view != nullptr && view->GetGameObject()->IsActiveInHierarchy()) {
            settings = view;
        }
    }
    ASSERT_NE(settings, nullptr) << "the header's settings button opened nothing";
    game.GetContext().RunFrames(60); // slid in, its buttons take presses
    ASSERT_TRUE(settings->MoreGamesButton.Get()->GetGameObject()->IsActiveInHierarchy());

    Tap(game, settings->MoreGamesButton.Get());
    ASSERT_TRUE(store->IsOpened());
    EXPECT_EQ(store->GetLocationName(), "settings");
    game.GetContext().RunFrames(120); // the icons pop in
    EXPECT_FALSE(settings->GetGameObject()->IsActiveInHierarchy()) << "the settings gave way";
    const auto buttons = store->GetGameObject()->GetComponent<CP::MiniStore::UiMiniStoreIconsPanelFactory>()->Buttons();
    ASSERT_FALSE(buttons.empty());
    EXPECT_FALSE(buttons[0]->appName->GetText().empty());
    if (const char* folder = std::getenv("BP_MINISTORE_APP_PNG")) {
        static_cast<Engine::SdlDevice&>(game.GetContext().GetDevice())
            .SaveScreenshot(std::filesystem::path(folder) / "ministore-app.png");
    }

    Tap(game, store->close.Get());
    EXPECT_FALSE(store->IsOpened());
    ASSERT_TRUE(AppTest::RunUntil(game, [&] { return settings->GetGameObject()->IsActiveInHierarchy(); }, 90))
        << "the settings come back after the store";
    AppTest::WaitForWorkers();
    const std::string events = AnalyticsFile();
    EXPECT_NE(events.find("brask_cp_store_app_impression"), std::string::npos);
    EXPECT_NE(events.find("brask_cp_store_show_no_action"), std::string::npos);
    Engine::Application::NotifyQuitting();
}

} // namespace

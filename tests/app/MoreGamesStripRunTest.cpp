// The more-games strip in the app as a player meets it: after a game over the result screen
// opens the strip under its panel, and it shows the app's sister games with their painted
// icons and names, every icon popped in. With BP_RESULT_SCREEN_PNG set to a folder, the
// screen is also written there to look at.
#include "app/AppLaunchSupport.h"

#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/FramePixels.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace MG = Plinth::Modules::CrossPromo::MoreGames;

class MoreGamesStripRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        AppTest::WaitForWorkers();
        ::Firebase::RemoteConfigSource::Set("");
    }
    BpTest::TempFolder _folder{"bp-strip-run"};
};

TEST_F(MoreGamesStripRunTest, AfterAGameOverTheStripShowsTheSisterGamesUnderTheResults) {
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(_folder, AppTest::LostGame());
    AppTest::NoAds(_folder);
    App::StartedGame game(AppTest::ParseOptions(_folder, AppTest::OffscreenArgs(_folder, 1)));

    BlockPuzzle::CanvasViewController* canvas = nullptr;
    ASSERT_TRUE(AppTest::RunUntil(game, [&] {
        canvas = BlockPuzzle::CanvasViewController::Instance();
        return canvas != nullptr && canvas->IsGameResultScreenActive();
    }, 900)) << "no result screen after the game over";
    auto* strip = Plinth::Modules::CrossPromo::UiMoreGamesIconsPanel::Instance();
    ASSERT_NE(strip, nullptr);
    const auto* factory = strip->GetGameObject()->GetComponent<MG::UiMoreGamesIconsPanelFactory>();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(AppTest::RunUntil(game, [&] { return strip->IsOpen(); }, 600)) << "the strip never opened";
    game.GetContext().RunFrames(120); // every icon has popped in

    const std::vector<std::string> names{"Gem Cascade", "Word Orchard", "Tile Voyage"};
    ASSERT_EQ(factory->Buttons().size(), names.size());
    const auto frame = AppTest::CaptureFrame(game);
    ASSERT_TRUE(frame);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const MG::UiMoreGamesAppIconButton& icon = *factory->Buttons()[i].Get();
        EXPECT_NEAR(icon.GetGameObject()->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(icon.appName.Get()->GetText(), names[i]);
        const Engine::Sprite& painted = icon.icon.Get()->GetSprite();
        ASSERT_TRUE(painted);
        EXPECT_EQ(Engine::SpriteName(painted).rfind("cp_", 0), 0u) << "the game's painted icon";
        // The icon's middle shows its painted tile, not the plate around it.
        const Engine::Rect box = icon.icon.Get()->GetRectTransform()->GetWorldRect();
        const std::uint32_t drawn = BpTest::PixelAt(*frame, {box.x + box.width * 0.5f, box.y + box.height * 0.75f});
        EXPECT_LT(BpTest::ChannelDistance(drawn, BpTest::SpritePixel(painted, 0.5f, 0.25f)), 60) << names[i];
    }
    if (const char* folder = std::getenv("BP_RESULT_SCREEN_PNG")) {
        static_cast<Engine::SdlDevice&>(game.GetContext().GetDevice())
            .SaveScreenshot(std::filesystem::path(folder) / "result-app-strip.png");
    }
    Engine::Application::NotifyQuitting();
}

} // namespace

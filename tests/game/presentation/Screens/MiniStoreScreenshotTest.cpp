// The mini store drawn by the SDL device offscreen on a phone and on a tablet, opened from
// the settings screen's more-games button as a player does: the settings give way, the
// backdrop dims the game and the three games' icons pop in, each where its cell is. With
// BP_MINISTORE_PNG set to a folder, the frames are also written there to look at.
#include "../GameSceneTestSupport.h"

#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "game/presentation/Art/Raster.h"
#include "game/presentation/Art/Shape.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "support/FakeDeviceApps.h"
#include "support/FramePixels.h"
#include "support/CrossPromoFakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace CP = Plinth::Modules::CrossPromo;
namespace Art = BlockPuzzle::Art;

/// A game with a plain rounded icon of `colour`.
CP::GameEntry PaintedGame(int i, std::uint32_t colour) {
    // The rectangle is inset by 2 on each side of the 96 by 96 raster, so a wide area round the
    // middle has one flat colour. The test later samples just that middle pixel.
    Art::Raster raster(96, 96);
    raster.Fill(Art::RoundedRect(raster.Bounds().Inset(2.0f), 20.0f), Art::Rgba::Hex(colour));
    Art::SpriteDef def;
    // The index goes into the sprite name, the id, the track id and the app name. Game 2 is
    // "com.sister.shot2", track "2002" and "Sister 2", so a label tells which entry a cell holds.
    def.Name = "test_cp_icon_" + std::to_string(i);
    CP::GameEntry entry;
    entry.Id = "com.sister.shot" + std::to_string(i);
    entry.TrackId = std::to_string(2000 + i);
    entry.AppName = "Sister " + std::to_string(i);
    entry.Icon = Art::MakeSprite(raster, def);
    return entry;
}

// One run of the test. Name ends up both in the picture's file name and in the gtest case name, so
// it has to keep to letters, digits and underscores.
struct ShotCase {
    const char* Name;
    PresentationTest::ScreenLayout Screen;
    BlockPuzzle::GameSkin Skin;
};

class MiniStoreScreenshotTest : public ::testing::TestWithParam<ShotCase> {
protected:
    // The implementation is set statically and would outlive the test. TearDown also runs when an
    // ASSERT has ended the body early, and the scene, a local of the body, is gone by then.
    void TearDown() override { Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr); }
};

TEST_P(MiniStoreScreenshotTest, OpenedFromTheSettingsItShowsEachGamesIconInItsCell) {
    const PresentationTest::ScreenLayout& screen = GetParam().Screen;
    Engine::ScopedLogMute mute;
    Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(std::make_shared<BpTest::FakeDeviceApps>());
    // Written as RRGGBB without alpha; the comparison with the frame appends the alpha byte. The
    // scene's callback captures this array by reference, so it has to be declared before the
    // scene.
    const std::uint32_t colours[] = {0xE53935, 0x43A047, 0x1E88E5};
    PresentationTest::GameSceneFixture scene(PresentationTest::ConfigureScreen(screen, true), false, [&] {
        CP::CrossPromo::CreateInstance();
        // The check loop pairs button i with colours[i], so the test relies on the games coming
        // out in the order they are listed here.
        CP::CrossPromo::Builder()
            .SetResourceProvider(std::make_shared<BpTest::ListedGames>(std::vector<CP::GameEntry>{
                PaintedGame(1, colours[0]), PaintedGame(2, colours[1]), PaintedGame(3, colours[2])}))
            .SetSortingProvider(std::make_shared<CP::AsIsSortingProvider>())
            .Initialize();
    });
    // The downcast is unchecked and relies on the scene having been configured with the SDL
    // device.
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());
    scene.Scene.Skins.Get()->SetNewSkin(GetParam().Skin);
    scene.SetBoard({"XXXXXXX.", "X.......", "X..XX...", "X..XX...", "........", "........", "........", "XXXXXXXX"},
                   {BlockPuzzle::Shape::DDD, BlockPuzzle::Shape::CC, BlockPuzzle::Shape::A});
    scene.Step(3);
    CP::UiMiniStoreIconsPanel* store = CP::UiMiniStoreIconsPanel::Instance();
    ASSERT_NE(store, nullptr);

    // Taken while nothing covers the game yet. The same point is read again with the store open,
    // and the two readings are compared channel by channel.
    const auto before = device.CaptureFrame();
    ASSERT_TRUE(before);
    const std::uint32_t lit = BpTest::PixelAt(*before, {6.0f, static_cast<float>(screen.Height) * 0.5f});
    scene.Game().ShowSettingsScreen();
    scene.StepSeconds(1.0f);
    BlockPuzzle::SettingsView* view = scene.Scene.Canvas.Get()->GetSettingsView();
    ASSERT_NE(view, nullptr);
    Engine::UI::Button* moreGames = view->MoreGamesButton.Get();
    ASSERT_NE(moreGames, nullptr);
    ASSERT_TRUE(moreGames->GetGameObject()->IsActiveInHierarchy()) << "offered while a mini store exists";
    // Raise calls the subscribers without going through the pointer, so the check just above is
    // what shows that a player could reach the button.
    moreGames->OnClick.Raise();
    ASSERT_TRUE(store->IsOpened());
    EXPECT_EQ(store->GetLocationName(), "settings");
    scene.StepSeconds(2.0f);
    EXPECT_FALSE(view->GetGameObject()->IsActiveInHierarchy()) << "the settings gave way";

    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width, screen.Width);
    // Without the variable getenv returns null and no picture is written. The first case would
    // give "ministore-wood_phone.png".
    if (const char* folder = std::getenv("BP_MINISTORE_PNG")) {
        device.SaveScreenshot(std::filesystem::path(folder) / (std::string("ministore-") + GetParam().Name + ".png"));
    }

    const auto buttons = store->GetGameObject()->GetComponent<CP::MiniStore::UiMiniStoreIconsPanelFactory>()->Buttons();
    // An ASSERT, because the loop uses the button's index on the three-element colours array.
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Engine::UI::Image* icon = buttons[i]->icon.Get();
        ASSERT_NE(icon, nullptr);
        const Engine::Rect area = icon->GetRectTransform()->GetWorldRect();
        // An icon still tiny from popping in would make the pixel at its middle meaningless, so
        // its size is checked before the colour.
        ASSERT_GT(area.width, 20.0f) << "icon " << i << " has its size";
        const Engine::Vector2 middle{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        // Shifting by 8 and adding 0xFF turns 0xE53935 into 0xE53935FF, the frame's layout with
        // red in the top byte and alpha in the lowest. The distance of 40 leaves room for scaling
        // and blending.
        EXPECT_LT(BpTest::ChannelDistance(BpTest::PixelAt(*frame, middle), colours[i] << 8 | 0xFFu), 40)
            << "icon " << i << " at " << middle.x << "," << middle.y;
        // Buttons count from 0 and the games from 1, so button 0 carries "Sister 1".
        EXPECT_EQ(buttons[i]->appName->GetText(), "Sister " + std::to_string(i + 1));
        EXPECT_EQ(buttons[i]->appName->GetColor(), BlockPuzzle::SettingsView::PanelInkOf(GetParam().Skin))
            << "the names in the ink of the skin's panel";
    }
    // The backdrop dims the game: the window's top corner is dark.
    const Engine::Vector2 cornerAt{6.0f, static_cast<float>(screen.Height) * 0.5f};
    const std::uint32_t dimmed = BpTest::PixelAt(*frame, cornerAt);
    // Shifts 8, 16 and 24 pick blue, green and red; the alpha byte at shift 0 is left out. The
    // inner before is a channel value and hides the captured frame of the same name.
    for (int shift = 8; shift < 32; shift += 8) {
        const int before = static_cast<int>((lit >> shift) & 0xFFu);
        const int after = static_cast<int>((dimmed >> shift) & 0xFFu);
        // Each channel may keep at most six tenths of its brightness: 200 may become 122 at most.
        // The extra 2 keeps rounding from failing a channel that was almost black to begin with.
        EXPECT_LE(after, before * 6 / 10 + 2) << "channel " << shift / 8 << ": " << before << " -> " << after;
    }

    // Closing brings the settings back half a second later.
    store->Close(true);
    // Covers the half second of waiting and leaves time for the settings to become active again.
    scene.StepSeconds(1.2f);
    EXPECT_TRUE(view->GetGameObject()->IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Screens, MiniStoreScreenshotTest,
                         ::testing::Values(ShotCase{"wood_phone", PresentationTest::PhoneLayout, BlockPuzzle::GameSkin::Wood},
                                           ShotCase{"bubbles_phone", PresentationTest::PhoneLayout,
                                                    BlockPuzzle::GameSkin::Bubbles},
                                           ShotCase{"wood_tablet", PresentationTest::TabletLayout,
                                                    BlockPuzzle::GameSkin::Wood}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.Name); });

} // namespace

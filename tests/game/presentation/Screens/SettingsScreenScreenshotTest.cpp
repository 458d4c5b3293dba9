// The settings screen drawn by the SDL device offscreen, in both skins on a phone and on a
// tablet: opened by the game's sequence over a board, it slides in and its panel and its
// sound toggle show the skin's pictures where their rectangles are (the Bubbles cases with
// the sound and the music off, so the toggles show their other pictures). With BP_SETTINGS_PNG
// set to a folder, the frames are also written there to look at.
#include "../GameSceneTestSupport.h"

#include "game/presentation/Screens/SettingsView.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/rules/SettingsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using BlockPuzzle::GameSkin;
using BlockPuzzle::SkinPack;

struct ShotCase {
    const char* Name;
    GameSkin Skin;
    bool Tablet;
    bool SoundOff = false;
};

class SettingsScreenScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

Engine::Vector2 Middle(const Engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

TEST_P(SettingsScreenScreenshotTest, TheOpenedScreenShowsTheSkinsPanelAndToggle) {
    const ShotCase& shot = GetParam();
    Engine::ScopedLogMute mute;
    PresentationTest::GameSceneFixture scene(
        PresentationTest::ConfigureScreen(shot.Tablet ? PresentationTest::TabletLayout : PresentationTest::PhoneLayout,
                                          true));
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());
    scene.Scene.Skins.Get()->SetNewSkin(shot.Skin);
    if (shot.SoundOff) {
        scene.Game().GetSettingsController()->OnSound();
        scene.Game().GetSettingsController()->OnBackgroundSound();
    }
    scene.SetBoard({"XXXXXXX.", "X.......", "X..XX...", "X..XX...", "........", "........", "........", "XXXXXXXX"},
                   {BlockPuzzle::Shape::DDD, BlockPuzzle::Shape::CC, BlockPuzzle::Shape::A});
    scene.Step(3);
    scene.Game().ShowSettingsScreen();
    scene.StepSeconds(1.0f);

    BlockPuzzle::SettingsView* view = scene.Scene.Canvas.Get()->GetSettingsView();
    ASSERT_NE(view, nullptr);
    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width, shot.Tablet ? 768 : 540);
    if (const char* folder = std::getenv("BP_SETTINGS_PNG")) {
        device.SaveScreenshot(std::filesystem::path(folder) / (std::string("settings-") + shot.Name + ".png"));
    }

    const SkinPack& pack = scene.Scene.Skins.Get()->GetCorrectSkinPack();
    Engine::UI::Image* panel = nullptr;
    for (auto* image : view->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>()) {
        if (image->GetName() == "Panel") {
            panel = image;
        }
    }
    ASSERT_NE(panel, nullptr);
    // The gap between the toggles' labels and the first button shows the panel's fill.
    const Engine::Rect area = panel->GetRectTransform()->GetWorldRect();
    const float scale = area.height / panel->GetRectTransform()->GetRect().height;
    const float gapY = area.y + area.height - 578.0f * scale;
    const Engine::Sprite fill = pack.GetSprite(SkinPack::Element::SettingsBG);
    const std::uint32_t drawn = BpTest::MeanOf(9, [&](int i) {
        return BpTest::PixelAt(*frame, {area.x + area.width * (0.3f + 0.05f * static_cast<float>(i)), gapY});
    });
    // The fill is stretched from the picture's middle, grain and all: compare mean colours,
    // and the other skin's panel must be further off.
    auto meanFill = [](const Engine::Sprite& sprite) {
        return BpTest::MeanOf(49, [&](int i) {
            return BpTest::SpritePixel(sprite, 0.3f + 0.4f * static_cast<float>(i % 7) / 6.0f,
                                       0.3f + 0.4f * static_cast<float>(i / 7) / 6.0f);
        });
    };
    const BlockPuzzle::SkinPack* other = nullptr;
    for (const SkinPack& candidate : scene.Scene.Skins.Get()->allSkins) {
        if (candidate.Skin != shot.Skin) {
            other = &candidate;
        }
    }
    ASSERT_NE(other, nullptr);
    const int own = BpTest::ChannelDistance(drawn, meanFill(fill));
    EXPECT_LT(own, 40) << "the panel's fill";
    EXPECT_LT(own, BpTest::ChannelDistance(drawn, meanFill(other->GetSprite(SkinPack::Element::SettingsBG))))
        << "this skin's panel, not the other's";

    // The sound toggle shows the skin's picture of the setting (switched on: the sound is off).
    const Engine::Rect toggle =
        BlockPuzzle::SettingsView::GetToggleIcon(view->SoundToggle.Get())->GetRectTransform()->GetWorldRect();
    EXPECT_EQ(view->SoundToggle.Get()->IsOn(), shot.SoundOff);
    const Engine::Sprite soundOn = pack.GetSprite(shot.SoundOff ? SkinPack::Element::SfxOff : SkinPack::Element::SfxOn);
    int matching = 0;
    for (float u : {0.3f, 0.5f, 0.7f}) {
        const Engine::Vector2 at{toggle.x + toggle.width * u, toggle.y + toggle.height * 0.5f};
        if (BpTest::ChannelDistance(BpTest::PixelAt(*frame, at), BpTest::SpritePixel(soundOn, u, 0.5f)) < 40) {
            ++matching;
        }
    }
    EXPECT_GE(matching, 2) << "the toggle's picture at " << Middle(toggle).x << "," << Middle(toggle).y;
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsScreenScreenshotTest,
                         ::testing::Values(ShotCase{"wood_phone", GameSkin::Wood, false},
                                           ShotCase{"bubbles_phone", GameSkin::Bubbles, false, true},
                                           ShotCase{"wood_tablet", GameSkin::Wood, true},
                                           ShotCase{"bubbles_tablet", GameSkin::Bubbles, true, true}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.Name); });

} // namespace

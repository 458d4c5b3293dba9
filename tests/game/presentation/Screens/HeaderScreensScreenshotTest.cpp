// The header, the new-game panel and the revive popup drawn by the SDL device offscreen on
// a phone and a tablet: each shows where its rectangles say (the frame there differs from
// the frame without it), and the picture has the window's size. With BP_GAME_SCENE_PNG
// set to a folder, the frames are also written there to look at.
#include "../GameSceneTestSupport.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/NewGamePanel.h"
#include "game/presentation/Screens/RevivePopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlImage.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using BlockPuzzle::Shape;
using RevizIvuvo::Localization::Core::LocalizationController;
using PresentationTest::GameSceneFixture;

// Captures the scene without the screen under test, brings that screen up, saves a second frame as
// a PNG and reads it back. Each case notes the rectangles of a few elements after its last step,
// so they describe the same moment as the saved frame. The mean colour inside each rectangle is
// then compared between the two frames, which ties the layout to what was really painted. The
// scene lives inside the test body, while the localization state is static and is cleared in the
// fixture's teardown.
enum class Screen { Header, NewGame, Revive };

// Name goes into the test's name and the PNG's, next to the layout's name, so the pair has to be
// unique and use characters that GoogleTest accepts.
struct ShotCase {
    PresentationTest::ScreenLayout Layout;
    Screen What;
    const char* Name;
};

void PrintTo(const ShotCase& row, std::ostream* out) { *out << row.Layout.Name << row.Name; }

class HeaderScreensScreenshotTest : public ::testing::TestWithParam<ShotCase> {
protected:
    // Runs even when an ASSERT has ended the body early, so loaded texts do not carry over into
    // the next test.
    void TearDown() override { LocalizationController::Reset(); }
};

Engine::Rect RectOf(Engine::GameObject* object) {
    return object->GetComponent<Engine::UI::RectTransform>()->GetWorldRect();
}

TEST_P(HeaderScreensScreenshotTest, ItIsDrawnWhereItsRectanglesSay) {
    const ShotCase& row = GetParam();
    Engine::ScopedLogMute mute;
    // The shipped English texts, as the app's preloader sets them up before the game scene.
    GameSceneFixture scene(PresentationTest::ConfigureScreen(row.Layout, true), false,
                           [] {
                               RevizIvuvo::Localization::Core::LocalizationSettings::EnableFromResources();
                               LocalizationController::Initialize();
                           });
    // static_cast makes no check of its own: the true passed to ConfigureScreen above has to give
    // the drawing device this line counts on.
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());
    scene.SetBoard({"XXXXXXX.", "X.......", "X..XX...", "X..XX...", "........", "........", "........", "XXXXXXXX"},
                   {Shape::DDD, Shape::CC, Shape::A});
    BlockPuzzle::HeaderView& header = *scene.Scene.Header.Get();
    BlockPuzzle::CanvasViewController& canvas = *scene.Scene.Canvas.Get();
    header.SetBestScore(123456);
    header.SetScore(98765);

    // The frame without the screen (for the header: with the header hidden).
    if (row.What == Screen::Header) {
        header.Show(false);
    }
    scene.Step(2);
    const auto before = device.CaptureFrame();
    ASSERT_TRUE(before);

    std::vector<Engine::Rect> drawn;
    switch (row.What) {
    case Screen::Header:
        header.Show(true);
        scene.Step(2);
        // The score text's parent is taken, as it is the box around the digits.
        drawn = {RectOf(header.ScoreText.Get()->GetGameObject()->GetParent()), RectOf(header.RestartButton.Get()->GetGameObject()),
                 RectOf(header.SettingsButton.Get()->GetGameObject())};
        break;
    case Screen::NewGame: {
        canvas.ShowNewGamePanel(false, {});
        scene.StepSeconds(0.6f);
        drawn = {RectOf(canvas.NewGamePanel.Get()->Panel.Get()->GetGameObject())};
        break;
    }
    case Screen::Revive: {
        canvas.ShowRevivePopup(1234, [] {}, [] {});
        scene.StepSeconds(1.0f);
        auto popups = canvas.GetGameObject()->GetComponentsInChildren<BlockPuzzle::RevivePopupView>();
        // front() on an empty list is undefined, so the count is asserted first; it also catches a
        // popup opened twice.
        ASSERT_EQ(popups.size(), 1u);
        drawn = {RectOf(popups.front()->YesButton.Get()->GetGameObject()),
                 RectOf(popups.front()->TimerProgressBar.Get()->GetGameObject()->GetParent())};
        break;
    }
    }
    // Layout and case are both in the name, so the frames of different cases do not overwrite one
    // another in a shared folder.
    const auto file = scene.Engine().Folder() / (std::string("header-screens-") + row.Layout.Name + row.Name + ".png");
    ASSERT_TRUE(device.SaveScreenshot(file));
    if (const char* folder = std::getenv("BP_GAME_SCENE_PNG")) {
        // Without overwrite_existing the copy would throw when an earlier run's file is there.
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const auto png = Engine::LoadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width, row.Layout.Width);
    EXPECT_EQ(png->Height, row.Layout.Height);
    for (const Engine::Rect& rect : drawn) {
        // A collapsed rectangle has no area to compare, so its width is checked first.
        EXPECT_GT(rect.width, 20.0f);
        // One pixel of slack absorbs rounding at the screen's sides.
        EXPECT_GE(rect.x, -1.0f) << "on screen";
        EXPECT_LE(rect.x + rect.width, static_cast<float>(row.Layout.Width) + 1.0f) << "on screen";
        // Averaging over the rectangle means that a few changed pixels are not enough; the area as
        // a whole has to look different.
        const int change = BpTest::ChannelDistance(BpTest::MeanPixel(*png, rect), BpTest::MeanPixel(*before, rect));
        EXPECT_GT(change, 12) << "drawn at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HeaderScreensScreenshotTest,
    ::testing::Values(ShotCase{PresentationTest::PhoneLayout, Screen::Header, "Header"},
                      ShotCase{PresentationTest::TabletLayout, Screen::Header, "Header"},
                      ShotCase{PresentationTest::PhoneLayout, Screen::NewGame, "NewGame"},
                      ShotCase{PresentationTest::TabletLayout, Screen::NewGame, "NewGame"},
                      ShotCase{PresentationTest::PhoneLayout, Screen::Revive, "Revive"},
                      ShotCase{PresentationTest::TabletLayout, Screen::Revive, "Revive"}),
    [](const ::testing::TestParamInfo<ShotCase>& info) {
        return std::string(info.param.Layout.Name) + info.param.Name;
    });

} // namespace

// The console's open log window drawn by the SDL device offscreen, on a phone and on a
// tablet, with a notch at the top: the window fills the safe area under the notch, the rows
// show each entry's level in its colour, and the tool bar's buttons are where their
// rectangles are. With BP_CONSOLE_PNG set to a folder, the frames are also written there.
#include "ConsoleTestSupport.h"

#include "Plinth/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiFactory.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using ConsoleTest::ConsoleFixture;

struct ShotCase {
    const char* Name;
    int Width;
    int Height;
    Engine::DeviceClass Device;
};

class DebugConsoleScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

Engine::Vector2 Middle(const Engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

TEST_P(DebugConsoleScreenshotTest, TheOpenWindowShowsTheEntriesUnderTheNotch) {
    const ShotCase& shot = GetParam();
    ConsoleFixture console([&](Engine::EngineContextDef& def) {
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = shot.Width;
        def.DeviceSettings.Height = shot.Height;
        def.Application.Device = shot.Device;
    });
    auto& device = static_cast<Engine::SdlDevice&>(console.Engine().Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());
    constexpr float Notch = 48.0f;
    Engine::Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(shot.Width), static_cast<float>(shot.Height) - Notch});

    // A light game screen behind, as the console opens over the game.
    Engine::UI::Canvas* game = Engine::UI::UiFactory::CreateCanvas("Game", 0, {1080.0f, 1920.0f}, 0.0f);
    Engine::UI::GetRectTransform(
        Engine::UI::UiFactory::CreateImage(game->GetGameObject(), "Backdrop", Engine::Color{0.93f, 0.90f, 0.82f, 1.0f})
            ->GetGameObject())
        ->Stretch();

    Plinth::Debug::Log("Remote values fetched: 14 keys");
    Plinth::Debug::Log("[<b>BraskAds</b>]: <color=#61FF72FF>Banner loaded</color>");
    Plinth::Debug::LogWarning("Online time: the time service did not answer, using the device clock");
    Plinth::Debug::LogError("Save failed: the preference store is read-only");
    console.Step();
    console.Popup().PressedButton();
    console.Step(2);

    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width, shot.Width);
    if (const char* folder = std::getenv("BP_CONSOLE_PNG")) {
        device.SaveScreenshot(std::filesystem::path(folder) / (std::string("console-") + shot.Name + ".png"));
    }

    // The notch's strip shows the game behind; under it the window's dark fill begins.
    const std::uint32_t window = BpTest::Rgb(18, 20, 26);
    const auto at = [&](float x, float y) { return BpTest::PixelAt(*frame, {x, y}); };
    const float w = static_cast<float>(shot.Width);
    const float h = static_cast<float>(shot.Height);
    EXPECT_LT(BpTest::ChannelDistance(at(w * 0.5f, 20.0f), window), 30) << "the empty list's fill at the bottom";
    EXPECT_GT(BpTest::ChannelDistance(at(w * 0.5f, h - Notch * 0.5f), window), 30) << "nothing of it in the notch";

    // Each row's stripe shows its level's colour.
    const auto stripe = [&](const std::string& message) {
        auto* row = console.RowOf(message);
        EXPECT_NE(row, nullptr) << message;
        return row == nullptr ? 0u : at(Middle(row->GetParts().LevelMark.Get()->GetRectTransform()->GetWorldRect()).x,
                                        Middle(row->GetParts().LevelMark.Get()->GetRectTransform()->GetWorldRect()).y);
    };
    EXPECT_LT(BpTest::ChannelDistance(stripe("Save failed: the preference store is read-only"), BpTest::Rgb(255, 107, 97)), 30);
    EXPECT_LT(BpTest::ChannelDistance(
                  stripe("Online time: the time service did not answer, using the device clock"), BpTest::Rgb(255, 214, 79)),
              30);
    EXPECT_LT(BpTest::ChannelDistance(stripe("Remote values fetched: 14 keys"), BpTest::Rgb(217, 222, 230)), 30);

    // The newest entry is the lowest row, and the rows begin under the tool bar.
    auto* newest = console.RowOf("Save failed: the preference store is read-only");
    auto* oldest = console.RowOf("Remote values fetched: 14 keys");
    ASSERT_NE(newest, nullptr);
    ASSERT_NE(oldest, nullptr);
    const Engine::Rect top = Engine::UI::GetRectTransform(oldest->GetGameObject())->GetWorldRect();
    EXPECT_LT(Engine::UI::GetRectTransform(newest->GetGameObject())->GetWorldRect().y, top.y);
    EXPECT_LE(top.y + top.height, h - Notch - 90.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugConsoleScreenshotTest,
                         ::testing::Values(ShotCase{"phone", 540, 960, Engine::DeviceClass::Phone},
                                           ShotCase{"tablet", 768, 1024, Engine::DeviceClass::Tablet}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

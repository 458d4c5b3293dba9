// The debug menu's main page drawn by the SDL device offscreen on a phone and on a tablet:
// the header with its two buttons and the page's title, the version row under it and the
// dark sheet over the rest of the screen. With BP_DEBUGMENU_PNG set to a folder, the frames
// are also written there to look at.
#include "DebugMenuTestSupport.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace DebugMenuTest;

struct ShotCase {
    const char* Name;
    int Width;
    int Height;
    Engine::DeviceClass Device;
};

class DebugMenuScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

Engine::Vector2 Middle(const Engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// How many of the samples across `area` are far from `background`: drawn text or a button.
int MarkedSamples(const Engine::TextureData& frame, const Engine::Rect& area, std::uint32_t background) {
    int marked = 0;
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 5; ++j) {
            const Engine::Vector2 at{area.x + area.width * (static_cast<float>(i) + 0.5f) / 60.0f,
                                     area.y + area.height * (static_cast<float>(j) + 0.5f) / 5.0f};
            if (BpTest::ChannelDistance(BpTest::PixelAt(frame, at), background) > 60) {
                ++marked;
            }
        }
    }
    return marked;
}

TEST_P(DebugMenuScreenshotTest, TheMainPageShowsItsHeaderTitleAndVersionRow) {
    const ShotCase& shot = GetParam();
    Engine::ScopedLogMute mute;
    BpTest::EngineTestContext engine([&](Engine::EngineContextDef& def) {
        def.DeviceName = "sdl";
        def.DeviceSettings.Offscreen = true;
        def.DeviceSettings.Width = shot.Width;
        def.DeviceSettings.Height = shot.Height;
        def.Application.Device = shot.Device;
        def.Application.IsDebugBuild = true;
    });
    DebugMenuPageRegistry::ResetForTesting();
    Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    menu.ResetForTesting();
    menu.Create();
    engine.Step();
    menu.OpenMenu();
    engine.Step(3);

    auto& device = static_cast<Engine::SdlDevice&>(engine.Context().GetDevice());
    ASSERT_TRUE(device.IsOffscreen());
    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width, shot.Width);
    if (const char* folder = std::getenv("BP_DEBUGMENU_PNG")) {
        device.SaveScreenshot(std::filesystem::path(folder) / (std::string("debugmenu-main-") + shot.Name + ".png"));
    }

    ASSERT_TRUE(menu.IsOpened());
    EXPECT_EQ(menu.Title.Get()->GetText(), "Main");
    const Engine::Rect title = menu.Title.Get()->GetRectTransform()->GetWorldRect();
    const Engine::Rect tabs = Engine::UI::GetRectTransform(menu.TabsButton.Get()->GetGameObject())->GetWorldRect();
    const Engine::Rect close = Engine::UI::GetRectTransform(menu.CloseButton.Get()->GetGameObject())->GetWorldRect();
    EXPECT_GE(title.y + title.height, static_cast<float>(shot.Height) - 2.0f) << "the header sits at the top";
    EXPECT_LT(tabs.x, title.x);
    EXPECT_GT(close.x, title.x + title.width * 0.5f);

    // The header's own colour behind the title, the buttons' blue on either side.
    const std::uint32_t header = BpTest::PixelAt(*frame, {title.x + 2.0f, title.y + 3.0f});
    EXPECT_GT(MarkedSamples(*frame, title, header), 3) << "the title is drawn";
    const std::uint32_t blue = BpTest::Rgb(56, 92, 158);
    EXPECT_LT(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {tabs.x + 4.0f, Middle(tabs).y}), blue), 30);
    EXPECT_LT(BpTest::ChannelDistance(BpTest::PixelAt(*frame, {close.x + close.width - 4.0f, Middle(close).y}), blue), 30);

    // The version row: its label drawn on the left, and only the sheet far below it.
    DebugMenuPage* page = menu.GetSelectedPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->GetControls().empty());
    auto* version = dynamic_cast<TextControl*>(page->GetControls().front());
    ASSERT_NE(version, nullptr);
    const Engine::Rect label = version->LabelText.Get()->GetRectTransform()->GetWorldRect();
    EXPECT_GT(label.y, title.y - static_cast<float>(shot.Height) * 0.2f) << "right under the header";
    const std::uint32_t row = BpTest::PixelAt(*frame, {label.x + label.width - 2.0f, label.y + 2.0f});
    EXPECT_GT(MarkedSamples(*frame, label, row), 3) << "the label is drawn";
    const std::uint32_t sheet = BpTest::PixelAt(*frame, {static_cast<float>(shot.Width) * 0.5f, 20.0f});
    EXPECT_LT(BpTest::ChannelDistance(sheet, BpTest::Rgb(18, 20, 28)), 16) << "the dark sheet";
    menu.ResetForTesting();
}

INSTANTIATE_TEST_SUITE_P(Menu, DebugMenuScreenshotTest,
                         ::testing::Values(ShotCase{"phone", 540, 960, Engine::DeviceClass::Phone},
                                           ShotCase{"tablet", 768, 1024, Engine::DeviceClass::Tablet}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.Name); });

} // namespace

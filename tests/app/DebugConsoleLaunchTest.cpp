// The in-game console in the launch a user makes: with --debug-device the console lists
// the start-up's lines and pops up on an error, and the frame-rate monitor waits for the
// Info page's switch; without it nothing of either exists.
#include "app/AppLaunchSupport.h"

#include "Plinth/Debug.h"
#include "debug/Console/DebugConsoleManager.h"
#include "debug/Console/FrameRateMonitor.h"
#include "debug/Console/InGameDebugLogManager.h"
#include "debug/Console/InGameDebugPopupCustom.h"
#include "debug/Pages/InfoPage.h"
#include "platform/engine/ObjectTemplates.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Console = Plinth::Modules::InGameConsole;

// DebugDevice decides both whether the flag is passed to the launch and which half of the test's
// expectations applies.
struct ConsoleLaunchCase {
    const char* Name;
    bool DebugDevice;
};

class DebugConsoleLaunchTest : public ::testing::TestWithParam<ConsoleLaunchCase> {
protected:
    BpTest::TempFolder _folder{"bp-console-launch"};
};

// Both cases make the same 30-frame headless launch and differ only in the flag. The player case
// checks that the console, monitor and popup are absent and returns early; the other goes on to
// use them.
TEST_P(DebugConsoleLaunchTest, TheConsoleComesWithTheDebugDeviceOnly) {
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    AppTest::NoAds(_folder);
    std::vector<std::string> args{"--headless", "--frames", "30"};
    if (GetParam().DebugDevice) {
        args.emplace_back("--debug-device");
    }
    App::StartedGame game(AppTest::ParseOptions(_folder, args));
    game.GetContext().RunFrames(30);

    auto* console = Console::InGameDebugLogManager::Instance();
    if (!GetParam().DebugDevice) {
        EXPECT_EQ(console, nullptr);
        EXPECT_EQ(Engine::FindObjectOfType<Console::FrameRateMonitor>(true), nullptr);
        EXPECT_EQ(Console::DebugConsoleManager::GetLogPopup(), nullptr);
        Engine::Application::NotifyQuitting();
        return;
    }
    ASSERT_NE(console, nullptr);
    // Checked before the monitor is built by hand below; otherwise finding one afterwards wouldn't
    // show that the template made it.
    EXPECT_EQ(Engine::FindObjectOfType<Console::FrameRateMonitor>(true), nullptr) << "until the Profiler switch";
    // Takes the template from the path the Info page publishes, without going through the page's
    // switch. The builder is tested before use because Load can come back with nothing to call.
    const Engine::ObjectTemplates::Builder monitor = Engine::ObjectTemplates::Load(Plinth::Debugging::InfoPage::MonitorTemplatePath);
    ASSERT_TRUE(monitor);
    ASSERT_NE(Engine::UI::Instantiate(monitor, nullptr), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<Console::FrameRateMonitor>(), nullptr);
    // Read before the test logs its own error, so the entries found here can only come from the
    // launch and its frames.
    EXPECT_FALSE(console->GetEntries().empty()) << "the start-up's lines are listed";
    Console::InGameDebugPopupCustom* popup = Console::DebugConsoleManager::GetLogPopup();
    ASSERT_NE(popup, nullptr);
    // Hidden first, so that the popup being shown after the error proves that the error brought it
    // up and not that it was open already.
    popup->Hide();
    Plinth::Debug::LogError("Something broke in the game");
    // One frame passes between the error and the check, so the popup is expected no later than the
    // next frame.
    game.GetContext().RunFrames(1);
    EXPECT_TRUE(popup->IsShown());
    Engine::Application::NotifyQuitting();
}

// The generator turns the case's Name into the test suffix, giving /debug_device and
// /player_device.
INSTANTIATE_TEST_SUITE_P(Devices, DebugConsoleLaunchTest,
                         ::testing::Values(ConsoleLaunchCase{"debug_device", true}, ConsoleLaunchCase{"player_device", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

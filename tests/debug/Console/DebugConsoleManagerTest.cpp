// Loading the console at start-up: on a debug device the console, its popup (hidden) and
// the frame-rate monitor exist, once; on any other device nothing of them does and errors
// show nothing.
#include "debug/Console/DebugConsoleManager.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/ThreadManager.h"
#include "debug/Console/DebugConsoleTemplate.h"
#include "debug/Console/FrameRateMonitor.h"
#include "debug/Console/InGameDebugLogManager.h"
#include "debug/Console/InGameDebugPopupCustom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

namespace Console = Plinth::Modules::InGameConsole;
using Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig;

struct DeviceCase {
    const char* Name;
    bool DevelopmentBuild;
    bool DebugDisabled;
    bool Loads;
};

class DebugConsoleManagerTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DebugConsoleManagerTest, TheConsoleLoadsOnDebugDevicesOnly) {
    Engine::ScopedLogMute mute;
    BpTest::EngineTestContext engine(
        [](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = GetParam().DevelopmentBuild; });
    if (GetParam().DebugDisabled) {
        Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 1);
    }
    DebugMenuRemoteConfig::Instance().ResetForTesting();
    Plinth::ThreadManager::Instance();

    Console::DebugConsoleManager::Initialize();
    engine.Step();
    const bool loaded = Console::DebugConsoleManager::GetLogPopup() != nullptr;
    EXPECT_EQ(loaded, GetParam().Loads);
    EXPECT_EQ(Console::InGameDebugLogManager::Instance() != nullptr, GetParam().Loads);
    EXPECT_EQ(Engine::FindObjectOfType<Console::FrameRateMonitor>(), nullptr) << "the Info page's switch shows it";

    Plinth::Debug::LogError("a failure");
    engine.Step();
    if (!GetParam().Loads) {
        Console::DebugConsoleManager::ShowLogPopup(); // does nothing without a console
        EXPECT_EQ(Console::DebugConsoleManager::GetLogPopup(), nullptr);
        return;
    }
    EXPECT_TRUE(Console::DebugConsoleManager::GetLogPopup()->IsShown());

    // A second load keeps the one console.
    Console::DebugConsoleManager::Initialize();
    engine.Step();
    EXPECT_EQ(Engine::FindObjectsOfType<Console::InGameDebugLogManager>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Devices, DebugConsoleManagerTest,
                         ::testing::Values(DeviceCase{"development_build", true, false, true},
                                           DeviceCase{"release_build", false, false, false},
                                           DeviceCase{"switched_off_on_the_device", true, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DebugConsoleMenuHookTest, TheMenuPagesButtonShowsTheHiddenPopup) {
    Engine::ScopedLogMute mute;
    BpTest::EngineTestContext engine([](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = true; });
    DebugMenuRemoteConfig::Instance().ResetForTesting();
    Plinth::ThreadManager::Instance();
    Console::DebugConsoleManager::Initialize();
    engine.Step();
    Console::InGameDebugPopupCustom* popup = Console::DebugConsoleManager::GetLogPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    Console::DebugConsoleManager::ShowLogPopup();
    EXPECT_TRUE(popup->IsShown());
}

TEST(DebugConsoleTemplateTest, OnlyTheConsolesNameLoadsATemplate) {
    EXPECT_TRUE(Console::DebugConsoleTemplate::Load(Console::DebugConsoleTemplate::ResourceName));
    EXPECT_FALSE(Console::DebugConsoleTemplate::Load("IngameDebugConsole/Other"));
}

} // namespace

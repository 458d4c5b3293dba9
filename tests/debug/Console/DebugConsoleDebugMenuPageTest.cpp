// The menu's "In Game Console" page: its one button brings the console's popup back, and
// does nothing where no console was loaded.
#include "debug/Console/DebugConsoleDebugMenuPage.h"

#include "Plinth/ThreadManager.h"
#include "debug/Console/DebugConsoleManager.h"
#include "debug/Console/InGameDebugPopupCustom.h"
#include "debug/DebugMenuControls.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "../DebugMenuTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace DebugMenuTest;
namespace Console = Plinth::Modules::InGameConsole;

ButtonControl* ShowConsolePage(MenuFixture& fixture) {
    auto* page = fixture.Show<Console::DebugConsoleDebugMenuPage>();
    if (page == nullptr) {
        return nullptr;
    }
    EXPECT_EQ(page->GetPageTitle(), "In Game Console");
    EXPECT_FALSE(page->IsAvailableInProduction());
    const auto controls = page->GetControls();
    EXPECT_EQ(controls.size(), 1u);
    auto* button = controls.empty() ? nullptr : dynamic_cast<ButtonControl*>(controls[0]);
    if (button != nullptr) {
        EXPECT_EQ(LabelOf(button), "Show Console Popup");
    }
    return button;
}

TEST(DebugConsoleDebugMenuPageTest, TheButtonShowsTheHiddenPopupOfTheLoadedConsole) {
    Engine::ScopedLogMute mute;
    MenuFixture fixture;
    Plinth::ThreadManager::Instance();
    Console::DebugConsoleManager::Initialize();
    Console::InGameDebugPopupCustom* popup = Console::DebugConsoleManager::GetLogPopup();
    ASSERT_NE(popup, nullptr) << "a debug device loads the console";
    fixture.Step();
    ASSERT_FALSE(popup->IsShown()) << "hidden until an error or the page shows it";

    ButtonControl* button = ShowConsolePage(fixture);
    ASSERT_NE(button, nullptr);
    button->Button.Get()->OnClick.Raise();
    EXPECT_TRUE(popup->IsShown());
}

TEST(DebugConsoleDebugMenuPageTest, WithoutAConsoleTheButtonDoesNothing) {
    Engine::ScopedLogMute mute;
    MenuFixture fixture;
    ASSERT_EQ(Console::DebugConsoleManager::GetLogPopup(), nullptr);
    ButtonControl* button = ShowConsolePage(fixture);
    ASSERT_NE(button, nullptr);
    button->Button.Get()->OnClick.Raise();
    fixture.Step();
    EXPECT_EQ(Console::DebugConsoleManager::GetLogPopup(), nullptr);
}

} // namespace

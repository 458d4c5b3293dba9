#pragma once
// The steps of a tester's run through the debug menu in the launched app: from play into
// the menu through the settings screen, a page chosen on the tab strip, and the frame
// written out to look at when BP_DEBUGMENU_PNG names a folder.
#include "app/AppLaunchSupport.h"
#include "../debug/DebugMenuTestSupport.h"

#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/SettingsView.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace AppTest {

/// Writes the run's frame to BP_DEBUGMENU_PNG/`name`.png when that variable names a folder.
inline void SaveMenuFrame(App::StartedGame& game, const std::string& name) {
    if (const char* folder = std::getenv("BP_DEBUGMENU_PNG")) {
        game.GetContext().GetDevice().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

/// Through the tab strip to the page titled `title`.
inline void OpenTabThroughStrip(App::StartedGame& game, const std::string& title) {
    Plinth::Debugging::DebugMenuSystem& menu = Plinth::Debugging::DebugMenuSystem::Instance();
    Tap(game, menu.TabsButton.Get()->GetGameObject());
    Plinth::Debugging::DebugMenuTab* tab = DebugMenuTest::FindTab(title);
    ASSERT_NE(tab, nullptr) << title;
    Tap(game, tab->GetGameObject());
    game.GetContext().RunFrames(3);
    ASSERT_EQ(menu.Title.Get()->GetText(), title);
}

/// From the game, once it shows, into the menu as a tester goes: the header's settings
/// button, then the settings screen's title. `canvas` is the game's canvas.
inline void OpenMenuThroughSettings(App::StartedGame& game, BlockPuzzle::CanvasViewController*& canvas) {
    ASSERT_TRUE(RunUntil(game, [&] {
        canvas = BlockPuzzle::CanvasViewController::Instance();
        return canvas != nullptr && canvas->GetHeaderView() != nullptr;
    }, 900));
    game.GetContext().RunFrames(120); // the start animation
    auto* header = dynamic_cast<BlockPuzzle::HeaderView*>(canvas->GetHeaderView());
    ASSERT_NE(header, nullptr);
    Tap(game, header->SettingsButton.Get()->GetGameObject());
    ASSERT_TRUE(RunUntil(game, [&] { return canvas->GetSettingsView() != nullptr; }, 120));
    game.GetContext().RunFrames(60); // the screen slides in
    Tap(game, canvas->GetSettingsView()->DebugMenuTapTarget.Get()->GetGameObject());
    game.GetContext().RunFrames(3);
    ASSERT_TRUE(Plinth::Debugging::DebugMenuSystem::Instance().IsOpened())
        << "a debug device's first tap opens the menu";
}

} // namespace AppTest

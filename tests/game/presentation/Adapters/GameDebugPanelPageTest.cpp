// The game's debug panel reaching the debug menu: its page shows the generator's last
// decision in the panel's lines while a game runs, a notice without one, and its switch
// shows and hides the panel over the board like the header's score tap.
#include "../GameSceneTestSupport.h"
#include "../../../debug/DebugMenuTestSupport.h"

#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuSystem.h"
#include "game/presentation/Adapters/DebugMenu.h"
#include "game/presentation/Adapters/GameDebugPanelPage.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/rules/GameController.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using BlockPuzzle::GameDebugPanelPage;
using Plinth::Debugging::DebugMenuSystem;

// Runs the page beside a real game scene, so that its report can be compared with what the scene's
// own block set generator returns. The page's switch and the panel over the board follow one shown
// state that the game answers for: flipping the switch changes it, and the page reads it again
// when it is laid out after the menu reopens. The report's text comes from a static method, which
// the last test calls with no game or page at all.
class GameDebugPanelPageTest : public ::testing::Test {
protected:
    GameDebugPanelPageTest()
        : _scene([](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = true; }, true) {
        BlockPuzzle::RegisterGameDebugPages();
        Menu().Create();
        _scene.Step();
    }

    static DebugMenuSystem& Menu() { return DebugMenuSystem::Instance(); }

    GameDebugPanelPage* Show() { return DebugMenuTest::ShowOnTab(Menu().CreatePage<GameDebugPanelPage>(), [this] { _scene.Step(2); }); }

    PresentationTest::GameSceneFixture _scene;
    DebugMenuTest::ScopedMenuReset _menuReset;
};

TEST_F(GameDebugPanelPageTest, ThePageShowsTheGeneratorsLastDecisionInThePanelsLines) {
    Engine::ScopedLogMute mute;
    GameDebugPanelPage* page = Show();
    ASSERT_NE(page, nullptr);
    const auto controls = page->GetControls();
    ASSERT_EQ(controls.size(), 2u) << "the switch and the report";
    // The controls are found by position, the switch at 0 and the report at 1. If they trade
    // places the cast gives null and the assertion below stops the test.
    auto* report = dynamic_cast<Plinth::Debugging::TextControl*>(controls[1]);
    ASSERT_NE(report, nullptr);
    const std::string shown = report->ValueText.Get()->GetText();
    // No frame runs between reading the page and reading the generator, so both describe the same
    // decision.
    const BlockPuzzle::DebugInfo info = _scene.Game().GetBlockSetGenerator()->GetDebugInfo();
    for (const std::string& line : BlockPuzzle::DebugMenu::Lines(info)) {
        EXPECT_NE(shown.find(line), std::string::npos) << line;
    }
    // A literal line is checked too, because the loop above would check nothing if Lines returned
    // an empty list.
    EXPECT_NE(shown.find("BFS chance: "), std::string::npos) << shown;
}

TEST_F(GameDebugPanelPageTest, TheSwitchShowsThePanelOverTheBoardAndFollowsItWhenThePageComesBack) {
    Engine::ScopedLogMute mute;
    GameDebugPanelPage* page = Show();
    auto* toggle = dynamic_cast<Plinth::Debugging::ToggleControl*>(page->GetControls().at(0));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->Toggle.Get()->IsOn());
    // Setting the widget's value has to reach the game through the change handler; no frame is
    // stepped before the checks.
    toggle->Toggle.Get()->SetIsOn(true);
    EXPECT_TRUE(_scene.Game().IsDebugMenuShown());
    EXPECT_TRUE(_scene.Scene.Canvas.Get()->DebugMenuPanel.Get()->GetGameObject()->IsActiveSelf());

    Menu().CloseMenu();
    _scene.Game().ToggleDebugMenu(); // the header's score tap hides it again
    Menu().OpenMenu();
    _scene.Step(2);
    // The control is fetched again because reopening lays the page out afresh, so the earlier
    // pointer may no longer be the one on show.
    toggle = dynamic_cast<Plinth::Debugging::ToggleControl*>(page->GetControls().at(0));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->Toggle.Get()->IsOn()) << "laid out afresh with the panel's state";
}

TEST(GameDebugPanelPageReportTest, WithoutAGameTheReportSaysSo) {
    BpTest::EngineTestContext engine;
    EXPECT_EQ(GameDebugPanelPage::GetGeneratorReport(),
              Plinth::Debugging::DebugColorHelper::Yellow("No game is running"));
}

} // namespace

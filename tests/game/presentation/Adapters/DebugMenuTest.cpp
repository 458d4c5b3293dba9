// The game's debug panel: the generator's last decision in its nine lines, the result
// coloured by what it says; the canvas shows it only in debug builds.
#include "game/presentation/Adapters/DebugMenu.h"

#include "debug/DebugColorHelper.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/rules/BlockSetGenerator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BlockPuzzle::DebugInfo;
using BlockPuzzle::DebugMenu;
using Plinth::Debugging::DebugColorHelper;

// Feeds hand-made DebugInfo values to the panel and reads the text of its labels back; no game or
// generator runs. The fixture creates a canvas object and lets DebugMenu::Create build the panel
// from it. Two tests call UpdateInfo directly, while the last one adds a CanvasViewController to
// the same root, hands it the panel and goes through that controller, where the debug-build flag
// decides whether a call reaches the panel.
class DebugMenuTest : public ::testing::Test {
protected:
    DebugMenuTest() : _engine([](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = true; }) {
        _root = Engine::UI::UiFactory::CreateCanvas("GameCanvas", 0, {1080.0f, 1920.0f}, 0.0f)->GetGameObject();
        _menu = DebugMenu::Create(_root);
    }

    static std::string TextOf(const Engine::Handle<Engine::UI::Text>& text) { return text.Get()->GetText(); }

    BpTest::EngineTestContext _engine;
    Engine::GameObject* _root = nullptr;
    DebugMenu* _menu = nullptr;
};

TEST_F(DebugMenuTest, TheNineLinesShowTheGeneratorsDecision) {
    ASSERT_NE(_menu, nullptr);
    EXPECT_FALSE(_menu->GetGameObject()->IsActiveSelf()) << "hidden until asked for";
    DebugInfo info;
    info.difficultyLevelName = "Hard";
    info.isForcedLossRequired = true;
    // The fractions used here are exact in binary, so their text has no rounding digits: 0.125
    // prints as "0.125", and 1.0 prints as "1" without a decimal point.
    info.forcedLossChance = 0.25f;
    info.solvableBlockSetChance = 0.5f;
    info.randomNumberForForcedLoss = 0.125f;
    info.randomNumberForSolvableBlockSet = 0.75f;
    info.bfsChance = 1.0f;
    info.generationResult = "Normal block set generated";
    info.remoteConfigVariation = "B";
    _menu->UpdateInfo(info);

    EXPECT_EQ(TextOf(_menu->DifficultyLevelName), "Hard");
    // Expected colours are built with the same helper the panel's colours are named after, so the
    // test does not spell out the markup.
    EXPECT_EQ(TextOf(_menu->IsForcedLossRequired), DebugColorHelper::Red("Forced Loss Request Pending"));
    EXPECT_EQ(TextOf(_menu->ForcedLossChance), "Forced Loss Chance: 0.25");
    EXPECT_EQ(TextOf(_menu->SolvableBlockSetChance), "Solvable Block Set Chance: 0.5");
    EXPECT_EQ(TextOf(_menu->RandomNumberForForcedLoss), "Random for Forced Loss: 0.125");
    EXPECT_EQ(TextOf(_menu->RandomNumberForSolvableBlockSet), "Random for Solvable Block Set: 0.75");
    EXPECT_EQ(TextOf(_menu->BFSChance), "BFS chance: 1");
    EXPECT_EQ(TextOf(_menu->RemoteConfigVariation), "Remote Config Group: B");
    EXPECT_EQ(TextOf(_menu->GenerationResult), DebugColorHelper::White("Normal block set generated"));

    // The same info is sent again with two fields cleared, so text left over from the first update
    // would show. The forced-loss line becomes empty, whereas the remote config line keeps its
    // label with nothing after it.
    info.isForcedLossRequired = false;
    info.remoteConfigVariation.reset();
    _menu->UpdateInfo(info);
    EXPECT_EQ(TextOf(_menu->IsForcedLossRequired), "");
    EXPECT_EQ(TextOf(_menu->RemoteConfigVariation), "Remote Config Group: ");
}

TEST_F(DebugMenuTest, TheResultIsRedWhenUnsolvableGreenWhenSolvable) {
    // "Unsolvable" contains "solvable", so the red match has to win over the green one. The rows
    // also mix upper and lower case, which must not matter, and the last row has neither word and
    // stays white.
    const struct {
        const char* Result;
        std::string (*Colour)(std::string_view);
    } cases[] = {
        {"Tried to generate unsolvable block set", &DebugColorHelper::Red},
        {"Unsolvable", &DebugColorHelper::Red},
        {"Solvable block set generated", &DebugColorHelper::Green},
        {"a solvable one", &DebugColorHelper::Green},
        {"Normal block set generated", &DebugColorHelper::White},
    };
    for (const auto& c : cases) {
        DebugInfo info;
        info.generationResult = c.Result;
        _menu->UpdateInfo(info);
        EXPECT_EQ(TextOf(_menu->GenerationResult), c.Colour(c.Result)) << c.Result;
    }
}

TEST_F(DebugMenuTest, TheCanvasShowsAndFillsThePanelInDebugBuildsOnly) {
    auto* canvas = _root->AddComponent<BlockPuzzle::CanvasViewController>();
    canvas->DebugMenuPanel = Engine::Handle<DebugMenu>(_menu);
    DebugInfo info;
    info.difficultyLevelName = "Easy";

    // The flag changes after the panel and the controller exist, so it has to be looked up when
    // the calls are made, not remembered from creation.
    Engine::Application::SetDebugBuild(false);
    canvas->ShowDebugMenu(true);
    canvas->UpdateDebugInfo(info);
    EXPECT_FALSE(_menu->GetGameObject()->IsActiveSelf());
    // An empty label shows that the update itself was dropped, not merely hidden along with the
    // inactive panel.
    EXPECT_EQ(TextOf(_menu->DifficultyLevelName), "");

    Engine::Application::SetDebugBuild(true);
    canvas->ShowDebugMenu(true);
    canvas->UpdateDebugInfo(info);
    EXPECT_TRUE(_menu->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(TextOf(_menu->DifficultyLevelName), "Easy");
    canvas->ShowDebugMenu(false);
    EXPECT_FALSE(_menu->GetGameObject()->IsActiveSelf());
}

} // namespace

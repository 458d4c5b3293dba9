// The app's default look of the ads overlays: templates the ads module's AdsUi accepts, a
// clear blocker that takes presses, a dim loading screen with a spinner, both on their own
// canvas above the game and below the mediation's ads.
#include "app/AdsTemplates.h"

#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Plinth/Modules/Advertisement/Ui/ImageRotator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

TEST(AdsTemplatesTest, TheFilledTemplatesGiveAWorkingBlockerAndASpinningLoadingScreen) {
    BpTest::EngineTestContext engine;
    Plinth::PlinthConfig config;
    App::AdsTemplates::Fill(config);
    // Both templates feed the AdsUi constructor below, so an unset one stops the test here.
    ASSERT_TRUE(config.Templates.FullscreenAdInteractionBlocker);
    ASSERT_TRUE(config.Templates.FastRewardedLoadingScreen);

    // The loading screen goes first and the blocker second, the reverse of the order in which they
    // are checked above.
    Plinth::Modules::Advertisement::AdsUi ui(config.Templates.FastRewardedLoadingScreen,
                                             config.Templates.FullscreenAdInteractionBlocker);
    auto* activator = ui.GetBlockerActivator();
    ASSERT_NE(activator, nullptr);
    Engine::GameObject* blocker = activator->GetGameObject();
    // Building the AdsUi must not show the blocker yet; an active one would lie over the game
    // before any ad is asked for.
    EXPECT_FALSE(blocker->IsActiveSelf());
    EXPECT_TRUE(blocker->IsKeptAcrossLoads());
    ASSERT_NE(blocker->GetComponent<Engine::UI::Canvas>(), nullptr);
    EXPECT_EQ(blocker->GetComponent<Engine::UI::Canvas>()->GetSortingOrder(), App::AdsTemplates::SortingOrder);
    EXPECT_NE(blocker->GetComponent<Engine::UI::Button>(), nullptr);
    EXPECT_EQ(blocker->GetComponent<Engine::UI::Image>()->GetColor().a, 0.0f) << "unseen unless tinted";

    int taps = 0;
    // The callback captures taps by reference and is kept until the button is pressed, so the
    // counter has to outlive that press.
    ui.ShowBlocker([&] { ++taps; });
    engine.StepSeconds(3.0f);
    // Raising OnClick directly skips pointer hit testing: this proves that the button leads to the
    // ShowBlocker callback, once per click, not that a touch reaches it.
    blocker->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(taps, 1);

    Engine::GameObject* screen = ui.GetLoadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsActiveSelf());
    // The screen is still inactive, as just checked, which is why the search is passed true.
    auto* rotator = screen->GetComponentInChildren<Plinth::Modules::Advertisement::Ui::ImageRotator>(true);
    ASSERT_NE(rotator, nullptr);
    EXPECT_NE(rotator->GetGameObject()->GetComponent<Engine::UI::Image>()->GetSprite(), nullptr);
}

} // namespace

// The full-screen helpers: the blocker swallows taps for 3 seconds of unscaled time unless
// the ad reported itself on screen, an accepted tap ends the flow once, a normal close hides
// it without the tap action; the loading screen and its spinner; a setup's overlays go with
// its AdsUi.
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"

#include "../Wrappers/FakeAdUnits.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Plinth/Modules/Advertisement/Ui/ImageRotator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using AdsWrapperTest::LogCapture;
using Plinth::Modules::Advertisement::AdsUi;
using Plinth::Modules::Advertisement::Ui::BlockerActivator;
using Plinth::Modules::Advertisement::Ui::ImageRotator;

// Differs from both debug colours, so a test can tell whether the template's own colour came back.
constexpr Engine::Color TemplateColor{0.2f, 0.3f, 0.4f, 0.0f};

// The image and the button are added first, so they are already on the object when the activator
// is created.
Engine::GameObject* MakeBlocker(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Blocker", parent);
    root->AddComponent<Engine::UI::Image>()->SetColor(TemplateColor);
    root->AddComponent<Engine::UI::Button>();
    root->AddComponent<BlockerActivator>();
    return root;
}

// The spinner sits on a child object, so the tests look for it with GetComponentInChildren.
Engine::GameObject* MakeLoadingScreen(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Loading", parent);
    Engine::GameObject::Create("Spinner", root)->AddComponent<ImageRotator>();
    return root;
}

class AdsUiTest : public ::testing::Test {
protected:
    // Raises the click directly, without asking whether the blocker is visible. That lets a test
    // tap a hidden blocker and show that nothing is run.
    void Tap() { Blocker()->GetComponent<Engine::UI::Button>()->OnClick.Raise(); }
    Engine::GameObject* Blocker() { return Ui->GetBlockerActivator()->GetGameObject(); }

    BpTest::EngineTestContext Engine;
    // Declared after Engine, so the overlays are made while the engine exists and the AdsUi is
    // destroyed before it.
    std::unique_ptr<AdsUi> Ui = std::make_unique<AdsUi>(&MakeLoadingScreen, &MakeBlocker);
    int Taps = 0;
};

TEST_F(AdsUiTest, TheBlockerStartsHiddenAndIgnoresTapsForThreeSeconds) {
    ASSERT_NE(Ui->GetBlockerActivator(), nullptr);
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    LogCapture log;
    Ui->ShowBlocker([this] { ++Taps; });
    EXPECT_TRUE(Blocker()->IsActiveSelf());
    EXPECT_EQ(log.Count("[Ads] Blocker was shown"), 1);
    Engine.StepSeconds(1.0f);
    Tap();
    EXPECT_EQ(Taps, 0) << "swallowed, not accepted";
    EXPECT_TRUE(Blocker()->IsActiveSelf());
    // 1 + 2 seconds put the tap at exactly 3.000, and that is already late enough. The accepted
    // tap also hides the blocker, with no call to HideBlocker.
    Engine.StepSeconds(2.0f);
    Tap();
    EXPECT_EQ(Taps, 1);
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    EXPECT_EQ(log.Count("Blocker used, tap at 3.000 interstitial not shown"), 1);
    EXPECT_EQ(log.Count("[Ads] Blocker was hidden"), 1);
}

TEST_F(AdsUiTest, OnceTheAdReportedItselfShownATapIsAcceptedAtOnce) {
    LogCapture log;
    Ui->ShowBlocker([this] { ++Taps; });
    Engine.StepSeconds(0.5f);
    // The report travels through the global EventManager, not through Ui. It lifts the
    // three-second wait, so the tap at 1.000 is accepted.
    Plinth::EventManager::Instance().EmitShowInterstitial();
    Engine.StepSeconds(0.5f);
    Tap();
    EXPECT_EQ(Taps, 1);
    EXPECT_EQ(log.Count("Blocker used, tap at 1.000 interstitial shown"), 1);
}

// The two shows add different amounts to Taps, so the result tells which action ran: 10 means the
// second one alone.
TEST_F(AdsUiTest, ANewShowRestartsTheCountAndForgetsTheAdShownReport) {
    Ui->ShowBlocker([this] { ++Taps; });
    Plinth::EventManager::Instance().EmitShowInterstitial();
    Ui->HideBlocker();
    Engine.StepSeconds(2.0f);
    Ui->ShowBlocker([this] { Taps += 10; });
    // Four seconds have passed since the first show but only two since this one, so the tap is
    // swallowed. Both an old count and a remembered report would have let it through.
    Engine.StepSeconds(2.0f);
    Tap();
    EXPECT_EQ(Taps, 0);
    Engine.StepSeconds(1.0f);
    Tap();
    EXPECT_EQ(Taps, 10);
}

TEST_F(AdsUiTest, ANormalCloseHidesTheBlockerWithoutTheTapAction) {
    Ui->ShowBlocker([this] { ++Taps; });
    Engine.StepSeconds(0.2f);
    Ui->HideBlocker();
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    // 4.2 seconds after the show a tap would be accepted, so Taps can stay at 0 only because
    // hiding dropped the action.
    Engine.StepSeconds(4.0f);
    Tap(); // nothing stored any more
    EXPECT_EQ(Taps, 0);
}

TEST_F(AdsUiTest, TheDebugTintFollowsTheThreeSecondRule) {
    Engine::UI::Image* image = Blocker()->GetComponent<Engine::UI::Image>();
    // An empty action is allowed; this test never taps.
    Ui->ShowBlocker({});
    Engine.StepSeconds(0.5f);
    EXPECT_EQ(image->GetColor(), TemplateColor) << "off: the template's colour";
    Ui->GetBlockerActivator()->ToggleVisibility();
    // One second after the show a tap would still be swallowed, which the tint marks in red.
    // Another 2.5 seconds bring it to 3.5, past the limit, and it turns green.
    Engine.StepSeconds(0.5f);
    EXPECT_EQ(image->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    Engine.StepSeconds(2.5f);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.0f, 1.0f, 0.0f, 0.5f}));
    Ui->GetBlockerActivator()->ToggleVisibility();
    Engine.StepSeconds(0.1f);
    EXPECT_EQ(image->GetColor(), TemplateColor);
}

TEST_F(AdsUiTest, TheLoadingScreenTogglesAndItsSpinnerTurnsOnRealTimeWhileTheGameIsPaused) {
    Engine::GameObject* screen = Ui->GetLoadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsActiveSelf());
    Ui->ShowLoadingScreen();
    EXPECT_TRUE(screen->IsActiveSelf());
    // Stops scaled time, so only a spinner that counts unscaled time can turn here.
    Engine::Time::SetTimeScale(0.0f);
    Engine.StepSeconds(0.5f);
    const Engine::Transform* spinner = screen->GetComponentInChildren<ImageRotator>()->GetTransform();
    // 0.5 s at 120 degrees a second gives 60, negative for clockwise. The tolerance absorbs
    // rounding from adding up many frames.
    EXPECT_NEAR(spinner->GetLocalRotation(), -60.0f, 0.01f) << "120 degrees a second, clockwise";
    Ui->HideLoadingScreen();
    EXPECT_FALSE(screen->IsActiveSelf());
}

TEST_F(AdsUiTest, EverySetupDestroysTheOverlaysOfTheOneBefore) {
    // Handles give null once their object is destroyed, whereas a raw pointer kept across the
    // change would dangle.
    const Engine::Handle<Engine::GameObject> screen = Ui->GetLoadingScreen()->GetHandle();
    const Engine::Handle<Engine::GameObject> blocker = Blocker()->GetHandle();
    // The new AdsUi is built before the old one is destroyed, so both sets of overlays exist for a
    // moment.
    Ui = std::make_unique<AdsUi>(&MakeLoadingScreen, &MakeBlocker);
    // Destroyed objects are looked for only after a frame, which gives the engine time to remove
    // them.
    Engine.Step();
    EXPECT_EQ(screen.Get(), nullptr);
    EXPECT_EQ(blocker.Get(), nullptr);
    EXPECT_NE(Ui->GetBlockerActivator(), nullptr);
}

TEST_F(AdsUiTest, ABlockerTemplateWithoutItsActivatorIsLoggedAndShowsNothing) {
    // Must exist before the AdsUi, because the message is logged while that is being constructed.
    LogCapture log;
    // The empty first argument means there is no loading screen template, so that overlay stays
    // null and showing it must do nothing.
    AdsUi plain({}, [](Engine::GameObject* parent) { return Engine::GameObject::Create("Plain", parent); });
    bool logged = false;
    for (const auto& line : log.Lines) {
        logged |= line.find("The InteractionBlocker needs to have a BlockerActivator component") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(plain.GetBlockerActivator(), nullptr);
    EXPECT_EQ(plain.GetLoadingScreen(), nullptr);
    plain.ShowBlocker([this] { ++Taps; }); // nothing to show, nothing run
    plain.HideBlocker();
    plain.ShowLoadingScreen();
    EXPECT_EQ(Taps, 0);
}

} // namespace

// The game scene's screen canvas at work: the input blocker takes every press while input
// is not allowed, the black overlay fades and goes, a screen rising with the sea wave hides
// the header only once it is up and a quick close keeps the header, and the legal screen
// follows the targeted-ads consent while it is open.
#include "../GameSceneTestSupport.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/LegalUi.h"
#include "game/presentation/Screens/PrivacyPopup.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "game/rules/GameController.h"
#include "platform/engine/SystemLocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiEvents.h"
#include "platform/engine/ui/UiFactory.h"

#include <gtest/gtest.h>

namespace {

using BlockPuzzle::CanvasViewController;
using Engine::UI::RectTransform;

// Each test gets its own game scene and drives the canvas through it. Calls on the canvas act at
// once or start a timed animation, and the tests move time on with StepSeconds, so each step is
// chosen to land clearly before or after the end of an animation.
class ScreenCanvasTest : public ::testing::Test {
protected:
    // One frame runs here, so every test body starts from a scene that has already been stepped
    // once.
    ScreenCanvasTest() : _scene({}, false) { _scene.Step(); }

    // Neither accessor checks for null, so a scene built without a canvas or a header would crash
    // here rather than fail an expectation.
    CanvasViewController& Canvas() { return *_scene.Scene.Canvas.Get(); }
    Engine::GameObject* Header() { return _scene.Scene.Header.Get()->GetGameObject(); }

    /// A screen-sized panel under the canvas, as a screen template makes one.
    Engine::GameObject* MakeScreen() {
        RectTransform* rect = Engine::UI::UiFactory::CreateRect(Canvas().GetGameObject(), "Screen", {900.0f, 1400.0f});
        return rect->GetGameObject();
    }

    // Declared before the scene: members are built in this order and destroyed in reverse, so the
    // log is muted while the scene is set up and torn down too.
    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
};

TEST_F(ScreenCanvasTest, TheBlockerTakesEveryPressWhileInputIsNotAllowed) {
    // The same point is probed before, during and after the block, so only the blocker can account
    // for the difference.
    const Engine::Vector2 middle{270.0f, 480.0f};
    EXPECT_EQ(Engine::UI::UiPointer::HitTest(middle), nullptr) << "nothing of the canvas covers the board at rest";

    Canvas().AllowUserInput(false);
    EXPECT_FALSE(Canvas().IsInputAllowed());
    Engine::GameObject* hit = Engine::UI::UiPointer::HitTest(middle);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetName(), "UserInputBlocker");
    // Siblings later in the order are drawn over earlier ones, so the front one has the highest
    // index: with 5 children that is 4.
    EXPECT_EQ(hit->GetSiblingIndex(), static_cast<int>(Canvas().GetGameObject()->GetChildCount()) - 1)
        << "in front of everything on the canvas";

    Canvas().AllowUserInput(true);
    EXPECT_TRUE(Canvas().IsInputAllowed());
    EXPECT_EQ(Engine::UI::UiPointer::HitTest(middle), nullptr);
}

TEST_F(ScreenCanvasTest, TheBlackOverlayFadesThenGoesAfterItsStay) {
    Engine::UI::Image* overlay = Canvas().BlackOverlay.Get();
    ASSERT_NE(overlay, nullptr);
    // A fade of 0.5 s from alpha 0 to 0.33, then a stay of 0.5 s before hiding. The first check,
    // at 0.55 s, falls just inside the stay, and the second, at 1.1 s, just after its end at 1.0
    // s.
    Canvas().ShowBlackOverlay(0.5f, 0.0f, 0.33f, true, 0.5f);
    EXPECT_TRUE(overlay->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.0f);
    _scene.StepSeconds(0.55f);
    EXPECT_NEAR(overlay->GetColor().a, 0.33f, 1e-3f);
    EXPECT_TRUE(overlay->GetGameObject()->IsActiveSelf()) << "it stays half a second";
    _scene.StepSeconds(0.55f);
    EXPECT_FALSE(overlay->GetGameObject()->IsActiveSelf());

    // This also shows that an overlay put away by an earlier fade can be shown again. The start
    // alpha is read before any frame runs, so it has to be set within the call itself.
    Canvas().ShowBlackOverlay(0.1f, 2.0f, 0.5f, false, 0.0f);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 1.0f) << "the start alpha is clamped";
    _scene.StepSeconds(1.0f);
    EXPECT_TRUE(overlay->GetGameObject()->IsActiveSelf()) << "kept when not hidden on finish";
}

TEST_F(ScreenCanvasTest, AScreenRisesWithTheSeaWaveAndHidesTheHeaderOnlyOnceItIsUp) {
    Engine::GameObject* screen = MakeScreen();
    RectTransform* rect = screen->GetComponent<RectTransform>();
    // Taken before the show call, which moves the panel down at once. Read later, it would give
    // the lowered position.
    const Engine::Vector2 rest = rect->GetAnchoredPosition();
    Canvas().SeaWaveTransform.Get()->GetGameObject()->SetActive(true);

    Engine::GameObject* wave = Canvas().ShowPopupWithSeaWaveAnimation(screen, 0.5f, false);
    EXPECT_EQ(wave, Canvas().SeaWaveTransform.Get()->GetGameObject());
    EXPECT_LT(rect->GetAnchoredPosition().y, rest.y - 1000.0f) << "it starts below the canvas";
    EXPECT_LT(wave->GetSiblingIndex(), screen->GetSiblingIndex()) << "the wave is drawn behind the screen";

    // 0.3 s of a 0.5 s rise: still under way. The next 0.3 s brings it to 0.6 s, past the end,
    // where the panel is at rest and the header is hidden.
    _scene.StepSeconds(0.3f);
    EXPECT_TRUE(Header()->IsActiveSelf()) << "the header stays while the screen rises";
    _scene.StepSeconds(0.3f);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, rest.y, 1e-3f);
    EXPECT_FALSE(Header()->IsActiveSelf());

    // The last argument is the panel's resting place, in GetPosition's terms and not as an
    // anchored position. Reading it here works only because the rise is over.
    Canvas().HidePopupWithSeaWaveAnimation(screen, 0.5f, rect->GetPosition());
    EXPECT_TRUE(Header()->IsActiveSelf()) << "the header comes back at once";
    _scene.StepSeconds(0.6f);
    EXPECT_FALSE(screen->IsActiveSelf()) << "slid down and put away";
}

TEST_F(ScreenCanvasTest, AQuickCloseCancelsThePendingHeaderHide) {
    Engine::GameObject* screen = MakeScreen();
    RectTransform* rect = screen->GetComponent<RectTransform>();
    // Unlike in the test above, the panel is closed in mid-rise, so its resting place must be
    // noted before it is shown.
    const Engine::Vector2 restPosition = rect->GetPosition();
    Canvas().ShowPopupWithSeaWaveAnimation(screen, 0.5f, false);
    _scene.StepSeconds(0.1f);
    // The back key closes the screen before it is up.
    Canvas().HidePopupWithSeaWaveAnimation(screen, 0.5f, restPosition);
    // Long enough for both ends: the header hide would have come 0.5 s after the show, and the
    // slide down finishes at about 0.6 s.
    _scene.StepSeconds(1.0f);
    EXPECT_TRUE(Header()->IsActiveSelf()) << "the game keeps its header";
    EXPECT_FALSE(screen->IsActiveSelf());
    // Once put away, the panel is back at the position handed to the hide call, not left below the
    // canvas.
    EXPECT_NEAR(rect->GetPosition().x, restPosition.x, 1e-3f);
    EXPECT_NEAR(rect->GetPosition().y, restPosition.y, 1e-3f);
}

TEST_F(ScreenCanvasTest, WithoutAnAdTheMediumRectanglesRoomStaysHidden) {
    RectTransform* placeholder = Canvas().BannerPlaceholder.Get();
    // Switched on first, so that finding it inactive afterwards proves the update hid it.
    placeholder->GetGameObject()->SetActive(true);
    Canvas().UpdateMiddleRectBanner(false);
    EXPECT_FALSE(placeholder->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(CanvasViewController::GetMRECSizeUI(nullptr), Engine::Vector2{});
}

TEST_F(ScreenCanvasTest, TheLegalScreenFollowsTheConsentAndItsBackButtonLeaves) {
    using Plinth::Modules::Consent::ConsentManager;
    // The consent is reached through a static call and not through the scene, so it is set
    // explicitly rather than taken as it happens to be.
    ConsentManager::TargetedAds().GiveConsent();
    BlockPuzzle::LegalUi* legal = Canvas().ShowLegalScreen();
    ASSERT_NE(legal, nullptr);
    Engine::UI::Toggle* toggle = legal->GetToggle();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(toggle->GetInteractable()) << "the player cannot flip it";

    // No frame is stepped between the consent change and the check, so the toggle must follow
    // within the call.
    ConsentManager::TargetedAds().WithdrawConsent();
    EXPECT_FALSE(toggle->IsOn()) << "a withdrawal shows at once";
    ConsentManager::TargetedAds().GiveConsent();
    EXPECT_TRUE(toggle->IsOn());

    bool backedOut = false;
    legal->OnBack = [&] { backedOut = true; };
    // Taken before the press, because the raw pointer must not be used once the screen is gone,
    // while a handle can still be asked whether its object exists.
    const Engine::Handle<Engine::GameObject> screen = legal->GetGameObject()->GetHandle();
    legal->GetBackButton()->OnClick.Raise();
    EXPECT_TRUE(backedOut);
    _scene.Step();
    EXPECT_FALSE(screen.IsValid()) << "the closed one is gone";
    BlockPuzzle::LegalUi* again = Canvas().ShowLegalScreen();
    ASSERT_NE(again, nullptr) << "each opening makes a new one";
    // Handles are compared, not addresses, since a new object may be given the memory of a freed
    // one.
    EXPECT_NE(again->GetGameObject()->GetHandle(), screen);
}

/// Answers every question at once with its negative button ("yes" in the privacy popup).
class AnsweringPopups final : public Plinth::Modules::NativePopups::INativePopups {
public:
    void Notify(const std::string&, const std::string&, const std::string&, std::function<void()>) override {}
    // The positive callback is left unnamed and is not called. The negative one runs inside this
    // call, so a caller sees the answer before Question returns.
    void Question(const std::string& title, const std::string&, const std::string&, std::function<void()>,
                  const std::string&, std::function<void()> onNegative) override {
        Titles.push_back(title);
        // Calling an empty std::function throws, so a question without a negative callback is just
        // recorded.
        if (onNegative) {
            onNegative();
        }
    }
    std::vector<std::string> Titles;
};

TEST_F(ScreenCanvasTest, ThePrivacyPopupOffersAWithdrawalOnlyInEuropeAndClosesOnTheBackKey) {
    auto popups = std::make_shared<AnsweringPopups>();
    Plinth::Modules::NativePopups::NativePopups::SetInstance(popups);
    for (const auto& [country, european] : {std::pair{"DE", true}, std::pair{"US", false}}) {
        ASSERT_TRUE(Engine::SystemLocale::SetRegionOverride(country));
        BlockPuzzle::GameController& game = _scene.Game();
        // The baseline for this pass: the count must be one higher while the popup is open and
        // back to this value once it has closed.
        const std::size_t handlers = game.GetBackButtonHandlersCount();
        Engine::GameObject* root = BlockPuzzle::PrivacyPopup::CreateTemplate(Canvas().GetGameObject());
        auto* popup = root->GetComponent<BlockPuzzle::PrivacyPopup>();
        int withdrawn = 0;
        int closed = 0;
        popup->OnGDPRWithdrawn = [&] { ++withdrawn; };
        popup->OnCloseAction = [&] { ++closed; };
        _scene.Step();
        Engine::GameObject* withdraw = nullptr;
        // The true argument includes inactive objects. Without it the hidden button of the US pass
        // would not be found and the assertion below would fail.
        for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>(true)) {
            if (button->GetName() == "Withdraw") {
                withdraw = button->GetGameObject();
            }
        }
        ASSERT_NE(withdraw, nullptr);
        EXPECT_EQ(withdraw->IsActiveSelf(), european) << country;
        EXPECT_EQ(game.GetBackButtonHandlersCount(), handlers + 1) << "its close is on the back key";
        if (european) {
            withdraw->GetComponent<Engine::UI::Button>()->OnClick.Raise();
            EXPECT_EQ(withdrawn, 1) << "the question's yes withdraws";
            EXPECT_TRUE(game.GetDontShowInterstitialOnFocus());
        }
        const Engine::Handle<Engine::GameObject> handle = root->GetHandle();
        // Both key events are queued before a single frame, which must handle the press, run the
        // close action once and remove the popup.
        _scene.Device().QueueKeyDown(Engine::Key::Escape);
        _scene.Device().QueueKeyUp(Engine::Key::Escape);
        _scene.Step();
        EXPECT_EQ(closed, 1) << country;
        EXPECT_FALSE(handle.IsValid());
        EXPECT_EQ(game.GetBackButtonHandlersCount(), handlers);
    }
    Engine::SystemLocale::SetRegionOverride("");
    // The instance is static and outlives the fixture, so without this later tests in the same
    // process would still have their questions answered automatically.
    Plinth::Modules::NativePopups::NativePopups::SetInstance(nullptr);
}

} // namespace

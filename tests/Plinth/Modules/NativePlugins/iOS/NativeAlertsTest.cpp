// The iOS alerts: a reply runs its alert's action once and drops the other's, both through
// NativeAlerts over the iOS stand-in and in the scene receiver NativeAlertCallbacks.
#include "Plinth/Modules/NativePlugins/iOS/NativeAlertCallbacks.h"
#include "Plinth/Modules/NativePlugins/iOS/NativeAlerts.h"

#include "Plinth/Modules/NativePopups/NativePopupsIos.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/sdk/ios/NativeAlertFunctions.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Plinth::Modules::NativePlugins::iOS::NativeAlertCallbacks;
using Plinth::Modules::NativePlugins::iOS::NativeAlerts;

class NativeAlertCallbacksTest : public ::testing::Test {
protected:
    // Runs after all members are constructed, so the engine in which the receiver object is
    // created already exists.
    void SetUp() override {
        NativeAlertCallbacks::Initialize(nullptr);
        _callbacks = NativeAlertCallbacks::Instance();
        ASSERT_NE(_callbacks, nullptr);
    }
    // Adds one handler to each button, and each notes its word in _ran. The words are kept as
    // pointers, so pass string literals.
    void Subscribe(const char* positive, const char* negative) {
        _tokens.push_back(_callbacks->OnAlertPositiveButtonClicked().Subscribe([this, positive] { _ran.push_back(positive); }));
        _tokens.push_back(_callbacks->OnAlertNegativeButtonClicked().Subscribe([this, negative] { _ran.push_back(negative); }));
    }

    BpTest::EngineTestContext _engine{[](Engine::EngineContextDef& def) { def.Platform = Engine::RuntimePlatform::IPhonePlayer; }};
    NativeAlertCallbacks* _callbacks = nullptr;
    // Declared after the engine, so the subscriptions are released before the engine is torn down.
    std::vector<Engine::Subscription> _tokens;
    std::vector<std::string> _ran;
};

// A reply empties both buttons' handler lists, not just the one that was pressed. That keeps an
// alert's leftover action from running when a later alert is answered.
TEST_F(NativeAlertCallbacksTest, AReplyRunsItsHandlersOnceAndDropsTheOtherButtons) {
    Subscribe("yes", "no");
    _callbacks->onAlertPositiveButtonClicked();
    EXPECT_EQ(_ran, (std::vector<std::string>{"yes"}));
    _callbacks->onAlertNegativeButtonClicked(); // the pending negative handler went with the reply
    _callbacks->onAlertPositiveButtonClicked();
    EXPECT_EQ(_ran, (std::vector<std::string>{"yes"}));

    // The first round's tokens are still held in _tokens, yet only "cancel" is added: the earlier
    // reply had already removed those handlers from the events.
    Subscribe("ok", "cancel");
    _callbacks->onAlertNegativeButtonClicked();
    _callbacks->onAlertPositiveButtonClicked();
    EXPECT_EQ(_ran, (std::vector<std::string>{"yes", "cancel"}));
}

// A second Initialize keeps the existing receiver. The object's name matters as well, since it is
// checked literally.
TEST_F(NativeAlertCallbacksTest, OneReceiverOnAnObjectKeptAcrossLoads) {
    NativeAlertCallbacks::Initialize(nullptr);
    EXPECT_EQ(NativeAlertCallbacks::Instance(), _callbacks);
    EXPECT_EQ(_callbacks->GetGameObject()->GetName(), "NativeCallbacks");
}

// Adds the popups and a record of the raw reply events to the receiver fixture. These members are
// built after the base's engine but before SetUp runs, so the popups exist before the receiver is
// initialized. The two events are static, and the subscriptions end with the fixture.
class NativePopupsIosTest : public NativeAlertCallbacksTest {
protected:
    Plinth::Modules::NativePopups::NativePopupsIos _popups; // hands the replies to the stand-in
    std::vector<std::string> _events;
    Engine::Subscription _positive = NativeAlerts::OnPositiveResponseCallback.Subscribe([this] { _events.push_back("+"); });
    Engine::Subscription _negative = NativeAlerts::OnNegativeResponseCallback.Subscribe([this] { _events.push_back("-"); });
};

// The action belonging to a question is used up by the first reply, while the reply events are
// raised every time. After one press and one stray reply _ran holds only "keep", but _events holds
// both "+" and "-".
TEST_F(NativePopupsIosTest, AQuestionsReplyRunsItsActionOnTheMainThreadAndALaterReplyNothing) {
    _popups.Question("Withdraw?", "Ads will not be personal", "Keep", [this] { _ran.push_back("keep"); }, "Revoke",
                     [this] { _ran.push_back("revoke"); });
    const auto shown = Ios::GetShownAlert();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Positive, "Keep");
    EXPECT_EQ(shown->Negative, "Revoke");

    ASSERT_TRUE(Ios::PressAlertButton(true));
    EXPECT_EQ(_ran, (std::vector<std::string>{"keep"})); // at once: iOS replies on the main thread
    NativeAlerts::NegativeResponseImpl();                 // a stray reply finds no pending action
    EXPECT_EQ(_ran, (std::vector<std::string>{"keep"}));
    EXPECT_EQ(_events, (std::vector<std::string>{"+", "-"}));
}

// The first notice wins: the second one is neither shown nor queued, and its action is discarded,
// so the key press runs "first" alone.
TEST_F(NativePopupsIosTest, ANoticeWhileAnAlertIsShownIsNotShownAndKeepsNoAction) {
    PlinthTest::LogCapture log;
    _popups.Notify("First", "", "OK", [this] { _ran.push_back("first"); });
    _popups.Notify("Second", "", "OK", [this] { _ran.push_back("second"); });
    EXPECT_EQ(Ios::GetShownAlert()->Title, "First");
    // The back key presses the notice's only button.
    _engine.Device().QueueKeyDown(Engine::Key::Escape);
    // The queued key is handled only when the engine steps.
    _engine.Step();
    EXPECT_EQ(_ran, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(Ios::GetShownAlert().has_value());
    // With no alert on screen a press finds no button and reports false.
    EXPECT_FALSE(Ios::PressAlertButton(true));
}

} // namespace

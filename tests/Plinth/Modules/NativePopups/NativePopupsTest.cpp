// The native popups: the facade, the factory's pick, and the Android dialog end to end
// over the Java alert's stand-in (answers on its UI thread, actions on the main thread).
#include "Plinth/Modules/NativePopups/NativePopups.h"

#include "Plinth/Modules/NativePopups/NativePopupsAndroid.h"
#include "Plinth/Modules/NativePopups/NativePopupsDummy.h"
#include "Plinth/Modules/NativePopups/NativePopupsFactory.h"
#include "Plinth/Modules/NativePopups/NativePopupsIos.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/Utilities/BackButton/BackButtonController.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/sdk/android/NativeAlert.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Android::AlertButton;
using Android::NativeAlert;
using Plinth::ThreadManager;
using Plinth::Modules::NativePopups::INativePopups;
using Plinth::Modules::NativePopups::NativePopups;
using Plinth::Modules::NativePopups::NativePopupsAndroid;
using namespace std::chrono_literals;

/// Keeps what the facade forwarded.
class RecordingPopups final : public INativePopups {
public:
    // Stores the three texts as one row and keeps the action, so a test can call it by hand in
    // place of a player's press.
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()> onButtonClicked) override {
        Calls.push_back({title, message, buttonText});
        Action = std::move(onButtonClicked);
    }
    // Takes neither action, so both parameters stay unnamed. A question leaves a row of four texts
    // and a notice one of three, which tells the two apart in Calls.
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()>, const std::string& negativeButtonText, std::function<void()>) override {
        Calls.push_back({title, message, positiveButtonText, negativeButtonText});
    }
    // One row per forwarded call, in call order across both methods.
    std::vector<std::vector<std::string>> Calls;
    std::function<void()> Action;
};

TEST(NativePopupsFacade, NotifyWithAMessageAloneHasAnEmptyTitleAndOneOkButtonThatDoesNothingElse) {
    BpTest::EngineTestContext engine;
    PlinthTest::LogCapture log;
    auto popups = std::make_shared<RecordingPopups>();
    // The test keeps its own shared_ptr, so Calls can still be read after the facade has let go of
    // the recorder further down.
    NativePopups::SetInstance(popups);
    NativePopups::Notify("Saved");
    NativePopups::Question("T", "M", "Yes", {}, "No", {});
    ASSERT_EQ(popups->Calls.size(), 2u);
    EXPECT_EQ(popups->Calls[0], (std::vector<std::string>{"", "Saved", "OK"}));
    EXPECT_EQ(popups->Calls[1], (std::vector<std::string>{"T", "M", "Yes", "No"}));
    // Calling an empty std::function throws std::bad_function_call, so the facade has to fill in a
    // callable when the caller gives only a message.
    ASSERT_TRUE(popups->Action);
    popups->Action(); // emptyCall

    NativePopups::SetInstance(nullptr); // before the start-up registered one: logged, dropped
    NativePopups::Notify("Too early");
    // Still the two calls from before: the notice made without an instance never reached the
    // recorder.
    EXPECT_EQ(popups->Calls.size(), 2u);
    EXPECT_TRUE(log.Contains("NativePopups.Notify: no implementation registered yet; dialogs can be shown once the "
                             "start-up has registered \"NativePopups\""));
}

TEST(NativePopupsFactoryPick, AndroidIosOrNothingByTheRunningPlatform) {
    struct Case {
        Engine::RuntimePlatform Platform;
        // The dynamic_cast in each case gives null for any other class, and the pointer turns into
        // the bool, so a wrong pick reads as false.
        std::function<bool(INativePopups*)> IsExpected;
    };
    using namespace Plinth::Modules::NativePopups;
    const Case cases[] = {
        {Engine::RuntimePlatform::Android, [](INativePopups* p) { return dynamic_cast<NativePopupsAndroid*>(p); }},
        {Engine::RuntimePlatform::IPhonePlayer, [](INativePopups* p) { return dynamic_cast<NativePopupsIos*>(p); }},
        {Engine::RuntimePlatform::LinuxPlayer, [](INativePopups* p) { return dynamic_cast<NativePopupsDummy*>(p); }},
    };
    for (const Case& c : cases) {
        // CreateImplementation takes no argument, so the platform has to come from the engine
        // context built just before it. Each pass builds its own context and drops it at the end
        // of the loop body.
        BpTest::EngineTestContext engine([&](Engine::EngineContextDef& def) { def.Platform = c.Platform; });
        const auto popups = NativePopupsFactory::CreateImplementation();
        EXPECT_TRUE(c.IsExpected(popups.get())) << Engine::GetRuntimePlatformName(c.Platform);
    }
}

// Records where each action ran.
struct Ran {
    std::string What;
    // Taken inside the action as it runs, so it names the thread that ran the action and not the
    // one that asked the question.
    std::thread::id Thread;
};

// What the game's back handlers do: look for Escape in Update.
class BackKeyReader final : public Engine::Component {
public:
    int Heard = 0;

protected:
    // Adds one for each Update that sees the key go down, so a press the dialog has used up leaves
    // Heard as it was.
    void Update() override { Heard += Engine::Input::GetKeyDown(Engine::Key::Escape) ? 1 : 0; }
};

class BackListener final : public Plinth::Utilities::BackButton::IBackButtonListener {
public:
    void OnBackButtonPressed() override { ++Heard; }
    int Heard = 0;
};

class NativePopupsAndroidTest : public ::testing::Test {
protected:
    // The fixture's members exist before SetUp runs, so the engine is already up when the thread
    // manager and the popups are made.
    void SetUp() override {
        ThreadManager::Create();
        NativePopups::SetInstance(std::make_shared<NativePopupsAndroid>());
    }
    // Waits for reports still on their way, so that none arrives while a later test runs. The
    // engine is still alive here, since the fixture's members are destroyed after TearDown.
    void TearDown() override {
        NativePopups::SetInstance(nullptr);
        EXPECT_TRUE(NativeAlert::WaitForReports(5s));
    }

    // The action captures the fixture and the bare pointer, not a copy of the text, so pass a
    // string literal or something else that outlives the action.
    std::function<void()> Action(const char* what) {
        return [this, what] { _ran.push_back({what, std::this_thread::get_id()}); };
    }
    /// The press the player makes, then the UI thread's report, then one frame (its drain).
    void Press(AlertButton button) {
        ASSERT_TRUE(NativeAlert::PressButton(button));
        // No frame is stepped here: on return the action is at most queued, which lets a test look
        // at the queue first and then call Step itself. A failed ASSERT leaves this helper only,
        // not the calling test.
        ASSERT_TRUE(NativeAlert::WaitForReports(5s));
    }
    void PressBack() {
        // The key down is queued before the frame and the key up after it, so this one frame sees
        // the press alone. An answer given by the key is reported by the time this returns, but
        // its action needs another Step.
        _engine.Device().QueueKeyDown(Engine::Key::Escape);
        _engine.Step();
        _engine.Device().QueueKeyUp(Engine::Key::Escape);
        ASSERT_TRUE(NativeAlert::WaitForReports(5s));
    }
    std::vector<std::string> RanNames() const {
        std::vector<std::string> names;
        for (const Ran& ran : _ran) {
            names.push_back(ran.What);
        }
        return names;
    }

    BpTest::EngineTestContext _engine; // the Android platform, as the desktop build runs
    std::vector<Ran> _ran;              // written on the main thread only, if the actions run there
};

TEST_F(NativePopupsAndroidTest, AnAnswerFromTheJavaThreadRunsTheActionOnTheMainThreadAtTheNextDrain) {
    NativePopups::Question("Quit?", "Really", "Yes", Action("yes"), "No", Action("no"));
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
    // A copy, taken while the question is open, since a press removes the alert from the open
    // ones.
    const Android::AlertContent shown = NativeAlert::GetOpenAlerts()[0];
    EXPECT_EQ(shown.Title, "Quit?");
    EXPECT_EQ(shown.Message, "Really");
    EXPECT_EQ(shown.Positive, "Yes");
    EXPECT_EQ(shown.Negative, "No");
    EXPECT_FALSE(shown.Neutral.has_value()); // an Android question never has a third button

    Press(AlertButton::Negative);
    EXPECT_TRUE(_ran.empty()); // reported on the Java thread, queued there
    // One entry, for the pressed button alone: the action of the other button is not queued.
    EXPECT_EQ(ThreadManager::GetQueuedCount(), 1u);
    _engine.Step();
    ASSERT_EQ(RanNames(), (std::vector<std::string>{"no"}));
    EXPECT_EQ(_ran[0].Thread, std::this_thread::get_id());
    // Two more frames show that the drain removed the action: the list still holds a single "no".
    _engine.Step(2);
    EXPECT_EQ(RanNames(), (std::vector<std::string>{"no"}));
}

TEST_F(NativePopupsAndroidTest, EmptyActionsOnlyClose) {
    NativePopups::Notify("Title", "Message", "OK", {});
    // A notice has just its positive button. at(0) throws if no alert is open, where an index
    // would read past the end.
    EXPECT_FALSE(NativeAlert::GetOpenAlerts().at(0).Negative.has_value());
    EXPECT_FALSE(NativeAlert::GetOpenAlerts().at(0).Neutral.has_value());
    Press(AlertButton::Positive);
    NativePopups::Question("T", "M", "Yes", Action("yes"), "No", {});
    Press(AlertButton::Negative);
    // Checked before any frame, so nothing has been drained: an empty action is not queued at all.
    // "yes" was given but its button was not pressed.
    EXPECT_EQ(ThreadManager::GetQueuedCount(), 0u);
    _engine.Step();
    EXPECT_TRUE(_ran.empty());
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty());
}

TEST_F(NativePopupsAndroidTest, TheBackKeyWhileADialogIsOpenAnswersOnlyTheDialog) {
    auto* reader = Engine::GameObject::Create("reader")->AddComponent<BackKeyReader>();
    auto* backButtons = Plinth::Utilities::BackButton::BackButtonController::Instance();
    // Registered by its address, so it has to be unregistered before it leaves scope at the end of
    // the test.
    BackListener listener;
    backButtons->Register(&listener);
    int pressedEvents = 0;
    // The subscription is held in a local so that it lasts for the whole test and the later press
    // can be counted.
    auto pressed = Plinth::Utilities::BackButton::BackButtonController::OnBackButtonPressedEvent.Subscribe(
        [&] { ++pressedEvents; });

    // The game's exit question, asked by the back key: a second press answers it, never asks again.
    NativePopups::Question("Exit", "Leave the game?", "Yes", Action("exit"), "No", Action("stay"));
    // Back stands for the negative button here: the press gives "stay", not "exit". The Step after
    // it runs the queued action.
    PressBack();
    _engine.Step();
    EXPECT_EQ(RanNames(), (std::vector<std::string>{"stay"}));
    EXPECT_EQ(reader->Heard, 0);
    EXPECT_EQ(listener.Heard, 0);
    EXPECT_EQ(pressedEvents, 0);

    // A notice has no negative button, yet the back key closes it too, and the listener still
    // hears nothing.
    NativePopups::Notify("Sent");
    PressBack();
    _engine.Step();
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty());
    EXPECT_EQ(listener.Heard, 0);

    PressBack(); // no dialog: the game hears it again
    // Each of the three counters goes from 0 to 1 here, which also shows that they were connected
    // while they stayed at 0 above.
    EXPECT_EQ(reader->Heard, 1);
    EXPECT_EQ(listener.Heard, 1);
    EXPECT_EQ(pressedEvents, 1);
    backButtons->Unregister(&listener);
}

} // namespace

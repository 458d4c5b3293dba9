/*
 * Tests how a press of the back button travels from the Escape key, or from a direct dispatch, to
 * an event and then to the topmost registered listener. The event subscriber and the listeners
 * write into one shared journal, so a single comparison shows both who was called and in what
 * order. The controller comes from the base fixture's engine context, which has to be set up
 * first.
 */
#include "Plinth/Utilities/BackButton/BackButtonController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/NullDevice.h"

namespace {

using Plinth::Utilities::BackButton::BackButtonController;
using Plinth::Utilities::BackButton::IBackButtonListener;

// Holds a reference to the fixture's journal, which outlives the listeners created inside a test
// body.
class Listener : public IBackButtonListener {
public:
    Listener(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnBackButtonPressed() override { _journal.push_back(_name); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// A listener whose lifetime belongs to the engine: it goes away with its game object, not at the
// end of a scope.
class ListenerComponent : public Engine::Component, public IBackButtonListener {
public:
    void OnBackButtonPressed() override { ++Presses; }
    int Presses = 0;
};

class BackButtonControllerTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _controller = BackButtonController::Instance();
        // A fatal failure in SetUp also keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(_controller, nullptr);
        _pressed = BackButtonController::OnBackButtonPressedEvent.Subscribe([this] { _journal.push_back("event"); });
    }

    // One complete press. The key goes down and up in separate frames, so that a second call
    // counts as a new press and not as a key still held.
    void PressEscape() {
        auto& device = static_cast<Engine::NullDevice&>(Context().GetDevice());
        device.QueueKeyDown(Engine::Key::Escape);
        Context().StepFrame();
        device.QueueKeyUp(Engine::Key::Escape);
        Context().StepFrame();
    }

    BackButtonController* _controller = nullptr;
    std::vector<std::string> _journal;
    Engine::Subscription _pressed;
};

TEST_F(BackButtonControllerTest, WithNoListenerAPressOnlyRaisesTheEvent) {
    PressEscape();
    EXPECT_EQ(_journal, (std::vector<std::string>{"event"}));
}

TEST_F(BackButtonControllerTest, OnlyTheTopListenerHearsAndItStaysRegistered) {
    Listener a(_journal, "a");
    Listener b(_journal, "b");
    _controller->Register(&a);
    _controller->Register(&b);
    PressEscape();
    PressEscape();
    // Registering again moves a listener up and does not add a second entry: after one Unregister
    // of a, the last press goes to b.
    _controller->Register(&a); // again: back on top
    PressEscape();
    _controller->Unregister(&a);
    PressEscape();
    EXPECT_EQ(_journal, (std::vector<std::string>{"event", "b", "event", "b", "event", "a", "event", "b"}));
}

TEST_F(BackButtonControllerTest, GoneListenersAreSkippedAndDropped) {
    Listener bottom(_journal, "bottom");
    _controller->Register(&bottom);
    {
        Listener top(_journal, "top");
        _controller->Register(&top);
    } // destroyed without unregistering
    auto* component = Engine::GameObject::Create("popup")->AddComponent<ListenerComponent>();
    _controller->Register(component);
    // No frame is stepped between this and the dispatch, so the controller has to recognise the
    // destroyed component at once.
    Engine::Destroy(component->GetGameObject());
    EXPECT_EQ(component->Presses, 0);

    // Two dead entries lie above the bottom listener. A single dispatch passes over both and still
    // reaches it, so the press is not lost.
    _controller->DispatchBackButton();
    EXPECT_EQ(_journal, (std::vector<std::string>{"event", "bottom"}));
}

TEST_F(BackButtonControllerTest, AThrowingSubscriberDoesNotStopTheDispatch) {
    PlinthTest::LogCapture log;
    auto failing = BackButtonController::OnBackButtonPressedEvent.Subscribe([] { throw std::runtime_error("bad"); });
    Listener a(_journal, "a");
    _controller->Register(&a);
    _controller->DispatchBackButton();
    // The fixture's subscriber, added first, has run, and the listener is still called after the
    // second subscriber threw.
    EXPECT_EQ(_journal, (std::vector<std::string>{"event", "a"}));
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().Type, Engine::LogType::Exception);
    // The logged message is the exception's type, with a dot in place of the colons, followed by
    // its text.
    EXPECT_EQ(log.Entries().back().Message, "std.runtime_error: bad");
}

} // namespace

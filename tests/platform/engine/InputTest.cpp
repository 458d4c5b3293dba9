/*
 * Runs the engine frame by frame and checks what the static Input queries answer. Events are
 * queued on the test device, and the next Step turns them into state that the queries read until
 * the following Step. Held state lasts across frames, while presses, releases, typed text and
 * pointer events count for a single frame. So each check belongs to the Step just before it, and
 * moving a Step changes what is tested.
 */
#include "platform/engine/Input.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    BpTest::EngineTestContext _engine;
};

TEST_F(InputTest, KeyDownAndUpHoldForOneFrame) {
    _engine.Device().QueueKeyDown(Key::Escape);
    _engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    // Down answers for the edge and GetKey for the level, so with the key still held the two part
    // ways after this Step.
    _engine.Device().QueueKeyDown(Key::Escape); // a repeat is no new press
    _engine.Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    _engine.Device().QueueKeyUp(Key::Escape);
    _engine.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    _engine.Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, TypedTextArrivesOnlyWhileTextInputIsActiveAndForOneFrame) {
    // Text that comes while input is inactive is dropped rather than kept: it does not show up in
    // the string read after activation below.
    _engine.Device().QueueText("ignored");
    _engine.Step();
    EXPECT_EQ(Input::GetInputString(), "") << "nobody asked for typed characters";

    Input::SetTextInputActive(true);
    EXPECT_TRUE(_engine.Device().IsTextInputActive()) << "the device is asked at once";
    // The two escaped bytes form one UTF-8 character, so the joined string holds three characters
    // in four bytes.
    _engine.Device().QueueText("h\xC3\xA9");
    _engine.Device().QueueText("!");
    _engine.Step();
    EXPECT_EQ(Input::GetInputString(), "h\xC3\xA9!") << "in order, within one frame";
    _engine.Step();
    EXPECT_EQ(Input::GetInputString(), "");

    Input::SetTextInputActive(false);
    EXPECT_FALSE(_engine.Device().IsTextInputActive());
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(InputTest, PointerPressMoveAndRelease) {
    _engine.Device().QueuePointer(PointerPhase::Down, {10, 20});
    _engine.Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::GetPointerPosition(), (Vector2{10, 20}));
    // Two events in one frame: the press ends, yet the move stays readable in the event list, and
    // the position is that of the last event, (16, 26).
    _engine.Device().QueuePointer(PointerPhase::Move, {15, 25});
    _engine.Device().QueuePointer(PointerPhase::Up, {16, 26});
    _engine.Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    ASSERT_EQ(Input::GetPointerEvents().size(), 2u);
    EXPECT_EQ(Input::GetPointerEvents()[0].Phase, PointerPhase::Move);
    EXPECT_EQ(Input::GetPointerPosition(), (Vector2{16, 26}));
    _engine.Step();
    EXPECT_TRUE(Input::GetPointerEvents().empty());
}

TEST_F(InputTest, WithMultitouchOffASecondFingerIsIgnored) {
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    // Finger 3 becomes the primary pointer. Finger 4's press and move both vanish, leaving one
    // event and the position at (1, 1).
    _engine.Device().QueuePointer(PointerPhase::Down, {1, 1}, 3);
    _engine.Device().QueuePointer(PointerPhase::Down, {2, 2}, 4);
    _engine.Device().QueuePointer(PointerPhase::Move, {5, 5}, 4);
    _engine.Step();
    EXPECT_EQ(Input::GetPointerCount(), 1);
    EXPECT_EQ(Input::GetPointerEvents().size(), 1u);
    EXPECT_EQ(Input::GetPointerPosition(), (Vector2{1, 1}));

    Input::SetMultiTouchEnabled(true);
    // Finger 4 has to press again, since its earlier press was not remembered.
    _engine.Device().QueuePointer(PointerPhase::Down, {2, 2}, 4);
    _engine.Step();
    EXPECT_EQ(Input::GetPointerCount(), 2);
    EXPECT_FALSE(Input::GetPointerDown()) << "the primary pointer is still the first one";
}

TEST_F(InputTest, ACancelledPointerIsNoLongerHeldAndGivesNoUp) {
    _engine.Device().QueuePointer(PointerPhase::Down, {10, 20});
    _engine.Step();
    EXPECT_TRUE(Input::IsPointerHeld(0));
    EXPECT_FALSE(Input::IsPointerHeld(1));
    _engine.Device().QueuePointer(PointerPhase::Cancel, {12, 22});
    _engine.Step();
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::IsPointerHeld(0));
    EXPECT_FALSE(Input::GetPointerUp()) << "a cancel is no release";
    // The cancel still reaches the event list, so code that follows single events can tell it from
    // a release.
    ASSERT_EQ(Input::GetPointerEvents().size(), 1u);
    EXPECT_EQ(Input::GetPointerEvents()[0].Phase, PointerPhase::Cancel);

    _engine.Device().QueuePointer(PointerPhase::Down, {30, 40});
    _engine.Step();
    EXPECT_TRUE(Input::GetPointerDown()) << "the next press is a new one, not a repeat";
    EXPECT_EQ(Input::GetPointerPosition(), (Vector2{30, 40}));
}

} // namespace

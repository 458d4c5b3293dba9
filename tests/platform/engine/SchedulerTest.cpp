/*
 * Checks delayed calls and the clock they depend on. Tests schedule recorders that write a label
 * and the frame number when they run, then step frames of a chosen length and compare the list, so
 * an entry like late@4 gives both order and timing. Game time, scaled or not, moves with the
 * stepped frames, while real time is advanced separately by the test. The rest covers how a call
 * is dropped: by cancelling it, by losing its owner or by the end of the context.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "support/EngineTestContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Owner : public Component {};

class SchedulerTest : public ::testing::Test {
protected:
    std::function<void()> Record(std::string what) {
        // The label is copied into the closure, but the frame count is read only when the call
        // runs.
        return [this, what] { _calls.push_back(what + "@" + std::to_string(Time::GetFrameCount())); };
    }

    // In manual mode real time stands still until a test advances it, whatever number of frames is
    // stepped.
    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::Manual};
    std::vector<std::string> _calls;
};

TEST_F(SchedulerTest, CallsRunOnceWhenDueInSchedulingOrder) {
    const DelayedCall late = CallLater(1.0f, Record("late"));
    CallLater(0.5f, Record("early"));
    CallLater(0.0f, Record("zero"));
    EXPECT_TRUE(late.IsPending());
    // With frames of 0.25 s the delays of 0, 0.5 and 1 s fall due in frames 1, 2 and 4, although
    // the longest was scheduled first. The remaining frames would reveal a call that ran twice.
    _engine.StepSeconds(0.25f, 8);
    EXPECT_THAT(_calls, ElementsAre("zero@1", "early@2", "late@4"));
    EXPECT_FALSE(late.IsPending());
}

TEST_F(SchedulerTest, CancelledCallsNeverRun) {
    DelayedCall call = CallLater(0.5f, Record("cancelled"));
    DelayedCall copy = call;
    // Copies refer to the same scheduled call, so cancelling one shows in the other.
    copy.Cancel();
    EXPECT_FALSE(call.IsPending());
    call.Cancel(); // again: harmless
    DelayedCall().Cancel();
    _engine.StepSeconds(0.25f, 4);
    EXPECT_THAT(_calls, IsEmpty());
}

TEST_F(SchedulerTest, ScaledCallsFollowTheTimeScaleAndUnscaledOnesDoNot) {
    Time::SetTimeScale(0.5f);
    CallLater(1.0f, Record("scaled"));
    CallLater(1.0f, Record("unscaled"), true);
    _engine.StepSeconds(0.25f, 8);
    // At half speed a frame adds 0.125 s of scaled time, so one second takes 8 frames; the
    // unscaled call needs 1.0 / 0.25 = 4.
    EXPECT_THAT(_calls, ElementsAre("unscaled@4", "scaled@8"));

    _calls.clear();
    Time::SetTimeScale(0.0f);
    CallLater(0.0f, Record("frozen"));
    _engine.StepSeconds(0.25f, 2);
    EXPECT_THAT(_calls, ElementsAre("frozen@9")) << "zero delay is due even with time frozen";
}

TEST_F(SchedulerTest, CallsBoundToAComponentAreSkippedOnceItIsGone) {
    GameObject* object = GameObject::Create("Thing");
    Owner* owner = object->AddComponent<Owner>();
    const DelayedCall bound = CallLater(owner, 0.5f, Record("bound"));
    CallLater(owner, 0.0f, Record("runs"));
    _engine.StepSeconds(0.25f);
    // The bound call was due in frame 2, and its owner goes after frame 1.
    Destroy(object);
    EXPECT_FALSE(CallLater(owner, 0.0f, Record("never")).IsPending()) << "the owner is destroyed";
    _engine.StepSeconds(0.25f, 2);
    EXPECT_THAT(_calls, ElementsAre("runs@1"));
    EXPECT_FALSE(bound.IsPending());
}

TEST_F(SchedulerTest, ACallScheduledByACallWaitsForTheNextFrame) {
    CallLater(0.0f, [this] {
        _calls.push_back("outer");
        // Although due at once, the inner call is left for frame 2, so a call that keeps
        // rescheduling itself cannot hold up a frame.
        CallLater(0.0f, Record("inner"));
    });
    _engine.Step();
    EXPECT_THAT(_calls, ElementsAre("outer"));
    _engine.Step();
    EXPECT_THAT(_calls, ElementsAre("outer", "inner@2"));
}

TEST_F(SchedulerTest, AThrowingCallIsLoggedAndTheOthersRun) {
    ScopedLogMute mute;
    ClearRecentLogEntries();
    // Scheduled first on purpose: the second call runs only if the exception does not end the
    // pass.
    CallLater(0.0f, [] { throw std::runtime_error("call failed"); });
    CallLater(0.0f, Record("after"));
    _engine.Step();
    EXPECT_THAT(_calls, ElementsAre("after@1"));
    bool logged = false;
    for (const LogEntry& e : GetRecentLogEntries()) {
        logged = logged || (e.Type == LogType::Exception && e.Message.find("call failed") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST_F(SchedulerTest, RealTimeCallsIgnoreSteppedFramesAndTheTimeScale) {
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    const DelayedCall timeout = CallLaterRealtime(owner, std::chrono::milliseconds(200), Record("real"));
    CallLater(0.2f, Record("game"));
    Time::SetTimeScale(0.0f);
    CallLater(0.1f, Record("unscaled"), true);
    _engine.StepSeconds(1.0f, 100); // 100 s of frames in no real time at all
    // The frozen scale keeps the game call from ever falling due, while the unscaled one passes
    // its 0.1 s in the first 1 s frame.
    EXPECT_THAT(_calls, ElementsAre("unscaled@1"));
    EXPECT_TRUE(timeout.IsPending());

    // One millisecond short of the 200 ms timeout, so frame 101 leaves the call pending; the last
    // millisecond makes it due in frame 102.
    _engine.AdvanceRealTime(std::chrono::milliseconds(199));
    _engine.Step();
    EXPECT_TRUE(timeout.IsPending());
    _engine.AdvanceRealTime(std::chrono::milliseconds(1));
    _engine.Step();
    EXPECT_THAT(_calls, ElementsAre("unscaled@1", "real@102"));

    // Bound to its owner like any other call.
    const DelayedCall orphan = CallLaterRealtime(owner, std::chrono::milliseconds(0), Record("orphan"));
    Destroy(owner->GetGameObject());
    _engine.AdvanceRealTime(std::chrono::seconds(1));
    _engine.Step(2);
    EXPECT_FALSE(orphan.IsPending());
    EXPECT_THAT(_calls, ElementsAre("unscaled@1", "real@102"));
}

TEST_F(SchedulerTest, PendingCallsAreDroppedWithTheContext) {
    const DelayedCall call = CallLater(1.0f, Record("never"));
    _engine.End();
    EXPECT_FALSE(call.IsPending());
    ScopedLogMute mute;
    EXPECT_FALSE(CallLater(0.0f, Record("no context")).IsPending());
}

TEST_F(SchedulerTest, TheClockSeparatesScaledAndUnscaledTime) {
    EXPECT_EQ(Time::GetFrameCount(), 0);
    _engine.Step(); // 1 / 60 s by default
    EXPECT_EQ(Time::GetFrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 1.0f / 60.0f);
    Time::SetTimeScale(2.0f);
    _engine.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 0.5f);
    // The scale applies only to frames stepped after it was set: the first frame counts 1/60 s on
    // both clocks, the second 0.5 s unscaled and 0.5 * 2 = 1 s scaled.
    EXPECT_FLOAT_EQ(Time::GetTime(), 1.0f / 60.0f + 1.0f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 1.0f / 60.0f + 0.5f);
    EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 0.0f) << "stepping frames does not move real time";
    _engine.AdvanceRealTime(std::chrono::milliseconds(250));
    EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 0.25f) << "read now, not at the frame's start";

    ScopedLogMute mute;
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 2.0f) << "a negative scale is refused";
    // A negative step is taken as zero length, so the clock does not run backwards.
    _engine.StepSeconds(-3.0f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 0.0f);
}

} // namespace

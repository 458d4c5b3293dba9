/*
 * Checks how coroutines started on a component are stepped: the first step runs inside
 * StartRoutine and later ones inside the engine's frames, until the routine finishes, throws, is
 * stopped or loses its owner. The free coroutines append each step they reach to a shared list of
 * strings, and the tests compare that list with the expected order after a known number of frames.
 * The fixture supplies a live context, one object and one owner component. The wait tests build on
 * the same fixture and run a table of waits, each with the frame in which it must resume.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "support/EngineTestContext.h"
#include "RecordingComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Steps = std::vector<std::string>;

// Routines as free coroutines taking what they need as parameters (copied into the frame).
Routine Counter(Steps* steps, std::string tag, int count) {
    // The wait follows each push, so the end marker comes one frame after the last number: with
    // count 2 the start gives c0, the first frame c1 and the second frame c.end.
    for (int i = 0; i < count; ++i) {
        steps->push_back(tag + std::to_string(i));
        co_await NextFrame();
    }
    steps->push_back(tag + ".end");
}

Routine Waiter(Steps* steps, RoutineWait wait) {
    steps->push_back("before");
    co_await std::move(wait);
    // The frame number is read on resumption, so a single string tells both that the wait ended
    // and when.
    steps->push_back("after@" + std::to_string(Time::GetFrameCount()));
}

Routine Inner(Steps* steps) {
    steps->push_back("inner.first");
    co_await NextFrame();
    steps->push_back("inner.second");
}

Routine Outer(Steps* steps) {
    steps->push_back("outer.first");
    // The awaited temporary lives in this coroutine's frame until the whole expression is done, so
    // it survives the suspension. The second wait below covers the other form, a named routine
    // passed as an lvalue.
    co_await Inner(steps);
    steps->push_back("outer.after-inner");
    Routine named = Inner(steps);
    co_await named;
    steps->push_back("outer.end");
}

Routine Thrower(Steps* steps, bool throwInInner) {
    steps->push_back("thrower.first");
    co_await NextFrame();
    if (throwInInner) {
        try {
            co_await [](Steps* s) -> Routine {
                s->push_back("inner.throws");
                throw std::runtime_error("inner failed");
                // Not reached, but a co_ keyword in the body is what makes this lambda a
                // coroutine. Without it the exception would leave the plain call, before there was
                // a routine to await.
                co_return;
            }(steps);
        } catch (const std::exception& e) {
            steps->push_back(std::string("caught:") + e.what());
        }
        // One more suspension after the catch shows that the routine is still scheduled as usual
        // once it has handled an exception from a nested one.
        co_await NextFrame();
        steps->push_back("thrower.goes-on");
        co_return;
    }
    throw std::runtime_error("step failed");
}

// The routines' owner: a component that does nothing itself.
class Owner : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        // Members are initialised before this body runs, so the context already exists when the
        // object is created.
        _object = GameObject::Create("Owner");
        _owner = _object->AddComponent<Owner>();
    }

    // Declared before the context and therefore destroyed after it: routines that are still
    // suspended when a test ends hold a pointer to this list.
    Steps _steps;
    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::FollowsSteps}; // real-time waits follow the frames
    GameObject* _object = nullptr;
    Owner* _owner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
    const RoutineHandle handle = _owner->StartRoutine(Counter(&_steps, "c", 2));
    EXPECT_THAT(_steps, ElementsAre("c0"));
    EXPECT_TRUE(handle.IsRunning());
    _engine.Step();
    EXPECT_THAT(_steps, ElementsAre("c0", "c1"));
    _engine.Step();
    EXPECT_THAT(_steps, ElementsAre("c0", "c1", "c.end"));
    EXPECT_FALSE(handle.IsRunning());
}

// Make is a plain function pointer, so the lambdas in the table cannot capture; those that need
// the test's flag get its address as an argument.
struct WaitCase {
    const char* Name;
    RoutineWait (*Make)(bool* flag);
    float TimeScale;
    int ExpectedFrame; // frame of resumption with 0.25 s frames
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    bool flag = false;
    Time::SetTimeScale(c.TimeScale);
    _owner->StartRoutine(Waiter(&_steps, c.Make(&flag)));
    // Eight frames are just enough for the slowest case. The flag changes before frame 3 is
    // stepped, so a predicate checked in that frame already sees the new value.
    for (int frame = 1; frame <= 8; ++frame) {
        if (frame == 3) {
            flag = true; // for the predicates
        }
        _engine.StepSeconds(0.25f);
    }
    EXPECT_THAT(_steps, ElementsAre("before", "after@" + std::to_string(c.ExpectedFrame)));
}

// One second takes 1.0 / 0.25 = 4 frames at full speed, but 8 at half speed, where a frame adds
// only 0.125 s of scaled time. The end-of-frame case expects 1 because the routine starts before
// any frame has been stepped, so the next end to come is that of frame 1.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", [](bool*) { return NextFrame(); }, 1.0f, 1},
        WaitCase{"ZeroSecondsStillWaitsAFrame", [](bool*) { return WaitForSeconds(0); }, 1.0f, 1},
        WaitCase{"OneSecond", [](bool*) { return WaitForSeconds(1.0f); }, 1.0f, 4},
        WaitCase{"OneSecondAtHalfSpeed", [](bool*) { return WaitForSeconds(1.0f); }, 0.5f, 8},
        WaitCase{"RealtimeIgnoresTheScale", [](bool*) { return WaitForSecondsRealtime(1.0f); }, 0.5f, 4},
        WaitCase{"Until", [](bool* f) { return WaitUntil([f] { return *f; }); }, 1.0f, 3},
        WaitCase{"While", [](bool* f) { return WaitWhile([f] { return !*f; }); }, 1.0f, 3},
        WaitCase{"EndOfFrameIsThisFrame", [](bool*) { return EndOfFrame(); }, 1.0f, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateAndBeforeTheDestroyFlush) {
    BpTest::CallLog log;
    auto* recorder = _object->AddComponent<BpTest::RecordingComponent>(log, "r");
    // Uses up the recorder's start-up callbacks, so that after the clear the log holds only the
    // frame under test.
    _engine.Step();
    log.clear();
    recorder->OnUpdateDo = [&] {
        recorder->OnUpdateDo = nullptr;
        // Takes the log as a parameter instead of capturing it: parameters are copied into the
        // coroutine frame, while captures would stay in the closure, which is gone once this
        // statement ends.
        _owner->StartRoutine([](BpTest::CallLog* l) -> Routine {
            co_await EndOfFrame();
            l->push_back("routine.EndOfFrame");
            co_await EndOfFrame();
            l->push_back("routine.NextEndOfFrame");
        }(&log));
        Destroy(recorder);
    };
    _engine.Step();
    // The recorder is destroyed in its own Update, yet OnDisable and OnDestroy come after the
    // routine's entry, which places the flush behind the end-of-frame step. The second EndOfFrame
    // wait, begun during this step, is not met until the next frame.
    EXPECT_THAT(log, ElementsAre("r.Update", "routine.EndOfFrame", "r.OnDisable", "r.OnDestroy"));
    _engine.Step();
    EXPECT_EQ(log.back(), "routine.NextEndOfFrame");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInsideTheOuterOne) {
    _owner->StartRoutine(Outer(&_steps));
    EXPECT_THAT(_steps, ElementsAre("outer.first", "inner.first"));
    _engine.Step();
    // A single frame carries the routine through four things: the first Inner ends, Outer goes on,
    // a second Inner is created and its first step runs. Nesting adds no frames of its own, so
    // Outer is finished after two.
    EXPECT_THAT(_steps, ElementsAre("outer.first", "inner.first", "inner.second", "outer.after-inner", "inner.first"));
    _engine.Step();
    EXPECT_EQ(_steps.back(), "outer.end");
}

TEST_F(RoutineTest, StopEndsOneRoutineAndStopAllEndsTheRest) {
    const RoutineHandle a = _owner->StartRoutine(Counter(&_steps, "a", 10));
    const RoutineHandle b = _owner->StartRoutine(Counter(&_steps, "b", 10));
    const RoutineHandle c = _owner->StartRoutine(Outer(&_steps));
    _owner->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    _owner->StopRoutine(a); // twice: harmless
    _engine.Step();
    // The first counter was stopped before any frame, so a0 is its only entry. The other two
    // advance in the order in which they were started.
    EXPECT_THAT(_steps, ElementsAre("a0", "b0", "outer.first", "inner.first", "b1", "inner.second",
                                    "outer.after-inner", "inner.first"));
    _owner->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    _steps.clear();
    _engine.Step(3);
    EXPECT_THAT(_steps, IsEmpty());
}

TEST_F(RoutineTest, AThrowingStepEndsOnlyThatRoutine) {
    ScopedLogMute mute;
    // Entries left from earlier tests would otherwise be counted below.
    ClearRecentLogEntries();
    const RoutineHandle failing = _owner->StartRoutine(Thrower(&_steps, false));
    const RoutineHandle catching = _owner->StartRoutine(Thrower(&_steps, true));
    const RoutineHandle counting = _owner->StartRoutine(Counter(&_steps, "c", 3));
    // In frame 1 the first routine throws, the second catches its inner exception and waits again,
    // and the counter writes c1. In frame 2 the second routine finishes and the counter writes c2;
    // it still has its last wait ahead, hence IsRunning stays true for it.
    _engine.Step(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(_steps, ElementsAre("thrower.first", "thrower.first", "c0", "inner.throws", "caught:inner failed",
                                    "c1", "thrower.goes-on", "c2"));
    EXPECT_TRUE(counting.IsRunning());
    EXPECT_FALSE(catching.IsRunning());
    int exceptions = 0;
    for (const LogEntry& e : GetRecentLogEntries()) {
        if (e.Type == LogType::Exception && e.Message.find("step failed") != std::string::npos) {
            ++exceptions;
            EXPECT_EQ(e.Context, "Owner");
        }
    }
    EXPECT_EQ(exceptions, 1);
}

TEST_F(RoutineTest, DestroyingOrDeactivatingTheOwnerEndsItsRoutines) {
    const RoutineHandle a = _owner->StartRoutine(Counter(&_steps, "a", 10));
    Destroy(_owner);
    // Checked without stepping a frame: the routine is over as soon as Destroy returns, not at the
    // flush.
    EXPECT_FALSE(a.IsRunning());

    Owner* second = _object->AddComponent<Owner>();
    const RoutineHandle b = second->StartRoutine(Counter(&_steps, "b", 10));
    _object->SetActive(false);
    EXPECT_FALSE(b.IsRunning());
    // Two more frames prove that neither counter is resumed: each keeps only the entry written at
    // its start.
    _engine.Step(2);
    EXPECT_THAT(_steps, ElementsAre("a0", "b0"));

    ScopedLogMute mute;
    EXPECT_TRUE(second->StartRoutine(Counter(&_steps, "c", 1)).IsNull()) << "inactive objects start no routine";
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnOwnerMidStep) {
    _owner->StartRoutine([](Owner* owner, Steps* steps) -> Routine {
        co_await NextFrame();
        // Destroying the owner does not unwind the running coroutine. It goes on to its next
        // co_await and is not resumed from there, so the last push is not reached.
        Destroy(owner->GetGameObject());
        steps->push_back("rest of the step runs");
        co_await NextFrame();
        steps->push_back("never");
    }(_owner, &_steps));
    _engine.Step(3);
    EXPECT_THAT(_steps, ElementsAre("rest of the step runs"));
}

TEST_F(RoutineTest, RoutinesEndWithTheContext) {
    const RoutineHandle a = _owner->StartRoutine(Counter(&_steps, "a", 10));
    // Ending the context by hand, while the fixture is alive, lets the handle be queried
    // afterwards.
    _engine.End();
    EXPECT_FALSE(a.IsRunning());
}

} // namespace

// Failures and lifetime: throwing callbacks, refused calls, capacity, and the end of the
// engine context.
#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "TweenTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using BpTest::TweenTest;

// Two steps of 0.25 s finish both 0.5 s moves. A throwing callback must cost neither its own
// tween's later callbacks nor the tweens behind it.
TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndEveryTweenGoesOn) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    int updates = 0;
    ScopedLogMute mute;
    Tween::MoveX(a, 1.0f, 0.5f)
        .OnUpdate([&] {
            // Counted before the throw, so the count shows that the callback is called again after
            // it has failed once.
            ++updates;
            throw std::runtime_error("update failed");
        })
        .OnComplete([] { throw std::runtime_error("complete failed"); })
        .OnKill([&] { _calls.push_back("a killed"); });
    Tween::MoveX(b, 1.0f, 0.5f).OnComplete([&] { _calls.push_back("b complete"); });
    // Throws an int, which a handler for std::exception alone would not catch.
    Tween::DelayedCall(0.25f, [] { throw 42; });
    Step(0.25f, 2);

    EXPECT_EQ(a->GetPosition().x, 1.0f);
    EXPECT_EQ(b->GetPosition().x, 1.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(_calls, ElementsAre("a killed", "b complete"));
    // Four lines: OnUpdate in each of the two steps, the delayed call, and OnComplete. This is an
    // ASSERT because the lines below index into the log.
    ASSERT_EQ(CountLog(LogType::Exception), 4u);
    EXPECT_THAT(_tweenLog[0].Message, HasSubstr("OnUpdate: update failed"));
    EXPECT_THAT(_tweenLog.back().Message, HasSubstr("OnComplete: complete failed"));
}

// The first step makes the setter throw and ends that tween. The other three steps would add more
// lines if it were still running, while the second tween must reach 1.
TEST_F(TweenTest, ThrowingSetterEndsOnlyItsTweenAfterOneLine) {
    float value = 0.0f;
    int kills = 0;
    ScopedLogMute mute;
    Tween::To<float>({}, [] { return 0.0f; }, [](float) { throw std::runtime_error("no such property"); }, 1.0f, 1.0f)
        .OnKill([&] { ++kills; });
    Tween::To<float>({}, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.25f, 4);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(CountLog(LogType::Exception), 1u);
    EXPECT_EQ(kills, 0); // silent, like a lost target
}

TEST_F(TweenTest, RefusedCallsLogAndReturnAnInactiveHandle) {
    ScopedLogMute mute;
    EXPECT_FALSE(Tween::Move(nullptr, Vector3(1, 1, 1), 1.0f).IsActive());
    // The cast gives the null a renderer type, which a bare nullptr lacks.
    EXPECT_FALSE(Tween::Fade(static_cast<BpTest::FakeRenderer*>(nullptr), 0.0f, 1.0f).IsActive());
    EXPECT_FALSE(Tween::To<float>({}, nullptr, [](float) {}, 1.0f, 1.0f).IsActive());
    EXPECT_EQ(CountLog(LogType::Error), 3u);

    // A bad duration or delay becomes 0 with a line, and the tween still ends on its value.
    Transform* t = MakeTransform();
    // One line for the duration of -1 and one for the NaN delay bring the three errors so far to
    // five. NaN compares false with everything, so a plain "less than zero" test would not catch
    // it.
    Tween::Tweener bad = Tween::MoveX(t, 2.0f, -1.0f).SetDelay(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(CountLog(LogType::Error), 5u);
    Step(0.016f);
    EXPECT_EQ(t->GetPosition().x, 2.0f);
    EXPECT_FALSE(bad.IsActive());
}

TEST_F(TweenTest, CallsFromAnotherThreadAreRefused) {
    Transform* t = MakeTransform();
    Tween::MoveX(t, 1.0f, 1.0f); // the library now belongs to this thread's context
    // Both flags start as true, so a false at the end can only have come from the other thread's
    // calls.
    bool active = true;
    bool tweening = true;
    {
        ScopedLogMute mute;
        std::thread other([&] {
            active = Tween::MoveX(t, 5.0f, 1.0f).IsActive();
            tweening = Tween::IsTweening(t);
        });
        // Joining before the scope ends keeps the captured locals alive for the thread and makes
        // its writes visible to the checks below.
        other.join();
    }
    EXPECT_FALSE(active);
    EXPECT_FALSE(tweening);
    EXPECT_EQ(Tween::GetActiveTweenCount(), 1);
}

TEST_F(TweenTest, GoingPastTheCapacityWarnsOnceAndStillRuns) {
    Tween::Initialize(2);
    // Sized up front, because the lambdas keep references to the elements and a growing vector
    // would move them.
    std::vector<float> values(4, 0.0f);
    {
        ScopedLogMute mute;
        for (float& v : values) {
            Tween::To<float>({}, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f);
        }
    }
    // The third and the fourth tween both exceed the capacity of 2, yet only one warning is
    // logged.
    EXPECT_EQ(CountLog(LogType::Warning), 1u);
    Step(0.1f);
    EXPECT_THAT(values, ElementsAre(1.0f, 1.0f, 1.0f, 1.0f));
    {
        ScopedLogMute mute;
        Tween::Initialize(0); // refused with a line
    }
    EXPECT_EQ(CountLog(LogType::Error), 1u);
}

// Does not use the TweenTest fixture, because it has to end and replace the engine context itself.
TEST(TweenContextTest, TweensEndWithTheirContextAndANewContextStartsEmpty) {
    std::optional<BpTest::EngineTestContext> first(std::in_place);
    GameObject* o = GameObject::Create("o");
    int calls = 0;
    // A probe for ownership: the OnKill lambda holds a copy, so the count returns to 1 only when
    // the library has let go of that callback.
    auto alive = std::make_shared<int>(0);
    Tween::Tweener t = Tween::Scale(o->GetTransform(), 2.0f, 1.0f).OnKill([&calls, alive] { ++calls; });
    Tween::DelayedCall(0.5f, [&calls] { ++calls; });
    // Stops at 0.25 s, before the 0.5 s call and the 1 s scale are over, so both are still pending
    // when the context ends.
    first->StepSeconds(0.25f);
    ASSERT_EQ(Tween::GetActiveTweenCount(), 2);
    first.reset();

    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(alive.use_count(), 1); // the callbacks were released with the context
    EXPECT_EQ(calls, 0);
    {
        ScopedLogMute mute;
        EXPECT_FALSE(Tween::DelayedCall(0.0f, [] {}).IsActive()); // no context: refused
    }
    // Without a context a kill finds nothing and returns 0.
    EXPECT_EQ(Tween::Kill(Tween::TargetKey()), 0);

    BpTest::EngineTestContext second;
    EXPECT_EQ(Tween::GetActiveTweenCount(), 0);
    int later = 0;
    Tween::DelayedCall(0.25f, [&later] { ++later; });
    second.StepSeconds(0.25f);
    EXPECT_EQ(later, 1);
    t.Kill(); // the old handle stays harmless
}

} // namespace

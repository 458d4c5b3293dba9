/*
 * Steps engine frames by hand and checks when an AdTimer changes state and calls back. A started
 * timer adds up unscaled frame time until it reaches its duration, and on the following frame it
 * goes idle and runs its callback once. Pausing holds the count, while stopping or destroying ends
 * the run without a callback. The fixture creates the ThreadManager before a timer is started, and
 * its counter records the time-outs.
 */
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "Plinth/DebugPalette.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/UiUtility.h"
#include "Plinth/PlinthTestSupport.h"
#include "platform/engine/Time.h"

namespace {

using Plinth::Modules::Advertisement::Common::AdTimer;
using Plinth::Modules::Advertisement::Common::TimerState;

class AdTimerTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Plinth::ThreadManager::Create();
    }
    // The total is seconds times frames. The split matters because a time-out needs one more frame
    // after the duration is reached, however long the frames are.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Context().StepFrame(seconds);
        }
    }
    int _timeouts = 0;
};

TEST_F(AdTimerTest, StartsRunningAtOnceAndTimesOutOneFrameAfterItsDuration) {
    AdTimer timer(1.0f, [this] { ++_timeouts; }, "TryAgainTimer");
    EXPECT_EQ(timer.GetState(), TimerState::Idle);
    // -1 means that no run is in progress, which keeps idle apart from a run with 0 seconds left.
    EXPECT_EQ(timer.GetRemainingTimeInSeconds(), -1.0f);
    timer.Start();
    EXPECT_EQ(timer.GetState(), TimerState::Running);
    EXPECT_FLOAT_EQ(timer.GetRemainingTimeInSeconds(), 1.0f);
    EXPECT_EQ(timer.GetElapsedTimeInSeconds(), 0.0f);

    // Four quarters add up to exactly 1.0 in binary floating point, so rounding can't shift the
    // time-out by a frame.
    Step(0.25f, 4); // the elapsed time reaches the duration in this frame...
    EXPECT_EQ(_timeouts, 0);
    EXPECT_FLOAT_EQ(timer.GetElapsedTimeInSeconds(), 1.0f);
    Step(0.25f); // ...and the time-out comes on the next
    EXPECT_EQ(_timeouts, 1);
    EXPECT_TRUE(timer.IsIdle());
    EXPECT_EQ(timer.GetElapsedTimeInSeconds(), 0.0f);
    Step(0.25f, 8);
    EXPECT_EQ(_timeouts, 1);
}

TEST_F(AdTimerTest, CountsUnscaledTime) {
    AdTimer timer(1.0f, [this] { ++_timeouts; }, "t");
    // At scale 0 the scaled time stands still, so a timer counting it would never end. The scale
    // is global and is put back at the end.
    Engine::Time::SetTimeScale(0.0f);
    timer.Start();
    Step(0.5f, 2);
    EXPECT_EQ(_timeouts, 0);
    EXPECT_FLOAT_EQ(timer.GetElapsedTimeInSeconds(), 1.0f);
    Step(0.5f);
    EXPECT_EQ(_timeouts, 1);
    Engine::Time::SetTimeScale(1.0f);
}

// With nothing to wait for, the callback has already run and the timer is idle again when Start
// returns.
TEST_F(AdTimerTest, DurationZeroTimesOutInsideStart) {
    AdTimer timer(0.0f, [this] { ++_timeouts; }, "t");
    timer.Start();
    EXPECT_EQ(_timeouts, 1);
    EXPECT_TRUE(timer.IsIdle());
    Step(0.1f, 3);
    EXPECT_EQ(_timeouts, 1);
}

TEST_F(AdTimerTest, CallbackMayRestartItsOwnTimer) {
    std::unique_ptr<AdTimer> timer;
    // The lambda captures the pointer by reference because the timer doesn't exist yet when the
    // lambda is made.
    timer = std::make_unique<AdTimer>(0.5f, [&] {
        if (++_timeouts < 3) {
            timer->Start();
            EXPECT_TRUE(timer->IsRunning());
        }
    }, "t");
    timer->Start();
    // Two frames reach 0.5 s and the third times out. The restarted run needs three full frames
    // again, so it begins from zero.
    Step(0.25f, 3);
    EXPECT_EQ(_timeouts, 1);
    EXPECT_TRUE(timer->IsRunning());
    Step(0.25f, 3);
    EXPECT_EQ(_timeouts, 2);
    Step(0.25f, 3);
    EXPECT_EQ(_timeouts, 3);
    EXPECT_TRUE(timer->IsIdle());
    Step(0.25f, 6);
    EXPECT_EQ(_timeouts, 3);
}

TEST_F(AdTimerTest, DurationZeroRestartedFromItsCallbackWaitsAFrameInsteadOfRecursing) {
    std::unique_ptr<AdTimer> timer;
    // The first time-out comes inside Start, and each restart from the callback then costs one
    // frame: 1, then 2 after one frame, then 5 after three more. Running it at once each time
    // would never return.
    timer = std::make_unique<AdTimer>(0.0f, [&] { ++_timeouts; timer->Start(); }, "t");
    timer->Start();
    EXPECT_EQ(_timeouts, 1);
    Step(0.1f);
    EXPECT_EQ(_timeouts, 2);
    Step(0.1f, 3);
    EXPECT_EQ(_timeouts, 5);
    timer->Stop();
    Step(0.1f, 3);
    EXPECT_EQ(_timeouts, 5);
}

TEST_F(AdTimerTest, CallbackMayStopOrDestroyItsTimer) {
    std::unique_ptr<AdTimer> timer;
    timer = std::make_unique<AdTimer>(0.1f, [&] {
        ++_timeouts;
        EXPECT_TRUE(timer->Stop()); // the handle is kept after a time-out: only resets
        // The timer is destroyed while its own callback is running, so it must not touch its
        // members once the callback has been called.
        timer.reset();
    }, "t");
    timer->Start();
    Step(0.1f, 3);
    EXPECT_EQ(_timeouts, 1);
    EXPECT_EQ(timer, nullptr);
    Step(0.1f, 3);
}

TEST_F(AdTimerTest, PausedTimeDoesNotCount) {
    AdTimer timer(10.0f, [this] { ++_timeouts; }, "t");
    EXPECT_FALSE(timer.Pause()); // idle
    timer.Resume();              // not paused: nothing
    timer.Start();
    Step(1.0f, 5);
    EXPECT_TRUE(timer.Pause());
    EXPECT_FALSE(timer.Pause());
    EXPECT_EQ(timer.GetState(), TimerState::Paused);
    Step(1.0f, 5);
    EXPECT_FLOAT_EQ(timer.GetElapsedTimeInSeconds(), 5.0f);
    timer.Resume();
    EXPECT_EQ(timer.GetState(), TimerState::Running);
    // 5 s before the pause and 5 s after it make 10; the 5 s in between are left out.
    Step(1.0f, 5); // 15 s after the start the elapsed time reaches 10 s
    EXPECT_EQ(_timeouts, 0);
    Step(1.0f);
    EXPECT_EQ(_timeouts, 1);
}

// Pausing holds back the counting, not a time-out that is already due.
TEST_F(AdTimerTest, APausedTimerThatHadReachedItsDurationStillTimesOut) {
    AdTimer timer(1.0f, [this] { ++_timeouts; }, "t");
    timer.Start();
    Step(1.0f);
    EXPECT_TRUE(timer.Pause());
    Step(1.0f);
    EXPECT_EQ(_timeouts, 1);
}

TEST_F(AdTimerTest, StopEndsTheRunWithoutTheCallback) {
    AdTimer timer(1.0f, [this] { ++_timeouts; }, "t");
    EXPECT_FALSE(timer.Stop());
    timer.Start();
    Step(0.5f);
    EXPECT_TRUE(timer.Pause());
    EXPECT_TRUE(timer.Stop());
    EXPECT_TRUE(timer.IsIdle());
    EXPECT_FALSE(timer.IsPaused());
    Step(1.0f, 4);
    EXPECT_EQ(_timeouts, 0);
    timer.Start(); // from zero again
    Step(0.5f);
    // Starting again discards the half second already counted. Without that, the two frames below
    // would bring the time-out.
    timer.Start();
    Step(0.5f, 2);
    EXPECT_EQ(_timeouts, 0);
    Step(0.5f);
    EXPECT_EQ(_timeouts, 1);
}

TEST_F(AdTimerTest, DestroyedTimerNeverCallsBack) {
    AdTimer timer(1.0f, [this] { ++_timeouts; }, "t");
    timer.Start();
    timer.DestroyTimer();
    Step(1.0f, 4);
    // Destroying is final: a later Start doesn't bring the timer back, whereas a stopped timer can
    // be started again.
    timer.Start();
    Step(1.0f, 4);
    EXPECT_EQ(_timeouts, 0);
}

TEST_F(AdTimerTest, AStartFromAnotherThreadWaitsForTheNextDrain) {
    AdTimer timer(0.5f, [this] { ++_timeouts; }, "t");
    // The join makes sure that the call has returned, so the idle check below shows a deferred
    // start and not a race between threads.
    std::thread([&] { timer.Start(); }).join();
    EXPECT_TRUE(timer.IsIdle());
    Step(0.5f);
    EXPECT_TRUE(timer.IsRunning());
    Step(0.5f, 2);
    EXPECT_EQ(_timeouts, 1);
}

TEST_F(AdTimerTest, StatusLineByState) {
    using Plinth::DebugPalette;
    using Plinth::UiUtility;
    // The empty callback does no harm here because the run never gets to its end. 10 - 2.6 leaves
    // 7.4 s, shown as whole seconds.
    AdTimer timer(10.0f, {}, "TryAgainTimer");
    EXPECT_EQ(timer.ToString(), UiUtility::ColoredText("TryAgainTimer is Idle", DebugPalette::White));
    timer.Start();
    Step(2.6f);
    EXPECT_EQ(timer.ToString(), UiUtility::ColoredText("TryAgainTimer is Running: 7s", DebugPalette::Green));
    timer.Pause();
    EXPECT_EQ(timer.ToString(), UiUtility::ColoredText("TryAgainTimer is Paused: 7s", DebugPalette::Yellow));
}

} // namespace

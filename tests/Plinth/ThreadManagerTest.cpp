/*
 * Exercises handing work to the engine's main thread: actions and routines run inside the call
 * when it comes from that thread, and wait in a queue for a later frame when it comes from
 * another. Tests usually queue from a helper thread that is joined first, then step a frame to
 * drain the queue and compare what ran, in which order and on which thread. ThreadManager is
 * reached through static calls and needs a current engine context, so the fixture creates it after
 * the engine is set up.
 */
#include "Plinth/ThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlinthTestSupport.h"
#include "platform/engine/Routine.h"

namespace {

using Plinth::MainThreadRoutine;
using Plinth::ThreadManager;

// Runs `work` on a new thread and waits for it: whatever it queued is in the queue after.
template <class F>
void OnBackgroundThread(F&& work) {
    std::thread thread(std::forward<F>(work));
    thread.join();
}

// Adds a log of names and thread ids to the engine fixture. The two lists grow together under one
// mutex, so entry i of each belongs to the same call.
class ThreadManagerTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ThreadManager::Create();
    }

    // One frame is one drain of the queue, so the frame count says how many drains a test allows.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Context().StepFrame();
        }
    }

    // Records who ran, in order, from any thread.
    void Record(const std::string& name) {
        std::lock_guard lock(_mutex);
        _ran.push_back(name);
        _threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so a caller can compare it while other threads go on
    // recording.
    std::vector<std::string> Ran() {
        std::lock_guard lock(_mutex);
        return _ran;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

    std::mutex _mutex;
    std::vector<std::string> _ran;
    std::vector<std::thread::id> _threads;
};

// The body does not run when the routine is created, only when it is started: "first" then comes
// at once and "second" a frame later. It keeps the raw pointer across the wait, so the vector has
// to outlive the routine.
Engine::Routine TwoSteps(std::vector<std::string>* steps) {
    steps->push_back("first");
    co_await Engine::NextFrame();
    steps->push_back("second");
}

TEST_F(ThreadManagerTest, TheMainThreadIsTheEnginesAndNoOtherThreadIs) {
    EXPECT_TRUE(ThreadManager::IsMainThread());
    EXPECT_EQ(ThreadManager::GetMainThreadId(), std::this_thread::get_id());
    // Starts as true so that a false result also proves the lambda ran.
    bool onOtherThread = true;
    OnBackgroundThread([&] { onOtherThread = ThreadManager::IsMainThread(); });
    EXPECT_FALSE(onOtherThread);
}

// Uses no fixture on purpose. The assertion comes first because a context left over from another
// test would make the two checks below meaningless.
TEST(ThreadManagerWithoutContext, NoThreadIsMainWithoutAnEngineContext) {
    ASSERT_EQ(Engine::EngineContext::GetCurrent(), nullptr);
    EXPECT_FALSE(ThreadManager::IsMainThread());
    EXPECT_EQ(ThreadManager::GetMainThreadId(), std::thread::id());
}

TEST_F(ThreadManagerTest, OnTheMainThreadAnActionRunsInsideTheCall) {
    bool ran = false;
    // The count is the same before and after, which shows the action did not pass through the
    // queue on its way.
    const std::size_t queued = ThreadManager::GetQueuedCount();
    ThreadManager::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ThreadManager::GetQueuedCount(), queued);
}

TEST_F(ThreadManagerTest, FromAnotherThreadActionsRunInOrderDuringTheNextDrainOnTheMainThread) {
    std::thread::id producer;
    const std::size_t queued = ThreadManager::GetQueuedCount();
    OnBackgroundThread([&] {
        producer = std::this_thread::get_id();
        for (const char* name : {"a", "b", "c"}) {
            ThreadManager::RunOnMainThread([this, name] { Record(name); });
        }
    });
    EXPECT_TRUE(Ran().empty()) << "never inside the calling thread";
    // One entry for each of the three names, still waiting although the producing thread has
    // ended.
    EXPECT_EQ(ThreadManager::GetQueuedCount(), queued + 3);

    Step();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"a", "b", "c"}));
    for (const auto& id : Threads()) {
        EXPECT_EQ(id, std::this_thread::get_id());
        EXPECT_NE(id, producer);
    }
}

TEST_F(ThreadManagerTest, EmptyWorkIsIgnoredOnEveryThread) {
    // The same lambda is run on both threads because they take different paths: the direct call on
    // the main thread and the queue elsewhere. An empty function, an empty routine and an empty
    // routine handle must each leave the queue count as it was.
    auto handOverNothing = [] {
        ThreadManager::RunOnMainThread(std::function<void()>());
        MainThreadRoutine none = ThreadManager::RunOnMainThread(Engine::Routine());
        EXPECT_TRUE(none.IsNull());
        ThreadManager::StopRunningOnMainThread(MainThreadRoutine());
    };
    const std::size_t queued = ThreadManager::GetQueuedCount();
    handOverNothing();
    OnBackgroundThread(handOverNothing);
    EXPECT_EQ(ThreadManager::GetQueuedCount(), queued);
}

TEST_F(ThreadManagerTest, ARoutineStartsAtOnceOnTheMainThreadAndOnTheInstance) {
    std::vector<std::string> steps;
    MainThreadRoutine routine = ThreadManager::RunOnMainThread(TwoSteps(&steps));
    // No frame has been stepped yet, so "first" can only come from inside the call. The next frame
    // resumes the routine and finishes it.
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(ThreadManagerTest, ARoutineQueuedFromAnotherThreadCanBeStoppedFromAnotherThread) {
    std::vector<std::string> steps;
    MainThreadRoutine routine;
    // The returned object exists before the routine has started. Its engine handle stays null
    // until the drain starts the routine, and the same object is later used to stop it.
    OnBackgroundThread([&] { routine = ThreadManager::RunOnMainThread(TwoSteps(&steps)); });
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(routine.GetHandle().IsNull()) << "not started before the drain";

    Step();
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_TRUE(routine.IsRunning());

    OnBackgroundThread([&] { ThreadManager::StopRunningOnMainThread(routine); });
    Step();
    // The stop ran in the drain (Update), before the routine phase of the same frame.
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_FALSE(routine.IsRunning());
    // One more frame, in case the stopped routine were merely delayed and not ended.
    Step();
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
}

TEST_F(ThreadManagerTest, AStopOnTheMainThreadKeepsAQueuedStartFromRunning) {
    std::vector<std::string> steps;
    MainThreadRoutine routine;
    OnBackgroundThread([&] { routine = ThreadManager::RunOnMainThread(TwoSteps(&steps)); });
    // The start is still in the queue and there is no running routine to stop, so the stop has to
    // mark the queued start itself. Two frames are enough for both steps to show up if it did not.
    ThreadManager::StopRunningOnMainThread(routine);
    Step(2);
    EXPECT_TRUE(steps.empty());
}

TEST_F(ThreadManagerTest, AThrowingActionIsLoggedAndTheNextOneStillRunsInTheSameDrain) {
    // Set up before the drain so that it sees the exception being logged.
    PlinthTest::LogCapture log;
    OnBackgroundThread([this] {
        ThreadManager::RunOnMainThread([] { throw std::runtime_error("queued failure"); });
        ThreadManager::RunOnMainThread([this] { Record("after"); });
    });
    Step();
    EXPECT_EQ(Ran(), std::vector<std::string>{"after"});
    bool logged = false;
    for (const auto& entry : log.Entries()) {
        logged = logged || (entry.Type == Engine::LogType::Exception &&
                            entry.Message.find("queued failure") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

// A queued action that waits for another thread which itself queues work: with the lock
// held during the drain this would hang; the wait is bounded so a fault fails, not hangs.
TEST_F(ThreadManagerTest, AQueuedActionThatMakesAnotherThreadQueueDoesNotBlockIt) {
    std::atomic<bool> producerFinished{false};
    OnBackgroundThread([&] {
        ThreadManager::RunOnMainThread([&] {
            auto done = std::async(std::launch::async, [this] {
                ThreadManager::RunOnMainThread([this] { Record("nested"); });
            });
            producerFinished = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        });
    });
    Step();
    EXPECT_TRUE(producerFinished) << "the other thread was blocked by the drain";
    // The nested action was queued while the first drain was running. Leaving it for the next
    // frame keeps a drain finite even when actions keep queueing more work.
    EXPECT_TRUE(Ran().empty()) << "work queued during a drain waits for the next one";
    Step();
    EXPECT_EQ(Ran(), std::vector<std::string>{"nested"});
}

TEST_F(ThreadManagerTest, ManyProducersWhileTheMainThreadDrainsLoseNothingAndKeepEachOrder) {
    constexpr int Producers = 4;
    constexpr int PerProducer = 500;
    // Sized before the threads start and not resized after. The inner lists are changed and read
    // on the main thread alone, since the queued actions run there, so they need no lock.
    std::vector<std::vector<int>> seen(Producers);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int p = 0; p < Producers; ++p) {
        // The index p is copied because the loop changes it while the threads run; the rest is
        // shared by reference and outlives the joins below.
        threads.emplace_back([&, p] {
            // Holds the producers back until all four exist, so that they compete with each other
            // and with the drain.
            while (!go) {
                std::this_thread::yield();
            }
            for (int i = 0; i < PerProducer; ++i) {
                ThreadManager::RunOnMainThread([&seen, p, i] { seen[static_cast<std::size_t>(p)].push_back(i); });
            }
        });
    }
    go = true;
    // Drain while they produce; the frame count only bounds the loop.
    for (int frame = 0; frame < 100000; ++frame) {
        Step();
        std::size_t total = 0;
        for (const auto& list : seen) {
            total += list.size();
        }
        // 4 producers times 500 actions gives 2000, the point at which nothing is left to wait
        // for.
        if (total == static_cast<std::size_t>(Producers * PerProducer)) {
            break;
        }
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Runs whatever was queued after the loop stopped at its frame bound; with the threads joined,
    // no more can arrive.
    Step();
    for (int p = 0; p < Producers; ++p) {
        const auto& list = seen[static_cast<std::size_t>(p)];
        ASSERT_EQ(list.size(), static_cast<std::size_t>(PerProducer)) << "producer " << p;
        // Order is promised within one producer, not between producers, so each list must read 0,
        // 1, 2 up to 499.
        for (int i = 0; i < PerProducer; ++i) {
            ASSERT_EQ(list[static_cast<std::size_t>(i)], i) << "producer " << p;
        }
    }
}

TEST_F(ThreadManagerTest, WorkLeftInTheQueueIsDroppedWhenTheRunEnds) {
    // The shared count doubles as a probe: the queued action holds a copy, so a use count of 1
    // means the action was destroyed and not just skipped.
    auto ran = std::make_shared<std::atomic<int>>(0);
    OnBackgroundThread([ran] { ThreadManager::RunOnMainThread([ran] { ++*ran; }); });
    ASSERT_GE(ThreadManager::GetQueuedCount(), 1u);
    _context.reset();
    EXPECT_EQ(ran.use_count(), 1) << "the queued action (and what it holds) is gone";

    // Begins a second run by hand in the same test, so an action carried over from the first would
    // raise the counter during these frames.
    SetUp();
    Step(2);
    EXPECT_EQ(*ran, 0) << "nothing queued for one run reaches the next";
}

} // namespace

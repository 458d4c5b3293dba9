/*
 * Tests how a task ends and how its reader learns of it. A completion source ends its task once;
 * continuations run on the thread that ends it, or at once if it has already ended, and failures
 * come out of GetResult as exceptions.
 */
#include <gtest/gtest.h>

#include "platform/sdk/firebase/Task.h"

#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ::Firebase::Task;
using ::Firebase::TaskCompletionSource;

TEST(TaskTest, ContinuationRunsOnTheEndingThreadOrAtOnceWhenEnded) {
    TaskCompletionSource<int> source;
    std::thread::id ranOn;
    int seen = 0;
    source.GetTask().ContinueWith([&](const Task<int>& task) {
        ranOn = std::this_thread::get_id();
        seen = task.GetResult();
    });
    std::thread ender([&] { source.SetResult(7); });
    // Read before join, because a joined thread no longer has an id.
    const auto enderId = ender.get_id();
    ender.join();
    EXPECT_EQ(ranOn, enderId);
    EXPECT_EQ(seen, 7);

    bool ranAtOnce = false;
    source.GetTask().ContinueWith([&](const Task<int>&) { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    // The second result is refused, and the task keeps 7.
    EXPECT_FALSE(source.SetResult(8)); // ends once
    EXPECT_EQ(source.GetTask().GetResult(), 7);
}

TEST(TaskTest, FailuresReachTheReader) {
    const auto faulted = Task<void>::FromException(std::make_exception_ptr(std::runtime_error("broke")));
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_THROW(faulted.GetResult(), std::runtime_error);
    EXPECT_EQ(::Firebase::DescribeException(faulted.GetException()), "broke");

    EXPECT_THROW(Task<int>::FromCanceled().GetResult(), ::Firebase::TaskCanceledException);
    TaskCompletionSource<int> running;
    // GetResult doesn't wait: on a running task it throws, while Wait gives up and returns false.
    EXPECT_THROW(running.GetTask().GetResult(), ::Firebase::TaskNotCompletedException);
    EXPECT_FALSE(running.GetTask().Wait(1ms));
    EXPECT_FALSE(Task<int>().IsValid());
}

} // namespace

/*
 * Checks what becomes of a task's failure when nobody waits for the task: which thread hears of
 * it, when, and in which cases nothing is reported. The handler given to most tests stores the
 * message and its thread in two fixture fields, which are read afterwards. Called on the main
 * thread, a failure is reported there, after a frame step if the task ended elsewhere; called on
 * another thread, it is reported by the thread that ends the task.
 */
#include "Plinth/TaskExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "PlinthTestSupport.h"

namespace {

using Firebase::Task;
using Firebase::TaskCompletionSource;
using Plinth::TaskExtensions;
using Plinth::ThreadManager;

class TaskExtensionsTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ThreadManager::Create();
    }

    // The handler captures the fixture and writes both fields without a lock, so a test has to
    // join the thread that may run it before it reads them.
    TaskExtensions::ExceptionHandler Recorder() {
        return [this](const std::exception& error) {
            _message = error.what();
            _reportedOn = std::this_thread::get_id();
        };
    }

    std::optional<std::string> _message;
    std::thread::id _reportedOn;
};

TEST_F(TaskExtensionsTest, AFailureEndedOnAWorkerIsReportedOnTheMainThreadAtTheNextDrain) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    Task<int> returned = TaskExtensions::FireAndForget(task, Recorder());
    EXPECT_FALSE(returned.IsCompleted()) << "returns at once, the same task";

    // Joining first means the failure is already set, so the empty message below shows the report
    // waiting for the frame and not for the worker.
    std::thread worker([&] { source.SetException(std::make_exception_ptr(std::runtime_error("fetch failed"))); });
    worker.join();
    EXPECT_FALSE(_message.has_value());
    Context().StepFrame();
    ASSERT_TRUE(_message.has_value());
    EXPECT_EQ(*_message, "fetch failed");
    EXPECT_EQ(_reportedOn, std::this_thread::get_id());
    EXPECT_TRUE(returned.IsFaulted());
}

TEST_F(TaskExtensionsTest, ACancelledTaskReportsACancellation) {
    TaskExtensions::FireAndForget(Task<void>::FromCanceled(), Recorder());
    ASSERT_TRUE(_message.has_value()) << "ended already on the main thread: reported at once";
    EXPECT_EQ(*_message, Firebase::TaskCanceledException().what());
}

TEST_F(TaskExtensionsTest, CalledOffTheMainThreadTheFailureIsReportedWhereTheTaskEnds) {
    TaskCompletionSource<void> source;
    std::thread caller([&] { TaskExtensions::FireAndForget(source.GetTask(), Recorder()); });
    caller.join();
    std::thread::id worker;
    std::thread ending([&] {
        // The id is taken inside the thread because a joined std::thread gives back only the
        // default id.
        worker = std::this_thread::get_id();
        source.SetException(std::make_exception_ptr(std::logic_error("bad")));
    });
    ending.join();
    ASSERT_TRUE(_message.has_value());
    EXPECT_EQ(_reportedOn, worker);
}

TEST_F(TaskExtensionsTest, NothingIsReportedForSuccessForAnEmptyTaskOrWithoutAHandler) {
    // Compared with a baseline, so the check does not depend on the queue being empty at the
    // start. The frame stepped later would bring out a report that was merely late.
    const std::size_t queued = ThreadManager::GetQueuedCount();
    TaskExtensions::FireAndForget(Firebase::FromResult(3), Recorder());
    Task<int> empty;
    EXPECT_FALSE(TaskExtensions::FireAndForget(empty, Recorder()).IsValid());
    TaskExtensions::FireAndForget(Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))),
                                  nullptr);
    EXPECT_EQ(ThreadManager::GetQueuedCount(), queued);
    Context().StepFrame();
    EXPECT_FALSE(_message.has_value());
}

TEST_F(TaskExtensionsTest, AThrowingHandlerIsDropped) {
    // The cancelled task has already ended, so the handler runs inside this call and its exception
    // would surface here if it were passed on.
    EXPECT_NO_THROW(TaskExtensions::FireAndForget(Task<void>::FromCanceled(),
                                                  [](const std::exception&) { throw std::runtime_error("handler"); }));
}

TEST(TaskExtensionsStatus, OnlyATaskThatEndedWithAResultIsASuccess) {
    TaskCompletionSource<int> running;
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(Task<int>()));
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(running.GetTask()));
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(Task<int>::FromCanceled()));
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(
        Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x")))));
    EXPECT_TRUE(TaskExtensions::IsStatusSuccess(Firebase::FromResult(1)));
    EXPECT_TRUE(TaskExtensions::IsStatusSuccess(Firebase::CompletedTask()));
}

} // namespace

/*
 * Checks how a callback with bound arguments reaches the main thread. On the main thread it runs
 * inside the call and the queue stays as it was; from another thread it is queued with copies of
 * its arguments and runs when a frame is stepped. The fixture adds the thread manager to the
 * engine set-up, and the tests compare its queue length before and after.
 */
#include "Plinth/ActionExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "PlinthTestSupport.h"

namespace {

using Plinth::ActionExtensions;
using Plinth::ThreadManager;

class ActionExtensionsTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Created after the base set-up, so the engine context already exists by then.
        ThreadManager::Create();
    }
};

TEST_F(ActionExtensionsTest, OnTheMainThreadTheCallbackRunsAtOnceWithItsArguments) {
    std::string got;
    const std::size_t queued = ThreadManager::GetQueuedCount();
    ActionExtensions::InvokeOnMainThread([&] { got += "none;"; });
    ActionExtensions::InvokeOnMainThread([&](const std::string& message) { got += message + ";"; },
                                         std::string("failed"));
    ActionExtensions::InvokeOnMainThread([&](long long value, const std::string& currency) {
        got += std::to_string(value) + " " + currency;
    }, 1500LL, std::string("USD"));
    EXPECT_EQ(got, "none;failed;1500 USD");
    EXPECT_EQ(ThreadManager::GetQueuedCount(), queued);
}

TEST_F(ActionExtensionsTest, FromAnotherThreadTheValuesAreTakenAtTheCall) {
    std::string got;
    std::thread::id ranOn;
    std::thread producer([&] {
        std::string message = "at call";
        int value = 1;
        ActionExtensions::InvokeOnMainThread([&](std::string m, int v) {
            got = m + " " + std::to_string(v);
            ranOn = std::this_thread::get_id();
        }, message, value);
        // Both locals change after the call and go out of scope with the thread, so the callback
        // can see "at call 1" only if the values were copied.
        message = "changed later";
        value = 2;
    });
    producer.join();
    // join() has returned, so got can be read without a lock. It is still empty because the
    // callback waits for the next frame.
    EXPECT_TRUE(got.empty());
    Context().StepFrame();
    EXPECT_EQ(got, "at call 1");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ActionExtensionsTest, AnEmptyCallbackDoesNothingAndQueuesNothing) {
    const std::size_t queued = ThreadManager::GetQueuedCount();
    // Called from a second thread because the direct path on the main thread leaves the queue
    // alone anyway, and the count would then prove nothing.
    std::thread producer([] {
        ActionExtensions::InvokeOnMainThread(std::function<void()>());
        ActionExtensions::InvokeOnMainThread(std::function<void(int)>(), 3);
        void (*none)(int, int) = nullptr;
        ActionExtensions::InvokeOnMainThread(none, 1, 2);
    });
    producer.join();
    EXPECT_EQ(ThreadManager::GetQueuedCount(), queued);
}

} // namespace

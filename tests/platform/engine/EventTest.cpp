/*
 * Checks the event type: calling handlers in order, ending a subscription through its token, and
 * changes made while a raise is under way or from several threads. Subscribing hands back a token
 * that owns the subscription, so dropping, resetting or overwriting the token removes the handler.
 * Tests therefore keep a token in a named variable for as long as its handler should be called.
 * Handlers count their calls in locals captured by reference, which show who was reached.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Engine::Event;
using Engine::Subscription;

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    auto first = event.Subscribe([&](int n, const std::string& s) { calls.push_back("1:" + std::to_string(n) + s); });
    auto second = event.Subscribe([&](int n, const std::string& s) { calls.push_back("2:" + std::to_string(n) + s); });
    event.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:7x", "2:7x"}));
    EXPECT_EQ(event.GetHandlerCount(), 2u);
}

TEST(EventTest, ADroppedOrResetTokenIsNeverCalled) {
    Event<> event;
    int dropped = 0;
    int reset = 0;
    int kept = 0;
    { auto token = event.Subscribe([&] { ++dropped; }); }
    auto resetToken = event.Subscribe([&] { ++reset; });
    auto keptToken = event.Subscribe([&] { ++kept; });
    // A reset token stays a valid object but is inactive, so the later reset and its destructor
    // find nothing to remove.
    resetToken.Reset();
    resetToken.Reset(); // twice is harmless
    EXPECT_FALSE(resetToken.IsActive());
    event.Raise();
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(reset, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(event.GetHandlerCount(), 1u);
}

TEST(EventTest, AMovedTokenKeepsTheSubscriptionAndAssigningOverOneDropsIt) {
    Event<> event;
    int a = 0;
    int b = 0;
    Subscription holder;
    {
        auto token = event.Subscribe([&] { ++a; });
        // The moved-from token dies at the end of this block and must not take the subscription
        // with it.
        holder = std::move(token);
    }
    event.Raise();
    EXPECT_EQ(a, 1);

    // The right side is evaluated first, so for a moment both handlers are subscribed before the
    // old one is dropped.
    holder = event.Subscribe([&] { ++b; }); // the handler of a is unsubscribed here
    event.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(EventTest, ChangesDuringARaiseFollowTheHeaderRules) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription late;
    Subscription victim;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        victim.Reset(); // dropped before the raise reaches it: skipped
        // Subscribes just once; without the check the second raise would replace the late token
        // and drop its handler before it could run.
        if (!late) {
            late = event.Subscribe([&] { calls.push_back("late"); }); // not called by this raise
        }
    });
    victim = event.Subscribe([&] { calls.push_back("victim"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Raise();
    // The late handler is now in the list from the start of the raise, while the victim stays
    // gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, AHandlerMayDropItsOwnToken) {
    Event<> event;
    int calls = 0;
    Subscription self;
    // The token is captured by reference because it exists only once Subscribe has returned.
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, AThrowingHandlerStopsTheRaiseAndReachesTheRaiser) {
    Event<> event;
    int after = 0;
    auto thrower = event.Subscribe([] { throw std::runtime_error("handler failed"); });
    // Subscribed after the thrower, so the exception leaves Raise before its turn comes.
    auto next = event.Subscribe([&] { ++after; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ATokenMayOutliveItsEventAndClearUnsubscribesAll) {
    Subscription token;
    {
        // Held by pointer so that the event can end before its token.
        auto event = std::make_unique<Event<>>();
        token = event->Subscribe([] {});
    }
    token.Reset(); // the event is gone: nothing happens

    Event<> event;
    int calls = 0;
    auto a = event.Subscribe([&] { ++calls; });
    auto b = event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.GetHandlerCount(), 0u);
    a.Reset(); // harmless after Clear
    // Clear empties the list but leaves the event usable, so a new subscription works as before.
    auto c = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
}

// One unsubscribe sets off another inside it. An event that freed a handler while holding a lock
// its unsubscribe needs would hang here.
TEST(EventTest, FreeingAHandlerThatOwnsAnotherTokenUnsubscribesThatOneToo) {
    Event<> event;
    int inner = 0;
    auto innerToken = std::make_shared<Subscription>(event.Subscribe([&] { ++inner; }));
    // The lambda holds a second owner of the inner token, so the reset on the next line does not
    // yet end that subscription.
    auto outer = event.Subscribe([innerToken] {});
    innerToken.reset(); // now only the outer handler owns it
    outer.Reset();      // frees the outer handler, whose token then unsubscribes the inner one
    event.Raise();
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(event.GetHandlerCount(), 0u);
}

TEST(EventTest, EmptyHandlerGivesAnEmptyToken) {
    Event<> event;
    auto token = event.Subscribe({});
    EXPECT_FALSE(token.IsActive());
    EXPECT_EQ(event.GetHandlerCount(), 0u);
}

// Subscribers on several threads churn while the main thread raises. No update of the
// list may be lost: afterwards exactly the tokens still held are subscribed, and the
// handler that stayed subscribed throughout saw every raise.
TEST(EventTest, ConcurrentSubscribeAndUnsubscribeLoseNoUpdate) {
    constexpr int Threads = 4;
    constexpr int Cycles = 2000;
    constexpr int KeptPerThread = 25;

    Event<int> event;
    std::atomic<int> steadyCalls{0};
    // Subscribed before the threads start and held to the end, so its count must equal the number
    // of raises exactly.
    auto steady = event.Subscribe([&](int) { steadyCalls.fetch_add(1, std::memory_order_relaxed); });

    std::atomic<int> keptCalls{0};
    // Sized before the threads start, so each worker grows its own inner vector and the outer one
    // never moves.
    std::vector<std::vector<Subscription>> kept(Threads);
    std::atomic<int> running{Threads};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        // The index is captured by value because the loop changes it while the workers run.
        workers.emplace_back([&, t] {
            for (int i = 0; i < Cycles; ++i) {
                // Unsubscribed at the end of each pass, giving every worker 2000 additions and
                // removals to race with.
                auto temporary = event.Subscribe([](int) {});
                // 2000 / 25 = 80, so a token is kept at i = 0, 80, up to 1920: 25 per thread.
                if (i % (Cycles / KeptPerThread) == 0) {
                    kept[t].push_back(event.Subscribe([&](int) { keptCalls.fetch_add(1); }));
                }
            }
            running.fetch_sub(1);
        });
    }
    int raises = 0;
    while (running.load() > 0) {
        event.Raise(raises);
        ++raises;
    }
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(steadyCalls.load(), raises);
    // 1 steady handler and 4 × 25 kept ones make 101; a lost update would leave more or fewer.
    EXPECT_EQ(event.GetHandlerCount(), 1u + Threads * KeptPerThread);

    // Raises during the churn have already called some kept handlers, so the count starts again
    // for one quiet raise.
    keptCalls = 0;
    event.Raise(0);
    EXPECT_EQ(keptCalls.load(), Threads * KeptPerThread);

    kept.clear();
    EXPECT_EQ(event.GetHandlerCount(), 1u);
}

} // namespace

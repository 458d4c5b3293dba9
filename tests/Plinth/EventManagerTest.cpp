/*
 * Exercises the event hub: emitting raises an event to its subscribers, and for ad events also
 * moves a counter that can be read without subscribing. All tests share the one instance, so
 * counters are compared with a value read at the start, never with a fixed number. Subscriptions
 * live in local tokens and end with the test, which keeps handlers from leaking into the next one.
 * The later tests fix the rules of a raise: order of calls, changes made while it runs, and
 * exceptions.
 */
#include "Plinth/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Plinth::EventManager;
using BraskAdType = Plinth::Modules::Advertisement::BraskAdType;

// The hub lives for the whole test program, so each case reads counters as deltas.
struct CounterCase {
    const char* Name;
    // The three member pointers of a case must belong to the same event. They let one test body
    // serve the whole table, and a row that mixes up two events fails.
    void (EventManager::*Emit)();
    Engine::Event<>& (EventManager::*Event)();
    std::int32_t (EventManager::*Counter)() const;
};

class EventManagerCounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(EventManagerCounterTest, EachEmitRaisesItsEventAndItsCounterMovesFirst) {
    EventManager& hub = EventManager::Instance();
    const CounterCase& c = GetParam();
    // Read before the first emit because earlier tests may already have moved this counter.
    const std::int32_t before = (hub.*c.Counter)();

    (hub.*c.Emit)();
    EXPECT_EQ((hub.*c.Counter)(), before + 1) << "counted with no module listening";

    std::int32_t seenInHandler = -1;
    // The handler writes to a local by reference. The token is declared after that local and so is
    // destroyed first, which ends the subscription before the variable goes away.
    auto token = (hub.*c.Event)().Subscribe([&] { seenInHandler = (hub.*c.Counter)(); });
    (hub.*c.Emit)();
    // Two emits happened, and the handler already sees the second one. From a start of 5 the first
    // emit gives 6 and the second 7, and the handler must read 7; a counter moved after the
    // handlers would show 6.
    EXPECT_EQ(seenInHandler, before + 2);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. In the first two rows the emitter says Interstitial while the event and the counter
// say FullScreenBanner; they still belong together.
INSTANTIATE_TEST_SUITE_P(
    AllFifteen, EventManagerCounterTest,
    ::testing::Values(
        CounterCase{"ShowInterstitial", &EventManager::EmitShowInterstitial, &EventManager::OnShowFullScreenBanner,
                    &EventManager::GetShowFullScreenBanner},
        CounterCase{"CloseInterstitial", &EventManager::EmitCloseInterstitial, &EventManager::OnCloseFullScreenBanner,
                    &EventManager::GetCloseFullScreenBanner},
        CounterCase{"RewardedVideoReady", &EventManager::EmitRewardedVideoReady, &EventManager::OnRewardedVideoReady,
                    &EventManager::GetRewardedVideoReady},
        CounterCase{"RewardUser", &EventManager::EmitRewardUser, &EventManager::OnRewardUser,
                    &EventManager::GetRewardUser},
        CounterCase{"RewardCancelled", &EventManager::EmitRewardCancelled, &EventManager::OnRewardCancelled,
                    &EventManager::GetRewardCancelled},
        CounterCase{"DesiredImpressionInterstitial", &EventManager::EmitDesiredImpressionInterstitial,
                    &EventManager::OnDesiredImpressionInterstitial, &EventManager::GetDesiredImpressionInterstitial},
        CounterCase{"DesiredImpressionRewardedVideo", &EventManager::EmitDesiredImpressionRewardedVideo,
                    &EventManager::OnDesiredImpressionRewardedVideo, &EventManager::GetDesiredImpressionRewardedVideo},
        CounterCase{"ImpressionInterstitial", &EventManager::EmitImpressionInterstitial,
                    &EventManager::OnImpressionInterstitial, &EventManager::GetImpressionInterstitial},
        CounterCase{"ImpressionRewardedVideo", &EventManager::EmitImpressionRewardedVideo,
                    &EventManager::OnImpressionRewardedVideo, &EventManager::GetImpressionRewardedVideo},
        CounterCase{"ImpressionFastRewardedVideo", &EventManager::EmitImpressionFastRewardedVideo,
                    &EventManager::OnImpressionFastRewardedVideo, &EventManager::GetImpressionFastRewardedVideo},
        CounterCase{"ImpressionBanner", &EventManager::EmitImpressionBanner, &EventManager::OnImpressionBanner,
                    &EventManager::GetImpressionBanner},
        CounterCase{"ImpressionMrec", &EventManager::EmitImpressionMrec, &EventManager::OnImpressionMrec,
                    &EventManager::GetImpressionMrec},
        CounterCase{"ClickInterstitial", &EventManager::EmitClickInterstitial, &EventManager::OnClickInterstitial,
                    &EventManager::GetClickInterstitial},
        CounterCase{"ClickBanner", &EventManager::EmitClickBanner, &EventManager::OnClickBanner,
                    &EventManager::GetClickBanner},
        CounterCase{"ClickMrec", &EventManager::EmitClickMrec, &EventManager::OnClickMrec,
                    &EventManager::GetClickMrec}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.Name); });

// Two rewarded and one fast rewarded impression make the 3. With banner, mrec and interstitial the
// sum grows by 6. Showing an interstitial, clicks and desired impressions have counters of their
// own but must not enter the sum, or one interstitial would count twice.
TEST(EventManagerTest, SumsCountImpressionsOnlyAndRewardedSumsBothRewardedKinds) {
    EventManager& hub = EventManager::Instance();
    const std::int32_t sum = hub.SumOfAdsImpressions();
    const std::int32_t rewarded = hub.GetAllRewardedVideoImpressions();

    hub.EmitImpressionRewardedVideo();
    hub.EmitImpressionRewardedVideo();
    hub.EmitImpressionFastRewardedVideo();
    EXPECT_EQ(hub.GetAllRewardedVideoImpressions(), rewarded + 3);

    hub.EmitImpressionBanner();
    hub.EmitImpressionMrec();
    hub.EmitShowInterstitial(); // an interstitial opening raises both of these
    hub.EmitImpressionInterstitial();
    hub.EmitClickBanner();
    hub.EmitClickMrec();
    hub.EmitClickInterstitial();
    hub.EmitDesiredImpressionInterstitial();
    hub.EmitDesiredImpressionRewardedVideo();
    EXPECT_EQ(hub.SumOfAdsImpressions(), sum + 6);
}

// These events have no counter to check, so the test only asks that a raise with nobody listening
// is harmless. It depends on the other tests having dropped their tokens, the one with the
// throwing handler above all.
TEST(EventManagerTest, UncountedEventsWithoutSubscribersDoNothing) {
    EventManager& hub = EventManager::Instance();
    EXPECT_NO_THROW(hub.EmitGameRoundStarted());
    EXPECT_NO_THROW(hub.EmitGameRoundFinished());
    EXPECT_NO_THROW(hub.EmitGameEnded());
    EXPECT_NO_THROW(hub.EmitOnCanDistractUser());
    EXPECT_NO_THROW(hub.EmitAudioSettingsReset());
    EXPECT_NO_THROW(hub.EmitAttributionEventSent("net", "camp"));
    EXPECT_NO_THROW(hub.EmitOnConversionDataReceived({}));
    EXPECT_NO_THROW(hub.EmitAdPaidEvent(BraskAdType::Banner, 1, "USD", "a"));
}

TEST(EventManagerTest, EventsCarryTheirArgumentsToSubscribersInOrder) {
    EventManager& hub = EventManager::Instance();
    std::vector<std::string> seen;
    auto first = hub.OnAdPaidEvent().Subscribe(
        [&](BraskAdType type, std::int64_t micros, const std::string& currency, const std::string& adapter) {
            // Writes all four arguments into one string, so a swapped or lost argument shows in
            // the comparison. RewardedVideo appears there as its numeric value 1.
            seen.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(micros) + " " + currency +
                           " " + adapter);
        });
    // Records just its turn: "second" must follow the first handler's line, which proves that
    // handlers run in the order of subscription.
    auto second = hub.OnAdPaidEvent().Subscribe(
        [&](BraskAdType, std::int64_t, const std::string&, const std::string&) { seen.push_back("second"); });
    auto attribution = hub.OnAttributionEventSent().Subscribe(
        [&](const std::string& network, const std::string& campaign) { seen.push_back(network + "/" + campaign); });
    auto conversion = hub.OnConversionDataReceived().Subscribe(
        [&](const EventManager::AppsFlyerConversionData& data) { seen.push_back(data.campaign); });

    hub.EmitAdPaidEvent(BraskAdType::RewardedVideo, 120000, "EUR", "max");
    hub.EmitAttributionEventSent("organic", "none");
    EventManager::AppsFlyerConversionData data;
    data.campaign = "summer";
    hub.EmitOnConversionDataReceived(data);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 120000 EUR max", "second", "organic/none", "summer"}));
}

TEST(EventManagerTest, TheGameInterfaceReachesTheSameEvents) {
    EventManager& hub = EventManager::Instance();
    // The same object through its interface. Each event is subscribed there, and one of the two is
    // raised through the hub itself, so separate events behind the two views would be noticed.
    Plinth::IEventManager& game = hub;
    int finished = 0;
    int started = 0;
    auto a = game.GameRoundFinished().Subscribe([&] { ++finished; });
    auto b = game.GameRoundStarted().Subscribe([&] { ++started; });
    game.EmitGameRoundFinished();
    hub.EmitGameRoundStarted();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 1);
    // Ends one subscription while the hub lives on; the raise that follows must leave the count at
    // 1.
    a.Reset();
    game.EmitGameRoundFinished();
    EXPECT_EQ(finished, 1) << "dropped tokens unsubscribe";
}

// A handler dropped by an earlier handler of the same raise is skipped: its owner may be
// gone by then. A handler subscribed during a raise is called from the next raise on.
TEST(EventManagerTest, ChangesDuringARaiseFollowTheEngineEventRules) {
    EventManager& hub = EventManager::Instance();
    std::vector<std::string> calls;
    // Both tokens are declared ahead of the first handler, which uses them by reference. Being
    // declared later, that handler's own token is destroyed before them.
    Engine::Subscription second;
    Engine::Subscription late;
    auto first = hub.GameEnded().Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        // Subscribes once only. Without the check, the second raise would replace the token and
        // drop the late handler just before its turn, and "late" would never be recorded.
        if (!late) {
            late = hub.GameEnded().Subscribe([&] { calls.push_back("late"); });
        }
    });
    // Subscribed after the first handler, so it is still waiting for its turn when that handler
    // drops it.
    second = hub.GameEnded().Subscribe([&] { calls.push_back("second"); });
    hub.EmitGameEnded();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    hub.EmitGameEnded();
    // The second raise adds "first" and then "late", which was subscribed during the raise before.
    // "second" was dropped before it ever ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(EventManagerTest, AThrowingHandlerStopsTheRaiseAndReachesTheCaller) {
    EventManager& hub = EventManager::Instance();
    bool after = false;
    auto thrower = hub.OnCanDistractUser().Subscribe([] { throw std::runtime_error("handler"); });
    // Has to come after the throwing handler: only then does its silence show that the exception
    // ended the raise and was not held back until all handlers had run.
    auto next = hub.OnCanDistractUser().Subscribe([&] { after = true; });
    EXPECT_THROW(hub.EmitOnCanDistractUser(), std::runtime_error);
    EXPECT_FALSE(after);
}

} // namespace

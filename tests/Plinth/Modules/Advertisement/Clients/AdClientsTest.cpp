/*
 * Checks the platform-neutral ad clients, which sit between a platform client and the game. A
 * platform event raised on a library thread is queued in ThreadManager and reaches the handlers
 * when the engine steps a frame, so most tests act, step, and then compare the recorded calls.
 * Some tests run over MediationStandIn, which answers on its own thread; others inject a scripted
 * platform to control exactly when an event fires. The mediation's start callback is the exception
 * to the hand-over: it runs on the library's thread.
 */
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobBannerClients.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobMediation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/EngineContext.h"
#include "platform/sdk/mediation/MediationStandIn.h"
#include "platform/sdk/mediation/ZelkAdmobMediation.h"
#include "support/EngineTestContext.h"

namespace {

namespace Clients = Plinth::Modules::Advertisement::Mediation::Implementation::Clients;
namespace Common = Plinth::Modules::Advertisement::Mediation::Platforms::Common;
using Calls = std::vector<std::string>;

// A platform client whose events the test raises from a thread of its own, as the library does.
class ScriptedInterstitialPlatform final : public Common::IZelkInterstitialClient {
public:
    void Create(const std::string& id) override { CreatedWith = id; }
    void Load() override { ++Loads; }
    // Constant answers are enough here: the tests that use this class look at event delivery and
    // at the recorded fields, not at loading.
    bool IsLoaded() override { return true; }
    void Show() override {}
    void Destroy() override { Destroyed = true; }
    std::string GetMediationAdapterClassName() override { return "Adapter"; }

    template <class F>
    void FromLibraryThread(F raise) {
        // Joining at once means the raise has finished when this returns, so a test can inspect
        // the queue without a race, yet the event still came from a thread other than the main
        // one.
        std::thread(raise).join();
    }

    std::string CreatedWith;
    int Loads = 0;
    bool Destroyed = false;
};

// Shared setup: an engine context, the main-thread queue and a freshly configured
// MediationStandIn. Handlers write into the fixture's members, so a test compares one ordered list
// of calls even when several clients are involved.
class AdClientsTest : public ::testing::Test {
protected:
    // The engine context is built in the initializer list, so it exists before ThreadManager is
    // created in the body. Settings are replaced as a whole for each test, which also undoes a
    // change such as ReportCloseTwice made by an earlier one.
    AdClientsTest() : _engine({}, BpTest::RealTime::FollowsSteps) {
        Plinth::ThreadManager::Create();
        Mediation::MediationSettings settings;
        settings.LoadLatencyMs = 100;
        // Without a close delay, PressClose is expected to succeed straight after Show, with no
        // frame in between.
        settings.InterstitialCloseDelaySeconds = 0.0f;
        settings.RewardedDurationSeconds = 1.0f;
        Mediation::MediationStandIn::SetSettings(settings);
    }
    // One frame, after the stand-in's thread has answered what it was asked.
    void Step(float seconds = 0.1f, int frames = 1) {
        // The loop runs `frames` steps and one more follows it, so Step(0.5f, 2) advances 3 x 0.5
        // = 1.5 seconds. Waiting before every step ensures the answers are already queued when the
        // frame drains them. A failed ASSERT leaves this helper, not the test that called it.
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(Mediation::MediationStandIn::WaitIdle());
            _engine.StepSeconds(seconds);
        }
        ASSERT_TRUE(Mediation::MediationStandIn::WaitIdle());
        _engine.StepSeconds(seconds); // drains what the last answers queued
    }
    // A handler that records `name` and whether it ran on the main thread.
    auto Record(std::string name) {
        // The name is copied into the handler, but results go to the fixture through `this`, so a
        // handler doesn't depend on the locals of the test that made it.
        return [this, name] {
            _calls.push_back(name);
            // Sticky: one call off the main thread keeps the flag true whatever later calls do.
            _offMain = _offMain || !Plinth::ThreadManager::IsMainThread();
        };
    }

    BpTest::EngineTestContext _engine;
    Calls _calls;
    bool _offMain = false;
    // Declared last, so it is destroyed first, while the call list the handlers write to still
    // exists. It outlives the clients, which are locals of the tests.
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(AdClientsTest, AnInterstitialsLibraryEventsReachItsHandlersOnTheMainThread) {
    Clients::ZelkAdmobInterstitial client("unit-i");
    _subscriptions.push_back(client.OnAdLoaded.Subscribe(Record("loaded")));
    _subscriptions.push_back(client.OnAdOpening.Subscribe(Record("opening")));
    _subscriptions.push_back(client.OnAdImpressionRecorded.Subscribe(Record("impression")));
    _subscriptions.push_back(client.OnAdClosed.Subscribe(Record("closed")));
    _subscriptions.push_back(client.OnAdClicked.Subscribe(Record("clicked")));
    _subscriptions.push_back(client.OnPaidEvent.Subscribe([this](std::int64_t micros, const std::string& currency) {
        _calls.push_back("paid:" + std::to_string(micros) + ":" + currency);
    }));
    client.LoadAd();
    Step();
    EXPECT_EQ(_calls, Calls{"loaded"});
    EXPECT_TRUE(client.IsLoaded());
    EXPECT_FALSE(client.GetMediationAdapterClassName().empty());
    // Show, tap and close follow each other without a frame, so the single Step below delivers all
    // their events, and the comparison checks that they kept the order in which they were raised.
    client.Show();
    EXPECT_TRUE(Mediation::MediationStandIn::TapAd(Mediation::AdFormat::Interstitial));
    EXPECT_TRUE(Mediation::MediationStandIn::PressClose());
    Step();
    EXPECT_EQ(_calls, (Calls{"loaded", "opening", "impression", "paid:1500:USD", "clicked", "closed"}));
    // Covers the five handlers made by Record; the paid handler stores its amount and currency and
    // leaves the flag alone.
    EXPECT_FALSE(_offMain);
}

TEST_F(AdClientsTest, ARewardedClientHearsTheRewardBeforeTheClose) {
    // Both factories return the same client type and must give the same event order, so the body
    // runs once for each. The call list is cleared per round because the fixture keeps it across
    // both.
    for (auto* create : {&Clients::ZelkAdmobRewarded::CreateNormal, &Clients::ZelkAdmobRewarded::CreateFast}) {
        auto client = create("unit-r");
        _calls.clear();
        _subscriptions.push_back(client->OnUserEarnedReward.Subscribe(Record("reward")));
        _subscriptions.push_back(client->OnAdClosed.Subscribe(Record("closed")));
        client->LoadAd();
        Step();
        ASSERT_TRUE(client->IsLoaded());
        client->Show();
        // Two steps plus the draining one make 1.5 seconds, past the 1 second
        // RewardedDurationSeconds from the fixture, so the reward is earned before the close is
        // pressed.
        Step(0.5f, 2);
        EXPECT_TRUE(Mediation::MediationStandIn::PressClose());
        Step();
        EXPECT_EQ(_calls, (Calls{"reward", "closed"}));
    }
}

TEST_F(AdClientsTest, ACloseReportedTwiceByTheLibraryReachesTheClientOnce) {
    PlinthTest::LogCapture log; // the repeats are logged
    auto settings = Mediation::MediationStandIn::GetSettings();
    // `settings` is a local copy, so the change takes effect with the SetSettings call that
    // follows.
    settings.ReportCloseTwice = true;
    Mediation::MediationStandIn::SetSettings(settings);
    Clients::ZelkAdmobInterstitial interstitial("unit-i");
    auto rewarded = Clients::ZelkAdmobRewarded::CreateNormal("unit-r");
    _subscriptions.push_back(interstitial.OnAdClosed.Subscribe(Record("interstitial closed")));
    _subscriptions.push_back(rewarded->OnAdClosed.Subscribe(Record("rewarded closed")));
    // Two rounds show that the guard is reset by each show rather than used up: 2 shows x 2
    // clients x 2 reports are 8 closes from the library, of which 4 may arrive.
    for (int show = 0; show < 2; ++show) {
        interstitial.LoadAd();
        rewarded->LoadAd();
        Step();
        interstitial.Show();
        EXPECT_TRUE(Mediation::MediationStandIn::PressClose());
        rewarded->Show();
        EXPECT_TRUE(Mediation::MediationStandIn::PressClose());
        Step();
    }
    EXPECT_EQ(_calls, (Calls{"interstitial closed", "rewarded closed", "interstitial closed", "rewarded closed"}));
}

TEST_F(AdClientsTest, ACallbackQueuedBeforeItsClientWasDestroyedDoesNothing) {
    auto platform = std::make_shared<ScriptedInterstitialPlatform>();
    auto client = std::make_unique<Clients::ZelkAdmobInterstitial>("unit", platform);
    EXPECT_EQ(platform->CreatedWith, "unit");
    _subscriptions.push_back(client->OnAdLoaded.Subscribe(Record("loaded")));
    platform->FromLibraryThread([&] { platform->OnAdLoaded.Raise(); });
    // Proves the raise was queued rather than run or dropped; without this the empty call list
    // below would prove nothing.
    ASSERT_EQ(Plinth::ThreadManager::GetQueuedCount(), 1u);
    client->Destroy();
    EXPECT_TRUE(platform->Destroyed);
    // Drains the queue after Destroy: the queued item comes up now and must notice that its client
    // was destroyed.
    _engine.StepSeconds(0.1f);
    EXPECT_TRUE(_calls.empty());

    // The same when the client object is gone altogether.
    platform = std::make_shared<ScriptedInterstitialPlatform>();
    // The new client is built first and then replaces the old one, whose object is destroyed by
    // this assignment.
    client = std::make_unique<Clients::ZelkAdmobInterstitial>("unit", platform);
    _subscriptions.push_back(client->OnAdClosed.Subscribe(Record("closed")));
    platform->FromLibraryThread([&] { platform->OnAdClosed.Raise(); });
    // No Destroy call this time. The queued close outlives the client object, so it must not reach
    // into it when the frame runs it. The local `platform` pointer keeps the platform alive for
    // the check that the client's destructor destroyed it too.
    client.reset();
    _engine.StepSeconds(0.1f);
    EXPECT_TRUE(_calls.empty());
    EXPECT_TRUE(platform->Destroyed);
}

TEST_F(AdClientsTest, AnEventWithoutHandlersWhenItFiresIsDropped) {
    auto platform = std::make_shared<ScriptedInterstitialPlatform>();
    Clients::ZelkAdmobInterstitial client("unit", platform);
    // Whether anyone listens is decided when the event fires. The handler subscribed on the next
    // line is in place before the frame runs, yet "no fill" stays lost.
    platform->FromLibraryThread([&] { platform->OnAdFailedToLoad.Raise("no fill"); });
    _subscriptions.push_back(client.OnAdFailedToLoad.Subscribe([this](const std::string& m) { _calls.push_back(m); }));
    _engine.StepSeconds(0.1f);
    EXPECT_TRUE(_calls.empty());
    platform->FromLibraryThread([&] { platform->OnAdFailedToLoad.Raise("timeout"); });
    // With a handler present the event is still held back until the next frame, although the
    // raising thread has already finished.
    EXPECT_TRUE(_calls.empty());
    _engine.StepSeconds(0.1f);
    EXPECT_EQ(_calls, Calls{"timeout"});
}

TEST_F(AdClientsTest, WithoutAnAdUnitIdAFullScreenShowClosesAtOnce) {
    PlinthTest::LogCapture log;
    // An empty id is reported in the constructor and leaves the client without an ad. Its methods
    // stay callable: IsLoaded is false and the adapter name is empty.
    Clients::ZelkAdmobInterstitial interstitial("");
    auto rewarded = Clients::ZelkAdmobRewarded::CreateNormal("");
    EXPECT_TRUE(log.Contains("Could not create Interstitial: null adUnitId"));
    EXPECT_TRUE(log.Contains("Could not create Rewarded: null adUnitId"));
    _subscriptions.push_back(interstitial.OnAdClosed.Subscribe(Record("interstitial closed")));
    _subscriptions.push_back(rewarded->OnAdClosed.Subscribe(Record("rewarded closed")));
    interstitial.LoadAd();
    EXPECT_FALSE(interstitial.IsLoaded());
    EXPECT_TRUE(interstitial.GetMediationAdapterClassName().empty());
    // The close is raised inside Show itself, with no Step before the comparison, so code that
    // waits for the close to go on isn't left hanging.
    interstitial.Show();
    rewarded->Show();
    EXPECT_EQ(_calls, (Calls{"interstitial closed", "rewarded closed"}));
    EXPECT_TRUE(log.Contains("Ads Interstitial: onAdClosed Callback"));
}

TEST_F(AdClientsTest, BannersRelayTheirEventsAndAnEmptyIdMakesNoAd) {
    PlinthTest::LogCapture log;
    Clients::ZelkAdmobFooter footer("footer");
    Clients::ZelkAdmobMrec mrec("mrec");
    _subscriptions.push_back(footer.OnAdLoaded.Subscribe(Record("footer loaded")));
    _subscriptions.push_back(footer.OnAdImpressionRecorded.Subscribe(Record("footer impression")));
    _subscriptions.push_back(mrec.OnAdLoaded.Subscribe(Record("mrec loaded")));
    _subscriptions.push_back(mrec.OnPaidEvent.Subscribe([this](std::int64_t micros, const std::string&) {
        _calls.push_back("mrec paid " + std::to_string(micros));
    }));
    footer.LoadAd();
    mrec.LoadAd();
    Step();
    footer.Show();
    mrec.Show(0, 0);
    Step();
    // Lists just the events subscribed to above: the footer has no paid handler and the MREC no
    // impression handler, so neither appears. Loads come in the order they were requested, then
    // the events of the two shows.
    EXPECT_EQ(_calls, (Calls{"footer loaded", "mrec loaded", "footer impression", "mrec paid 1500"}));
    EXPECT_TRUE(log.Contains("[NATIVE_ADMOB] : CALL THE ADMOB SHOW FUNC FOR BANNER"));
    EXPECT_TRUE(log.Contains("AZelkAdmobBannerClient: onPaid Callback. Precision: 3, valueInMicro: 1500, currencyCode: USD"));

    Clients::ZelkAdmobFooter empty("");
    EXPECT_TRUE(log.Contains("Could not create Banner: null adUnitId"));
    // With no ad behind the client, loading, showing and hiding must still be callable, and the
    // height reads as 0 rather than as some earlier banner's.
    empty.LoadAd();
    empty.Show();
    empty.Hide();
    EXPECT_EQ(empty.GetHeightInPixels(), 0.0f);
}

// A platform whose adapter status follows a script and whose inspector fails at once. Its
// Initialize drops the callback, so it never reports a start.
class ScriptedMediationPlatform final : public Common::IZelkAdmobClient {
public:
    bool IsInitialized() override { return false; }
    std::string GetAdmobSDKVersion() override { return "1"; }
    std::string GetImplementationVersion() override { return "2"; }
    float GetDeviceDensity() override { return 2.0f; }
    // Hands out the next scripted status and counts the request. `at` throws when a test asks more
    // often than it scripted answers, so a surplus query can't go unnoticed.
    std::string GetAdaptersStatus() override { return Statuses.at(Asked++); }
    void Initialize(bool, bool, std::function<void()>) override {}
    void InitializeAmazonAPS(const std::string&, const std::string&, const std::string&, bool, const std::string&,
                             bool) override {}
    void UpdateConsentStatus(bool, bool) override {}
    void EnableTestMode(bool) override {}
    void OpenAdInspector(std::function<void(std::string)> failed) override {
        // The failure is reported from a second thread and is complete before OpenAdInspector
        // returns.
        std::thread([failed] { failed("no inspector"); }).join();
    }
    std::vector<std::string> Statuses;
    std::size_t Asked = 0;
};

TEST_F(AdClientsTest, TheMediationClientKeepsTheFirstNonEmptyAdaptersStatus) {
    auto platform = std::make_shared<ScriptedMediationPlatform>();
    platform->Statuses = {"", "X", "Y"};
    Clients::ZelkAdmobMediation mediation(platform);
    // An empty answer isn't kept, so the second call asks again and gets "X". The third is served
    // from the kept value, which is why Asked ends at 2 and "Y" is never fetched.
    EXPECT_EQ(mediation.GetAdaptersStatus(), "");
    EXPECT_EQ(mediation.GetAdaptersStatus(), "X");
    EXPECT_EQ(mediation.GetAdaptersStatus(), "X");
    EXPECT_EQ(platform->Asked, 2u);
}

TEST_F(AdClientsTest, TheAdInspectorsFailureIsHandedToTheMainThread) {
    auto platform = std::make_shared<ScriptedMediationPlatform>();
    Clients::ZelkAdmobMediation mediation(platform);
    std::vector<std::string> errors;
    bool offMain = false;
    mediation.OpenAdInspector([&](const std::string& error) {
        errors.push_back(error);
        offMain = !Plinth::ThreadManager::IsMainThread();
    });
    // The platform has already reported the failure by now; it is waiting in the queue for the
    // next frame.
    EXPECT_TRUE(errors.empty());
    _engine.StepSeconds(0.1f);
    EXPECT_EQ(errors, std::vector<std::string>{"no inspector"});
    EXPECT_FALSE(offMain);
}

TEST_F(AdClientsTest, TheMediationStartsOverTheStandInAndCallsBackOnTheLibrarysThread) {
    // Uses the shared instance rather than a local client, and expects it not to have been started
    // before.
    auto& mediation = Clients::ZelkAdmobMediation::Instance();
    std::atomic<bool> called{false};
    // Starts as true so that the later check for false can pass just when the callback really ran
    // off the main thread. Both flags are atomic because the library's thread writes them, and
    // `called` is set last, so seeing it true means `onMain` is already written.
    std::atomic<bool> onMain{true};
    mediation.Initialize(false, true, [&] {
        onMain = Plinth::ThreadManager::IsMainThread();
        called = true;
    });
    EXPECT_FALSE(mediation.IsInitialized());
    Step(0.2f, 3);
    EXPECT_TRUE(called.load());
    EXPECT_FALSE(onMain.load());
    EXPECT_TRUE(mediation.IsInitialized());
    EXPECT_EQ(mediation.GetImplementationVersion(), Mediation::ZelkAdmobMediation::ImplementationVersion());
}

} // namespace

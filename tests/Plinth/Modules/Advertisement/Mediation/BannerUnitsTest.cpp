/*
 * Drives the footer and MREC banner units through a fake client and simulated time, and checks the
 * calls they make, their timers and their counters. The fixture builds a unit around a fake that
 * writes to a shared log, and keeps a raw pointer to the newest fake so that a test can raise
 * loaded, failed, opening and paid events. Steps of the engine context then move the refresh and
 * retry timers. The footer's timing and the MREC's reload on hiding are tables of cases. Network
 * reachability and the event counters are global, so the fixture restores the first and the tests
 * compare differences of the second.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeAdClients.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "support/EngineTestContext.h"

namespace {

namespace Units = Plinth::Modules::Advertisement::Mediation::Implementation::Units;
using Plinth::Modules::Advertisement::BraskAdType;
using Plinth::Modules::Advertisement::Common::TimerState;
using Plinth::Modules::Advertisement::Mediation::Api::LoadingState;

// Time moves in half-second frames, so a check can sit one frame before or after a limit: 19.5 s
// and 20.5 s enclose the 20 s refresh.
constexpr float FrameSeconds = 0.5f;

class BannerUnitsTest : public ::testing::Test {
protected:
    BannerUnitsTest() { Plinth::ThreadManager::Create(); }
    // Reachability is a static setting that would outlast the test, so a test that went offline,
    // or stopped early while offline, must not leave the next one without a network.
    ~BannerUnitsTest() override {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    std::unique_ptr<Units::AdmobFooter> MakeFooter() {
        auto client = std::make_unique<AdsTest::FakeBannerClient>("footer-id", _log);
        // The raw pointer has to be taken before the move, which leaves the local pointer empty.
        // It is valid while the unit lives and refers to the newest fake, so a test with two units
        // must save the first pointer before making the second.
        _client = client.get();
        return std::make_unique<Units::AdmobFooter>(std::move(client), nullptr, 0.0f, 0.0f);
    }
    std::unique_ptr<Units::AdmobMrec> MakeMrec() {
        auto client = std::make_unique<AdsTest::FakeBannerClient>("mrec-id", _log);
        _client = client.get();
        return std::make_unique<Units::AdmobMrec>(std::move(client), nullptr, 0.0f, 0.0f);
    }
    void Wait(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame, so a float quotient
        // slightly below a whole number loses no frame. For 19.5 s this is 39 + 0.5, cut to 39
        // frames.
        const int frames = static_cast<int>(seconds / FrameSeconds + 0.5f);
        _engine.StepSeconds(FrameSeconds, frames);
    }
    void SetOnline(bool online) {
        Engine::Application::SetInternetReachability(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : Engine::NetworkReachability::NotReachable);
    }
    // The log is shared by the units made in one test, so this is a total over all of them; tests
    // with several loads compare it with an earlier value.
    int Loads() const { return _log->Count("LoadAd"); }

    BpTest::EngineTestContext _engine;
    // Shared ownership keeps the log readable after a unit has destroyed its client, which the
    // tests of destroyed units depend on.
    std::shared_ptr<AdsTest::CallLog> _log = std::make_shared<AdsTest::CallLog>();
    AdsTest::FakeBannerClient* _client = nullptr; ///< owned by the unit
};

TEST_F(BannerUnitsTest, ANewBannerAsksForItsFirstAdAndStaysHidden) {
    auto footer = MakeFooter();
    // The constructor requests an ad and then hides the view. This Hide is in the log although
    // nothing was shown, so later counts of Hide start at one.
    EXPECT_EQ(_log->Calls, (std::vector<std::string>{"LoadAd", "Hide"}));
    EXPECT_EQ(footer->GetLoadingState(), LoadingState::Requested);
    EXPECT_FALSE(footer->IsCurrentlyVisible());
    EXPECT_FALSE(footer->IsLoaded());
    EXPECT_EQ(footer->GetAdUnitId(), "footer-id");
    // Until an ad has arrived the size reads as zero, although the fake client could already
    // answer 600 x 500.
    EXPECT_EQ(footer->GetAdSizeInPixels().x, 0.0f);
    ASSERT_NE(footer->GetRefreshTimer(), nullptr);
    EXPECT_EQ(footer->GetRefreshTimer()->GetName(), "AdmobFooter_RefreshTimer");
    EXPECT_EQ(footer->GetTryAgainTimer()->GetName(), "AdmobFooter_TryAgainTimer");
    EXPECT_FLOAT_EQ(footer->GetRefreshTimer()->GetDurationInSeconds(), 20.0f);
    EXPECT_FLOAT_EQ(footer->GetTryAgainTimeInSeconds(), 10.0f);

    auto mrec = MakeMrec();
    EXPECT_EQ(mrec->GetRefreshTimer(), nullptr); // an MREC reloads on hiding instead
    EXPECT_EQ(mrec->GetTryAgainTimer()->GetName(), "AdmobMrec_TryAgainTimer");
    EXPECT_FLOAT_EQ(mrec->GetCurrentRefreshTime(), 60.0f);
}

// The footer's refresh and retry over a script of events: "show", "hide", "loaded",
// "failed" and "wait:<seconds>".
struct FooterCase {
    // The name becomes part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* Name;
    const char* Script;
    int ExpectedLoads; ///< including the first request at construction
    TimerState Refresh;
    TimerState Retry;
};

// The base fixture already derives from the test class, so the parameter is added through the
// interface; TestWithParam would bring in a second test base.
class FooterScriptTest : public BannerUnitsTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(FooterScriptTest, FollowsTheScript) {
    const FooterCase& c = GetParam();
    auto footer = MakeFooter();
    std::istringstream script(c.Script);
    // Steps are split at whitespace and run in order, so a script can't have a space inside a
    // step.
    for (std::string op; script >> op;) {
        if (op == "show") {
            footer->SetVisibility(true);
        } else if (op == "hide") {
            footer->SetVisibility(false);
        } else if (op == "loaded") {
            _client->OnAdLoaded.Raise();
        } else if (op == "failed") {
            _client->OnAdFailedToLoad.Raise("No fill");
        } else if (op.rfind("wait:", 0) == 0) {
            // Skips the five characters of "wait:" and parses the rest: "wait:19.5" gives 19.5 s,
            // which is 39 frames.
            Wait(std::stof(op.substr(5)));
        } else {
            // A misspelt step ends the test at once; if it were skipped, the case could pass
            // without having tested its script.
            FAIL() << "unknown step " << op;
        }
    }
    EXPECT_EQ(Loads(), c.ExpectedLoads);
    EXPECT_EQ(footer->GetRefreshTimer()->GetState(), c.Refresh);
    EXPECT_EQ(footer->GetTryAgainTimer()->GetState(), c.Retry);
}

// The refresh timer counts time on screen after a received ad. With 15 s shown, 60 s hidden and
// 4.5 s shown the total is 19.5 s and no load follows; with 5.5 s at the end it is 20.5 s and the
// second load is made. Once a refresh has fired, the timer stays idle until the next ad arrives,
// so hiding and showing during that request starts nothing. A failure stops the refresh and starts
// the 10 s retry instead.
INSTANTIATE_TEST_SUITE_P(
    RefreshAndVisibility, FooterScriptTest,
    ::testing::Values(
        FooterCase{"ShownBeforeItsFirstAdStartsNoRefresh", "show wait:30", 1, TimerState::Idle, TimerState::Idle},
        FooterCase{"TheFirstAdWhileShownStartsTheRefresh", "show wait:30 loaded", 1, TimerState::Running,
                   TimerState::Idle},
        FooterCase{"RefreshesAfterTwentyVisibleSeconds", "show loaded wait:19.5", 1, TimerState::Running,
                   TimerState::Idle},
        FooterCase{"RefreshLoadsOneFrameAfterTwentySeconds", "show loaded wait:20.5", 2, TimerState::Idle,
                   TimerState::Idle},
        FooterCase{"AFailureWhileShownStopsTheRefresh", "show loaded wait:5 failed", 1, TimerState::Idle,
                   TimerState::Running},
        FooterCase{"AFailureRetriesTenSecondsLater", "show loaded failed wait:10.5", 2, TimerState::Idle,
                   TimerState::Idle},
        FooterCase{"ShowingDuringTheRetryStartsNothing", "show loaded failed hide show", 1, TimerState::Idle,
                   TimerState::Running},
        FooterCase{"AnAdReceivedWhileHiddenLeavesTheRefreshStopped", "loaded wait:30", 1, TimerState::Idle,
                   TimerState::Idle},
        FooterCase{"ShowingAfterAHiddenAdStartsTheRefreshFromZero", "loaded wait:30 show wait:19.5", 1,
                   TimerState::Running, TimerState::Idle},
        FooterCase{"HidingPausesTheRefresh", "show loaded wait:15 hide wait:60", 1, TimerState::Paused,
                   TimerState::Idle},
        FooterCase{"OnlyTimeOnScreenCounts", "show loaded wait:15 hide wait:60 show wait:4.5", 1,
                   TimerState::Running, TimerState::Idle},
        FooterCase{"BackOnScreenItReloadsFiveSecondsLater", "show loaded wait:15 hide wait:60 show wait:5.5", 2,
                   TimerState::Idle, TimerState::Idle},
        FooterCase{"ALoadPendingWhenShownStartsNoRefresh", "show loaded wait:20.5 hide show wait:30", 2,
                   TimerState::Idle, TimerState::Idle}),
    [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.Name); });

TEST_F(BannerUnitsTest, ShowingOrHidingTwiceChangesNothingTheSecondTime) {
    auto footer = MakeFooter();
    auto& events = Plinth::EventManager::Instance();
    // The counter belongs to a global instance and may already hold impressions from other tests,
    // so the increase is checked and not the value.
    const int impressions = events.GetImpressionBanner();
    // SetVisibility returns whether the state changed. A new unit is already hidden, so this first
    // hide returns false and sends no Hide to the client.
    EXPECT_FALSE(footer->SetVisibility(false));
    EXPECT_TRUE(footer->SetVisibility(true));
    EXPECT_FALSE(footer->SetVisibility(true));
    EXPECT_EQ(events.GetImpressionBanner(), impressions + 1);
    EXPECT_EQ(_log->Count("Show"), 1);
    EXPECT_TRUE(footer->SetVisibility(false));
    EXPECT_FALSE(footer->SetVisibility(false));
    EXPECT_EQ(_log->Count("Hide"), 2); // the one at construction and this one

    auto mrec = MakeMrec();
    const int mrecImpressions = events.GetImpressionMrec();
    EXPECT_TRUE(mrec->SetVisibility(true));
    EXPECT_FALSE(mrec->SetVisibility(true));
    EXPECT_EQ(events.GetImpressionMrec(), mrecImpressions + 1);
}

TEST_F(BannerUnitsTest, AFailureIsLoggedWithItsWaitAndKeepsTheFirstAdsFacts) {
    auto footer = MakeFooter();
    _client->OnAdLoaded.Raise();
    EXPECT_TRUE(footer->IsLoaded());
    EXPECT_EQ(footer->GetAdSizeInPixels().x, 600.0f);
    EXPECT_EQ(footer->GetAdSizeInPixels().y, 500.0f);
    EXPECT_GT(footer->GetAdSizeInDp().x, 0.0f);

    // The capture starts after the first ad, so the messages checked below come from the failure
    // and from the second ad.
    PlinthTest::LogCapture log;
    _client->OnAdFailedToLoad.Raise("No fill");
    EXPECT_TRUE(log.Contains("Banner: NO FILL (No fill). Try again in 10s"));
    EXPECT_EQ(footer->GetLoadingState(), LoadingState::Failed);
    EXPECT_TRUE(footer->IsLoaded()); // a later failure does not clear it
    EXPECT_GT(footer->GetLastTimesMap().at(LoadingState::Failed).GetTicks(), 0);

    // The client now reports another size, and the next loaded event gives the unit its chance to
    // read it; the width must still be the 600 of the first ad.
    _client->Width = 320.0f;
    _client->Height = 50.0f;
    _client->OnAdLoaded.Raise();
    EXPECT_EQ(footer->GetAdSizeInPixels().x, 600.0f); // cached from the first ad for good
    EXPECT_TRUE(log.Contains("Banner: RECEIVED from (com.example.FakeAdapter)"));
}

TEST_F(BannerUnitsTest, ClientEventsReachTheGlobalCountersAndRevenue) {
    auto& events = Plinth::EventManager::Instance();
    std::vector<std::string> paid;
    auto token = events.OnAdPaidEvent().Subscribe(
        [&](BraskAdType type, std::int64_t micros, const std::string& currency, const std::string& adapter) {
            paid.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(micros) + ":" + currency +
                           ":" + adapter);
        });
    auto footer = MakeFooter();
    // Saved here because MakeMrec points _client at the MREC's fake.
    auto* footerClient = _client;
    auto mrec = MakeMrec();
    auto* mrecClient = _client;

    const int footerClicks = events.GetClickBanner();
    const int mrecClicks = events.GetClickMrec();
    // For banners an opening event counts as a click. One for the footer and two for the MREC make
    // a mix-up of the two counters visible.
    footerClient->OnAdOpening.Raise();
    mrecClient->OnAdOpening.Raise();
    mrecClient->OnAdOpening.Raise();
    EXPECT_EQ(events.GetClickBanner(), footerClicks + 1);
    EXPECT_EQ(events.GetClickMrec(), mrecClicks + 2);

    footerClient->OnPaidEvent.Raise(1500, "USD");
    mrecClient->OnPaidEvent.Raise(700, "EUR");
    // The leading number is the ad type cast to int, 3 for the footer and 2 for the MREC. The
    // adapter name does not come with the event: it is the one the fake client returns when asked.
    EXPECT_EQ(paid, (std::vector<std::string>{"3:1500:USD:com.example.FakeAdapter",
                                              "2:700:EUR:com.example.FakeAdapter"}));
}

struct MrecHideCase {
    const char* Name;
    float SecondsAfterLoad; ///< < 0: the MREC never received an ad
    bool RequestPending;
    bool Reloads;
};

class MrecHideTest : public BannerUnitsTest, public ::testing::WithParamInterface<MrecHideCase> {};

// Showing and then hiding an MREC requests a new ad if the current one is old or was never
// received, and if no request is pending. The load count is taken just before that, so the first
// request and the pending one are left out.
TEST_P(MrecHideTest, ReloadsOnHidingOnlyAnOldAd) {
    const MrecHideCase& c = GetParam();
    auto mrec = MakeMrec();
    if (c.SecondsAfterLoad >= 0.0f) {
        _client->OnAdLoaded.Raise();
        Wait(c.SecondsAfterLoad);
    } else {
        // With no ad received, the failure leaves the unit waiting for its retry, which is the
        // state the hide has to take over from.
        _client->OnAdFailedToLoad.Raise("No fill");
        EXPECT_TRUE(mrec->GetTryAgainTimer()->IsRunning());
    }
    if (c.RequestPending) {
        // Must come before the count below, since this request adds a load of its own; it puts the
        // unit in the state where a hide may not ask again.
        mrec->LoadAd();
    }
    const int before = Loads();
    ASSERT_TRUE(mrec->SetVisibility(true));
    EXPECT_TRUE(mrec->SetVisibility(false));
    EXPECT_EQ(Loads(), before + (c.Reloads ? 1 : 0));
    if (c.Reloads) {
        EXPECT_EQ(mrec->GetLoadingState(), LoadingState::Requested);
        EXPECT_TRUE(mrec->GetTryAgainTimer()->IsIdle()); // the hide's request replaces the retry
    }
}

// The limit is the MREC's refresh time of 60 s: 30 s is too young and 61 s is old enough. The same
// 61 s with a request pending gives no second request. The negative value selects the failure
// branch, where a missing ad counts as one to replace.
INSTANTIATE_TEST_SUITE_P(
    AgeOfTheAd, MrecHideTest,
    ::testing::Values(MrecHideCase{"ThirtySecondsOld", 30.0f, false, false},
                      MrecHideCase{"SixtyOneSecondsOld", 61.0f, false, true},
                      MrecHideCase{"OldButARequestIsPending", 61.0f, true, false},
                      MrecHideCase{"NeverLoadedAndWaitingToRetry", -1.0f, false, true}),
    [](const ::testing::TestParamInfo<MrecHideCase>& info) { return std::string(info.param.Name); });

TEST_F(BannerUnitsTest, MrecPositionTakesTheCentreOnceTheSizeIsKnown) {
    auto mrec = MakeMrec();
    mrec->SetPosition(540, 960, true); // no ad yet: the size is unknown
    _client->OnAdLoaded.Raise();       // 600 x 500 pixels
    // With the size known, the centre is turned into the top left corner: 540 - 600 / 2 = 240 and
    // 960 - 500 / 2 = 710. The calls before and after pass their numbers through unchanged, one
    // because the size is unknown, the other because no centring is asked for.
    mrec->SetPosition(540, 960, true);
    mrec->SetPosition(540, 960, false);
    EXPECT_EQ(std::vector<std::string>(_log->Calls.end() - 3, _log->Calls.end()),
              (std::vector<std::string>{"SetPosition(540,960)", "SetPosition(240,710)", "SetPosition(540,960)"}));

    // Half of an odd size leaves a half pixel, which is cut toward zero on both sides of 0.
    auto odd = MakeMrec();
    // Set before the loaded event, because the unit keeps the size it reads from its first ad. The
    // results are 540 - 150.5 = 389.5, cut to 389, and 0 - 150.5 = -150.5, cut to -150.
    _client->Width = 301.0f;
    _client->Height = 251.0f;
    _client->OnAdLoaded.Raise();
    odd->SetPosition(540, 960, true);
    odd->SetPosition(0, 0, true);
    EXPECT_EQ(std::vector<std::string>(_log->Calls.end() - 2, _log->Calls.end()),
              (std::vector<std::string>{"SetPosition(389,834)", "SetPosition(-150,-125)"}));
}

TEST_F(BannerUnitsTest, OfflineRetriesBackOffUpToTheCapAndRecover) {
    auto footer = MakeFooter();
    PlinthTest::LogCapture log;
    SetOnline(false);
    // The normal wait is 10 s. Offline, the first failure already doubles it to 20 s, further ones
    // double it again, and at 160 s it stops growing, which the repeated last value checks.
    const std::vector<float> waits = {20.0f, 40.0f, 80.0f, 160.0f, 160.0f};
    for (float wait : waits) {
        const int before = Loads();
        _client->OnAdFailedToLoad.Raise("Network error");
        EXPECT_TRUE(log.Contains("Banner: NO FILL (Network error). Try again in " +
                                 std::to_string(static_cast<int>(wait)) + "s"));
        // Stops one second short of the retry, then goes half a second past it: for 20 s the
        // checks are at 19 s and 20.5 s. The retry's request is then open, ready for the next
        // round's failure.
        Wait(wait - 1.0f);
        EXPECT_EQ(Loads(), before) << "retried before " << wait << " s";
        Wait(1.5f);
        EXPECT_EQ(Loads(), before + 1) << "no retry after " << wait << " s";
    }
    EXPECT_EQ(footer->GetTryAgainTimer()->GetName(), "AdmobFooter_TryAgainTimer");

    // The network is back: the next failure waits the normal time again.
    SetOnline(true);
    log.Clear();
    _client->OnAdFailedToLoad.Raise("No fill");
    EXPECT_TRUE(log.Contains("Banner: NO FILL (No fill). Try again in 10s"));
    Wait(10.5f);
    EXPECT_EQ(footer->GetLoadingState(), LoadingState::Requested);

    // A received ad ends the back-off as well.
    SetOnline(false);
    // Two failures in a row lift the back-off above its first step, so the 20 s expected after the
    // ad shows that it began again. The log is cleared in between so that an earlier 20 s line
    // can't satisfy the check.
    _client->OnAdFailedToLoad.Raise("Network error");
    _client->OnAdFailedToLoad.Raise("Network error");
    _client->OnAdLoaded.Raise();
    log.Clear();
    _client->OnAdFailedToLoad.Raise("Network error");
    EXPECT_TRUE(log.Contains("Banner: NO FILL (Network error). Try again in 20s"));
    EXPECT_EQ(footer->GetTryAgainTimer()->GetState(), TimerState::Running);
}

TEST_F(BannerUnitsTest, ADestroyedUnitIsSilent) {
    auto footer = MakeFooter();
    footer->SetVisibility(true);
    _client->OnAdLoaded.Raise();
    // The failure stops the refresh that the ad had started and leaves the retry running, so the
    // unit is destroyed while visible and with a timer active.
    _client->OnAdFailedToLoad.Raise("No fill"); // a retry is waiting
    footer->DestroyAdUnit();
    EXPECT_EQ(std::vector<std::string>(_log->Calls.end() - 2, _log->Calls.end()),
              (std::vector<std::string>{"Hide", "Destroy"}));
    // Everything after this point must leave the log at this length, including the long wait, a
    // load, a move, both visibility changes and a second destroy.
    const auto calls = _log->Calls.size();

    Wait(60.0f); // neither the retry nor the refresh fires
    footer->LoadAd();
    footer->SetPositionToTop();
    EXPECT_FALSE(footer->SetVisibility(false));
    EXPECT_FALSE(footer->SetVisibility(true));
    footer->DestroyAdUnit();
    EXPECT_EQ(_log->Calls.size(), calls);
    EXPECT_TRUE(footer->IsDestroyed());
    EXPECT_FALSE(footer->IsLoaded());
    EXPECT_FALSE(footer->IsCurrentlyVisible());
    EXPECT_EQ(footer->GetAdUnitId(), "");
    EXPECT_EQ(footer->GetLatestAdResponseInfo(), "");
    EXPECT_EQ(footer->GetAdSizeInPixels().x, 0.0f);
    // Both timers are gone after the destroy, so code that keeps a unit must expect null here,
    // although a live footer returned a timer.
    EXPECT_EQ(footer->GetRefreshTimer(), nullptr);
    EXPECT_EQ(footer->GetTryAgainTimer(), nullptr);

    auto mrec = MakeMrec();
    mrec->DestroyAdUnit();
    const auto mrecCalls = _log->Calls.size();
    mrec->SetPosition(10, 10, true);
    mrec->SetPositionBasedOnPercentage(0.5f, 0.5f);
    EXPECT_FALSE(mrec->SetVisibility(true));
    EXPECT_EQ(_log->Calls.size(), mrecCalls);
}

} // namespace

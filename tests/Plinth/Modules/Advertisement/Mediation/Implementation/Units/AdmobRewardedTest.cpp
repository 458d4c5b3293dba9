// The rewarded units: the preloaded ad with its reward-or-cancel close and reload, the
// on-demand fallback with its network test, 10 s time-out and single failure report, the
// impression count of a paid event, and destruction while an on-demand load is pending.
#include "FullScreenUnitsTestSupport.h"

#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "platform/sdk/firebase/Analytics.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <ostream>
#include <stdexcept>
#include <thread>

namespace FullScreenUnitsTest {
namespace {

using Plinth::EventManager;
using Plinth::Modules::Advertisement::Common::PaidEventsSender;
using Plinth::Modules::Advertisement::Mediation::Api::LoadingState;
using Plinth::Modules::Advertisement::Mediation::Api::AdUnits::FastRewardedFailureCause;
using Plinth::Modules::Advertisement::Mediation::Api::AdUnits::RewardedAdCallbacks;
using Plinth::Modules::Advertisement::Mediation::Implementation::Units::AdmobFastRewarded;
using Plinth::Modules::Advertisement::Mediation::Implementation::Units::AdmobRewarded;

// Runs the rewarded unit over fake clients whose events the test raises by hand, and compares one
// shared journal, so the order across clients, callbacks, analytics and global events is checked
// in one go. MakeUnit gives the unit two client factories: clients named r1, r2 serve the
// preloaded ad, and f1, f2 the on-demand one. Creation, loading and showing also write to the
// journal, so tests clear it just before the step they judge. Time passes by stepping the engine
// clock, mostly in half-second frames, which lets a test stand just before a limit and then just
// past it. One group puts the real client wrapper over a fake library object to check delivery
// from another thread.
class AdmobRewardedTest : public UnitFixture {
protected:
    // The unit requests its preloaded ad while it is being built, so _clients.Last() is valid
    // right after this call. The on-demand factory stays unused until a show needs it, and
    // _fastClients.Last() must not be called before that. Without fallback the unit gets an empty
    // creator. It also holds a pointer to _sender, so it must not outlive the fixture.
    std::unique_ptr<AdmobRewarded> MakeUnit(bool withFallback = true) {
        return std::make_unique<AdmobRewarded>(
            _clients.Creator<Clients::IAdmobRewardedClient>(),
            withFallback ? _fastClients.Creator<Clients::IAdmobRewardedClient>() : AdmobRewarded::ClientCreator{},
            &_sender, nullptr, Note("audio reset"));
    }

    /// Every callback writes its name (and its argument) into the journal.
    RewardedAdCallbacks Callbacks() {
        RewardedAdCallbacks callbacks;
        // The flag tells which kind of ad is on screen: true is written as fast, for an on-demand
        // ad, and false as preloaded.
        callbacks.OnAdShown = [this](bool isFast) { _journal.push_back(std::string("OnAdShown ") + (isFast ? "fast" : "preloaded")); };
        callbacks.OnRewardUser = Note("OnRewardUser");
        callbacks.OnAdCanceled = Note("OnAdCanceled");
        callbacks.OnAdClosed = [this](bool isFast) { _journal.push_back(std::string("OnAdClosed ") + (isFast ? "fast" : "preloaded")); };
        // The quotes around the error make an empty text visible, as in OnFastAdFailed Timeout ''.
        callbacks.OnFastAdFailed = [this](FastRewardedFailureCause cause, const std::string& error) {
            _journal.push_back(std::string("OnFastAdFailed ") + ToString(cause) + " '" + error + "'");
        };
        callbacks.OnFastAdRequested = Note("OnFastAdRequested");
        return callbacks;
    }

    int Failures() const {
        // Failure entries carry a cause and a text, so CountOf, which needs the whole entry,
        // cannot count them together. Searching backwards from position 0 can match only at the
        // start, which makes this a prefix test.
        return static_cast<int>(std::count_if(_journal.begin(), _journal.end(), [](const std::string& entry) {
            return entry.rfind("OnFastAdFailed", 0) == 0;
        }));
    }

    FakeFactory<FakeRewardedClient> _clients{_journal, "r"};
    FakeFactory<FakeRewardedClient> _fastClients{_journal, "f"};
    PaidEventsSender _sender{nullptr};
};

struct CloseCase {
    const char* Name;
    bool Earned;
    // The whole journal from the opening of the ad to the end of its close. It is compared as a
    // vector, so a line out of order fails just like a missing one.
    Journal Expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CloseCase& value, std::ostream* out) { *out << value.Name; }

class AdmobRewardedCloseTest : public AdmobRewardedTest, public ::testing::WithParamInterface<CloseCase> {};

// The reward is held back until the ad closes: the earned event is raised first, yet OnRewardUser
// is expected after OnAdClosed. Whether that event came before the close decides between reward
// and cancel.
TEST_P(AdmobRewardedCloseTest, ClosesThenRewardsOrCancelsThenRequestsAgain) {
    auto unit = MakeUnit();
    // Without a received ad, Show would turn to the on-demand fallback instead of r1.
    _clients.Last().Receive();
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Loaded);
    ASSERT_TRUE(unit->Show(Callbacks()));
    // Drops the lines written by creation, load and show, so the expected list starts with the
    // opening.
    _journal.clear();
    _clients.Last().OnAdOpening.Raise();
    if (GetParam().Earned) {
        _clients.Last().OnUserEarnedReward.Raise();
    }
    _clients.Last().OnAdClosed.Raise();
    EXPECT_EQ(_journal, GetParam().Expected);
    // The close has already asked for the next ad through r2, which is why the state is Requested
    // and no longer Loaded.
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Requested);
    EXPECT_TRUE(_fastClients.Made.empty());
}

// The two lists differ only in the reward or cancel pair. In both, r1 is destroyed before r2 is
// created, and the close analytics come last, after the reload has begun.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdmobRewardedCloseTest,
    ::testing::Values(CloseCase{"Earned",
                                true,
                                {"OnAdShown preloaded", "analytics rewarded show", "audio reset", "OnAdClosed preloaded",
                                 "OnRewardUser", "global reward", "r1 Destroy", "r2 created", "r2 LoadAd",
                                 "analytics rewarded close"}},
                      CloseCase{"Cancelled",
                                false,
                                {"OnAdShown preloaded", "analytics rewarded show", "audio reset", "OnAdClosed preloaded",
                                 "OnAdCanceled", "global cancel", "r1 Destroy", "r2 created", "r2 LoadAd",
                                 "analytics rewarded close"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdmobRewardedTest, AThrowingRewardCallbackIsLoggedAndTheFlowGoesOn) {
    BlockPuzzle::Testing::SessionLogCapture log;
    auto unit = MakeUnit();
    _clients.Last().Receive();
    auto callbacks = Callbacks();
    // Only this callback is replaced; the others keep writing to the journal, which shows how far
    // the flow gets after the throw.
    callbacks.OnRewardUser = [] { throw std::runtime_error("reward broke"); };
    ASSERT_TRUE(unit->Show(callbacks));
    _journal.clear();
    _clients.Last().OnUserEarnedReward.Raise();
    // The exception has to be caught inside the unit. If it escaped, the global reward and the
    // reload would be skipped and the unit would be left without a next ad.
    EXPECT_NO_THROW(_clients.Last().OnAdClosed.Raise());
    // No opening was raised here, so the list has no OnAdShown and no show analytics.
    EXPECT_EQ(_journal, (Journal{"audio reset", "OnAdClosed preloaded", "global reward", "r1 Destroy", "r2 created",
                                 "r2 LoadAd", "analytics rewarded close"}));
    EXPECT_EQ(log.Count("AdmobRewarded: error invoking `OnRewardUser`: reward broke"), 1);
}

TEST_F(AdmobRewardedTest, ACallbackMayDestroyTheUnitItCameFrom) {
    auto unit = MakeUnit();
    _clients.Last().Receive();
    auto callbacks = Callbacks();
    // The unit is captured by reference because a unique_ptr cannot be copied. The callback tears
    // down the unit that is calling it and then reads its own capture, which works only if the
    // unit keeps the running callback alive.
    callbacks.OnAdShown = [this, &unit, tag = std::string("torn down while shown")](bool) {
        unit->DestroyAdUnit();
        _journal.push_back(tag); // the callback's own state outlives the unit's copy
    };
    ASSERT_TRUE(unit->Show(callbacks));
    // The client object outlives DestroyAdUnit, so this reference stays usable for the close
    // raised after the teardown.
    FakeRewardedClient& client = _clients.Last();
    _journal.clear();
    client.OnAdOpening.Raise();
    client.OnAdClosed.Raise();
    // The destroy line comes first because the callback tears down before it writes its tag. The
    // show analytics still follow, as the opening handler runs to its end, but the later close
    // adds nothing and requests no r2.
    EXPECT_EQ(_journal, (Journal{"r1 Destroy", "torn down while shown", "analytics rewarded show"}));
    EXPECT_EQ(_clients.Made.size(), 1u);
}

TEST_F(AdmobRewardedTest, AFailureIsRetriedWithANewClientAfterTenSeconds) {
    auto unit = MakeUnit();
    _clients.Last().OnAdFailedToLoad.Raise("no fill");
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Failed);
    // Nineteen frames of half a second, still short of the ten-second retry.
    Advance(9.5f);
    EXPECT_EQ(_clients.Made.size(), 1u);
    // Two more frames bring the clock to 10.5 s. The retry makes a second client instead of
    // loading again through the failed one.
    Advance(1.0f);
    EXPECT_EQ(_clients.Made.size(), 2u);
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Requested);
}

TEST_F(AdmobRewardedTest, WithoutAReadyAdAndWithoutFallbackShowRefusesAndCallsNothing) {
    auto unit = MakeUnit(false);
    _journal.clear();
    // The return value is the whole answer here: a refused show makes no callback, so the caller
    // has to check for false.
    EXPECT_FALSE(unit->Show(Callbacks()));
    EXPECT_FALSE(unit->ShowFastRewarded(Callbacks()));
    EXPECT_TRUE(_journal.empty()) << ::testing::PrintToString(_journal);
}

TEST_F(AdmobRewardedTest, OfflineTheFallbackFailsAtOnceWithoutARequest) {
    auto unit = MakeUnit();
    SetOnline(false);
    _journal.clear();
    // True means that the request was taken over, not that an ad will appear; the outcome comes
    // through the callbacks, here before Show returns.
    EXPECT_TRUE(unit->Show(Callbacks()));
    EXPECT_EQ(_journal, (Journal{"OnFastAdFailed NoInternet ''"}));
    EXPECT_TRUE(_fastClients.Made.empty());
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 0u);
    // Goes past ten seconds to show that no time-out was left running to report a second failure.
    Advance(12.0f);
    EXPECT_EQ(Failures(), 1);
}

TEST_F(AdmobRewardedTest, AnOnDemandAdArrivingAtFourSecondsIsShownAndClosesWithoutReload) {
    auto unit = MakeUnit();
    // The event manager is a singleton whose counts may carry over from other tests, so only the
    // difference is checked.
    const int fastImpressions = EventManager::Instance().GetImpressionFastRewardedVideo();
    _journal.clear();
    ASSERT_TRUE(unit->Show(Callbacks()));
    // The caller hears of the request before the client is created, so it can react before any
    // result arrives.
    EXPECT_EQ(_journal, (Journal{"OnFastAdRequested", "f1 created", "f1 LoadAd"}));
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 1u);

    Advance(4.0f);
    _journal.clear();
    FakeRewardedClient& fast = _fastClients.Last();
    fast.Receive();
    // The ad is shown on arrival, with no second call to Show, and the global ready event goes out
    // first.
    EXPECT_EQ(_journal, (Journal{"global ready", "f1 Show"}));
    fast.OnAdOpening.Raise();
    // The impression is counted at the opening, not when the ad arrives or is asked to show.
    EXPECT_EQ(EventManager::Instance().GetImpressionFastRewardedVideo(), fastImpressions + 1);
    fast.OnUserEarnedReward.Raise();
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 1u) << "kept until its ad closes";
    fast.OnAdClosed.Raise();
    EXPECT_EQ(_journal, (Journal{"global ready", "f1 Show", "OnAdShown fast", "analytics fast_rewarded show",
                                 "audio reset", "OnAdClosed fast", "OnRewardUser", "global reward",
                                 "analytics fast_rewarded close"}));
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 0u);

    // No time-out follows a shown ad, and nothing reloads after an on-demand close.
    Advance(12.0f);
    EXPECT_EQ(Failures(), 0);
    EXPECT_EQ(_fastClients.Made.size(), 1u);
    // Still only r1: an on-demand close leaves the pending preload alone.
    EXPECT_EQ(_clients.Made.size(), 1u);
}

struct LateResultCase {
    const char* Name;
    // Delivers the late answer through the on-demand client; each case raises a different event.
    std::function<void(FakeRewardedClient&)> Arrive;
};

void PrintTo(const LateResultCase& value, std::ostream* out) { *out << value.Name; }

class AdmobRewardedLateResultTest : public AdmobRewardedTest, public ::testing::WithParamInterface<LateResultCase> {};

// A time-out ends the waiting but not the load. The request stays pending until the library
// answers, and that answer, an ad or a no fill, only clears it: no show, no ready event and no
// second report.
TEST_P(AdmobRewardedLateResultTest, TimesOutAtTenSecondsAndReportsOneFailure) {
    auto unit = MakeUnit();
    ASSERT_TRUE(unit->Show(Callbacks()));
    _journal.clear();
    Advance(9.5f);
    EXPECT_EQ(Failures(), 0);
    Advance(1.0f);
    EXPECT_EQ(_journal, (Journal{"OnFastAdFailed Timeout ''"}));
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 1u) << "the load goes on after the time-out";

    Advance(1.5f); // 12 s
    // By now the caller has been told of the failure, so showing a late ad would contradict that
    // report.
    GetParam().Arrive(_fastClients.Last());
    // The journal was not cleared after the time-out, so the one entry counted is the Timeout
    // itself.
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(CountOf(_journal, "f1 Show"), 0);
    EXPECT_EQ(CountOf(_journal, "global ready"), 0);
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Results, AdmobRewardedLateResultTest,
                         ::testing::Values(LateResultCase{"LateAd", [](FakeRewardedClient& c) { c.Receive(); }},
                                           LateResultCase{"LateNoFill",
                                                          [](FakeRewardedClient& c) { c.OnAdFailedToLoad.Raise("no fill"); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdmobRewardedTest, ATimeOutWhileOfflineReportsNoInternet) {
    auto unit = MakeUnit();
    ASSERT_TRUE(unit->Show(Callbacks()));
    _journal.clear();
    Advance(5.0f);
    // The request began online, so the cause has to come from the connection at the time of the
    // report, not from the one at the start.
    SetOnline(false);
    Advance(5.5f);
    EXPECT_EQ(_journal, (Journal{"OnFastAdFailed NoInternet ''"}));
}

TEST_F(AdmobRewardedTest, ANoFillInTimeReportsOtherWithTheLibraryText) {
    auto unit = MakeUnit();
    ASSERT_TRUE(unit->Show(Callbacks()));
    _journal.clear();
    Advance(3.0f);
    _fastClients.Last().OnAdFailedToLoad.Raise("No fill.");
    // The library's text is passed on unchanged, including its capital and full stop.
    EXPECT_EQ(_journal, (Journal{"OnFastAdFailed Other 'No fill.'"}));
    // This reaches 15 s after the request, well past the ten-second limit.
    Advance(12.0f);
    EXPECT_EQ(Failures(), 1) << "the time-out was stopped";
}

TEST_F(AdmobRewardedTest, ARequestMadeFromAFailureCallbackGivesUpTheTimedOutOne) {
    auto unit = MakeUnit();
    auto callbacks = Callbacks();
    bool retried = false;
    // The lambda captures locals by reference, which holds because the unit calls it only while
    // this test body runs.
    callbacks.OnFastAdFailed = [&](FastRewardedFailureCause cause, const std::string&) {
        _journal.push_back(std::string("failed ") + ToString(cause));
        if (!retried) {
            // Set before the new request, so a failure reported from inside that Show could not
            // start another one.
            retried = true;
            EXPECT_TRUE(unit->Show(Callbacks()));
        }
    };
    ASSERT_TRUE(unit->Show(callbacks));
    Advance(10.5f);
    // Asserted, not expected, because Last() below has to be the second client.
    ASSERT_EQ(_fastClients.Made.size(), 2u);
    // A timed-out load normally goes on, but a new request replaces it, so f1 is destroyed and
    // only f2 stays pending.
    EXPECT_EQ(CountOf(_journal, "f1 Destroy"), 1) << "the timed-out request was given up";
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 1u);
    _journal.clear();
    _fastClients.Last().Receive();
    EXPECT_EQ(_journal, (Journal{"global ready", "f2 Show"}));
}

TEST_F(AdmobRewardedTest, APreloadedShowNeverMakesAnOnDemandUnit) {
    auto unit = MakeUnit();
    _clients.Last().Receive();
    _journal.clear();
    EXPECT_TRUE(unit->Show(Callbacks()));
    // The journal holds no OnFastAdRequested, as that callback belongs to the on-demand path.
    EXPECT_EQ(_journal, (Journal{"r1 Show"}));
    EXPECT_TRUE(_fastClients.Made.empty());
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 0u);
}

TEST_F(AdmobRewardedTest, APaidEventCountsPreloadedAndOnDemandImpressions) {
    ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
    auto unit = MakeUnit();
    const int before = EventManager::Instance().GetAllRewardedVideoImpressions();
    _clients.Last().Receive();
    // All callbacks are left empty; the unit has to work without them through opening and close.
    ASSERT_TRUE(unit->Show({}));
    _clients.Last().OnAdOpening.Raise();
    _clients.Last().OnAdClosed.Raise();
    // Asks for the on-demand ad directly. The preloaded side has only just requested r2 after the
    // close.
    ASSERT_TRUE(unit->ShowFastRewarded({}));
    _fastClients.Last().Receive();
    _fastClients.Last().OnAdOpening.Raise();
    _fastClients.Last().OnPaidEvent.Raise(2500, "EUR");

    std::vector<std::int64_t> counts;
    for (const auto& entry : ::Firebase::Analytics::FirebaseAnalytics::GetRecentEntries()) {
        if (entry.Type == "event" && entry.Name == PaidEventsSender::AdRevenueEventName) {
            for (const auto& parameter : entry.Parameters) {
                if (parameter.Name == "count_type") {
                    // std::get throws when the value is held as another type, so this also pins
                    // the parameter as a 64-bit integer.
                    counts.push_back(std::get<std::int64_t>(parameter.Value));
                }
            }
        }
    }
    // One paid event gives one entry. Its count covers both openings, the preloaded ad and the
    // on-demand one that was paid: a start of 5 would give 7.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{before + 2}));
}

TEST_F(AdmobRewardedTest, DestroyedWhileAnOnDemandLoadIsPendingNothingIsCalledAfterwards) {
    auto unit = MakeUnit();
    ASSERT_TRUE(unit->Show(Callbacks()));
    // Taken before the teardown so that late events can be raised on the same client afterwards.
    FakeRewardedClient& preloaded = _clients.Last();
    _journal.clear();
    // The on-demand unit goes with its client here; the preloaded client is kept until
    // the unit itself goes, so the test may still raise its events.
    unit->DestroyAdUnit();
    EXPECT_EQ(_journal, (Journal{"r1 Destroy", "f1 Destroy"}));
    EXPECT_TRUE(preloaded.Destroyed);
    EXPECT_EQ(unit->GetPendingFastRewardedCount(), 0u);
    _journal.clear();

    Advance(12.0f); // no time-out report
    // Each of these events would normally start a retry, a ready event or a reload. After the
    // teardown they must leave the journal empty, even once another 12 s have passed.
    preloaded.OnAdFailedToLoad.Raise("no fill");
    preloaded.Receive();
    preloaded.OnAdClosed.Raise();
    Advance(12.0f);
    EXPECT_TRUE(_journal.empty()) << ::testing::PrintToString(_journal);
    // The teardown is final: the device is online and a fallback was given, yet the unit refuses,
    // and the Load below makes no second client.
    EXPECT_FALSE(unit->Show(Callbacks()));
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_EQ(unit->GetAdUnitId(), "");
    unit->Load();
    EXPECT_EQ(_clients.Made.size(), 1u);
}

/// The library's side of a rewarded client: the test raises its events on a thread of
/// its own, as the library does.
class FakePlatformRewarded final : public Plinth::Modules::Advertisement::Mediation::Platforms::Common::IZelkRewardedClient {
public:
    explicit FakePlatformRewarded(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Create(const std::string&) override {}
    void Load() override { _journal.push_back(_name + " Load"); }
    // Stays false even after the loaded event; the Alive case still expects q2 Show, so the show
    // follows from the event and not from this answer.
    bool IsLoaded() override { return false; }
    void Show() override { _journal.push_back(_name + " Show"); }
    void Destroy() override { _journal.push_back(_name + " Destroy"); }
    std::string GetMediationAdapterClassName() override { return "Adapter"; }

    void RaiseFromLibraryThread(Engine::Event<>& event) {
        // Joining at once means the event has been fully raised when this returns, which keeps the
        // test repeatable and the captured reference valid.
        std::thread([&event] { event.Raise(); }).join();
    }

private:
    Journal& _journal;
    std::string _name;
};

struct DeliveryCase {
    const char* Name;
    // Whether the unit is torn down between the library raising its events and the main thread
    // handling them.
    bool DestroyBeforeDelivery;
    Journal Expected;
};

void PrintTo(const DeliveryCase& value, std::ostream* out) { *out << value.Name; }

class AdmobRewardedDeliveryTest : public AdmobRewardedTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(AdmobRewardedDeliveryTest, AQueuedLibraryEventReachesOnlyALiveUnit) {
    using Plinth::Modules::Advertisement::Mediation::Implementation::Clients::ZelkAdmobRewarded;
    // Shared ownership keeps the library objects alive for the test even after the unit has let go
    // of its clients.
    std::vector<std::shared_ptr<FakePlatformRewarded>> platforms;
    auto creator = [&](const char* prefix) {
        // The prefix is copied because this lambda outlives the call that made it; the list and
        // the fixture outlive both.
        return [&, prefix]() -> std::unique_ptr<Clients::IAdmobRewardedClient> {
            // Both factories number from the same list, so the preloaded object is p1 and the
            // on-demand one q2; there is no q1.
            auto platform = std::make_shared<FakePlatformRewarded>(_journal, prefix + std::to_string(platforms.size() + 1));
            platforms.push_back(platform);
            return std::make_unique<ZelkAdmobRewarded>("unit-id", platform);
        };
    };
    auto unit = std::make_unique<AdmobRewarded>(creator("p"), creator("q"), &_sender, nullptr, Note("audio reset"));
    ASSERT_TRUE(unit->Show(Callbacks())); // nothing preloaded yet: an on-demand request
    ASSERT_EQ(platforms.size(), 2u);
    _journal.clear();

    platforms[1]->RaiseFromLibraryThread(platforms[1]->OnAdLoaded);    // the on-demand ad arrives...
    platforms[0]->RaiseFromLibraryThread(platforms[0]->OnAdLoaded);    // and so does the preloaded one
    if (GetParam().DestroyBeforeDelivery) {
        unit->DestroyAdUnit(); // ...but the unit goes before the main thread hears of it
    }
    // Two short frames let the main thread take the queued events; the longer run after them would
    // expose a leftover time-out.
    Engine().StepSeconds(0.1f, 2);
    Advance(12.0f);
    EXPECT_EQ(_journal, GetParam().Expected);
}

// In the Alive case the first ready event and q2 Show come from the on-demand ad, and the second
// ready event from p1. In the other case only the destroy lines appear, so both queued events were
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdmobRewardedDeliveryTest,
    ::testing::Values(DeliveryCase{"Alive", false, {"global ready", "q2 Show", "global ready"}},
                      DeliveryCase{"DestroyedFirst", true, {"p1 Destroy", "q2 Destroy"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdmobRewardedTest, AnOnDemandUnitAloneShowsAReadyAdOrLoadsWhenExpired) {
    auto fastUnit = std::make_shared<AdmobFastRewarded>(_fastClients.Creator<Clients::IAdmobRewardedClient>(),
                                                        &_sender, nullptr, nullptr);
    EXPECT_FALSE(fastUnit->IsLoaded());
    // Before its first request the unit has no client to ask, so the id is empty although the
    // factory would give one.
    EXPECT_EQ(fastUnit->GetAdUnitId(), "");
    _journal.clear();
    ASSERT_TRUE(fastUnit->Show(Callbacks()));
    _fastClients.Last().Receive(); // shown on arrival
    // A failure to show marks the ad as expired, so the next Show has to request a new one instead
    // of offering it again.
    _fastClients.Last().OnAdFailedToShow.Raise("expired");
    EXPECT_TRUE(fastUnit->HasExpired());
    ASSERT_TRUE(fastUnit->Show(Callbacks()));
    EXPECT_EQ(_fastClients.Made.size(), 2u) << "an expired ad is loaded afresh";
    fastUnit->DestroyAdUnit();
    EXPECT_FALSE(fastUnit->Show(Callbacks()));
}

} // namespace
} // namespace FullScreenUnitsTest

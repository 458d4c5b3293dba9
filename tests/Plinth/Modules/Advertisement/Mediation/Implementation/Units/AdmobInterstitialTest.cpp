// The interstitial unit: a request at creation and after every close with a fresh client,
// a retry 10 s after a failure, the close steps in their order (also when an action
// throws), the revenue report's impression count, and a destroyed unit that stays quiet.
#include "FullScreenUnitsTestSupport.h"

#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "platform/sdk/firebase/Analytics.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <ostream>
#include <stdexcept>

namespace FullScreenUnitsTest {
namespace {

using Plinth::EventManager;
using Plinth::Modules::Advertisement::Common::PaidEventsSender;
using Plinth::Modules::Advertisement::Mediation::Api::LoadingState;
using Plinth::Modules::Advertisement::Mediation::Implementation::Units::AdmobInterstitial;

class AdmobInterstitialTest : public UnitFixture {
protected:
    // The unit receives a way to create clients instead of one client, because it needs a fresh
    // one for each new request. The sender is passed as a plain pointer to a fixture member, which
    // outlives a unit held in the test body.
    std::unique_ptr<AdmobInterstitial> MakeUnit(std::function<void()> defaultClose = {}) {
        return std::make_unique<AdmobInterstitial>(_clients.Creator<Clients::IAdmobInterstitialClient>(), &_sender,
                                                   nullptr, std::move(defaultClose));
    }

    // Clients are numbered with this prefix, so the journal's "i1" and "i2" tell which one was
    // created, loaded, shown or destroyed.
    FakeFactory<FakeInterstitialClient> _clients{_journal, "i"};
    PaidEventsSender _sender{nullptr};
};

TEST_F(AdmobInterstitialTest, RequestsAtCreationAndShowsOnlyALoadedAd) {
    auto unit = MakeUnit();
    EXPECT_EQ(_journal, (Journal{"i1 created", "i1 LoadAd"}));
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Requested);
    // MinValue marks a state that has not been reached: creation has stamped Requested, while
    // Loaded is still untouched.
    EXPECT_NE(unit->GetLastTimesMap().at(LoadingState::Requested), Plinth::Time::DateTime::MinValue());
    EXPECT_EQ(unit->GetLastTimesMap().at(LoadingState::Loaded), Plinth::Time::DateTime::MinValue());
    EXPECT_EQ(unit->GetAdUnitId(), "unit-id");

    // Before any ad: refused, and the kept close action is not run; a later show replaces it.
    EXPECT_FALSE(unit->Show(Note("first close")));
    EXPECT_EQ(CountOf(_journal, "i1 Show"), 0);

    _clients.Last().Receive();
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Loaded);
    EXPECT_EQ(unit->GetLatestAdResponseInfo(), "com.mediation.AdMobAdapter");
    EXPECT_TRUE(unit->Show(Note("second close")));
    EXPECT_EQ(CountOf(_journal, "i1 Show"), 1);
    // The opening and the close are raised by hand, since the fake's Show does not bring them by
    // itself. The close must run the action of the accepted show and not the one passed with the
    // refused call.
    _clients.Last().OnAdOpening.Raise();
    _clients.Last().OnAdClosed.Raise();
    EXPECT_EQ(CountOf(_journal, "second close"), 1);
    EXPECT_EQ(CountOf(_journal, "first close"), 0);
}

TEST_F(AdmobInterstitialTest, OpeningReportsOnceAndACloseRunsItsStepsInOrder) {
    // This action belongs to the unit and runs on a close in addition to the one given to Show,
    // and before it.
    auto unit = MakeUnit(Note("audio reset"));
    _clients.Last().Receive();
    const int impressions = EventManager::Instance().GetImpressionInterstitial();
    ASSERT_TRUE(unit->Show(Note("close action")));
    // Creation, loading and the show are dropped from the journal, so the exact comparison below
    // covers the opening alone.
    _journal.clear();

    _clients.Last().OnAdOpening.Raise();
    EXPECT_EQ(_journal, (Journal{"analytics interstitial show", "global show"}));
    EXPECT_EQ(EventManager::Instance().GetImpressionInterstitial(), impressions + 1);
    _journal.clear();

    FakeInterstitialClient& shown = _clients.Last();
    shown.OnAdClosed.Raise();
    // The order is part of the contract: first the unit's own action, then the caller's, then the
    // old client is destroyed before the new one is made, and the reports come last. A caller's
    // close action therefore runs before the next ad is requested.
    EXPECT_EQ(_journal, (Journal{"audio reset", "close action", "i1 Destroy", "i2 created", "i2 LoadAd",
                                 "analytics interstitial close", "global close"}));
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Requested);

    // A second close report of the same show runs the show's close action no more.
    _journal.clear();
    // Last() is now the i2 client, so this close comes without a show of its own; the earlier
    // action must have been dropped when it ran.
    _clients.Last().OnAdClosed.Raise();
    EXPECT_EQ(CountOf(_journal, "close action"), 0);
}

struct ThrowingCloseCase {
    const char* Name;
    bool DefaultThrows;
    bool ShowActionThrows;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case; without it the
// struct would be shown as raw bytes.
void PrintTo(const ThrowingCloseCase& value, std::ostream* out) { *out << value.Name; }

class AdmobInterstitialThrowingCloseTest : public AdmobInterstitialTest,
                                           public ::testing::WithParamInterface<ThrowingCloseCase> {};

TEST_P(AdmobInterstitialThrowingCloseTest, IsLoggedAndTheReloadAndReportsStillHappen) {
    BlockPuzzle::Testing::SessionLogCapture log;
    // The journal entry is written before the throw, so the expected order is the same for all
    // three cases and shows that the action did run.
    auto unit = MakeUnit([this] {
        _journal.push_back("audio reset");
        if (GetParam().DefaultThrows) {
            throw std::runtime_error("audio broke");
        }
    });
    _clients.Last().Receive();
    ASSERT_TRUE(unit->Show([this] {
        _journal.push_back("close action");
        if (GetParam().ShowActionThrows) {
            throw std::runtime_error("caller broke");
        }
    }));
    _journal.clear();
    // Each action's exception has to be caught inside the unit. If one escaped, the caller's
    // action, the reload or the reports after it would be skipped and the unit would be left
    // without a new request.
    EXPECT_NO_THROW(_clients.Last().OnAdClosed.Raise());
    EXPECT_EQ(_journal, (Journal{"audio reset", "close action", "i1 Destroy", "i2 created", "i2 LoadAd",
                                 "analytics interstitial close", "global close"}));
    // The count is also checked for zero, so an error of one action must not be logged under the
    // name of the other.
    EXPECT_EQ(log.Count("AdmobInterstitial: error invoking `defaultOnCloseAction`: audio broke"),
              GetParam().DefaultThrows ? 1 : 0);
    EXPECT_EQ(log.Count("AdmobInterstitial: error invoking `onCloseInterstitial`: caller broke"),
              GetParam().ShowActionThrows ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, AdmobInterstitialThrowingCloseTest,
                         ::testing::Values(ThrowingCloseCase{"ShowCloseAction", false, true},
                                           ThrowingCloseCase{"AudioReset", true, false},
                                           ThrowingCloseCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdmobInterstitialTest, AFailureAtZeroIsRetriedWithANewClientAtTenSeconds) {
    auto unit = MakeUnit();
    _clients.Last().OnAdFailedToLoad.Raise("no fill");
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Failed);
    EXPECT_TRUE(unit->GetTryAgainTimer().IsRunning());

    // The retry is due at 10 s, so it must not have happened at 9.5 s; the next second moves the
    // time to 10.5 s, past the limit.
    Advance(9.5f);
    EXPECT_EQ(_clients.Made.size(), 1u);
    Advance(1.0f);
    ASSERT_EQ(_clients.Made.size(), 2u);
    // A retry does not reuse the failed client: i1 is destroyed and the new request is made
    // through i2.
    EXPECT_EQ(CountOf(_journal, "i1 Destroy"), 1);
    EXPECT_EQ(CountOf(_journal, "i2 LoadAd"), 1);
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Requested);

    // Offline or not, failing again waits another 10 s, for as long as the unit lives.
    _clients.Last().OnAdFailedToLoad.Raise("no network");
    Advance(10.5f);
    EXPECT_EQ(_clients.Made.size(), 3u);
}

TEST_F(AdmobInterstitialTest, AnAdArrivingBeforeTheRetryStopsIt) {
    auto unit = MakeUnit();
    _clients.Last().OnAdFailedToLoad.Raise("no fill");
    // Four of the ten seconds have passed when the ad arrives. The 20 s that follow go well beyond
    // the old due time, so a timer left running would create a second client and throw away the
    // loaded ad.
    Advance(4.0f);
    _clients.Last().Receive();
    EXPECT_TRUE(unit->GetTryAgainTimer().IsIdle());
    Advance(20.0f);
    EXPECT_EQ(_clients.Made.size(), 1u);
    EXPECT_EQ(unit->GetLoadingState(), LoadingState::Loaded);
    EXPECT_TRUE(unit->IsLoaded());
}

TEST_F(AdmobInterstitialTest, APaidEventCarriesTheImpressionCountOfThatMoment) {
    ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
    auto unit = MakeUnit();
    std::vector<std::string> paid;
    auto token = EventManager::Instance().OnAdPaidEvent().Subscribe(
        [&](Plinth::Modules::Advertisement::BraskAdType type, std::int64_t micros, const std::string& currency,
            const std::string& adapter) {
            paid.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(micros) + " " + currency +
                           " " + adapter);
        });
    _clients.Last().Receive();
    // An empty close action is accepted, so a caller that has nothing to do on closing can still
    // show the ad.
    ASSERT_TRUE(unit->Show({}));
    _clients.Last().OnAdOpening.Raise();
    // Read after the opening, which raises the counter, so the value that the paid event must
    // carry includes this very impression.
    const int impressions = EventManager::Instance().GetImpressionInterstitial();
    _clients.Last().OnPaidEvent.Raise(1500, "USD");

    // Starts at a value that no count can have, so the check fails if the event or its parameter
    // is not found.
    std::int64_t countType = -1;
    std::string format;
    for (const auto& entry : ::Firebase::Analytics::FirebaseAnalytics::GetRecentEntries()) {
        if (entry.Type != "event" || entry.Name != PaidEventsSender::AdRevenueEventName) {
            continue;
        }
        for (const auto& parameter : entry.Parameters) {
            if (parameter.Name == "count_type") {
                // std::get throws if the parameter holds another type, so this also checks that
                // the count is sent as an integer and not as text.
                countType = std::get<std::int64_t>(parameter.Value);
            } else if (parameter.Name == "type") {
                format = std::get<std::string>(parameter.Value);
            }
        }
    }
    EXPECT_EQ(countType, impressions);
    EXPECT_EQ(format, "interstitial");
    EXPECT_EQ(paid, (std::vector<std::string>{
                        std::to_string(static_cast<int>(Plinth::Modules::Advertisement::BraskAdType::Interstitial)) +
                        " 1500 USD com.mediation.AdMobAdapter"}));
}

TEST_F(AdmobInterstitialTest, ADestroyedUnitStopsItsRetryAndAnswersNothing) {
    auto unit = MakeUnit();
    // The reference is kept because the test goes on raising events on this client after the unit
    // has let go of it.
    FakeInterstitialClient& client = _clients.Last();
    client.OnAdFailedToLoad.Raise("no fill");
    unit->DestroyAdUnit();
    EXPECT_TRUE(client.Destroyed);
    _journal.clear();

    // Passes the 10 s at which the retry would have been due; together with the direct Load below
    // it must still leave a single client made.
    Advance(12.0f);
    unit->Load();
    EXPECT_EQ(_clients.Made.size(), 1u);
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_FALSE(unit->Show(Note("close action")));
    EXPECT_EQ(unit->GetAdUnitId(), "");
    EXPECT_EQ(unit->GetLatestAdResponseInfo(), "");

    // Events of the old client reach nothing.
    client.Receive();
    client.OnAdOpening.Raise();
    client.OnAdClosed.Raise();
    EXPECT_TRUE(_journal.empty()) << ::testing::PrintToString(_journal);
    // A second destroy must be accepted without harm, since an owner may destroy a unit that has
    // already been shut down.
    unit->DestroyAdUnit();
}

} // namespace
} // namespace FullScreenUnitsTest

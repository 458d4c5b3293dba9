// The "Paid Events Aggregator" page over the ads module's real aggregator, fed the way an
// ad unit reports a paid impression: the threshold text, the forced send through the
// aggregator's own sending path and its button's state, the latest-events list kept to 25,
// and a page that finds no ads module and creates none.
#include "PageTestSupport.h"

#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/ThreadManager.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/CustomEvents/PaidEventsAggregatorDebugMenu.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Analytics.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DebugPagesTest;
namespace Ads = Plinth::Modules::Advertisement;
using Ads::DebugPages::PaidEventsAggregatorDebugMenu;
using ::Firebase::Analytics::FirebaseAnalytics;

// Runs the page over the process-wide ads module, event hub and analytics record, so what earlier
// tests left there is reset before the menu is built. A test chooses by calling StartAds whether
// the module exists at all.
class PaidEventsPageTest : public ::testing::Test {
protected:
    PaidEventsPageTest() {
        Plinth::DataCache::SetStorage(nullptr);
        FirebaseAnalytics::ResetForTesting();
        Plinth::ThreadManager::Create();
        // The terms stay unanswered: the module builds its aggregator and waits with its setup.
        Plinth::Modules::Consent::ConsentManager::Initialize();
        Ads::AdVisibilityBanManager::Clear();
        CreateMenu([this] { _engine.Step(); });
    }
    // The menu goes first, in the destructor's body, while the engine its widgets live in is still
    // there.
    ~PaidEventsPageTest() override {
        DebugMenuSystem::Instance().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
        Ads::AdVisibilityBanManager::Clear();
    }

    Ads::Ads& StartAds() {
        // Instance creates the module on demand, while UnsafeInstance, used elsewhere in these
        // tests, gives null until that has happened.
        Ads::Ads* ads = Ads::Ads::Instance();
        ads->Initialize(nullptr, &_remote, nullptr, nullptr, nullptr);
        return *ads;
    }
    PaidEventsAggregatorDebugMenu* Open() {
        return OpenPage<PaidEventsAggregatorDebugMenu>([this] { _engine.Step(); });
    }
    /// What an interstitial unit does with a paid impression: the sender, then the event hub.
    void Paid(std::int64_t micros, const std::string& adapter = "com.google.ads.mediation.TestAdapter") {
        // Needs StartAds first, since UnsafeInstance is dereferenced without a check. The amount
        // is in micros, so 30000 stands for $0.03.
        Ads::Ads::UnsafeInstance()->GetPaidEventsSender()->SendLtvEvent(micros, "USD", "interstitial", "unit-1", adapter, 1);
        Plinth::EventManager::Instance().EmitAdPaidEvent(Ads::BraskAdType::Interstitial, micros, "USD", adapter);
    }
    bool ForceSendClickable() {
        // The button's state is renewed by a frame, so one runs before it is read; _page must be
        // set.
        _engine.Step();
        return _page->GetForceSendButton()->Button.Get()->IsInteractable();
    }
    // Counts only the aggregated event, so other events recorded for a paid impression do not
    // disturb the numbers.
    static int AggregatedSends() {
        int count = 0;
        for (const auto& entry : FirebaseAnalytics::GetRecentEntries()) {
            count += entry.Type == "event" && entry.Name == "ad_revenue_agg" ? 1 : 0;
        }
        return count;
    }

    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote; // outlives the module listening to it
    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::Manual};
    PaidEventsAggregatorDebugMenu* _page = nullptr;
    Engine::ScopedLogMute _mute;
};

TEST_F(PaidEventsPageTest, WithoutTheAdsModuleThePageShowsNullAndCreatesNone) {
    _page = Open();
    ASSERT_NE(_page, nullptr);
    _engine.Step();
    EXPECT_EQ(ValueOf(*_page, "Threshold"), Plinth::Debugging::DebugColorHelper::Yellow("NULL"));
    EXPECT_EQ(ValueOf(*_page, "Latest 25 Paid Events"), "No events have been registered");
    // "Force Send Event" is left out of the presses, because without a module its button must not
    // be clickable, which is checked next.
    for (const char* button : {"Clear Data", "Show Interstitial", "Show Rewarded", "Clear List"}) {
        EXPECT_NO_THROW(Press(*_page, button)) << button;
    }
    EXPECT_FALSE(ForceSendClickable());
    EXPECT_EQ(Ads::Ads::UnsafeInstance(), nullptr);
}

TEST_F(PaidEventsPageTest, TheForcedSendGoesThroughTheAggregatorAndIsClickableOnlyWithSums) {
    StartAds();
    _page = Open();
    ASSERT_NE(_page, nullptr);
    _engine.Step();
    // The threshold is kept in micros: 100000 / 1000000 gives the $0.10 in brackets.
    EXPECT_EQ(ValueOf(*_page, "Threshold"), "100000 ($0.10)");
    EXPECT_FALSE(ForceSendClickable()) << "a zero total";

    // 30000 is under the threshold of 100000, so nothing goes out by itself, but the total is no
    // longer zero and the button becomes clickable.
    Paid(30000);
    EXPECT_EQ(AggregatedSends(), 0) << "below the threshold";
    EXPECT_TRUE(ForceSendClickable());
    EXPECT_NE(ValueOf(*_page, "Data").find("\"TotalMicros\": 30000"), std::string::npos);

    Press(*_page, "Force Send Event");
    EXPECT_EQ(AggregatedSends(), 1);
    // A forced send leaves nothing to send twice: the sums are gone from memory here and from
    // storage on the next line, and the button is disabled again.
    EXPECT_TRUE(Ads::Ads::UnsafeInstance()->GetPaidEventsAggregator()->GetData().empty());
    EXPECT_FALSE(Plinth::DataCache::HasData(Ads::Common::PaidEventsAggregator::PrefsKey)) << "sent sums are deleted";
    EXPECT_FALSE(ForceSendClickable());
}

TEST_F(PaidEventsPageTest, ClearDataEmptiesTheSumsInMemoryAndTheNextEventOverwritesTheStoredCopy) {
    StartAds();
    _page = Open();
    ASSERT_NE(_page, nullptr);
    Paid(20000);
    Press(*_page, "Clear Data");
    const auto* aggregator = Ads::Ads::UnsafeInstance()->GetPaidEventsAggregator();
    // The button empties the memory alone; the stored sum of 20000 is still there until another
    // event is saved.
    EXPECT_TRUE(aggregator->GetData().empty());
    EXPECT_TRUE(Plinth::DataCache::HasData(Ads::Common::PaidEventsAggregator::PrefsKey)) << "the stored copy waits";
    Paid(5000);
    const auto stored = Plinth::DataCache::LoadData<Ads::Common::PaidEventsAggregator::PaidDataByCurrency>(
        Ads::Common::PaidEventsAggregator::PrefsKey);
    ASSERT_TRUE(stored.has_value());
    // 5000 and not 25000: the sum restarted from the emptied memory and replaced the stored 20000.
    // Neither amount reaches the threshold, so nothing was sent.
    EXPECT_EQ(stored->at("USD").TotalMicros, 5000);
    EXPECT_EQ(AggregatedSends(), 0);
}

TEST_F(PaidEventsPageTest, TheLatestListKeepsTwentyFiveNewestFirst) {
    StartAds();
    _page = Open();
    ASSERT_NE(_page, nullptr);
    // This event and the 25 of the loop make 26, one more than the list keeps. Together they come
    // to 351 micros, so no aggregated send interferes.
    Paid(1, "NoDotAdapter");
    for (int i = 2; i <= 26; ++i) {
        Paid(i);
    }
    const auto& events = _page->GetPaidEvents();
    ASSERT_EQ(events.size(), 25U);
    EXPECT_EQ(events.front().Micros, 26);
    EXPECT_EQ(events.back().Micros, 2) << "the first one was pushed out";
    _engine.Step();
    const std::string text = ValueOf(*_page, "Latest 25 Paid Events");
    // The newest event stands on the first line, with the adapter cut to what follows its last
    // dot: "com.google.ads.mediation.TestAdapter" is shown as "TestAdapter".
    EXPECT_EQ(text.substr(0, text.find('\n')), "Interstitial\tTestAdapter\t26");

    Press(*_page, "Clear List");
    _engine.Step();
    EXPECT_EQ(ValueOf(*_page, "Latest 25 Paid Events"), "No events have been registered");
    Paid(7, "NoDotAdapter");
    // A name without a dot has nothing to cut and must stay whole.
    EXPECT_EQ(_page->GetPaidEvents().front().Adapter, "NoDotAdapter");
}

} // namespace

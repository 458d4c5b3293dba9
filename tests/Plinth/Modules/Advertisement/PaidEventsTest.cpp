/*
 * Feeds ad revenue in micros (1,000,000 make one currency unit) through the sender and the
 * aggregator and checks what reaches Firebase, Facebook and the ad revenue call. The sender
 * reports each event at once and hands the amount to its aggregator, which sums it per currency
 * and sends a currency's whole sum when it reaches the threshold. The sums are also kept in
 * DataCache, so a new aggregator carries on from those of an earlier one. The fixture must install
 * its recorder before the sender runs, because outside calls go through one global object.
 * Firebase and Facebook output is read back from the recent logs of the SDK classes.
 */
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/facebook/FB.h"
#include "platform/sdk/firebase/Analytics.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace PaidEventsTest {

using Plinth::DataCache;
using Plinth::Modules::Advertisement::Common::PaidEventsAggregator;
using Plinth::Modules::Advertisement::Common::PaidEventsSender;
using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;
using Firebase::Analytics::FirebaseAnalytics;
using Firebase::Analytics::LoggedEntry;

// Holds copies of the arguments, so a test can still read them after the reporting call has
// returned.
struct RecordedRevenue {
    std::string Network;
    double Revenue = 0.0;
    std::string Currency;
    Plinth::Modules::AnalyticsSystem::TextMap Parameters;
};

// Keeps ad revenue only. The other outside calls are dropped without a trace, so a test using this
// class can't tell whether they were made.
class RecordingOutsideCalls final : public Plinth::Modules::AnalyticsSystem::IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Plinth::Modules::Facebook::FacebookManager&, const std::string&,
                             const Plinth::Modules::AnalyticsSystem::FacebookParameters*) override {}
    void SendAppsFlyerEvent(const std::string&, const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    void RecordCrossPromoteImpression(const std::string&, const std::string&,
                                      const Plinth::Modules::AnalyticsSystem::TextMap*) override {}
    void AttributeAndOpenStore(const std::string&, const std::string&,
                               const Plinth::Modules::AnalyticsSystem::TextMap*) override {}
    void LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& currency,
                      const Plinth::Modules::AnalyticsSystem::TextMap& additionalParameters) override {
        Revenues.push_back({adNetwork, revenue, currency, additionalParameters});
    }
    std::vector<RecordedRevenue> Revenues;
};

// Matches on type as well as name, so an entry of another type with the same name isn't counted.
// Moving out of the entries relies on GetRecentEntries handing back its own copy: tests call this
// again and expect the earlier events to be there still.
std::vector<LoggedEntry> EventsNamed(const std::string& name) {
    std::vector<LoggedEntry> found;
    for (auto& entry : FirebaseAnalytics::GetRecentEntries()) {
        if (entry.Type == "event" && entry.Name == name) {
            found.push_back(std::move(entry));
        }
    }
    return found;
}

// Returns the first match, or nullopt when the event has no such parameter. The variant keeps the
// logged type, so std::get in a test checks that too: asking for a 64-bit integer where a double
// was logged throws and fails the test.
std::optional<std::variant<double, std::int64_t, std::string>> ValueOf(const LoggedEntry& entry,
                                                                       const std::string& parameter) {
    for (const auto& p : entry.Parameters) {
        if (p.Name == parameter) {
            return p.Value;
        }
    }
    return std::nullopt;
}

// A line that isn't JSON throws from parse and fails the test, while an object without a type
// falls back to empty text and is skipped.
std::vector<nlohmann::json> Purchases() {
    std::vector<nlohmann::json> found;
    for (const auto& line : FacebookSdk::FB::GetRecentLines()) {
        auto json = nlohmann::json::parse(line);
        if (json.value("type", "") == "purchase") {
            found.push_back(std::move(json));
        }
    }
    return found;
}

class PaidEventsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FirebaseAnalytics::ResetForTesting();
        Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(_calls);
    }
    // Clears the global again so that a later test doesn't report into this fixture's recorder.
    void TearDown() override {
        Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(nullptr);
        FirebaseAnalytics::ResetForTesting();
    }

    // Each call adds another aggregator on its own GameObject and leaves earlier ones alive. They
    // share nothing but the remote config and the stored sums, which is how the restart test below
    // imitates a new launch.
    PaidEventsAggregator& MakeAggregator() {
        auto* object = Engine::GameObject::Create("PaidEventsAggregator");
        auto* aggregator = object->AddComponent<PaidEventsAggregator>();
        aggregator->Initialize(&_remote);
        return *aggregator;
    }

    RemoteConfigSystemFake _remote; // outlives the aggregators that listen to it
    // Members are destroyed in reverse order of declaration, so the engine goes before _remote.
    // Swapping the two would break the lifetime required above.
    BpTest::EngineTestContext _engine;
    std::shared_ptr<RecordingOutsideCalls> _calls = std::make_shared<RecordingOutsideCalls>();
};

TEST_F(PaidEventsFixture, EachPaidEventIsReportedToFirebaseAndAppsFlyerAndSummed) {
    PaidEventsAggregator& aggregator = MakeAggregator();
    const PaidEventsSender sender(&aggregator);
    // 60,000 micros are 0.06 EUR and stay below the default threshold of 100,000, so the sum is
    // still there to be read at the end. The last argument, 3, arrives as count_type.
    sender.SendLtvEvent(60'000, "EUR", "interstitial", "unit-1", "com.mediation.adapters.AdMobAdapter", 3);

    const auto revenue = EventsNamed(PaidEventsSender::AdRevenueEventName);
    ASSERT_EQ(revenue.size(), 1u);
    // Compared as a whole vector, so a missing, added or reordered parameter fails the test.
    const std::vector<std::string> expectedNames = {"valuemicros", "currency", "adunitid", "network", "type", "count",
                                                    "count_type", "version", "ad_platform", "ad_unit_name",
                                                    "ad_format", "ad_source", "value"};
    std::vector<std::string> names;
    for (const auto& p : revenue[0].Parameters) {
        names.push_back(p.Name);
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(revenue[0], "valuemicros")), 60'000);
    EXPECT_EQ(std::get<std::string>(*ValueOf(revenue[0], "network")), "com.mediation.adapters.AdMobAdapter");
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(revenue[0], "count_type")), 3);
    EXPECT_DOUBLE_EQ(std::get<double>(*ValueOf(revenue[0], "value")), 0.06);

    const auto impression = EventsNamed(PaidEventsSender::CustomAdImpressionEventName);
    ASSERT_EQ(impression.size(), 1u) << "the Android build";
    EXPECT_EQ(std::get<std::string>(*ValueOf(impression[0], "currency")), "EUR");

    ASSERT_EQ(_calls->Revenues.size(), 1u);
    EXPECT_EQ(_calls->Revenues[0].Network, "com.mediation.adapters.AdMobAdapter");
    EXPECT_DOUBLE_EQ(_calls->Revenues[0].Revenue, 0.06);
    EXPECT_EQ(_calls->Revenues[0].Currency, "EUR");
    EXPECT_EQ(_calls->Revenues[0].Parameters.at("ecpm_payload"), "encrypt");
    EXPECT_EQ(_calls->Revenues[0].Parameters.at("ad_unit"), "unit-1");

    EXPECT_EQ(aggregator.GetData().at("EUR").TotalMicros, 60'000);
    // The key exists after a single event, so the sums are stored as they change and don't wait
    // for the application to quit.
    EXPECT_TRUE(DataCache::HasData(PaidEventsAggregator::PrefsKey));

    const PaidEventsSender alone(nullptr); // without an aggregator nothing is summed
    // If this one micro reached the aggregator, the sum below would read 60,001.
    alone.SendLtvEvent(1, "EUR", "banner", "unit-2", "", 1);
    EXPECT_EQ(aggregator.GetData().at("EUR").TotalMicros, 60'000);
}

TEST_F(PaidEventsFixture, TwoCurrenciesAreSummedApartAndEachSentInItsOwnCurrency) {
    PaidEventsAggregator& aggregator = MakeAggregator();
    EXPECT_DOUBLE_EQ(aggregator.GetThreshold(), 100'000.0);
    // Together the two amounts make 130,000, which is over the threshold. A single sum across
    // currencies would therefore already have been sent.
    aggregator.AggregateEvent(60'000, "USD", "banner", "com.a.AdMobAdapter");
    aggregator.AggregateEvent(70'000, "EUR", "interstitial", "com.a.AdMobAdapter");
    EXPECT_TRUE(EventsNamed(PaidEventsAggregator::EventName).empty()) << "neither currency reached the threshold";

    // USD now stands at 60,000 + 50,000 = 110,000. The whole sum goes out, not just the 100,000
    // that was needed.
    aggregator.AggregateEvent(50'000, "USD", "interstitial", "org.b.AdMobAdapter");
    const auto sent = EventsNamed(PaidEventsAggregator::EventName);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(sent[0], "valuemicros")), 110'000);
    EXPECT_EQ(std::get<std::string>(*ValueOf(sent[0], "currency")), "USD");
    // The total is split twice, once by ad type and once by network class name, and each split
    // adds up to the same 110,000.
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(sent[0], "banner")), 60'000);
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(sent[0], "interstitial")), 50'000);
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(sent[0], "AdMobAdapter")), 110'000)
        << "names differing before the last dot share one sum";
    const auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_DOUBLE_EQ(purchases[0]["amount"].get<double>(), 0.11);
    EXPECT_EQ(purchases[0]["currency"], "USD");
    EXPECT_EQ(purchases[0]["parameters"]["source"], "aggregated_ad_revenue");

    // A sent currency is erased, not set to zero. LoadOrNew reads the stored copy afresh, which
    // shows that the erasure was saved as well.
    ASSERT_EQ(aggregator.GetData().size(), 1u);
    EXPECT_EQ(aggregator.GetData().at("EUR").TotalMicros, 70'000) << "the other currency is kept";
    EXPECT_EQ(PaidEventsAggregator::LoadOrNew().count("USD"), 0u);
    EXPECT_EQ(PaidEventsAggregator::LoadOrNew().at("EUR").TotalMicros, 70'000);

    // EUR holds 70,000, below the threshold, so quitting sends a sum whatever its size and then
    // removes the stored key.
    aggregator.OnApplicationQuit(); // the Android build sends what is left
    const auto afterQuit = EventsNamed(PaidEventsAggregator::EventName);
    ASSERT_EQ(afterQuit.size(), 2u);
    EXPECT_EQ(std::get<std::string>(*ValueOf(afterQuit[1], "currency")), "EUR");
    EXPECT_EQ(Purchases().back()["currency"], "EUR");
    EXPECT_FALSE(DataCache::HasData(PaidEventsAggregator::PrefsKey));

    aggregator.OnApplicationQuit();
    EXPECT_EQ(EventsNamed(PaidEventsAggregator::EventName).size(), 2u) << "nothing left, nothing sent";
}

TEST_F(PaidEventsFixture, SumsSurviveARestartAndTheRemoteThresholdApplies) {
    // Over the default threshold with one event, so it is sent at once and leaves no USD sum
    // behind for the aggregators that follow.
    MakeAggregator().AggregateEvent(300'000, "USD", "rewarded_video", "Plain");
    EXPECT_EQ(EventsNamed(PaidEventsAggregator::EventName).size(), 1u);

    _remote.Initialize(std::string(R"({"ad_revenue_params":{"Threshold":0.5}})")); // announces readiness
    // Made after the config became ready, so it has to pick up the value that is already there.
    // The remote figure is in currency units: 0.5 becomes 500,000 micros.
    PaidEventsAggregator& first = MakeAggregator();
    EXPECT_DOUBLE_EQ(first.GetThreshold(), 500'000.0);
    // The default threshold would have sent this amount; the remote one holds it back.
    first.AggregateEvent(400'000, "USD", "rewarded_video", "Plain");
    EXPECT_EQ(EventsNamed(PaidEventsAggregator::EventName).size(), 1u);

    PaidEventsAggregator& second = MakeAggregator(); // as the next launch
    EXPECT_EQ(second.GetData().at("USD").TotalMicros, 400'000);
    EXPECT_EQ(second.GetData().at("USD").PerNetwork.at("Plain"), 400'000) << "a name without a dot stays whole";
    // 400,000 + 100,000 equals the threshold exactly, and reaching it is enough to send. The empty
    // network name doesn't stop the event from counting.
    second.AggregateEvent(100'000, "USD", "banner", "");
    const auto sent = EventsNamed(PaidEventsAggregator::EventName);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(*ValueOf(sent[1], "valuemicros")), 500'000);
}

TEST_F(PaidEventsFixture, BadRemoteAndStoredValuesAreLoggedAndTheLastGoodKept) {
    BlockPuzzle::Testing::SessionLogCapture log;
    PaidEventsAggregator& aggregator = MakeAggregator();
    // Differs from the default of 100,000, so falling back to the default would be noticed as well
    // as taking over a bad value.
    aggregator.SetThreshold(250'000.0);
    // A wrong type, a negative number, and valid JSON that isn't an object.
    for (const char* bad : {R"({"Threshold":"high"})", R"({"Threshold":-1})", R"("text")"}) {
        SCOPED_TRACE(bad);
        _remote.Initialize(std::map<std::string, std::string>{{PaidEventsAggregator::RemoteConfigData::KeyName, bad}});
        EXPECT_DOUBLE_EQ(aggregator.GetThreshold(), 250'000.0);
    }

    // One amount stored as text makes the whole store unreadable, and LoadOrNew then starts from
    // an empty map instead of throwing.
    DataCache::SaveString(PaidEventsAggregator::PrefsKey, "{\"USD\":{\"TotalMicros\":\"many\"}}");
    EXPECT_TRUE(PaidEventsAggregator::LoadOrNew().empty());
    // Exactly one, so the three bad remote values above are not logged in these words.
    EXPECT_EQ(log.Count("could not be read"), 1);
}

// Both functions are static and work on text alone, so no fixture is needed.
TEST(PaidEventsNamesTest, ClassNamesAndParameterNames) {
    struct Case {
        const char* Given;
        const char* ClassOnly;
        const char* Cleaned;
    };
    // The class name is what follows the last dot, which leaves nothing for "trailing.". Cleaning
    // drops dots, spaces and hyphens but keeps underscores.
    const Case cases[] = {
        {"com.google.ads.mediation.admob.AdMobAdapter", "AdMobAdapter", "comgoogleadsmediationadmobAdMobAdapter"},
        {"Plain", "Plain", "Plain"},
        {"", "", ""},
        {"trailing.", "", "trailing"},
        {"with space-and_dash", "with space-and_dash", "withspaceand_dash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Given);
        EXPECT_EQ(PaidEventsAggregator::EnsureClassNameOnly(c.Given), c.ClassOnly);
        EXPECT_EQ(PaidEventsAggregator::CleanParameterName(c.Given), c.Cleaned);
    }
    // Firebase accepts at most 40 characters in a parameter name, so longer names are cut.
    EXPECT_EQ(PaidEventsAggregator::CleanParameterName(std::string(100, 'a')).size(), 40u);
}

} // namespace PaidEventsTest

// The AppsFlyer manager: the attribution of the conversion data, what the log may show of
// it, the store link, and the road from the client's thread to the main thread.
#include "Plinth/Modules/AppsFlyer/AppsFlyerManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/EngineTestContext.h"
#include "../../PlinthTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace AppsFlyerManagerTest {

using namespace std::chrono_literals;
using Plinth::EventManager;
using Plinth::Modules::AppsFlyer::AppsFlyerConversionData;
using Plinth::Modules::AppsFlyer::AppsFlyerManager;
using Parameters = AppsFlyerManager::CampaignParameters;
using Attribution = std::vector<std::pair<std::string, std::string>>;

// Each test gets a new engine and manager plus three recorders: _sent holds what the campaign
// sender receives, _conversions and _attributions hold what the event hub raises. The tests
// compare these vectors, so a missing or doubled call shows up as a wrong size.
class AppsFlyerManagerTest : public ::testing::Test {
protected:
    // The recorders are attached before the manager is created, so nothing it raises can slip past
    // them. Initialize is left to the tests that need the client; the others call the manager's
    // callbacks directly.
    void SetUp() override {
        Plinth::DataCache::SetStorage(nullptr);
        Plinth::ThreadManager::Create();
        Firebase::Crashlytics::Clear();
        // Not a debug device, whatever the build: identifiers stay out of the log.
        Engine::PlayerPrefs::SetInt(Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::DebugDisabledPrefsKey, 1);
        // The sender is static and the lambda captures this fixture, so it would outlast the test
        // if TearDown did not reset it.
        AppsFlyerManager::SetCampaignEventSender([this](const Parameters& parameters) { _sent.push_back(parameters); });
        _received = EventManager::Instance().OnConversionDataReceived().Subscribe(
            [this](const AppsFlyerConversionData& data) { _conversions.push_back(data); });
        _attributed = EventManager::Instance().OnAttributionEventSent().Subscribe(
            [this](const std::string& network, const std::string& campaign) { _attributions.emplace_back(network, campaign); });
        _manager = AppsFlyerManager::CreateInstance();
        ASSERT_NE(_manager, nullptr);
    }
    // The order matters: first the sender that points into this fixture is removed, then the
    // client's thread is allowed to finish, and the last frame runs whatever that thread queued
    // while the engine still exists.
    void TearDown() override {
        AppsFlyerManager::SetCampaignEventSender(nullptr);
        EXPECT_TRUE(AppsFlyerSdk::AppsFlyer::WaitIdle(10s));
        _engine.Step();
    }

    // Declared first and therefore destroyed last, after the subscriptions and the recorders.
    BpTest::EngineTestContext _engine;
    // Not owned here. One test destroys its game object, after which this pointer must not be
    // used.
    AppsFlyerManager* _manager = nullptr;
    std::vector<Parameters> _sent;
    std::vector<AppsFlyerConversionData> _conversions;
    Attribution _attributions;
    // Both handles are declared after the vectors that their callbacks fill, so they are destroyed
    // before them.
    Engine::Subscription _received;
    Engine::Subscription _attributed;
};

struct ConversionCase {
    const char* Name;
    const char* Json;
    // Kept apart from Expected because a first launch with an unusable status still sends an
    // event, with no parameters.
    bool SendsAnalytics;
    Parameters Expected;
    // Pairs of network and campaign; an empty list means that no attribution event may be raised.
    Attribution HubAttribution;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.Name; }

class ConversionDataTest : public AppsFlyerManagerTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionDataTest, FirstLaunchesAreAttributedAndEveryLaunchIsHandedOn) {
    const ConversionCase& c = GetParam();
    PlinthTest::LogCapture log;
    // Called on the test's own thread, so the results can be checked at once without an engine
    // step.
    _manager->onConversionDataSuccess(c.Json);

    if (c.SendsAnalytics) {
        ASSERT_EQ(_sent.size(), 1u);
        EXPECT_EQ(_sent[0], c.Expected);
    } else {
        EXPECT_TRUE(_sent.empty());
    }
    EXPECT_EQ(_attributions, c.HubAttribution);
    EXPECT_EQ(_conversions.size(), 1u) << "handed on whether or not it is a first launch";
}

// In PaidInFull the "adset" parameter is "a7", taken from adset_id, while the adset member is
// ignored. An empty media source drops every analytics parameter, yet the hub still gets the pair
// ("", "c"). Organic installs replace media source "x" with "Organic" and report campaign
// "default". Lower-case "organic" matches neither status, so the event goes out bare and the hub
// hears no attribution. The text "true" counts as a first launch just like the boolean.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionDataTest,
    ::testing::Values(
        ConversionCase{"PaidWithoutAdSet",
                       R"({"is_first_launch":true,"af_status":"Non-organic","media_source":"net","campaign":"summer"})",
                       true, {{"media_source", "net"}, {"campaign", "summer"}}, {{"net", "summer"}}},
        ConversionCase{"PaidInFull",
                       R"({"is_first_launch":true,"af_status":"Non-organic","media_source":"net","campaign":"c",
                           "adset":"not this","adset_id":"a7","af_siteid":"s1","af_keywords":"blocks"})",
                       true,
                       {{"media_source", "net"}, {"campaign", "c"}, {"adset", "a7"}, {"site_id", "s1"}, {"keywords", "blocks"}},
                       {{"net", "c"}}},
        ConversionCase{"PaidWithEmptyMediaSource",
                       R"({"is_first_launch":true,"af_status":"Non-organic","media_source":"","campaign":"c","adset_id":"a"})",
                       true, {}, {{"", "c"}}},
        ConversionCase{"OrganicWithKeywords",
                       R"({"is_first_launch":true,"af_status":"Organic","af_keywords":"puzzle","media_source":"x"})", true,
                       {{"media_source", "Organic"}, {"keywords", "puzzle"}}, {{"Organic", "default"}}},
        ConversionCase{"StatusIsCaseSensitive", R"({"is_first_launch":true,"af_status":"organic","media_source":"x"})",
                       true, {}, {}},
        ConversionCase{"MissingStatus", R"({"is_first_launch":true})", true, {}, {}},
        ConversionCase{"FirstLaunchAsText", R"({"is_first_launch":"true","af_status":"Organic"})", true,
                       {{"media_source", "Organic"}}, {{"Organic", "default"}}},
        ConversionCase{"NotAFirstLaunch", R"({"is_first_launch":false,"af_status":"Non-organic","media_source":"net"})",
                       false, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Numbers and booleans become text (125 gives "125"), null and nested objects leave the field
// empty, and an unknown member is ignored. The missing is_first_launch reads as false.
TEST_F(AppsFlyerManagerTest, MembersFillTheirFieldsAndOthersStayEmpty) {
    const AppsFlyerConversionData data = AppsFlyerManager::ParseConversionData(
        R"({"campaign":"c","cost_cents_USD":125,"iscache":true,"af_sub1":null,"agency":{"x":1},"unknown":"u"})");
    EXPECT_EQ(data.campaign, "c");
    EXPECT_EQ(data.cost_cents_USD, "125");
    EXPECT_EQ(data.iscache, "true");
    EXPECT_EQ(data.af_sub1, "");
    EXPECT_EQ(data.agency, "");
    EXPECT_FALSE(data.is_first_launch);
    // An array, a truncated object, a bare string and 71,680 blanks all end in the same exception
    // type, so a caller needs one handler for them.
    for (const std::string& bad : {std::string("[]"), std::string("{\"a\":"), std::string("\"text\""), std::string(70 * 1024, ' ')}) {
        EXPECT_THROW(AppsFlyerManager::ParseConversionData(bad), std::invalid_argument);
    }
}

TEST_F(AppsFlyerManagerTest, UnreadableConversionDataIsReportedWithoutItsContent) {
    PlinthTest::LogCapture log;
    // The text breaks off after the identifier, so an error message that quoted the input would
    // carry the identifier along. The callback itself returns normally and raises nothing.
    _manager->onConversionDataSuccess(R"({"advertising_id":"0f1e2d3c", "is_first_launch": tru)");
    EXPECT_TRUE(_conversions.empty());
    EXPECT_TRUE(_sent.empty());
    const auto entries = Firebase::Crashlytics::GetRecentEntries();
    // Guards the back() call below; SetUp cleared the list, so the entries stem from this test.
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().Text.find("Appsflyer conversion data error"), std::string::npos);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.Text.find("0f1e2d3c"), std::string::npos) << entry.Text;
    }
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.find("0f1e2d3c"), std::string::npos) << message;
    }
}

TEST_F(AppsFlyerManagerTest, TheAdvertisingIdIsLoggedOnlyOnADebugDevice) {
    const std::string json = R"({"advertising_id":"0f1e2d3c","campaign":"c"})";
    // With the debug flag set the text comes back unchanged; without it the identifier goes but
    // the other member stays.
    EXPECT_EQ(AppsFlyerManager::LoggableConversionData(json, true), json);
    const std::string hidden = AppsFlyerManager::LoggableConversionData(json, false);
    EXPECT_EQ(hidden.find("0f1e2d3c"), std::string::npos);
    EXPECT_NE(hidden.find("\"campaign\":\"c\""), std::string::npos);

    PlinthTest::LogCapture log;
    _manager->onConversionDataSuccess(json);
    // The full line is built from the hidden form, which shows that the manager itself chose that
    // form under the preference written in SetUp.
    EXPECT_TRUE(log.Contains("AppsFlyerManager: got conversion data = " + hidden));
    ASSERT_EQ(_conversions.size(), 1u);
    EXPECT_EQ(_conversions[0].advertising_id, "0f1e2d3c") << "listeners get the record unchanged";
}

TEST_F(AppsFlyerManagerTest, OnlyHttpHttpsMailAndStoreLinksOpen) {
    // The upper-case MARKET link shows that the scheme is compared without regard to case.
    for (const char* link : {"https://play.google.com/store/apps/details?id=a", "http://x.org", "mailto:a@b.c",
                             "market://details?id=a", "MARKET://details?id=a"}) {
        EXPECT_TRUE(AppsFlyerManager::IsOpenableLink(link)) << link;
    }
    // A scheme with nothing behind it is refused, as is a link with a space or line break in it.
    // "marketplace" begins with "market" but fails, so the whole scheme has to match.
    for (const char* link : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "intent://x",
                             "https://a.org/ b", "https://a.org/\n", "marketplace://x"}) {
        EXPECT_FALSE(AppsFlyerManager::IsOpenableLink(link)) << link;
    }
    PlinthTest::LogCapture log;
    _manager->onOpenStoreLinkGenerated("file:///etc/passwd");
    EXPECT_TRUE(log.Contains("AppsFlyerManager: store link refused: only http, https, mailto and market links open"));
}

// The client answers on its own thread; the manager hears of it on the main thread, in a frame.
TEST_F(AppsFlyerManagerTest, TheClientsConversionDataReachesTheHubOnTheMainThread) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Initialize starts the client. It has no is_first_launch member, yet the record arrives with
    // the flag set, so the flag is added on the way.
    std::ofstream(_engine.Folder() / AppsFlyerSdk::AppsFlyer::ConversionDataFileName)
        << R"({"af_status":"Non-organic","media_source":"tester","campaign":"launch"})";
    std::thread::id seenOn;
    Engine::Subscription thread = EventManager::Instance().OnConversionDataReceived().Subscribe(
        [&](const AppsFlyerConversionData&) { seenOn = std::this_thread::get_id(); });
    _manager->Initialize("dev-key", std::nullopt);

    // Once the client is idle its answer has been given, so the empty list below proves that the
    // answer is queued and not merely late.
    ASSERT_TRUE(AppsFlyerSdk::AppsFlyer::WaitIdle(10s));
    EXPECT_TRUE(_conversions.empty()) << "not inside the client's thread";
    _engine.Step();
    ASSERT_EQ(_conversions.size(), 1u);
    EXPECT_EQ(seenOn, std::this_thread::get_id());
    EXPECT_TRUE(_conversions[0].is_first_launch);
    ASSERT_EQ(_sent.size(), 1u);
    EXPECT_EQ(_sent[0], (Parameters{{"media_source", "tester"}, {"campaign", "launch"}}));
    EXPECT_EQ(_attributions, (Attribution{{"tester", "launch"}}));
    EXPECT_FALSE(AppsFlyerSdk::AppsFlyer::isDebug());
    EXPECT_FALSE(AppsFlyerSdk::AppsFlyerAdRevenue::isDebug());
}

TEST_F(AppsFlyerManagerTest, ACallbackAfterTheManagerIsGoneIsDropped) {
    // The locked pointer keeps the receiver alive past its manager, as a client still holding it
    // would.
    const auto receiver = _manager->GetReceiver().lock();
    ASSERT_NE(receiver, nullptr);
    Engine::Destroy(_manager->GetGameObject());
    // One frame runs after Destroy, before Instance() is expected to be null.
    _engine.Step();
    ASSERT_EQ(AppsFlyerManager::Instance(), nullptr);
    receiver->onConversionDataSuccess(R"({"is_first_launch":true,"af_status":"Organic"})");
    // Without this frame the check below could pass just because a delivery was still waiting in
    // the queue.
    _engine.Step();
    EXPECT_TRUE(_conversions.empty());
}

TEST_F(AppsFlyerManagerTest, EachTrackingPromptAsksTheClientToWaitSixtySeconds) {
    // Created before Initialize, so the AppsFlyer manager finds it there; the event is then raised
    // by hand and no prompt is needed.
    Plinth::Modules::Att::AttManager* att = Plinth::Modules::Att::AttManager::CreateInstance();
    ASSERT_NE(att, nullptr);
    _manager->Initialize("dev-key", std::nullopt);
    att->OnAttShown().Raise();

    std::vector<nlohmann::json> waits;
    // The client's recent lines are JSON texts of several kinds, so they are filtered by type. One
    // raised event must give exactly one wait.
    for (const auto& text : AppsFlyerSdk::AppsFlyer::GetRecentLines()) {
        const auto line = nlohmann::json::parse(text);
        if (line["type"] == "att_wait") {
            waits.push_back(line);
        }
    }
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0]["timeout_seconds"], AppsFlyerManager::AttWaitTimeoutSeconds);
    // Pins the constant itself; the comparison above would still pass if its value changed.
    EXPECT_EQ(AppsFlyerManager::AttWaitTimeoutSeconds, 60);
}

} // namespace AppsFlyerManagerTest

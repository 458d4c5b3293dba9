// The AppsFlyer client stand-in: the launch's conversion data, the first-launch mark, and
// the tracking-permission wait on a hand clock.
#include "platform/sdk/appsflyer/AppsFlyer.h"

#include "platform/engine/Application.h"
#include "platform/sdk/ios/TrackingAuthorization.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace AppsFlyerStandInTest {

using namespace std::chrono_literals;
using AppsFlyerSdk::AppsFlyer;
using Ios::TrackingAuthorization;
using Ios::TrackingAuthorizationStatus;

// Called on the client's thread.
class RecordingReceiver final : public AppsFlyerSdk::IAppsFlyerReceiver {
public:
    // Each callback files its text under a short kind, so a test can tell from one list which
    // callback ran, with what text and in which order.
    void onConversionDataSuccess(const std::string& data) override { Add("success", data); }
    void onConversionDataFail(const std::string& error) override { Add("fail", error); }
    void onAppOpenAttribution(const std::string& data) override { Add("open", data); }
    void onAppOpenAttributionFailure(const std::string& error) override { Add("open fail", error); }
    void onInviteLinkGenerated(const std::string& link) override { Add("invite", link); }
    void onInviteLinkGeneratedFailure(const std::string& error) override { Add("invite fail", error); }
    void onOpenStoreLinkGenerated(const std::string& link) override { Add("store", link); }

    // Returns a copy made under the lock, because the client's thread may add a call while the
    // test is reading.
    std::vector<std::pair<std::string, std::string>> Calls() {
        std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    void Add(std::string kind, std::string text) {
        std::lock_guard lock(_mutex);
        _calls.emplace_back(std::move(kind), std::move(text));
    }
    std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _calls;
};

class AppsFlyerStandInTest : public ::testing::Test {
protected:
    // The client's settings are static, so each test starts by pointing the application at its own
    // folder and setting the tracking status to NotDetermined, the state in which a wait can hold
    // the launch.
    void SetUp() override {
        Engine::ApplicationDef def;
        def.DataFolder = _folder.Path();
        ASSERT_TRUE(Engine::Application::Reset(def));
        TrackingAuthorization::SetStatus(TrackingAuthorizationStatus::NotDetermined);
        // The lambda captures its own shared pointer to the counter. The client may therefore go
        // on calling the clock after the fixture's members are gone.
        AppsFlyer::SetClockForTesting([clock = _clock] {
            return std::chrono::steady_clock::time_point(std::chrono::seconds(clock->load()));
        });
    }
    // Puts the shared status and clock back, then waits for the client to finish, so that no work
    // is left using the temporary folder when the fixture deletes it.
    void TearDown() override {
        TrackingAuthorization::SetStatus(TrackingAuthorizationStatus::NotDetermined);
        AppsFlyer::SetClockForTesting(nullptr);
        EXPECT_TRUE(AppsFlyer::WaitIdle(10s));
    }

    void Init() { AppsFlyer::initSDK("dev-key", std::nullopt, _receiver); }
    // Waits for the client first, so an empty list means that nothing was delivered and not that
    // it is still on its way.
    std::vector<std::pair<std::string, std::string>> Delivered() {
        EXPECT_TRUE(AppsFlyer::WaitIdle(10s));
        return _receiver->Calls();
    }
    // The EXPECT checks do not stop the function, so the empty cases are handled by hand. Without
    // them a missing call would index an empty vector; with them it yields a null JSON value and a
    // failed test.
    nlohmann::json OnlyConversionData() {
        const auto calls = Delivered();
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.empty() ? "" : calls[0].first, "success");
        return calls.empty() ? nlohmann::json() : nlohmann::json::parse(calls[0].second);
    }
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before the client is started.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }
    // Moving the hand clock wakes nobody by itself, so the client is then told to look at its wait
    // again. The counter is in seconds: after 30s it goes from 1000 to 1030.
    void MoveClock(std::chrono::seconds by) {
        _clock->fetch_add(by.count());
        AppsFlyer::CheckWaitForTesting();
    }
    // Keeps the order of the recent lines and skips other types, so tests can count one kind of
    // line whatever else was reported.
    std::vector<nlohmann::json> Lines(const std::string& type) {
        std::vector<nlohmann::json> lines;
        for (const auto& text : AppsFlyer::GetRecentLines()) {
            auto line = nlohmann::json::parse(text);
            if (line["type"] == type) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    BpTest::TempFolder _folder{"bp-appsflyer"};
    std::shared_ptr<RecordingReceiver> _receiver = std::make_shared<RecordingReceiver>();
    // Atomic because the client may read the clock from another thread while the test moves it.
    std::shared_ptr<std::atomic<std::int64_t>> _clock = std::make_shared<std::atomic<std::int64_t>>(1000);
};

TEST_F(AppsFlyerStandInTest, WithoutAFileTheInstallIsOrganicAndOnlyTheFirstLaunchIsMarkedFirst) {
    Init();
    AppsFlyer::startSDK();
    const auto first = OnlyConversionData();
    EXPECT_EQ(first["af_status"], "Organic");
    EXPECT_EQ(first["is_first_launch"], true);
    EXPECT_TRUE(first["install_time"].is_string());
    // The list keeps its single entry: a second start in the same run delivers nothing more.
    AppsFlyer::startSDK();
    EXPECT_EQ(Delivered().size(), 1u) << "once per run";

    // Acts as a relaunch of the app. The data folder stays the same, so the first-launch mark and
    // the install time are found again: the flag turns false while the time is unchanged.
    AppsFlyer::StartNewRunForTesting();
    // A new receiver keeps this run's calls apart from the one already recorded.
    auto receiver = std::make_shared<RecordingReceiver>();
    AppsFlyer::initSDK("dev-key", std::nullopt, receiver);
    AppsFlyer::startSDK();
    ASSERT_TRUE(AppsFlyer::WaitIdle(10s));
    ASSERT_EQ(receiver->Calls().size(), 1u);
    const auto second = nlohmann::json::parse(receiver->Calls()[0].second);
    EXPECT_EQ(second["is_first_launch"], false);
    EXPECT_EQ(second["install_time"], first["install_time"]);
}

TEST_F(AppsFlyerStandInTest, ATestersFileGivesThePaidInstallButNotItsFirstLaunchFlag) {
    // The file says false for is_first_launch, yet the data must say true, so the client's own
    // mark wins over the file. The advertising_id is there to be searched for in the report lines
    // below.
    Write(AppsFlyer::ConversionDataFileName,
          R"({"af_status":"Non-organic","media_source":"tester_network","campaign":"summer","is_first_launch":false,
              "advertising_id":"0f1e2d3c"})");
    Init();
    AppsFlyer::startSDK();
    const auto data = OnlyConversionData();
    EXPECT_EQ(data["media_source"], "tester_network");
    EXPECT_EQ(data["is_first_launch"], true) << "the client decides it";
    const auto launch = Lines("launch");
    ASSERT_EQ(launch.size(), 1u);
    EXPECT_EQ(launch[0]["conversion_data"], "file");
    for (const auto& text : AppsFlyer::GetRecentLines()) {
        EXPECT_EQ(text.find("0f1e2d3c"), std::string::npos) << "no identifier in the report file: " << text;
    }
}

TEST_F(AppsFlyerStandInTest, AnUnusableFileIsReportedAsAFailure) {
    // Three ways to be unusable: valid JSON that is an array and not an object, an object cut off
    // in the middle, and 71680 spaces (70 * 1024) with no value in them.
    for (const std::string& text : {std::string("[1, 2]"), std::string("{\"a\":"), std::string(70 * 1024, ' ')}) {
        // Conversion data comes once per run, so each text needs a run of its own; otherwise the
        // second and third would deliver nothing.
        AppsFlyer::StartNewRunForTesting();
        Write(AppsFlyer::ConversionDataFileName, text);
        auto receiver = std::make_shared<RecordingReceiver>();
        AppsFlyer::initSDK("dev-key", std::nullopt, receiver);
        AppsFlyer::startSDK();
        ASSERT_TRUE(AppsFlyer::WaitIdle(10s));
        ASSERT_EQ(receiver->Calls().size(), 1u);
        EXPECT_EQ(receiver->Calls()[0].first, "fail");
    }
}

TEST_F(AppsFlyerStandInTest, TheTrackingWaitHoldsTheLaunchUntilTheAnswer) {
    Init();
    // Has to come before startSDK, since a wait asked for after the launch holds nothing.
    AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(60);
    AppsFlyer::startSDK();
    MoveClock(30s);
    EXPECT_TRUE(Delivered().empty());

    // The answer alone releases the launch. The clock stands at 1030, short of the 1060 at which
    // the wait would run out, so the line must say timed_out is false.
    TrackingAuthorization::SetStatus(TrackingAuthorizationStatus::Authorized);
    // Called for its checks alone: exactly one call, and a successful one.
    OnlyConversionData();
    const auto ended = Lines("att_wait_end");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["timed_out"], false);
}

TEST_F(AppsFlyerStandInTest, TheTrackingWaitEndsAfterItsTimeOutOnTheMonotonicClock) {
    Init();
    AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(60);
    AppsFlyer::startSDK();
    // Brings the clock to 1059, one second before the end of the wait, so the launch must still be
    // held.
    MoveClock(59s);
    EXPECT_TRUE(Delivered().empty());

    // Exactly 60 seconds have now passed, which already counts as elapsed. Together with the step
    // before, this pins the limit to the second.
    MoveClock(1s);
    OnlyConversionData();
    const auto ended = Lines("att_wait_end");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["timed_out"], true);
}

TEST_F(AppsFlyerStandInTest, AWaitAfterTheLaunchOrWithAnAnswerHoldsNothing) {
    // A refusal is an answer too, so the first wait has nothing to wait for. The second is asked
    // for after the launch, with the status still Denied. Both are reported as lines, but neither
    // holds the launch.
    TrackingAuthorization::SetStatus(TrackingAuthorizationStatus::Denied);
    Init();
    AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(60);
    AppsFlyer::startSDK();
    OnlyConversionData();
    AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(60);
    const auto waits = Lines("att_wait");
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0]["holds_launch"], false);
    EXPECT_EQ(waits[1]["holds_launch"], false);
}

// The real clock: a wait of no time ends at once, on the waits' own thread or the caller's.
TEST_F(AppsFlyerStandInTest, OnTheSteadyClockAnElapsedWaitReleasesTheLaunch) {
    // Takes away the hand clock that SetUp installed, so nothing here moves time or calls
    // CheckWaitForTesting.
    AppsFlyer::SetClockForTesting(nullptr);
    Init();
    AppsFlyer::waitForATTUserAuthorizationWithTimeoutInterval(0);
    AppsFlyer::startSDK();
    // The release may come from another thread, and WaitIdle can return before that has happened,
    // so the test keeps asking. The limit of 1000 rounds makes a launch that never comes fail in
    // OnlyConversionData and not loop for ever.
    for (int i = 0; i < 1000 && _receiver->Calls().empty(); ++i) {
        AppsFlyer::WaitIdle(10s);
        std::this_thread::yield();
    }
    OnlyConversionData();
}

TEST_F(AppsFlyerStandInTest, StoreClicksEventsAndRevenueAreReportedAsLines) {
    AppsFlyerSdk::Values parameters{{"opened_from", "settings"}};
    AppsFlyer::recordCrossPromoteImpression("com.zelk.other", "store", &parameters);
    // Neither initSDK nor startSDK has been called: the store link goes to the receiver passed
    // here, and no conversion data comes with it.
    AppsFlyer::attributeAndOpenStore("com.zelk.other", "store", nullptr, _receiver);
    AppsFlyer::sendEvent("rcid_2", {});
    AppsFlyerSdk::AppsFlyerAdRevenue::logAdRevenue("AdMobAdapter", AppsFlyerSdk::MediationNetwork::GoogleAdMob, 0.0125,
                                                   "USD", {{"ad_type", "Banner"}});
    const auto calls = Delivered();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<std::string, std::string>{"store", "https://play.google.com/store/apps/details?id=com.zelk.other"}));

    // Reads the file itself and not the lines in memory. Delivered has already waited for the
    // client, so the four calls must have left four lines in call order.
    std::ifstream in(_folder / AppsFlyer::FileName);
    std::vector<std::string> types;
    for (std::string line; std::getline(in, line);) {
        types.push_back(nlohmann::json::parse(line)["type"]);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"cross_promo_impression", "cross_promo_click", "event", "ad_revenue"}));
    // The network is written by its name, so renumbering the enum would not change the report.
    EXPECT_EQ(Lines("ad_revenue")[0]["mediation_network"], "GoogleAdMob");
}

} // namespace AppsFlyerStandInTest

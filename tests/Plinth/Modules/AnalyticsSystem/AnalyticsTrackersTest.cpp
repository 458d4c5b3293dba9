// The automatic events: play time milestones, launches and sessions (one launch a run,
// whenever remote configuration got ready), what was on screen when the app lost focus,
// the remote variant, and the tracker record with its old file.
#include "AnalyticsTestSupport.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/AnalyticsSystem/PlaytimeTracker.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using namespace AnalyticsTest;
using AS::Analytics;
using AS::AppScreen;
using AS::Data;
using AS::GameEvent;

// A record of a returning player: FirstLaunch is off and the fields not set here keep their
// defaults.
Data Record(std::int32_t launches, std::int64_t seconds) {
    Data data;
    data.FirstLaunch = false;
    data.LaunchNumber = launches;
    data.PlayedSeconds = seconds;
    return data;
}

std::vector<std::string> Without(const std::vector<std::string>& names, const std::string& prefix) {
    std::vector<std::string> kept;
    for (const auto& name : names) {
        // rfind with position 0 matches at the start of the name only, so this is a prefix test.
        // With "rcid_" as the prefix, "rcid_0" is dropped and "brask_app_launch" kept, in the
        // original order.
        if (name.rfind(prefix, 0) != 0) {
            kept.push_back(name);
        }
    }
    return kept;
}

using AnalyticsTrackersTest = Fixture;

TEST_F(AnalyticsTrackersTest, PlayedTimeReportsWholeMinutesAndItsMilestones) {
    struct Case {
        std::int64_t Before;
        const char* Property; ///< nullptr: none set
        std::vector<std::string> Events;
    };
    // Each row gains 5 s. 595 becomes 600 s, which is 10 whole minutes: a property and an event.
    // 355 becomes 360 s, which sets the property to 6 but is no milestone. 50 becomes 55 s and
    // stays in minute 0, so nothing is sent.
    const Case cases[] = {
        {50, nullptr, {}},                          // 55 s: the same minute, nothing sent or saved
        {55, "1", {"brask_played_1_minutes"}},
        {355, "6", {}},                             // 6 minutes is no milestone
        {595, "10", {"brask_played_10_minutes"}},
        {3595, "60", {"brask_played_1_hours"}},     // 60 minutes is no minutes milestone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before);
        Data::Set(Record(1, c.Before));
        auto recorder = StartAnalytics();
        Engine().StepSeconds(1.0f, 5);
        EXPECT_EQ(Data::Get().PlayedSeconds, c.Before) << "5 s is not more than 5 s";
        // The sixth second takes the accumulator from 5 to 6, over the limit, and 5 s are booked,
        // not 6.
        Engine().StepSeconds(1.0f);
        EXPECT_EQ(Data::Get().PlayedSeconds, c.Before + 5);
        std::vector<std::string> properties;
        if (c.Property != nullptr) {
            properties.push_back(std::string("brask_played_minutes=") + c.Property);
        }
        EXPECT_EQ(recorder->Properties, properties);
        EXPECT_EQ(recorder->Names(), c.Events);
        // Each row needs a facade and a recorder of its own, otherwise events of earlier rows
        // would be compared too.
        Analytics::Dispose();
        Engine().Step();
    }
}

TEST_F(AnalyticsTrackersTest, AStalledFrameCountsOneSecondAndTimeWithoutFocusNone) {
    Data::Set(Record(1, 0));
    StartAnalytics();
    // Five frames of 10 s each count as 1 s, so the accumulator holds 5.0 and not 50. That is
    // exactly the limit, so nothing is booked yet.
    Engine().StepSeconds(10.0f, 5);
    auto* tracker = Engine::FindObjectOfType<AS::PlaytimeTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_FLOAT_EQ(tracker->GetPlaytimeAccumulator(), 5.0f);
    Engine::Application::NotifyFocus(false);
    // Thirty seconds in the background would be enough for several bookings; the unchanged
    // accumulator shows that they are neither counted nor used to flush it.
    Engine().StepSeconds(1.0f, 30);
    EXPECT_FLOAT_EQ(tracker->GetPlaytimeAccumulator(), 5.0f) << "the remainder waits for the focus";
    EXPECT_EQ(Data::Get().PlayedSeconds, 0);
    Engine::Application::NotifyFocus(true);
    // Half a second takes the kept 5.0 to 5.5, which books 5 s. Had the remainder been lost with
    // the focus, this frame would book nothing.
    Engine().StepSeconds(0.5f);
    EXPECT_EQ(Data::Get().PlayedSeconds, 5);
}

TEST_F(AnalyticsTrackersTest, ARunCountsOneLaunchWhenTheFetchWasDoneBeforeAndARefetchAddsNone) {
    _remote.NotifyInitializationFinish(); // remote configuration started first
    Data::Set(Record(0, 0));
    auto recorder = StartAnalytics();
    // The fetch was already done when the facade started, so the launch goes out with the next
    // frame. That is late enough for the recorder, which is registered after Initialize.
    Engine().Step();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"brask_app_launch", "brask_app_launch_internet_wifi", "brask_app_session_1"}));
    // The "#" shows that the launch number is sent as an integer, while the network is sent as
    // text.
    EXPECT_EQ(recorder->Events[0].Parameters, (std::vector<std::string>{"internet=wifi", "number=#1"}));
    _remote.NotifyInitializationFinish(); // the debug page's refetch
    Engine().Step();
    EXPECT_EQ(recorder->Events.size(), 3u);
    EXPECT_EQ(Data::Get().LaunchNumber, 1);
    // Read from the data cache and not through Data::Get, whose copy in memory would show 1 even
    // without a save.
    EXPECT_EQ(Plinth::DataCache::LoadData<Data>("analytics_data")->LaunchNumber, 1) << "saved at once";
}

TEST_F(AnalyticsTrackersTest, LaunchesAndSessionMilestones) {
    struct Case {
        std::int32_t Before;
        Engine::NetworkReachability Network;
        std::vector<std::string> Events;
        const char* Parameters;
    };
    // The launch being counted is Before plus one: 9 becomes session 10 and 0 becomes session 1,
    // both milestones, while 5 becomes 6, which sends the launch events alone.
    const Case cases[] = {
        {5, Engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         {"brask_app_launch", "brask_app_launch_internet_wifi"}, "internet=wifi number=#6"},
        {9, Engine::NetworkReachability::ReachableViaCarrierDataNetwork,
         {"brask_app_launch", "brask_app_launch_internet_mobile", "brask_app_session_10"}, "internet=mobile number=#10"},
        {0, Engine::NetworkReachability::NotReachable,
         {"brask_app_launch", "brask_app_launch_internet_offline", "brask_app_session_1"}, "internet=offline number=#1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before);
        Engine::Application::SetInternetReachability(c.Network);
        Data::Set(Record(c.Before, 0));
        // Each row has its own remote configuration, because one that had already finished would
        // send the launch on the first frame. The facade gets a raw pointer to it, so Dispose has
        // to run before the end of the loop body destroys it.
        Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
        auto recorder = StartAnalytics(&remote);
        Engine().Step();
        EXPECT_TRUE(recorder->Events.empty()) << "no launch before remote configuration is ready";
        remote.NotifyInitializationFinish();
        // Has to be an ASSERT: it proves that brask_app_launch is in the list, so the iterator
        // found below can be dereferenced.
        ASSERT_EQ(Without(recorder->Names(), "rcid_"), c.Events) << "beside the variant's announcement";
        std::string parameters;
        const auto launch = std::find_if(recorder->Events.begin(), recorder->Events.end(),
                                         [](const auto& event) { return event.Name == "brask_app_launch"; });
        for (const auto& parameter : launch->Parameters) {
            parameters += (parameters.empty() ? "" : " ") + parameter;
        }
        EXPECT_EQ(parameters, c.Parameters);
        EXPECT_EQ(launch->Group, "auto_tracker");
        Analytics::Dispose();
        Engine().Step();
    }
}

TEST_F(AnalyticsTrackersTest, LosingTheFocusReportsWhatWasOnScreen) {
    struct Case {
        const char* Name;
        std::function<void()> Before;
        const char* Screen;
    };
    // The interstitial rows raise the hub's events themselves, in the place of an ad that is shown
    // and closed.
    auto& hub = Plinth::EventManager::Instance();
    const Case cases[] = {
        {"the last screen", [] { Analytics::ShowScreen(AppScreen::Settings); }, "settings"},
        {"an interstitial after a game",
         [&] {
             // The last game event decides the name: an interstitial after Finish is reported as
             // end_game_interstitial, one after Start as start_game_interstitial.
             Analytics::Game(GameEvent::Finish, 10);
             hub.OnImpressionInterstitial().Raise();
         },
         "end_game_interstitial"},
        {"an interstitial before a game",
         [&] {
             Analytics::Game(GameEvent::Start, 0);
             hub.OnImpressionInterstitial().Raise();
         },
         "start_game_interstitial"},
        {"after the interstitial closed",
         [&] {
             Analytics::ShowScreen(AppScreen::EndGame);
             Analytics::Game(GameEvent::Finish, 10);
             hub.OnImpressionInterstitial().Raise();
             // Closing the interstitial brings back the screen shown before it, so the report is
             // "end_game" and no longer the interstitial.
             hub.OnCloseFullScreenBanner().Raise();
         },
         "end_game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto recorder = StartAnalytics();
        Engine().Step();
        c.Before();
        // The set-up of a row sends events of its own. Remembering the count lets the check below
        // look at just those caused by the focus change.
        const auto sentBefore = recorder->Events.size();
        Engine::Application::NotifyFocus(false);
        Engine::Application::NotifyFocus(true);
        const std::vector<SentEvent> focus(recorder->Events.begin() + static_cast<std::ptrdiff_t>(sentBefore), recorder->Events.end());
        EXPECT_EQ(focus, (std::vector<SentEvent>{{"auto_tracker", "brask_app_minimize", {}, false},
                                                 {"auto_tracker", "evt_sent_background", {std::string("screen=") + c.Screen}, true},
                                                 {"auto_tracker", "brask_app_resume", {}, false}}));
        Analytics::Dispose();
        Engine().Step();
        // The current screen is kept across Dispose, so without this a row would start with the
        // screen left by the previous one.
        Analytics::SetCurrentAppScreen(AppScreen::Game);
    }
}

TEST_F(AnalyticsTrackersTest, TheVariantIsAnnouncedOnceAndStoredOnlyAfterItsEventsWent) {
    using ::Firebase::Analytics::FirebaseAnalytics;
    _remote.NotifyInitializationFinish(); // no "variation_id": variant 0
    // With AppsFlyer failing, the user property is still set, but neither the Firebase event goes
    // out nor the variant gets stored.
    _outside->ThrowOnAppsFlyerEvent = true;
    Analytics::Initialize(&_remote, nullptr, nullptr);
    EXPECT_EQ(FirebaseAnalytics::GetUserProperties()["rcid"], "rcid_0");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("remote_config_variant")) << "a failed announcement is not stored";
    EXPECT_EQ(Without(FirebaseAnalytics::GetRecentEventNames(), "brask_"), std::vector<std::string>{});

    // The next run tries again, and this time the announcement goes out.
    Analytics::Dispose();
    Engine().Step();
    _outside->ThrowOnAppsFlyerEvent = false;
    Analytics::Initialize(&_remote, nullptr, nullptr);
    // A single line, because the attempt that threw recorded none.
    EXPECT_EQ(_outside->Calls, std::vector<std::string>{"appsflyer event rcid_0 0"});
    EXPECT_EQ(Without(FirebaseAnalytics::GetRecentEventNames(), "brask_"), std::vector<std::string>{"rcid_0"});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("remote_config_variant"), "0");

    // A run with the same variant only sets the property.
    Analytics::Dispose();
    Engine().Step();
    // Empties Firebase's memory of the earlier runs, so that the property and the missing event
    // checked below can only come from this run.
    FirebaseAnalytics::ResetForTesting();
    Analytics::Initialize(&_remote, nullptr, nullptr);
    EXPECT_EQ(FirebaseAnalytics::GetUserProperties()["rcid"], "rcid_0");
    EXPECT_EQ(_outside->Calls.size(), 1u);
    EXPECT_EQ(Without(FirebaseAnalytics::GetRecentEventNames(), "brask_"), std::vector<std::string>{});

    // A new variant is announced.
    Analytics::Dispose();
    Engine().Step();
    // Other remote values stand for a new variant: "B7" differs from the stored "0", so the
    // announcement is due again.
    _remote.Initialize(std::map<std::string, std::string>{{"variation_id", "B7"}});
    Analytics::Initialize(&_remote, nullptr, nullptr);
    EXPECT_EQ(FirebaseAnalytics::GetUserProperties()["rcid"], "rcid_B7");
    EXPECT_EQ(_outside->Calls.back(), "appsflyer event rcid_B7 0");
    EXPECT_EQ(Without(FirebaseAnalytics::GetRecentEventNames(), "brask_"), std::vector<std::string>{"rcid_b7"})
        << "the analytics event is lower-cased, the property is not";
}

TEST_F(AnalyticsTrackersTest, AnOldRecordFileIsImportedOnceAndABrokenOneIsKept) {
    const std::filesystem::path file = AS::Config::DataSavingPath();
    ASSERT_FALSE(file.empty());
    // The stream is a temporary, so it is closed and the file complete by the end of this
    // statement, before Data::Get reads it.
    std::ofstream(file) << R"({"FirstLaunch": false, "LaunchNumber": 4, "PlayedSeconds": 100})";
    EXPECT_EQ(Data::Get().LaunchNumber, 4);
    EXPECT_EQ(Data::Get().PlayedSeconds, 100);
    EXPECT_FALSE(std::filesystem::exists(file));
    Data::Save();
    // Drops the copy in memory. The old file is gone by now, so the 4 below can only come from
    // what Save stored.
    Data::Set(std::nullopt);
    EXPECT_EQ(Data::Get().LaunchNumber, 4) << "the counters continue from the stored record";

    std::ofstream(file) << "{broken";
    Data::Set(std::nullopt);
    EXPECT_EQ(Data::Get().LaunchNumber, 0) << "nothing read: a new record";
    EXPECT_TRUE(Data::Get().FirstLaunch);
    EXPECT_TRUE(std::filesystem::exists(file)) << "a file that failed to import stays";
}

} // namespace

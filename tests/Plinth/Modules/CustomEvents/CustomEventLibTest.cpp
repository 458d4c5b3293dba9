/*
 * Runs the custom event module against fakes: rules come from the remote configuration, games from
 * the event hub, ad figures from the data provider, and the names that fire are recorded by the
 * frameworks. Starting the module counts a session and tests the rules at once; finished games,
 * explicit checks and a timed loop test them again. A rule that is met puts its name in the saved
 * record, first as waiting and, once the services took it, as triggered. Many checks read that
 * record back from storage, because it is what carries names and counters over a restart.
 */
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"

#include "../../PlinthTestSupport.h"
#include "CustomEventsFakes.h"
#include "Plinth/DataCache.h"
#include "Plinth/Modules/CustomEvents/DefaultFrameworks.h"
#include "Plinth/Modules/CustomEvents/PlaytimeTracker.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace CustomEventsTest {

using namespace std::chrono_literals;
using Plinth::DataCache;
using Plinth::Modules::CustomEvents::CustomEventLib;
using Plinth::Modules::CustomEvents::CustomEventTrigger;
using Plinth::Modules::CustomEvents::Data;
using Plinth::Modules::CustomEvents::PlaytimeTracker;
using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;
using Strings = std::vector<std::string>;

/// A rules value with one rule per name: fires once the app starts reach `launches`.
std::string LaunchRules(const Strings& names, int launches) {
    std::string json = R"({"Conditions":[)";
    for (std::size_t i = 0; i < names.size(); ++i) {
        json += (i > 0 ? "," : "");
        // A MaxValue of 0 sets no ceiling: with MinValue 1 the rule fires at one start, although 1
        // is above 0. The limit of zeros does not hold the rule back either. Names are pasted in
        // without escaping.
        json += R"({"Name":")" + names[i] + R"(","Conditions":[[{"Metric":"Launches","MinValue":)" +
                std::to_string(launches) + R"(,"MaxValue":0}]],"Limit":{"Metric":"Launches","MinValue":0,"MaxValue":0}})";
    }
    return json + "]}";
}

// One engine per case with in-memory preferences, a fixed library clock and a hand real
// clock; "a restart" destroys the module and starts a new one over the same preferences.
class CustomEventLibTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataCache::SetStorage(nullptr);
        // The configuration is marked as finished before any module starts, so the rules are read
        // during Start and tests can expect names to have gone out when it returns.
        _remote.SetInitializationFinished(true);
        _remote.NotifyInitializationFinish();
    }
    // Focus belongs to the application, not to the fixture. Giving it back here covers tests that
    // end early while it is taken away.
    void TearDown() override { Engine::Application::NotifyFocus(true); }

    CustomEventLib& Start() {
        CustomEventLib* lib = CustomEventLib::CreateInstance();
        // An EXPECT, because the ASSERT form returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(lib, nullptr);
        lib->Initialize(&_remote, _provider, &_frameworks, _events);
        return *lib;
    }
    CustomEventLib& Restart() {
        // Both lookups may find nothing, so this also serves as the very first start.
        if (CustomEventLib* running = CustomEventLib::Instance()) {
            Engine::Destroy(running->GetGameObject());
        }
        // The playtime tracker sits on an object of its own and does not go with the module, so a
        // restart has to destroy it too.
        if (auto* tracker = Engine::FindObjectOfType<PlaytimeTracker>()) {
            Engine::Destroy(tracker->GetGameObject());
        }
        // The step lets the destruction take effect before a new module is created. The fakes are
        // not reset: names recorded as sent before the restart stay in the list.
        _engine.Step();
        return Start();
    }
    // Replaces only the configured value. For a module that is already running, tests follow this
    // with NotifyInitializationFinish, which makes it take the new rules.
    void SetRules(const std::string& json) { _remote.Initialize({{CustomEventLib::RemoteConfigKey, json}}); }
    static Data Stored() { return DataCache::LoadData<Data>(CustomEventLib::DataId).value(); }

    // Real time moves only when a test advances it, so the minute-long check loop can be tested
    // without waiting.
    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::Manual};
    FixedClock _clock{Utc(2024, 3, 1, 10)};
    RemoteConfigSystemFake _remote;
    std::shared_ptr<FakeDataProvider> _provider = std::make_shared<FakeDataProvider>();
    RecordingFrameworks _frameworks;
    FakeEventManager _events;
    PlinthTest::LogCapture _log;
};

TEST_F(CustomEventLibTest, FirstStartSavesAFreshRecordWithOneDailySessionAndOneStart) {
    EXPECT_FALSE(CustomEventLib::HasCustomEventsData());
    CustomEventLib& lib = Start();
    EXPECT_TRUE(lib.IsInited());
    EXPECT_TRUE(CustomEventLib::HasCustomEventsData());
    EXPECT_EQ(CustomEventLib::GetStoredVersion(), 1);
    // Read back from storage and not from the module, which shows that the start has already saved
    // what it counted.
    const Data stored = Stored();
    EXPECT_EQ(stored.GetCount(CustomEventTrigger::DailySession), 1);
    EXPECT_EQ(stored.GetCount(CustomEventTrigger::StartSession), 1);
    EXPECT_EQ(stored.InstalationDate, _clock.Now());
    EXPECT_EQ(stored.InstalationDate.GetKind(), Plinth::Time::DateTimeKind::Utc);
    ASSERT_NE(Engine::FindObjectOfType<PlaytimeTracker>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<PlaytimeTracker>()->GetGameObject()->GetName(), CustomEventLib::ValueTrackerObjectName);

    lib.Initialize(&_remote, _provider, &_frameworks, _events); // a second call does nothing
    // Would be 2 if the second call had started the module again.
    EXPECT_EQ(Stored().GetCount(CustomEventTrigger::StartSession), 1);
}

// Starts compare the whole UTC date: a later hour of the same day is the same session day,
// the next day and the same day of a later year are new ones.
TEST_F(CustomEventLibTest, DailySessionsCountAcrossADayAndAYear) {
    struct Step {
        const char* What;
        Plinth::Time::DateTime At;
        std::int64_t DailySessions;
        std::int64_t Starts;
    };
    // The rows build on each other over one set of preferences, so their order matters. From 2
    // March 2024 to 2 March 2025 the day and month are equal; a comparison that left out the year
    // would miss the new session day and stay at 2.
    const std::vector<Step> steps = {
        {"first start", Utc(2024, 3, 1, 10), 1, 1},
        {"same day, later", Utc(2024, 3, 1, 23, 59, 59), 1, 2},
        {"next day", Utc(2024, 3, 2, 0, 0, 1), 2, 3},
        {"next day again", Utc(2024, 3, 2, 18), 2, 4},
        {"same day and month a year on", Utc(2025, 3, 2, 9), 3, 5},
        {"same day as the last one", Utc(2025, 3, 2, 20), 3, 6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        // The clock is set before the restart because the session day is decided while the module
        // starts.
        _clock.Set(step.At);
        CustomEventLib& lib = Restart();
        EXPECT_EQ(lib.TotalDailySessions(), step.DailySessions);
        EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), step.Starts);
        EXPECT_EQ(Stored().DailySessionTimeStamp.GetDay(), step.At.GetDay());
    }
}

TEST_F(CustomEventLibTest, DaysSinceInstallationAreWholeUtcDays) {
    CustomEventLib& lib = Start();
    // Installed at 10:00, so this is 09:59 on the next calendar day and still day 0. Days count in
    // full 24-hour periods from the installation, whereas daily sessions change at midnight UTC.
    _clock.Advance(23h + 59min);
    EXPECT_EQ(lib.NumDaysSinceInstallation(), 0);
    _clock.Advance(1min);
    EXPECT_EQ(lib.NumDaysSinceInstallation(), 1);
    // One full day has already passed, and 40 more make 41.
    _clock.Advance(24h * 40);
    EXPECT_EQ(lib.NumDaysSinceInstallation(), 41);
}

TEST_F(CustomEventLibTest, GamesFromTheEventHubAreCountedAndChecked) {
    SetRules(R"({"Conditions":[{"Name":"two_games","Conditions":[[{"Metric":"EndGameScreen","MinValue":2,"MaxValue":0}]],
                 "Limit":{"Metric":"Launches","MinValue":0,"MaxValue":0}}]})");
    CustomEventLib& lib = Start();
    _events.Started.Raise();
    _events.Finished.Raise();
    // One finished game is below the minimum of 2. No check is called by hand here: the Finished
    // event itself has to count the game and test the rules.
    EXPECT_TRUE(_frameworks.Sent.empty());
    _events.Started.Raise();
    _events.Finished.Raise();
    EXPECT_EQ(lib.TotalStartGame(), 2);
    EXPECT_EQ(lib.TotalEndGame(), 2);
    EXPECT_EQ(_frameworks.Sent, Strings{"two_games"});
    EXPECT_EQ(Stored().GetCount(CustomEventTrigger::EndGame), 2);
}

// Seconds played come in steps of five focused seconds, each frame capped at one second.
TEST_F(CustomEventLibTest, PlaytimeCountsFocusedSecondsInStepsOfFive) {
    CustomEventLib& lib = Start();
    // 299 frames of one second hold 59 full steps of five, so 295 seconds are counted and 4
    // waiting; 295 / 60 gives 4 whole minutes. The next frame completes the step: 300 seconds, 5
    // minutes.
    _engine.StepSeconds(1.0f, 299);
    EXPECT_EQ(lib.TotalMinutesPlayed(), 4);
    EXPECT_EQ(lib.GetData().GetCount(CustomEventTrigger::SecondsPlayed), 295);
    _engine.StepSeconds(1.0f);
    EXPECT_EQ(lib.TotalMinutesPlayed(), 5);

    // From here the open step fills slowly: the stall adds 1, the 20 frames without focus add
    // none, and 3 more make 4. The total therefore stays at 300 until one more focused second
    // completes the five.
    _engine.StepSeconds(30.0f); // a stall counts one second
    Engine::Application::NotifyFocus(false);
    _engine.StepSeconds(1.0f, 20);
    Engine::Application::NotifyFocus(true);
    _engine.StepSeconds(1.0f, 3);
    EXPECT_EQ(lib.GetData().GetCount(CustomEventTrigger::SecondsPlayed), 300);
    _engine.StepSeconds(1.0f);
    EXPECT_EQ(Stored().GetCount(CustomEventTrigger::SecondsPlayed), 305);
}

// A 41-character name goes out as its first 39 characters; a 40-character one whole.
TEST_F(CustomEventLibTest, LongNamesAreCutTo39Characters) {
    // Exactly at the limit of 40, so it stays whole. The cut goes to 39 and not to 40, which is
    // why a name one character over the limit loses two.
    const std::string forty(40, 'a');
    const std::string fortyOne = std::string(40, 'b') + "c";
    SetRules(LaunchRules({forty, fortyOne}, 1));
    Start();
    // Both rules are met by the first start, and the names go out in the order of the rules.
    EXPECT_EQ(_frameworks.Sent, (Strings{forty, std::string(39, 'b')}));
    EXPECT_EQ(CustomEventLib::ValidateConditionName(""), "");
    EXPECT_EQ(CustomEventLib::ValidateConditionName(std::string(45, 'x')), std::string(39, 'x'));
    // Characters, not bytes: 41 two-byte characters keep 39 of them.
    std::string wide;
    for (int i = 0; i < 41; ++i) {
        wide += "\xC3\xA9";
    }
    // The text has 82 bytes; 39 characters of two bytes are 78. Cutting by bytes would keep too
    // few characters and, at an odd position, split one.
    EXPECT_EQ(CustomEventLib::ValidateConditionName(wide), wide.substr(0, 78));
}

// The same name twice in the rules, in any case, waits and goes out once; a name already
// triggered, in another case, never fires again.
TEST_F(CustomEventLibTest, EachNameIsSentOnceIgnoringCase) {
    SetRules(LaunchRules({"Launch_Two", "launch_two", "LAUNCH_one"}, 1));
    CustomEventLib& lib = Start();
    // All three rules are met by one start. The first spelling is the one sent, and its twin in
    // another case is dropped.
    EXPECT_EQ(_frameworks.Sent, (Strings{"Launch_Two", "LAUNCH_one"}));
    // Rules leave the active list once their names have been handled, the twin included.
    EXPECT_TRUE(lib.GetConfig().Conditions.empty());

    // The new rules reach the running module through the notification and are tested at once: one
    // start has already been counted, so only the name not seen before goes out.
    SetRules(LaunchRules({"launch_ONE", "launch_three"}, 1));
    _remote.NotifyInitializationFinish();
    EXPECT_EQ(_frameworks.Sent, (Strings{"Launch_Two", "LAUNCH_one", "launch_three"}));
    // The restarted module reads the same rules again and the start count is now 2, which still
    // meets them. Only the triggered names in the saved record keep them from going out twice.
    Restart().CheckTriggers();
    EXPECT_EQ(_frameworks.Sent.size(), 3u);
    EXPECT_EQ(Stored().TriggeredConditions, (Strings{"Launch_Two", "LAUNCH_one", "launch_three"}));
}

// While the services are not ready the names wait in the record, also across a restart;
// a name is triggered only once every service took it.
TEST_F(CustomEventLibTest, NamesWaitUntilEveryServiceTookThem) {
    SetRules(LaunchRules({"first", "second"}, 1));
    // Set before the start because Start itself tests the rules and would send the names at once.
    _frameworks.Ready = false;
    CustomEventLib& lib = Start();
    EXPECT_TRUE(_frameworks.Sent.empty());
    EXPECT_TRUE(lib.GetConfig().Conditions.empty()) << "pending rules leave the active list";
    EXPECT_EQ(Stored().WaitingToBeSentEvents, (Strings{"first", "second"}));

    // The rules are read and met again after the restart, yet each name must be waiting only once.
    CustomEventLib& again = Restart();
    EXPECT_EQ(Stored().WaitingToBeSentEvents, (Strings{"first", "second"}));
    _frameworks.Ready = true;
    // One name is turned down and the other makes the sender throw. Both count as not taken, and
    // the failure of the first does not stop the second from being tried, as the logged line for
    // it shows.
    _frameworks.Refuse = {"first"};
    _frameworks.Throw = {"second"};
    again.CheckTriggers();
    EXPECT_TRUE(_frameworks.Sent.empty());
    EXPECT_TRUE(Stored().TriggeredConditions.empty());
    EXPECT_EQ(Stored().WaitingToBeSentEvents, (Strings{"first", "second"}));
    EXPECT_TRUE(_log.Contains("[CEL] F. e second"));

    _frameworks.Refuse.clear();
    _frameworks.Throw.clear();
    // The names go out in the order in which they were waiting and move from that list to the
    // triggered one; no rule is needed any more.
    again.CheckTriggers();
    EXPECT_EQ(_frameworks.Sent, (Strings{"first", "second"}));
    EXPECT_EQ(Stored().TriggeredConditions, (Strings{"first", "second"}));
    EXPECT_TRUE(Stored().WaitingToBeSentEvents.empty());
}

// Remote rules that do not read are logged; the rules before them stay and the module
// still starts. An empty value keeps the rules too.
TEST_F(CustomEventLibTest, MalformedRulesKeepThePreviousOnes) {
    // Five starts are asked for so that the rule cannot fire here; a rule that fired would leave
    // the active list and there would be nothing to keep.
    SetRules(LaunchRules({"five_launches"}, 5));
    CustomEventLib& lib = Start();
    ASSERT_EQ(lib.GetConfig().Conditions.size(), 1u);

    // In turn: an unknown metric name, JSON that breaks off, a list in place of an object, an
    // empty value, and a text one character over the length limit.
    for (const std::string& bad : {std::string("{\"Conditions\":[{\"Name\":\"x\",\"Limit\":{\"Metric\":\"NoSuchMetric\"}}]}"),
                                  std::string("{\"Conditions\":"), std::string("[1,2]"), std::string(""),
                                  std::string(CustomEventLib::MaxConfigLength + 1, ' ')}) {
        // The cut keeps the failure message short for the value that is over the length limit.
        SCOPED_TRACE(bad.substr(0, 40));
        SetRules(bad);
        _remote.NotifyInitializationFinish();
        ASSERT_EQ(lib.GetConfig().Conditions.size(), 1u);
        EXPECT_EQ(lib.GetConfig().Conditions[0].Name, "five_launches");
    }
}

TEST_F(CustomEventLibTest, MalformedRulesAtTheStartStillStartTheModule) {
    SetRules("{not json");
    CustomEventLib& lib = Start();
    EXPECT_TRUE(lib.IsInited());
    EXPECT_TRUE(lib.GetConfig().Conditions.empty());
    // Only the rules are lost: the start is still counted and the playtime tracker still created.
    EXPECT_EQ(lib.NumSessionsPlayedSinceInstallation(), 1);
    ASSERT_NE(Engine::FindObjectOfType<PlaytimeTracker>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<PlaytimeTracker>()->GetGameObject()->GetName(), CustomEventLib::ValueTrackerObjectName);

    SetRules(LaunchRules({"one_launch"}, 1)); // the next fetch brings good rules
    // No new start is needed: the session counted with the malformed rules already meets the new
    // one.
    _remote.NotifyInitializationFinish();
    EXPECT_EQ(_frameworks.Sent, Strings{"one_launch"});
}

TEST_F(CustomEventLibTest, MissingInputsFailTheStartAndLeaveNothingRunning) {
    CustomEventLib* lib = CustomEventLib::CreateInstance();
    ASSERT_NE(lib, nullptr);
    // A refused call must leave the module uninitialized. Otherwise the second call would be
    // ignored as a repeated start and would not throw.
    EXPECT_THROW(lib->Initialize(&_remote, _provider, nullptr, _events), std::invalid_argument);
    EXPECT_THROW(lib->Initialize(nullptr, _provider, &_frameworks, _events), std::invalid_argument);
    EXPECT_FALSE(lib->IsInited());
    // The inputs are checked before anything is saved, so a failed start does not leave a record
    // behind.
    EXPECT_FALSE(CustomEventLib::HasCustomEventsData());
}

// Between counted moments the rules are checked every 60 real seconds while focused.
TEST_F(CustomEventLibTest, TheCheckLoopRunsEveryMinuteOfRealTimeWithFocus) {
    SetRules(R"({"Conditions":[{"Name":"one_game","Conditions":[[{"Metric":"EndGameScreen","MinValue":1,"MaxValue":0}]],
                 "Limit":{"Metric":"Launches","MinValue":0,"MaxValue":0}}]})");
    CustomEventLib& lib = Start();
    _engine.Step();
    // With false the counter rises but the rules are not tested, which leaves the timed loop as
    // the one to find the rule met.
    lib.IncreaseEventDebug(CustomEventTrigger::EndGame, 1, false);
    // One second short of the interval, so nothing may have been checked yet.
    _engine.AdvanceRealTime(59s);
    _engine.Step();
    EXPECT_TRUE(_frameworks.Sent.empty());
    Engine::Application::NotifyFocus(false);
    _engine.AdvanceRealTime(1s);
    _engine.Step();
    EXPECT_TRUE(_frameworks.Sent.empty()) << "no check without focus";
    Engine::Application::NotifyFocus(true);
    // A full minute is allowed after focus returns, so the test does not depend on whether the
    // check that fell due without focus is made up at once.
    _engine.AdvanceRealTime(60s);
    _engine.Step();
    EXPECT_EQ(_frameworks.Sent, Strings{"one_game"});
}

// Ratios and revenue come from the data provider at every test.
TEST_F(CustomEventLibTest, AdMetricsAreReadFromTheProvider) {
    SetRules(R"({"Conditions":[{"Name":"revenue","Conditions":[[{"Metric":"AdRevenue","MinValue":1,"MaxValue":0},
                 {"Metric":"InterstitialRatio","MinValue":0.5,"MaxValue":0}]],
                 "Limit":{"Metric":"Launches","MinValue":0,"MaxValue":0}}]})");
    CustomEventLib& lib = Start();
    // Meets the revenue rule only. Both rules stand in the same inner list and must hold together,
    // so nothing is sent while the ratio is still too low.
    _provider->Ltv = 1'000'000;
    lib.CheckTriggers();
    EXPECT_TRUE(_frameworks.Sent.empty());
    // Exactly the minimum, which counts as met. The module is not told about the change; it must
    // ask the provider again at the next check.
    _provider->Interstitial = 0.5f;
    EXPECT_FLOAT_EQ(lib.InterstitialRatio(), 0.5f);
    EXPECT_EQ(lib.CumulativeLtv(), 1'000'000);
    lib.CheckTriggers();
    EXPECT_EQ(_frameworks.Sent, Strings{"revenue"});
}

// A record whose dates no longer read keeps its lists and counters; the dates restart.
TEST_F(CustomEventLibTest, AnUnreadableRecordIsRebuiltFromItsListsAndCounters) {
    // Both dates are unusable in different ways, a text that is no date and a number, while the
    // lists and counters are well formed.
    DataCache::SaveString(CustomEventLib::DataId,
                          R"({"WaitingToBeSentEvents":["w"],"TriggeredConditions":["t"],"Events":{"EndGame":7},)"
                          R"("InstalationDate":"yesterday","DailySessionTimeStamp":12})");
    const auto loaded = CustomEventLib::LoadData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->WaitingToBeSentEvents, Strings{"w"});
    EXPECT_EQ(loaded->TriggeredConditions, Strings{"t"});
    EXPECT_EQ(loaded->GetCount(CustomEventTrigger::EndGame), 7);
    EXPECT_EQ(loaded->InstalationDate, _clock.Now());

    // One broken part loses only itself.
    DataCache::SaveString(CustomEventLib::DataId,
                          R"({"TriggeredConditions":["t"],"Events":{"NoSuchTrigger":1},"InstalationDate":"x"})");
    // The unknown trigger costs the counters and the bad date restarts, but the triggered name
    // survives; losing it would let that event be sent again.
    const auto partly = CustomEventLib::LoadData();
    ASSERT_TRUE(partly.has_value());
    EXPECT_EQ(partly->TriggeredConditions, Strings{"t"});
    EXPECT_TRUE(partly->Events.empty());

    DataCache::SaveString(CustomEventLib::DataId, "[[[");
    const auto fresh = CustomEventLib::LoadData();
    ASSERT_TRUE(fresh.has_value()) << "nothing reads: a fresh record, not a failed start";
    // The single daily session marks a newly made record. In the partly readable one above the
    // counters stayed empty and no such start value was added.
    EXPECT_EQ(fresh->GetCount(CustomEventTrigger::DailySession), 1);
}

} // namespace CustomEventsTest

namespace CustomEventsTest {

// Senders that are an engine component may be destroyed first: names then keep waiting.
TEST_F(CustomEventLibTest, DestroyedSendersLeaveTheNamesWaiting) {
    using Plinth::Modules::CustomEvents::DefaultFrameworks;
    DefaultFrameworks* frameworks = DefaultFrameworks::CreateInstance();
    ASSERT_NE(frameworks, nullptr);
    SetRules(LaunchRules({"one_launch"}, 1));
    CustomEventLib* lib = CustomEventLib::CreateInstance();
    // Initialized directly because Start would pass the fixture's recording senders, which are not
    // an engine component and cannot be destroyed this way.
    lib->Initialize(&_remote, _provider, frameworks, _events);
    Engine::Destroy(frameworks->GetGameObject());
    // The destruction takes effect in this step, with the module still running. It then has to
    // report no senders and not hand out a pointer to the destroyed component.
    _engine.Step();
    EXPECT_EQ(lib->GetFrameworks(), nullptr);
    lib->CheckTriggers();
    // The rule was met by the first start, and with no senders left the name stays in the saved
    // record for a later start to send.
    EXPECT_EQ(Stored().WaitingToBeSentEvents, Strings{"one_launch"});
}

} // namespace CustomEventsTest

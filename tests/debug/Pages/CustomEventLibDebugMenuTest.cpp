// The "Custom Event Lib" page over the real library with recording senders: the counter
// buttons (600 seconds for SecondsPlayed) count and check at once, the status and events
// texts follow the rules and the record, and "Clear Data" starts a new saved record.
#include "PageTestSupport.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/CustomEvents/CustomEventsFakes.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/CustomEvents/CustomEventLibDebugMenu.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DebugPagesTest;
using Plinth::Debugging::Pages::CustomEventLibDebugMenu;
using Plinth::Modules::CustomEvents::CustomEventLib;
using Plinth::Modules::CustomEvents::CustomEventTrigger;

/// One rule that fires once the minutes played reach `minutes`.
std::string MinutesRule(const std::string& name, int minutes) {
    // MinutesRule("ten_minutes", 10) gives one condition with MinutesPlayed and a MinValue of 10.
    // The MaxValue of 0 is no upper bound: the rule fires at ten minutes in the test below. The
    // name is pasted in unescaped, so it must hold no quotes or backslashes.
    return R"({"Conditions":[{"Name":")" + name + R"(","Conditions":[[{"Metric":"MinutesPlayed","MinValue":)" +
           std::to_string(minutes) + R"(,"MaxValue":0}]],"Limit":{"Metric":"Launches","MinValue":0,"MaxValue":0}}]})";
}

// Each test decides whether and when the library exists: the fixture builds the engine and the
// menu, while Start creates the library and Open the page. Value reads through _page, so a test
// has to store Open's result there first.
class CustomEventLibPageTest : public ::testing::Test {
protected:
    CustomEventLibPageTest() {
        // Set before the menu or the library exists, so neither reads a record through storage
        // left by an earlier test.
        Plinth::DataCache::SetStorage(nullptr);
        CreateMenu([this] { _engine.Step(); });
    }
    // The menu and its registry outlive a test, while their widgets belong to this engine. The
    // reset runs in the destructor's body, when the _engine member is still alive.
    ~CustomEventLibPageTest() override {
        DebugMenuSystem::Instance().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
    }

    CustomEventLib& Start() {
        CustomEventLib* lib = CustomEventLib::CreateInstance();
        // The library gets the address of the remote config and of the frameworks, so a test can
        // still deliver rules or change readiness after this call.
        lib->Initialize(&_remote, _provider, &_frameworks, _events);
        return *lib;
    }
    CustomEventLibDebugMenu* Open() {
        return OpenPage<CustomEventLibDebugMenu>([this] { _engine.Step(); });
    }
    std::string Value(const std::string& label) {
        // The texts are polled, so one frame has to pass before a press or a changed record shows
        // up in them.
        _engine.Step();
        return ValueOf(*_page, label);
    }

    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote; // outlives the library listening to it
    BpTest::EngineTestContext _engine{{}, BpTest::RealTime::Manual};
    // Time moves only when a test advances it, so dates in the record can be compared exactly.
    CustomEventsTest::FixedClock _clock{CustomEventsTest::Utc(2024, 3, 1, 10)};
    std::shared_ptr<CustomEventsTest::FakeDataProvider> _provider = std::make_shared<CustomEventsTest::FakeDataProvider>();
    CustomEventsTest::RecordingFrameworks _frameworks;
    CustomEventsTest::FakeEventManager _events;
    CustomEventLibDebugMenu* _page = nullptr;
    Engine::ScopedLogMute _mute;
};

TEST_F(CustomEventLibPageTest, WithoutALibraryTheTextsSayNullAndTheButtonsDoNothing) {
    _page = Open();
    ASSERT_NE(_page, nullptr);
    // The status alone names the missing library; the other three texts stay empty.
    EXPECT_EQ(Value("Status"), Plinth::Debugging::DebugColorHelper::Yellow("Instance is NULL"));
    EXPECT_EQ(Value("Frameworks"), "");
    EXPECT_EQ(Value("Data"), "");
    EXPECT_EQ(Value("Events"), "");
    for (const char* button : {"Clear Data", "Send Test Event", "Add StartGame", "Force Check Triggers"}) {
        EXPECT_NO_THROW(Press(*_page, button)) << button;
    }
    EXPECT_EQ(CustomEventLib::Instance(), nullptr) << "the page creates no library";
}

TEST_F(CustomEventLibPageTest, OneButtonPerTriggerInOrderBetweenTheOthers) {
    _page = Open();
    ASSERT_NE(_page, nullptr);
    // Start is not called here, so the trigger buttons come from the list of triggers and not from
    // a running library.
    EXPECT_EQ(Labels(*_page),
              (std::vector<std::string>{"Status", "Frameworks", "Clear Data", "Send Test Event", "Add StartGame",
                                        "Add EndGame", "Add Interstitial", "Add StartSession", "Add DailySession",
                                        "Add 600 SecondsPlayed", "Force Check Triggers", "Data", "Events"}));
}

// `Added` is how much one press must raise the trigger's count: 1 for the events and 600 for the
// seconds.
struct CounterCase {
    const char* Name;
    const char* Button;
    CustomEventTrigger Trigger;
    std::int64_t Added;
};

class CustomEventLibCounterTest : public CustomEventLibPageTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CustomEventLibCounterTest, EachAddButtonCountsItsTrigger) {
    CustomEventLib& lib = Start();
    _page = Open();
    ASSERT_NE(_page, nullptr);
    // Starting the library may already have counted something, so the gain is checked and not the
    // total: from 0, "Add 600 SecondsPlayed" must end at 600.
    const std::int64_t before = lib.GetData().GetCount(GetParam().Trigger);
    Press(*_page, GetParam().Button);
    EXPECT_EQ(lib.GetData().GetCount(GetParam().Trigger), before + GetParam().Added);
    // LoadData reads the stored record back, which shows that the press saved the count as well as
    // changing it in memory.
    EXPECT_EQ(CustomEventLib::LoadData()->GetCount(GetParam().Trigger), before + GetParam().Added) << "saved";
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, CustomEventLibCounterTest,
    ::testing::Values(CounterCase{"StartGame", "Add StartGame", CustomEventTrigger::StartGame, 1},
                      CounterCase{"EndGame", "Add EndGame", CustomEventTrigger::EndGame, 1},
                      CounterCase{"Interstitial", "Add Interstitial", CustomEventTrigger::Interstitial, 1},
                      CounterCase{"StartSession", "Add StartSession", CustomEventTrigger::StartSession, 1},
                      CounterCase{"DailySession", "Add DailySession", CustomEventTrigger::DailySession, 1},
                      CounterCase{"SecondsPlayed", "Add 600 SecondsPlayed", CustomEventTrigger::SecondsPlayed, 600}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CustomEventLibPageTest, SixHundredSecondsAreTenMinutesAndFireAMinutesRuleAtOnce) {
    CustomEventLib& lib = Start();
    _remote.Initialize({{CustomEventLib::RemoteConfigKey, MinutesRule("ten_minutes", 10)}});
    // The library is already listening, so this signal is what hands it the rule. It has to come
    // before the page is read, or the status would count 0 events.
    _remote.NotifyInitializationFinish();
    _page = Open();
    ASSERT_NE(_page, nullptr);
    EXPECT_NE(Value("Status").find("Events <color=#FFFFFFFF>1</color>"), std::string::npos);
    EXPECT_NE(Value("Events").find("<b>ten_minutes</b> <color=#C3C3C3FF>Not Triggered</color>"), std::string::npos);

    // Taken before the press so the difference can be checked: 600 / 60 = 10 minutes, exactly the
    // rule's minimum.
    const std::int64_t minutes = lib.TotalMinutesPlayed();
    Press(*_page, "Add 600 SecondsPlayed");
    EXPECT_EQ(lib.TotalMinutesPlayed(), minutes + 10);
    // "Force Check Triggers" was not pressed, so the count itself set off the check and the send.
    EXPECT_EQ(_frameworks.Sent, (std::vector<std::string>{"ten_minutes"})) << "checked at once";
    // A full comparison: the fired rule appears once, as triggered, and is not repeated from the
    // record's list of triggered names.
    EXPECT_EQ(Value("Events"), "<b>ten_minutes</b> <color=#61FF72FF>Triggered</color>\n");
    EXPECT_NE(Value("Status").find("Triggered <color=#FFFFFFFF>1</color>"), std::string::npos);
    EXPECT_NE(Value("Data").find("SecondsPlayed</color> <b>600</b>"), std::string::npos);
}

TEST_F(CustomEventLibPageTest, BeforeTheRulesArriveTheEventsListOnlyPendingAndTriggeredNames) {
    // Set before Start, so the library never sees the frameworks ready in this test.
    _frameworks.Ready = false;
    CustomEventLib& lib = Start();
    // Both names are written straight into the record, because no rule has been delivered that
    // could put them there.
    lib.GetData().WaitingToBeSentEvents = {"waiting_one"};
    lib.GetData().TriggeredConditions = {"sent_one"};
    _page = Open();
    ASSERT_NE(_page, nullptr);
    EXPECT_EQ(Value("Frameworks"), "<color=#FFFF62FF>Not Ready</color>");
    EXPECT_NE(Value("Status").find("Events <color=#FFFFFFFF>0</color>"), std::string::npos);
    // Waiting names come before sent ones, each on a line of its own.
    EXPECT_EQ(Value("Events"), "<b>waiting_one</b> <color=#FFFF62FF>Pending</color>\n"
                               "<b>sent_one</b> <color=#61FF72FF>Triggered</color>\n");

    Press(*_page, "Send Test Event");
    EXPECT_EQ(_frameworks.Sent, (std::vector<std::string>{"test_event"})) << "sent whether or not they report ready";
}

TEST_F(CustomEventLibPageTest, ClearDataSavesANewRecordWithOneDailySession) {
    CustomEventLib& lib = Start();
    // Gives the old record something to lose: a count of 5 here and a fired condition on the next
    // line.
    lib.IncreaseEventDebug(CustomEventTrigger::StartGame, 5, false);
    lib.GetData().TriggeredConditions = {"old"};
    _page = Open();
    ASSERT_NE(_page, nullptr);
    // Moves the clock well past the first start. Without the jump the old installation date would
    // equal Now(), and the check below would pass even if the record had been kept.
    _clock.Advance(std::chrono::hours(72));
    Press(*_page, "Clear Data");
    EXPECT_EQ(lib.GetData().GetCount(CustomEventTrigger::StartGame), 0);
    // A new record does not start at zero everywhere: the current day already counts as one
    // session.
    EXPECT_EQ(lib.GetData().GetCount(CustomEventTrigger::DailySession), 1);
    EXPECT_TRUE(lib.GetData().TriggeredConditions.empty());
    EXPECT_EQ(lib.GetData().InstalationDate, _clock.Now());
    // Reads the stored copy, so a clear that touched only the memory would fail here.
    const auto stored = CustomEventLib::LoadData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->GetCount(CustomEventTrigger::StartGame), 0);
}

} // namespace

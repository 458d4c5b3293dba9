#include "Plinth/Modules/Firebase/FirebaseTestSupport.h"

#include <gmock/gmock.h>

#include "Plinth/Modules/Firebase/FirebaseAPI.h"
#include "Plinth/Serialization/DataFormatException.h"
#include "support/TempFolder.h"

#include "support/JsonNesting.h"
#include "support/LocalHttpServer.h"
#include "platform/engine/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

namespace {

using namespace FirebaseTest;
using Plinth::ModuleStatus;
using Plinth::Modules::Firebase::FirebaseAPI;
using ::Firebase::RemoteConfig::FetchFailureReason;
using ::Firebase::RemoteConfig::LastFetchStatus;
using Plinth::Serialization::Json;

// Counts messages, not occurrences: a message that has the part twice adds one. The tests use it
// to show that something was reported exactly once, which Contains cannot tell.
int CountLogParts(const PlinthTest::LogCapture& log, const std::string& part) {
    int count = 0;
    for (const auto& message : log.Messages()) {
        count += message.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

// One value for each way of reading: a record, an empty text, a plain word that is not JSON, and a
// JSON null.
constexpr const char* Defaults = R"({
  "_keys": ["game_config", "empty", "word", "null_value"],
  "_values": ["{\"Level\":3,\"Name\":\"easy\"}", "", "hello", "null"]
})";

struct GameConfig {
    int Level = 0;
    std::string Name;
    PLINTH_JSON_FIELDS(Level, Name)
};

class RemoteConfigSystemTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        // The defaults must be in place before a test starts the modules; a test that needs others
        // calls UseDefaults again before StartBoth.
        UseDefaults(Defaults);
        _mock = std::make_shared<FirebaseAPIMock>();
    }

    // Starts both modules over the mock and counts the readiness signals.
    RemoteConfigSystem& StartBoth() {
        StartFirebase(_mock);
        RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
        // Subscribed before Initialize, because a listener added after the signal is not called
        // for it.
        _readyToken = remoteConfig.OnConfigReady().Subscribe([this] { ++_readyCount; });
        remoteConfig.Initialize();
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method must return
        // a reference.
        EXPECT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
        Engine().Step(); // the raise follows on the main thread
        return remoteConfig;
    }

    std::shared_ptr<FirebaseAPIMock> _mock;
    // Kept in the fixture, not in StartBoth, so that signals are still counted after that method
    // returns, as the refetch test needs.
    Engine::Subscription _readyToken;
    int _readyCount = 0;
};

// --- outcomes of the first fetch --------------------------------------------------------

TEST_F(RemoteConfigSystemTest, SuccessfulFetchActivatesAndAnnouncesOnce) {
    PlinthTest::LogCapture log;
    RemoteConfigSystem& remoteConfig = StartBoth();

    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_TRUE(remoteConfig.IsFetchSuccess());
    EXPECT_FALSE(remoteConfig.IsFetching());
    EXPECT_TRUE(remoteConfig.IsInitializationFinished());
    EXPECT_EQ(_readyCount, 1);
    EXPECT_EQ(_mock->GetActivateCount(), 1);
    EXPECT_TRUE(log.Contains("Rcs init"));
    EXPECT_TRUE(log.Contains("Fetching RemoteConfig..."));
    EXPECT_TRUE(log.Contains("TryFetchRemoteConfig LastFetchStatus Success"));
    EXPECT_TRUE(CrashlyticsHas(::Firebase::Crashlytics::EntryKind::Log, "Rcs init"));
}

struct FailedFetchCase {
    const char* Name;
    FetchFailureReason Reason;
    // Only the start is compared, because the throttled message goes on with a time that differs
    // from run to run.
    const char* ExpectedLogStart;
};

class RemoteConfigFailedFetchTest : public RemoteConfigSystemTest,
                                    public ::testing::WithParamInterface<FailedFetchCase> {};

TEST_P(RemoteConfigFailedFetchTest, FailedFetchIsReadyWithoutActivation) {
    _mock->RemoteConfigLastFetchStatus = LastFetchStatus::Failure;
    _mock->RemoteConfigLastFetchFailureReason = GetParam().Reason;
    // Lies ahead of the present, so that the throttled case has an end time to report.
    _mock->ThrottledEndTime = std::chrono::system_clock::now() + std::chrono::seconds(90);
    PlinthTest::LogCapture log;
    RemoteConfigSystem& remoteConfig = StartBoth();

    // A fetch that reports failure still leaves the module Ready, with no activation. The Warning
    // status is for a fetch that throws or times out.
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_FALSE(remoteConfig.IsFetchSuccess());
    EXPECT_TRUE(remoteConfig.IsInitialFetchDone());
    EXPECT_EQ(_readyCount, 1);
    EXPECT_EQ(_mock->GetActivateCount(), 0);
    EXPECT_TRUE(LogHasPrefix(log, GetParam().ExpectedLogStart));
    // Reads go on with the defaults.
    EXPECT_EQ(remoteConfig.GetValueString("word"), "hello");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RemoteConfigFailedFetchTest,
                         ::testing::Values(FailedFetchCase{"Error", FetchFailureReason::Error,
                                                           "Failed to fetch remoteConfig: Error"},
                                           FailedFetchCase{"Throttled", FetchFailureReason::Throttled,
                                                           "Failed to fetch remoteConfig: Throttled. Throttle ends in "}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigSystemTest, FetchExceptionEndsWithWarning) {
    _mock->ExceptionOnFetch = true;
    PlinthTest::LogCapture log;
    RemoteConfigSystem& remoteConfig = StartBoth();

    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Warning);
    // Warning still counts as ready, so code that waits for the module goes on after a failed
    // fetch.
    EXPECT_TRUE(remoteConfig.IsReady());
    EXPECT_FALSE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(_readyCount, 1);
    EXPECT_TRUE(log.Contains(RemoteConfigSystem::RemoteConfigFetchError));
    EXPECT_TRUE(CrashlyticsHas(::Firebase::Crashlytics::EntryKind::Exception, "scripted"));
}

TEST_F(RemoteConfigSystemTest, FetchEndingOnAnotherThreadFinishesOnTheMainThread) {
    _mock->DelayOnFetch = true;
    StartFirebase(_mock);
    RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
    // The delayed fetch ends on a thread of its own; on a loaded machine that can take more
    // stepped frames than the engine-time limit allows, which is not what this test checks.
    remoteConfig.SetFetchTimeout(std::chrono::minutes(10));
    // The test's thread steps the engine, so it is the main thread here.
    const auto mainThread = std::this_thread::get_id();
    // A default id matches no running thread, so the comparison below also fails if the signal
    // never comes.
    std::thread::id raisedOn;
    auto token = remoteConfig.OnConfigReady().Subscribe([&] { raisedOn = std::this_thread::get_id(); });
    remoteConfig.Initialize();
    EXPECT_TRUE(remoteConfig.IsFetching());

    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    Engine().Step();
    EXPECT_EQ(raisedOn, mainThread);
    EXPECT_TRUE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
}

TEST_F(RemoteConfigSystemTest, DoNotFetchBuildOptionSkipsTheFetch) {
    // The option must be in the list before the module starts its fetch in StartBoth.
    Plinth::AppDeclinations::BuildOptions::GetBuildOptions().push_back(
        Plinth::AppDeclinations::BuildOption::DoNotFetchRemoteConfig);
    PlinthTest::LogCapture log;
    RemoteConfigSystem& remoteConfig = StartBoth();

    EXPECT_EQ(_mock->GetFetchCount(), 0);
    // A skipped fetch counts as a success, and the readiness signal is still raised once.
    EXPECT_TRUE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(_readyCount, 1);
    EXPECT_TRUE(log.Contains("DoNotFetchRemoteConfig. RemoteConfig will not be fetched."));
}

TEST_F(RemoteConfigSystemTest, WithoutFirebaseModuleTheFirstFetchStillEnds) {
    PlinthTest::LogCapture log;
    // Firebase is not started here, so the fetch has nothing to run on and must end by itself with
    // a Warning.
    RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
    remoteConfig.Initialize();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Warning);
    // SetUp did provide a default for this key, but without Firebase it cannot be read.
    EXPECT_FALSE(remoteConfig.GetValueString("word").has_value());
}

TEST_F(RemoteConfigSystemTest, BadDefaultsAssetRegistersNothingAndTheFetchStillEnds) {
    PlinthTest::LogCapture log;
    // Replaces the defaults from SetUp. The log capture has to exist already, because the asset is
    // read, and its error logged, during this call.
    UseDefaults(R"({"_keys": ["a", "b"], "_values": ["1"]})");
    EXPECT_TRUE(log.Contains(
        "Discrepancy between keys and values. Keys count:2, values count:1. Defaults isn't deserialized!"));
    RemoteConfigSystem& remoteConfig = StartBoth();

    EXPECT_TRUE(remoteConfig.GetKeys().empty());
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(_readyCount, 1);
}

TEST_F(RemoteConfigSystemTest, LaterCallsDoNotFetchAgainButTheDebugRefetchDoes) {
    RemoteConfigSystem& remoteConfig = StartBoth();
    // Neither a second Initialize nor a direct fetch call may start another fetch once the first
    // is done. The frame after them gives a wrongly raised signal the chance to show.
    remoteConfig.Initialize();
    remoteConfig.FetchRemoteConfig();
    Engine().Step();
    EXPECT_EQ(_mock->GetFetchCount(), 1);
    EXPECT_EQ(_readyCount, 1);

    // Clearing this flag is what lets FetchRemoteConfig run again; the repeated fetch then raises
    // the signal a second time.
    remoteConfig.SetInitialFetchDone(false);
    remoteConfig.FetchRemoteConfig();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    Engine().Step();
    EXPECT_EQ(_mock->GetFetchCount(), 2);
    EXPECT_EQ(_readyCount, 2);
}

// --- readiness listeners ----------------------------------------------------------------

TEST_F(RemoteConfigSystemTest, ThrowingListenerDoesNotStopTheOthers) {
    StartFirebase(_mock);
    RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
    std::vector<std::string> calls;
    auto first = remoteConfig.OnConfigReady().Subscribe([&] { calls.push_back("first"); });
    // Placed between two others, so the test sees that the listener before it and the one after it
    // are both called.
    auto throwing = remoteConfig.OnConfigReady().Subscribe([&] {
        calls.push_back("throwing");
        throw std::runtime_error("listener broke");
    });
    auto last = remoteConfig.OnConfigReady().Subscribe([&] { calls.push_back("last"); });
    PlinthTest::LogCapture log;
    remoteConfig.Initialize();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    Engine().Step();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "throwing", "last"}));
    EXPECT_TRUE(LogHasPart(log, "listener broke"));
    // The listener's exception is caught and reported, both in the log and to Crashlytics.
    EXPECT_TRUE(CrashlyticsHas(::Firebase::Crashlytics::EntryKind::Exception, "listener broke"));
}

TEST_F(RemoteConfigSystemTest, ListenerAddedAfterTheSignalIsNotCalled) {
    RemoteConfigSystem& remoteConfig = StartBoth();
    int lateCalls = 0;
    auto late = remoteConfig.OnConfigReady().Subscribe([&] { ++lateCalls; });
    Engine().Step(3);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_TRUE(remoteConfig.IsInitialFetchDone());
}

// --- reads ------------------------------------------------------------------------------

TEST_F(RemoteConfigSystemTest, GetValueStringAbsentCases) {
    RemoteConfigSystem& remoteConfig = StartBoth();
    EXPECT_FALSE(remoteConfig.GetValueString("").has_value());
    EXPECT_FALSE(remoteConfig.GetValueString("missing").has_value());
    // An empty stored value counts as absent, like a key that does not exist.
    EXPECT_FALSE(remoteConfig.GetValueString("empty").has_value());
    EXPECT_FALSE(remoteConfig.GetValueString("WORD").has_value()); // keys are case-sensitive
    EXPECT_EQ(remoteConfig.GetValueString("word"), "hello");
    EXPECT_FALSE(remoteConfig.GetValue<GameConfig>("missing").has_value());
    EXPECT_FALSE(remoteConfig.GetValue<GameConfig>("empty").has_value());
    // A JSON null also reads as absent and raises nothing.
    EXPECT_FALSE(remoteConfig.GetValue<GameConfig>("null_value").has_value());
}

TEST_F(RemoteConfigSystemTest, GetValueParsesRecordsAndRaisesOnTextThatDoesNotParse) {
    RemoteConfigSystem& remoteConfig = StartBoth();
    const auto config = remoteConfig.GetValue<GameConfig>("game_config");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Level, 3);
    EXPECT_EQ(config->Name, "easy");

    // The value hello is not JSON, so a typed read throws; reading it as a string works.
    EXPECT_THROW((void)remoteConfig.GetValue<GameConfig>("word"), Plinth::Serialization::JsonException);
    // Valid JSON whose member has the wrong type. The value is changed after the good read above,
    // so this also shows that typed reads do not return an earlier result.
    _mock->ReplaceValue("game_config", R"({"Level":"three"})");
    EXPECT_THROW((void)remoteConfig.GetValue<GameConfig>("game_config"), std::exception);
    // The module itself is untouched by a bad value.
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_TRUE(remoteConfig.IsFetchSuccess());
}

struct NestedValueCase {
    const char* Name;
    std::size_t Depth;
    bool Refused;
};

class RemoteConfigNestedValueTest : public RemoteConfigSystemTest,
                                    public ::testing::WithParamInterface<NestedValueCase> {};

TEST_P(RemoteConfigNestedValueTest, ValueNestedPastTheLimitIsRefusedBeforeItIsRead) {
    RemoteConfigSystem& remoteConfig = StartBoth();
    // Replaced after start-up, so the first fetch is over and only the read below meets the
    // nesting.
    _mock->ReplaceValue("game_config", BpTest::NestedArrays(GetParam().Depth, "1"));
    PlinthTest::LogCapture log;
    if (GetParam().Refused) {
        EXPECT_THROW((void)remoteConfig.GetValue<Json>("game_config"), Plinth::Serialization::JsonException);
        // Expects the limit as a number in the message, so this text has to follow if
        // Engine::MaxJsonDepth changes.
        EXPECT_EQ(CountLogParts(log, "nested deeper than 64 levels"), 1);
    } else {
        const auto value = remoteConfig.GetValue<Json>("game_config");
        ASSERT_TRUE(value.has_value());
        // At the limit the value must come through whole, so it is written out again and compared
        // with the input.
        EXPECT_EQ(Plinth::Serialization::JsonSerializer::Dump(*value), BpTest::NestedArrays(GetParam().Depth, "1"));
        EXPECT_EQ(CountLogParts(log, "nested deeper than"), 0);
    }
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
}

// The first two cases pin the limit from both sides. The very deep ones check that refusal comes
// first, since walking so many levels by recursion could exhaust the stack.
INSTANTIATE_TEST_SUITE_P(Depths, RemoteConfigNestedValueTest,
                         ::testing::Values(NestedValueCase{"AtTheLimit", Engine::MaxJsonDepth, false},
                                           NestedValueCase{"OnePast", Engine::MaxJsonDepth + 1, true},
                                           NestedValueCase{"TenThousand", 10000, true},
                                           NestedValueCase{"HundredThousand", 100000, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- over the Firebase stand-in ---------------------------------------------------------

// The fetch's time-out counts real time, on a hand clock here: thousands of frames stepped
// while the server is silent must neither end the wait nor spoil a late answer.
class RemoteConfigRealTimeTest : public RemoteConfigSystemTest {
protected:
    RemoteConfigRealTimeTest() { _realTime = BpTest::RealTime::Manual; }

    // Starts a fetch against a server that holds its answer and returns while that fetch is open.
    // The source is set before Firebase starts, and the 200 ms limit before Initialize begins the
    // fetch.
    RemoteConfigSystem& StartHeldFetch(BpTest::LocalHttpServer& server) {
        ::Firebase::RemoteConfigSource::Set(server.Url("/config"));
        StartFirebase(std::make_shared<FirebaseAPI>());
        RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
        remoteConfig.SetFetchTimeout(std::chrono::milliseconds(200));
        _readyToken = remoteConfig.OnConfigReady().Subscribe([this] { ++_readyCount; });
        remoteConfig.Initialize();
        EXPECT_TRUE(PumpUntil([&] { return remoteConfig.IsFetching(); }));
        return remoteConfig;
    }

    Engine::Subscription _readyToken;
    int _readyCount = 0;
};

TEST_F(RemoteConfigRealTimeTest, FetchWithoutAnswerTimesOutOnRealTimeNotOnSteppedFrames) {
    // The last value makes the server hold the response until Release() is called.
    BpTest::LocalHttpServer server([](const std::string&) { return BpTest::LocalHttpServer::Response{503, {}, {}, true}; });
    RemoteConfigSystem& remoteConfig = StartHeldFetch(server);
    PlinthTest::LogCapture log;

    Engine().Step(2000); // half a minute of game time, no real time
    EXPECT_FALSE(remoteConfig.IsInitialFetchDone());
    // 150 ms is below the 200 ms limit, so the fetch stays open; the 60 ms added next make 210 and
    // end it.
    Engine().AdvanceRealTime(std::chrono::milliseconds(150));
    Engine().Step();
    EXPECT_FALSE(remoteConfig.IsInitialFetchDone());
    Engine().AdvanceRealTime(std::chrono::milliseconds(60));
    Engine().Step();
    EXPECT_TRUE(remoteConfig.IsInitialFetchDone());
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Warning);
    EXPECT_FALSE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(_readyCount, 1);
    EXPECT_TRUE(LogHasPrefix(log, RemoteConfigSystem::RemoteConfigFetchError));

    // The late answer changes nothing.
    server.Release();
    // The worker must have dealt with the released answer before the frames below, or the test
    // could pass without that answer ever arriving.
    ASSERT_TRUE(::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20)));
    Engine().Step(2);
    EXPECT_EQ(_readyCount, 1);
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Warning);
}

TEST_F(RemoteConfigRealTimeTest, AnAnswerAfterFiftyMillisecondsWithThousandsOfFramesMeanwhileIsReady) {
    BpTest::LocalHttpServer server([](const std::string&) {
        return BpTest::LocalHttpServer::Response{200, R"({"word":"late"})", {}, true};
    });
    RemoteConfigSystem& remoteConfig = StartHeldFetch(server);
    Engine().Step(2000);
    // 50 of the 200 ms are used, so the answer is in time although 2000 frames have passed.
    Engine().AdvanceRealTime(std::chrono::milliseconds(50));
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_TRUE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(_readyCount, 1);
}

class RemoteConfigOverStandInTest : public RemoteConfigSystemTest {
protected:
    RemoteConfigOverStandInTest() {
        // The callback sets the folder for each engine context built with it, so Restart finds
        // what the run before it stored there.
        _configure = [this](Engine::EngineContextDef& def) { def.DataFolder = _device.Path(); };
    }
    void WriteTemplate(const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before it is named as the source.
        std::ofstream(_template.Path() / "remote.json") << text;
        ::Firebase::RemoteConfigSource::Set((_template.Path() / "remote.json").string());
    }
    RemoteConfigSystem& Run() {
        StartFirebase(std::make_shared<FirebaseAPI>());
        RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
        remoteConfig.Initialize();
        EXPECT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
        return remoteConfig;
    }
    // A new run on the same device: a new engine context over the same data folder.
    void Restart() {
        // Lets the worker finish with the old context before that context is destroyed.
        EXPECT_TRUE(::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20)));
        // The old context is destroyed first; assigning the new one directly would build it while
        // the old one still existed.
        _engine.reset();
        _engine = std::make_unique<BpTest::EngineTestContext>(_configure);
        // The new context needs its own thread manager before modules are started in it.
        Plinth::ThreadManager::Create();
    }

    BpTest::TempFolder _device{"bp-rc-device"};
    BpTest::TempFolder _template{"bp-rc-template"};
};

TEST_F(RemoteConfigOverStandInTest, RemoteValuesWinOverDefaultsAndABrokenTemplateKeepsThem) {
    WriteTemplate(R"({"game_config": {"Level": 7, "Name": "hard"}, "extra": "x"})");
    {
        // The reference lives only in this block, because Restart replaces the engine context it
        // was created in.
        RemoteConfigSystem& remoteConfig = Run();
        EXPECT_TRUE(remoteConfig.IsFetchSuccess());
        const auto config = remoteConfig.GetValue<GameConfig>("game_config");
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->Level, 7);
        EXPECT_EQ(remoteConfig.GetValueString("extra"), "x");
        EXPECT_EQ(remoteConfig.GetValueString("word"), "hello"); // only in the defaults
    }

    // Next run: the template is broken; the values activated last time stay. A debug
    // device fetches without cache, so the broken template is really read.
    WriteTemplate("{ not json");
    Restart();
    Plinth::AppDeclinations::BuildOptions::GetBuildOptions().push_back(Plinth::AppDeclinations::BuildOption::DebugMenu);
    PlinthTest::LogCapture log;
    RemoteConfigSystem& remoteConfig = Run();
    EXPECT_FALSE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    EXPECT_TRUE(LogHasPart(log, "is not usable (it is not JSON)"));
    // 7 comes from the template activated in the first run; falling back to the defaults would
    // give 3.
    EXPECT_EQ(remoteConfig.GetValue<GameConfig>("game_config")->Level, 7);
}

struct DeepTemplateCase {
    const char* Name;
    std::string Text;
    bool OverHttp;
};

class RemoteConfigDeepTemplateTest : public RemoteConfigOverStandInTest,
                                     public ::testing::WithParamInterface<DeepTemplateCase> {
protected:
    /// The stand-in's cached templates in its state file.
    std::string CachedOnDisk() const {
        // Gives the fetched and the activated template as one text for comparison. Parsing runs
        // without exceptions, so a file that is missing or broken gives "unreadable", and an
        // absent member is written as null.
        std::ifstream in(_device.Path() / "firebase_remote_config.json");
        const auto json = nlohmann::json::parse(in, nullptr, false);
        return json.is_discarded() ? std::string("unreadable")
                                   : json.value("Fetched", nlohmann::json()).dump() + " " +
                                         json.value("Activated", nlohmann::json()).dump();
    }
};

TEST_P(RemoteConfigDeepTemplateTest, FetchIsReportedFailedAndTheLastGoodValuesStay) {
    WriteTemplate(R"({"game_config": {"Level": 7, "Name": "hard"}})");
    // The first run must succeed, or there would be no good values for the second one to keep.
    ASSERT_TRUE(Run().IsFetchSuccess());
    const std::string cached = CachedOnDisk();

    const std::string body = GetParam().Text;
    // The handler holds its own copy of the text. The server is started in every case but used
    // only when OverHttp is set, and it answers without holding.
    BpTest::LocalHttpServer server([body](const std::string&) { return BpTest::LocalHttpServer::Response{200, body, {}, false}; });
    if (GetParam().OverHttp) {
        ::Firebase::RemoteConfigSource::Set(server.Url("/config"));
    } else {
        WriteTemplate(body);
    }
    Restart();
    Plinth::AppDeclinations::BuildOptions::GetBuildOptions().push_back(Plinth::AppDeclinations::BuildOption::DebugMenu);
    PlinthTest::LogCapture log;
    RemoteConfigSystem& remoteConfig = Run();
    // The state file is compared below, so the worker must have finished with it first.
    ASSERT_TRUE(::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20)));

    EXPECT_FALSE(remoteConfig.IsFetchSuccess());
    EXPECT_EQ(remoteConfig.GetStatus(), ModuleStatus::Ready);
    // The refusal must be reported once, not again for each step that meets the template.
    EXPECT_EQ(CountLogParts(log, "is not usable (it is nested deeper than 64 levels"), 1);
    EXPECT_EQ(remoteConfig.GetValue<GameConfig>("game_config")->Level, 7);
    // Neither the fetched nor the activated copy may change, so the refused template cannot come
    // back in a later run.
    EXPECT_EQ(CachedOnDisk(), cached);
}

// In the Whole cases the template itself is nested arrays; in the Value cases it is an object with
// the nesting below game_config. The largest depth of each also runs over HTTP.
INSTANTIATE_TEST_SUITE_P(
    Templates, RemoteConfigDeepTemplateTest,
    ::testing::Values(DeepTemplateCase{"Whole10000", BpTest::NestedArrays(10000), false},
                      DeepTemplateCase{"Whole100000", BpTest::NestedArrays(100000), false},
                      DeepTemplateCase{"Value10000", BpTest::ObjectWithNestedMember("game_config", 10000), false},
                      DeepTemplateCase{"Value100000", BpTest::ObjectWithNestedMember("game_config", 100000), false},
                      DeepTemplateCase{"Whole100000OverHttp", BpTest::NestedArrays(100000), true},
                      DeepTemplateCase{"Value100000OverHttp", BpTest::ObjectWithNestedMember("game_config", 100000), true}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

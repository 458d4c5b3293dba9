// The ANR watchdog controller: remote values to the watchdog's calls (a recording bridge),
// the stall operation reached by name and gated on a debug device, and one run of the
// real watchdog stand-in against a frame loop held on purpose.
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatController.h"

#include "Plinth/Modules/ANRWatchCat/AnrWatchCatJava.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ReflectionExtensions.h"
#include "platform/engine/Log.h"
#include "platform/sdk/android/ANRWatchCat.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Plinth::Modules::ANRWatchCat::AnrWatchCatController;
using Plinth::Modules::ANRWatchCat::IAnrWatchCatJava;
using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;
using namespace std::chrono_literals;

// Writes each call down as text, in order, so a test compares the whole sequence and a surplus or
// misplaced call fails it as surely as a missing one.
class RecordingJava final : public IAnrWatchCatJava {
public:
    void InitAnr(int timeout, int interval, int reserved, int depth, int restarts, int restartLimit,
                 const std::string& path, const std::string& version) override {
        // The real path changes from run to run, so the text holds the fixed word "path" in its
        // place and the value itself is kept in Path for the path test.
        Calls.push_back("initAnr(" + std::to_string(timeout) + "," + std::to_string(interval) + "," +
                        std::to_string(reserved) + "," + std::to_string(depth) + "," + std::to_string(restarts) + "," +
                        std::to_string(restartLimit) + ",path," + version + ")");
        Path = path;
    }
    void Enable(int mode) override { Calls.push_back("enable(" + std::to_string(mode) + ")"); }
    void Exit() override { Calls.push_back("exit()"); }
    void CreateAnr() override { Calls.push_back("createANR()"); }
    std::vector<std::string> Calls;
    std::string Path;
};

constexpr const char* Example =
    R"({"ShouldInitialize": true, "TimeoutCheckDuration": 5000, "CheckInterval": 1000, "MaxCallstackDepth": 15, "RestartCount": 3, "WatchdogMode": 1})";
// The time-out is present but the switch is false, so a value like this must not start anything.
constexpr const char* Off = R"({"ShouldInitialize": false, "TimeoutCheckDuration": 5000})";
// What Example must turn into. The restart count of 3 is passed twice, as restarts and as
// restartLimit. The 2 does not come from the configuration: it is still there in the
// AbsentFieldsAreZero case, where the configured numbers are 0. WatchdogMode is missing here
// because it goes to enable.
constexpr const char* Start = "initAnr(5000,1000,2,15,3,3,path,1)";

struct ConfigCase {
    const char* Name;
    std::vector<std::optional<std::string>> Values; ///< at Initialize, then one per fetch; nullopt: absent
    std::vector<std::string> Calls;
    bool Running;
};

class AnrWatchCatConfigToCalls : public ::testing::TestWithParam<ConfigCase> {};

// Replays the values of one case against a fresh controller and compares the full list of bridge
// calls, then the final running state.
TEST_P(AnrWatchCatConfigToCalls, EachValueMakesTheCallsOfItsRule) {
    const ConfigCase& c = GetParam();
    BpTest::EngineTestContext engine;
    PlinthTest::LogCapture log;
    Engine::ScopedLogMute mute;
    auto java = std::make_shared<RecordingJava>();
    AnrWatchCatController controller(java, [] { return true; });
    RemoteConfigSystemFake remote;
    // The fake announces readiness on each fill: the controller hears every value after the first.
    for (std::size_t i = 0; i < c.Values.size(); ++i) {
        // An absent value is entered as an empty text under the same key, so "absent" in the cases
        // means empty as far as the controller can see.
        remote.Initialize(std::map<std::string, std::string>{
            {AnrWatchCatController::AnrWatchCatConfig, c.Values[i].value_or("")}});
        // Initialize comes after the first fill, so the first value is read at start-up and the
        // later ones arrive through the announcement. This way both routes are covered by one list
        // of values.
        if (i == 0) {
            controller.Initialize(&remote);
        }
    }
    EXPECT_EQ(java->Calls, c.Calls);
    EXPECT_EQ(controller.IsRunning(), c.Running);
}

// A controller starts the watchdog at most once: a second identical value adds no call, and in
// NoRestartAfterExit the third value is valid and switched on but still brings no second initAnr.
// A text that is broken, is an array or has a wrong member type changes nothing, whether it comes
// before the start or after it. A JSON null also leaves a running watchdog running; only a
// readable record with the switch off makes it exit.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnrWatchCatConfigToCalls,
    ::testing::Values(
        ConfigCase{"NoValue", {std::nullopt, std::nullopt}, {}, false},
        ConfigCase{"StartsOnceForTwoIdenticalValues", {Example, Example}, {Start, "enable(1)"}, true},
        ConfigCase{"StartsOnALaterValue", {std::nullopt, Example}, {Start, "enable(1)"}, true},
        ConfigCase{"OffBeforeAnyStart", {Off, Off}, {}, false},
        ConfigCase{"OffAfterAStartExits", {Example, Off}, {Start, "enable(1)", "exit()"}, false},
        ConfigCase{"NoRestartAfterExit", {Example, Off, Example}, {Start, "enable(1)", "exit()"}, false},
        ConfigCase{"AbsentFieldsAreZero", {R"({"ShouldInitialize":true})"}, {"initAnr(0,0,2,0,0,0,path,1)", "enable(0)"},
                   true},
        ConfigCase{"MalformedIsIgnored", {"{not json", Example, "[1,2]", R"({"ShouldInitialize":"yes"})"},
                   {Start, "enable(1)"}, true},
        ConfigCase{"NullLeavesItAsItIs", {Example, "null"}, {Start, "enable(1)"}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AnrWatchCatControllerPath, TheReportPathIsInTheDataFolderNamedByUtcTicks) {
    BpTest::EngineTestContext engine;
    auto java = std::make_shared<RecordingJava>();
    AnrWatchCatController controller(java, [] { return true; });
    RemoteConfigSystemFake remote;
    remote.Initialize(std::map<std::string, std::string>{{AnrWatchCatController::AnrWatchCatConfig, Example}});
    controller.Initialize(&remote);
    const std::filesystem::path path(java->Path);
    EXPECT_EQ(path.parent_path(), engine.Folder().Path());
    const std::string name = path.filename().string();
    // This has to be an ASSERT: the prefix and suffix together guarantee at least 7 characters, so
    // the unsigned subtraction in the next step cannot wrap.
    ASSERT_TRUE(name.starts_with("nr_") && name.ends_with(".dat")) << name;
    // Drops the 3 characters of "nr_" and the 4 of ".dat". A name of 25 characters leaves 25 - 7 =
    // 18 digits.
    const std::string digits = name.substr(3, name.size() - 7);
    // Ticks of 100 nanoseconds counted from the year 1 have 18 digits for present dates, whereas
    // Unix milliseconds have 13, so the bound catches a wrong unit or epoch.
    EXPECT_GE(digits.size(), 18u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << name;
}

TEST(AnrWatchCatTestAnr, ReachedByNameItStallsOnlyWithTheWatchdogHeldAndOnADebugDevice) {
    struct Case {
        bool Started;
        bool DebugDevice;
        bool CreatesAnr;
        bool StoppedSince = false; ///< a later value switched the watchdog off
    };
    // The four rows are: never started, started on a device that is not a debug one, started on a
    // debug device, and started but switched off since. Only the third may stall.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true},
                         Case{true, true, false, true}}) {
        BpTest::EngineTestContext engine;
        Engine::ScopedLogMute mute;
        auto java = std::make_shared<RecordingJava>();
        AnrWatchCatController controller(java, [debug = c.DebugDevice] { return debug; });
        // Zero for both values keeps the permitted stall from holding up the test run; only the
        // bridge call matters here.
        controller.SetTestAnrStall(0, 0ms);
        RemoteConfigSystemFake remote;
        // Without a start the fake stays unfilled, so Initialize finds no value to act on.
        if (c.Started) {
            remote.Initialize(std::map<std::string, std::string>{{AnrWatchCatController::AnrWatchCatConfig, Example}});
        }
        controller.Initialize(&remote);
        if (c.StoppedSince) {
            // Nothing would watch the stall any more.
            remote.Initialize(std::map<std::string, std::string>{{AnrWatchCatController::AnrWatchCatConfig, Off}});
            ASSERT_FALSE(controller.IsRunning());
        }
        // Forgets the calls made by starting and stopping, so what is compared below comes from
        // TestAnr alone.
        java->Calls.clear();
        // The method is looked up by its name as text, so renaming it would still compile and
        // would only show up here at run time.
        Plinth::ReflectionExtensions::CallViaReflection(controller, "TestAnr");
        EXPECT_EQ(java->Calls, c.CreatesAnr ? std::vector<std::string>{"createANR()"} : std::vector<std::string>{})
            << c.Started << c.DebugDevice << c.StoppedSince;
    }
}

TEST(AnrWatchCatWatchdog, AFrameLoopHeldOnPurposeLeavesAReportWithTheRoutineAndRecentLogLines) {
    BpTest::EngineTestContext engine;
    PlinthTest::LogCapture log;
    Engine::ScopedLogMute mute;
    // No bridge is passed, and the controller then drives Android::ANRWatchCat itself, as the
    // IsWatching check below confirms.
    AnrWatchCatController controller(nullptr, [] { return true; });
    RemoteConfigSystemFake remote;
    remote.Initialize(std::map<std::string, std::string>{
        {AnrWatchCatController::AnrWatchCatConfig,
         R"({"ShouldInitialize":true,"TimeoutCheckDuration":150,"CheckInterval":20,"MaxCallstackDepth":10,"RestartCount":0,"WatchdogMode":1})"}});
    controller.Initialize(&remote);
    ASSERT_TRUE(controller.IsRunning());
    ASSERT_TRUE(Android::ANRWatchCat::IsWatching());
    // The report count belongs to the whole process and not to this controller, so the test waits
    // for one more than the count it found.
    const int before = Android::ANRWatchCat::GetReportCount();
    engine.Step(5);
    // Written before the stall so that it is among the recent lines the report has to contain.
    Engine::WriteLog(Engine::LogType::Log, "the last line before the stall", "test");

    // Held well past the time-out; the watchdog thread writes while the main thread sleeps.
    controller.SetTestAnrStall(40, 20ms);
    Plinth::ReflectionExtensions::CallViaReflection(controller, "TestAnr");
    // The report is written on another thread, so the test waits for it, for up to 10 seconds,
    // before it looks for the file.
    ASSERT_TRUE(Android::ANRWatchCat::WaitForReports(before + 1, 10s));

    // The file name contains the time and cannot be known beforehand, so the report is found by
    // its prefix.
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(engine.Folder().Path())) {
        if (entry.path().filename().string().starts_with("nr_")) {
            reports.push_back(entry.path());
        }
    }
    // The stall lasts longer than five time-outs, yet a single hold must leave a single report.
    ASSERT_EQ(reports.size(), 1u);
    std::ifstream file(reports[0]);
    std::stringstream text;
    text << file.rdbuf();
    const std::string report = text.str();
    EXPECT_NE(report.find("main_thread_routine: " + std::string(AnrWatchCatController::TestAnrRoutine)),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("the last line before the stall"), std::string::npos) << report;
    EXPECT_NE(report.find("ANRWatchCat.createANR"), std::string::npos) << report;

    // Switching off through the configuration also stops the process-wide watchdog, which would
    // otherwise go on watching during later tests.
    remote.Initialize(std::map<std::string, std::string>{{AnrWatchCatController::AnrWatchCatConfig, Off}});
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_FALSE(Android::ANRWatchCat::IsWatching());
}

} // namespace

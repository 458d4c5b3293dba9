// The native logger: the factory's pick per platform, and the Android levels reaching the
// engine's log through the Java logger's stand-in, one line per call without a tag of
// the caller's.
#include "Plinth/Modules/NativeLogger/NativeLogger.h"

#include "Plinth/Modules/NativeLogger/NativeLoggerFactory.h"
#include "Plinth/Modules/NativeLogger/NativeLoggers.h"
#include "Plinth/Modules/NativePlugins/Android/Logger/NativeLogger.h"
#include "Plinth/PlinthTestSupport.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Plinth::Modules::NativeLogger::INativeLogger;
using Plinth::Modules::NativeLogger::NativeLogger;
using Plinth::Modules::NativeLogger::NativeLoggerFactory;

// The engine lives as long as the returned object, so a caller must keep it in a local variable
// while it logs.
BpTest::EngineTestContext OnPlatform(Engine::RuntimePlatform platform) {
    return BpTest::EngineTestContext([platform](Engine::EngineContextDef& def) { def.Platform = platform; });
}

// One static log call with the type and the exact text it should leave in the engine's log. Name
// becomes the suffix of the generated test's name, so it may hold only letters and digits.
struct LevelCase {
    const char* Name;
    std::function<void(const std::string&)> Call;
    Engine::LogType Type;
    const char* Line;
};

class NativeLoggerAndroidLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NativeLoggerAndroidLevels, EachLevelReachesTheEngineLogAsLogcatWritesIt) {
    const LevelCase& c = GetParam();
    auto engine = OnPlatform(Engine::RuntimePlatform::Android);
    // The factory picks by the current platform, so the engine must be running before this call.
    NativeLogger::SetInstance(NativeLoggerFactory::CreateImplementation());
    // Declared after the engine and therefore destroyed before it. It starts here so that only the
    // call under test is captured.
    PlinthTest::LogCapture log;
    c.Call("Sync done");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Type, c.Type);
    EXPECT_EQ(log.Entries()[0].Category, "logcat");
    EXPECT_EQ(log.Entries()[0].Message, c.Line);
    // The instance is static and would outlive this test's engine, so it is taken out again.
    NativeLogger::SetInstance(nullptr);
}

// Verbose, Debug and Info all arrive as the plain Log type, so only the letter at the start of the
// line tells them apart. Warning and Error have types of their own. A call that gives no tag is
// written under BlockPuzzle.
INSTANTIATE_TEST_SUITE_P(
    Levels, NativeLoggerAndroidLevels,
    ::testing::Values(LevelCase{"Verbose", &NativeLogger::Verbose, Engine::LogType::Log, "V/BlockPuzzle: Sync done"},
                      LevelCase{"Debug", &NativeLogger::Debug, Engine::LogType::Log, "D/BlockPuzzle: Sync done"},
                      LevelCase{"Info", &NativeLogger::Info, Engine::LogType::Log, "I/BlockPuzzle: Sync done"},
                      LevelCase{"Warning", &NativeLogger::Warning, Engine::LogType::Warning,
                                "W/BlockPuzzle: Sync done"},
                      LevelCase{"Error", &NativeLogger::Error, Engine::LogType::Error, "E/BlockPuzzle: Sync done"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Calls the Android bridge directly, so no logger instance needs to be set. With two arguments the
// first is the tag, giving "I/Cloud: Sync"; with one the default tag is used. Wtf is written with
// the letter A and arrives as an Assert entry.
TEST(NativeLoggerBridge, TaggedFormsAndWtfKeepTheCallersTagAndTheHighestLevel) {
    auto engine = OnPlatform(Engine::RuntimePlatform::Android);
    PlinthTest::LogCapture log;
    using Bridge = Plinth::Modules::NativePlugins::Android::NativeLogger;
    Bridge::Info("Cloud", "Sync");
    Bridge::Wtf("never");
    ASSERT_EQ(log.Messages(), (std::vector<std::string>{"I/Cloud: Sync", "A/BlockPuzzle: never"}));
    EXPECT_EQ(log.Entries()[1].Type, Engine::LogType::Assert);
}

// Lines is the number of entries one warning leaves: one on Android, none on iOS or LinuxPlayer,
// although the factory is asked on each of them.
TEST(NativeLoggerFactoryPick, OnlyAndroidWritesAnythingAndNoServiceDropsTheLine) {
    struct Case {
        Engine::RuntimePlatform Platform;
        std::size_t Lines;
    };
    for (const Case c : {Case{Engine::RuntimePlatform::Android, 1}, Case{Engine::RuntimePlatform::IPhonePlayer, 0},
                         Case{Engine::RuntimePlatform::LinuxPlayer, 0}}) {
        auto engine = OnPlatform(c.Platform);
        NativeLogger::SetInstance(NativeLoggerFactory::CreateImplementation());
        PlinthTest::LogCapture log;
        NativeLogger::Warning("w");
        EXPECT_EQ(log.Entries().size(), c.Lines) << static_cast<int>(c.Platform);
        // With no instance set a call is simply dropped and doesn't crash, so the count stays at 1
        // on Android and at 0 elsewhere.
        NativeLogger::SetInstance(nullptr);
        NativeLogger::Error("before start-up");
        EXPECT_EQ(log.Entries().size(), c.Lines);
    }
}

// The editor logger is built by hand, without the factory or a shared instance, and each call must
// leave one entry of the right type in call order.
TEST(NativeLoggerEditorLog, WritesThroughTheSystemLoggerAtTheMatchingLevel) {
    BpTest::EngineTestContext engine;
    PlinthTest::LogCapture log;
    Plinth::Modules::NativeLogger::NativeLoggerEditor editor;
    editor.LogVerbose("v");
    editor.LogWarning("w");
    editor.LogError("e");
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].Type, Engine::LogType::Log);
    EXPECT_EQ(log.Entries()[1].Type, Engine::LogType::Warning);
    EXPECT_EQ(log.Entries()[2].Type, Engine::LogType::Error);
}

} // namespace

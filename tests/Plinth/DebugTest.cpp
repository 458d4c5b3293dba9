/*
 * Checks what Debug writes to the engine log and what it reports to Crashlytics. Each test starts
 * from a reset application and an empty report list, captures the log lines and compares their
 * levels, texts or number. The last tests cover Initialize, which turns logging on or off from a
 * caller's decision or, without one, from the development-build flag. That switch belongs to the
 * engine and not to a test, so it has to be turned on again afterwards.
 */
#include "Plinth/Debug.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Plinth/Exceptions.h"
#include "PlinthTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace {

using Plinth::Debug;
using Plinth::HandledException;
using Engine::Color;
using Engine::LogType;

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ApplicationDef def;
        def.DataFolder = _folder.Path();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an
        // application that did not start.
        ASSERT_TRUE(Engine::Application::Reset(def));
        Firebase::Crashlytics::Clear();
    }
    void TearDown() override {
        // The Initialize tests can leave logging off, and a later test that captures lines would
        // then see none.
        Engine::SetLogEnabled(true);
        Firebase::Crashlytics::Clear();
        // Moves the application off the temporary folder while _folder still exists; members are
        // destroyed after TearDown.
        Engine::Application::Reset(Engine::ApplicationDef{});
    }

    BpTest::TempFolder _folder{"bp-debug"};
};

struct RichCase {
    const char* message;
    std::optional<Color> color;
    const char* tag;
    const char* expected;
};

class DebugRichFormTest : public DebugTest, public ::testing::WithParamInterface<RichCase> {};

TEST_P(DebugRichFormTest, WritesTheTaggedColouredLineAtMessageLevel) {
    const RichCase& c = GetParam();
    PlinthTest::LogCapture log;
    Debug::Log(c.message, c.color, c.tag);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Type, LogType::Log);
    EXPECT_EQ(log.Entries()[0].Message, c.expected);
}

// Without a colour the line is grey, 808080FF. For the rounding case, 0.5 * 255 = 127.5 gives 80,
// 0.2 * 255 = 51 gives 33, and 0.998 * 255 = 254.49 gives FE. In the last case 1.5 is held at FF
// and -0.5 at 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebugRichFormTest,
    ::testing::Values(
        RichCase{"x", std::nullopt, "", "[<b></b>]: <color=#808080FF>x</color>"},
        RichCase{"Ready", Color{0, 1, 0, 1}, "Ads", "[<b>Ads</b>]: <color=#00FF00FF>Ready</color>"},
        RichCase{"wait", Color{0, 1, 1, 1}, "", "[<b></b>]: <color=#00FFFFFF>wait</color>"},
        // Channels are rounded to the nearest byte; out-of-range ones are clamped, never spill.
        RichCase{"r", Color{0.5f, 0.2f, 0.998f, 0.0f}, "t", "[<b>t</b>]: <color=#8033FE00>r</color>"},
        RichCase{"c", Color{1.5f, -0.5f, 0, 1}, "", "[<b></b>]: <color=#FF0000FF>c</color>"}));

TEST_F(DebugTest, PlainFormsForwardAtTheirLevel) {
    PlinthTest::LogCapture log;
    Debug::Log("m");
    Debug::LogWarning("w");
    Debug::LogError("e");
    Debug::LogFormat("{0} of {1}", 3, "five");
    Debug::LogErrorFormat("{0}!", "bad");
    Debug::LogException(std::runtime_error("oops"));
    // Fatal on purpose: the lines below index the entries, which is only valid when all six are
    // there.
    ASSERT_EQ(log.Entries().size(), 6u);
    EXPECT_EQ(log.Entries()[0].Type, LogType::Log);
    EXPECT_EQ(log.Entries()[1].Type, LogType::Warning);
    EXPECT_EQ(log.Entries()[2].Type, LogType::Error);
    EXPECT_EQ(log.Entries()[3].Message, "3 of five");
    EXPECT_EQ(log.Entries()[4].Type, LogType::Error);
    EXPECT_EQ(log.Entries()[4].Message, "bad!");
    EXPECT_EQ(log.Entries()[5].Type, LogType::Exception);
    EXPECT_EQ(log.Entries()[5].Message, "std.runtime_error: oops");
}

TEST_F(DebugTest, AssertWritesOnlyWhenTheConditionFails) {
    PlinthTest::LogCapture log;
    Debug::Assert(true, "x");
    EXPECT_TRUE(log.Entries().empty());
    Debug::Assert(false, "x");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Type, LogType::Assert);
    EXPECT_EQ(log.Entries()[0].Message, "x");
}

TEST_F(DebugTest, HandledExceptionIsLoggedInMagentaAndReportedOnce) {
    PlinthTest::LogCapture log;
    HandledException handled(nullptr, nullptr, "m");
    log.Clear(); // building it wrote its own error line
    Debug::LogHandledException(handled);
    ASSERT_EQ(log.Entries().size(), 1u);
    // LogHandledException puts "Handled exception: " before the exception's own text. The
    // Crashlytics report below carries that text without the prefix.
    EXPECT_EQ(log.Entries()[0].Message,
              "[<b></b>]: <color=#FF00FFFF>Handled exception: Handled Exception: Null object Message: m</color>");

    auto reports = Firebase::Crashlytics::GetRecentEntries();
    // Exactly one report, although the exception was both built and logged: the two steps together
    // must not report it twice.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Kind, Firebase::Crashlytics::EntryKind::Exception);
    EXPECT_EQ(reports[0].Text, "Handled Exception: Null object Message: m");
}

TEST_F(DebugTest, InitializeSilencesEveryLevelOffADebugDevice) {
    PlinthTest::LogCapture log;
    Engine::Application::SetDebugBuild(false);
    Debug::Initialize([] { return false; });
    Debug::Log("m");
    Debug::LogWarning("w");
    Debug::LogError("e");
    Debug::LogException(std::runtime_error("x"));
    Debug::Assert(false, "a");
    Debug::Log("rich", Color{1, 0, 0, 1}, "tag");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(Engine::IsLogEnabled());
}

// The decision overrules the build flag in both directions. Only an empty function lets the flag
// decide.
TEST_F(DebugTest, InitializeFollowsTheDecisionAndThenTheBuildFlag) {
    Engine::Application::SetDebugBuild(false);
    Debug::Initialize([] { return true; });
    EXPECT_TRUE(Engine::IsLogEnabled());

    Engine::Application::SetDebugBuild(true);
    Debug::Initialize([] { return false; });
    EXPECT_FALSE(Engine::IsLogEnabled()) << "the decision has the last word";

    Debug::Initialize({});
    EXPECT_TRUE(Engine::IsLogEnabled()) << "no decision: the development-build flag holds";
}

// The flag is on, so the silent log shows that a failed decision counts as false and does not fall
// back to the flag. The exception stays inside Initialize and ends up as one report.
TEST_F(DebugTest, ADecisionThatThrowsCountsAsNotADebugDeviceAndIsReported) {
    Engine::Application::SetDebugBuild(true);
    Debug::Initialize([]() -> bool { throw std::runtime_error("no token"); });
    EXPECT_FALSE(Engine::IsLogEnabled());
    auto reports = Firebase::Crashlytics::GetRecentEntries();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text, "no token");
}

} // namespace

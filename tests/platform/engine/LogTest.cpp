/*
 * Checks how one written line reaches the added sinks, the list of recent entries and the log
 * file. All of these, and the on/off switch, are shared by the whole process, so the fixture
 * clears or resets them around each test. Its own sink copies each entry it receives into a vector
 * that the tests compare with the recent entries.
 */
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRecentLogEntries();
        // The sink captures this, so it has to be removed before the fixture is destroyed;
        // TearDown does that.
        _sink = AddLogSink([this](const LogEntry& entry) { _captured.push_back(entry); });
    }
    void TearDown() override {
        RemoveLogSink(_sink);
        // Restored here because a test that stops early at a failed ASSERT would otherwise leave
        // its switch or file setting to the next one.
        SetLogEnabled(true);
        SetLogFile("");
        ClearRecentLogEntries();
    }

    int _sink = 0;
    std::vector<LogEntry> _captured;
    ScopedLogMute _mute; // these lines are expected; keep them off the test output
};

constexpr LogType AllTypes[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert, LogType::Exception};

TEST_F(LogTest, SinksGetTheLineWithItsLevelAndCategory) {
    WriteLog(LogType::Warning, "careful", "prefs");
    ASSERT_EQ(_captured.size(), 1u);
    EXPECT_EQ(_captured[0].Type, LogType::Warning);
    EXPECT_EQ(_captured[0].Message, "careful");
    EXPECT_EQ(_captured[0].Category, "prefs");
    EXPECT_EQ(_captured[0].Context, "");

    // TearDown removes the same id once more, so a second removal has to be harmless.
    RemoveLogSink(_sink);
    WriteLog(LogType::Log, "not captured");
    EXPECT_EQ(_captured.size(), 1u);
    // Recent entries do not depend on sinks: both lines are there although the sink saw one.
    EXPECT_EQ(GetRecentLogEntries().size(), 2u);
}

TEST_F(LogTest, TheSwitchSilencesEveryLevel) {
    SetLogEnabled(false);
    EXPECT_FALSE(IsLogEnabled());
    for (const LogType type : AllTypes) {
        WriteLog(type, "silenced");
    }
    EXPECT_TRUE(_captured.empty());
    EXPECT_TRUE(GetRecentLogEntries().empty());

    SetLogEnabled(true);
    for (const LogType type : AllTypes) {
        WriteLog(type, "heard");
    }
    EXPECT_EQ(_captured.size(), std::size(AllTypes));
}

TEST_F(LogTest, TheRecentEntriesKeepTheLast500) {
    // 600 lines into room for 500 push out the oldest 100, numbers 0 to 99, so the front is "100".
    for (int i = 0; i < 600; ++i) {
        WriteLog(LogType::Log, std::to_string(i));
    }
    const auto entries = GetRecentLogEntries();
    ASSERT_EQ(entries.size(), 500u);
    EXPECT_EQ(entries.front().Message, "100");
    EXPECT_EQ(entries.back().Message, "599");
}

TEST_F(LogTest, TheLogFileGetsEveryLevelOnceSet) {
    BpTest::TempFolder folder{"bp-log"};
    const auto file = folder.Path() / "log.txt";
    WriteLog(LogType::Log, "before the file");
    SetLogFile(file.string());
    WriteLog(LogType::Log, "plain line");
    WriteLog(LogType::Error, "broken thing", "net");
    // Ends the writing before the file is read back, which leaves the two middle lines out of
    // four.
    SetLogFile("");
    WriteLog(LogType::Log, "after the file");

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u);
    // A line written without a category is filed under "engine".
    EXPECT_NE(lines[0].find("Log [engine] plain line"), std::string::npos);
    EXPECT_NE(lines[1].find("Error [net] broken thing"), std::string::npos);
}

TEST_F(LogTest, ASinkThatLogsOrThrowsDoesNotBreakTheLog) {
    const int noisy = AddLogSink([](const LogEntry& entry) {
        if (entry.Message == "outer") {
            WriteLog(LogType::Log, "inner");
        }
    });
    const int thrower = AddLogSink([](const LogEntry&) { throw std::runtime_error("sink failed"); });
    // The outer line is stored before the sinks run, which is why "inner" comes second. The
    // exception from the other sink does not reach this call.
    WriteLog(LogType::Log, "outer");
    RemoveLogSink(noisy);
    RemoveLogSink(thrower);

    const auto entries = GetRecentLogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Message, "outer");
    EXPECT_EQ(entries[1].Message, "inner");
    ASSERT_EQ(_captured.size(), 1u) << "a nested line skips the added sinks";
}

} // namespace

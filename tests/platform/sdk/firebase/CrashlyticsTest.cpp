/*
 * Exercises the in-memory entry list of Crashlytics and the crashlytics.txt log beside it. Both
 * are reached through static calls, so the fixture points the application at a temporary folder
 * and clears the entries before and after a test. The tests write through the public calls, then
 * compare the entries in memory with the lines read back from the file.
 */
#include "platform/engine/Application.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Firebase::Crashlytics;

namespace {

class InitializeModuleException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives an empty list when the file can't be opened, so a missing log shows up as a wrong line
// count.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class CrashlyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ApplicationDef def;
        def.DataFolder = _folder.Path();
        // Must succeed before an entry is written, because the log goes to the data folder set
        // here.
        ASSERT_TRUE(Engine::Application::Reset(def));
        Crashlytics::Clear();
    }
    void TearDown() override {
        Crashlytics::Clear();
        // Takes the folder away from the application before _folder is destroyed with the fixture.
        Engine::Application::Reset(Engine::ApplicationDef{});
    }

    BpTest::TempFolder _folder{"bp-crashlytics"};
};

TEST_F(CrashlyticsTest, EachCallIsKeptAndAppendedToTheFile) {
    Crashlytics::Log("Zelk 1.0.0");
    Crashlytics::LogException(InitializeModuleException("Ads initialization"));
    Crashlytics::SetCustomKey("level", "Easy");
    Crashlytics::SetUserId("user-1");

    const auto entries = Crashlytics::GetRecentEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Kind, Crashlytics::EntryKind::Log);
    EXPECT_EQ(entries[0].Text, "Zelk 1.0.0");
    EXPECT_EQ(entries[1].Kind, Crashlytics::EntryKind::Exception);
    EXPECT_EQ(entries[1].Text, "Ads initialization");
    // Searched for rather than compared whole: the class sits in an unnamed namespace, so its
    // reported name may carry a qualifier.
    EXPECT_NE(entries[1].ExceptionType.find("InitializeModuleException"), std::string::npos);
    EXPECT_EQ(entries[2].Kind, Crashlytics::EntryKind::CustomKey);
    EXPECT_EQ(entries[2].Key, "level");
    EXPECT_EQ(entries[2].Text, "Easy");
    EXPECT_EQ(entries[3].Kind, Crashlytics::EntryKind::UserId);
    EXPECT_EQ(entries[3].Text, "user-1");

    const auto lines = ReadLines(_folder.Path() / "crashlytics.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("log: Zelk 1.0.0"), std::string::npos);
    EXPECT_NE(lines[1].find("InitializeModuleException: Ads initialization"), std::string::npos);
    EXPECT_NE(lines[2].find("level = Easy"), std::string::npos);

    Crashlytics::Clear();
    EXPECT_TRUE(Crashlytics::GetRecentEntries().empty());
    EXPECT_EQ(ReadLines(_folder.Path() / "crashlytics.txt").size(), 4u) << "Clear keeps the file";
}

TEST_F(CrashlyticsTest, AMultiLineTextStaysOneLineInTheFile) {
    // Memory keeps the real line break while the file holds a backslash and an n, so one entry is
    // still one line.
    Crashlytics::Log("first\nsecond");
    EXPECT_EQ(Crashlytics::GetRecentEntries().at(0).Text, "first\nsecond");
    const auto lines = ReadLines(_folder.Path() / "crashlytics.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("first\\nsecond"), std::string::npos);
}

TEST_F(CrashlyticsTest, WithoutADataFolderEntriesAreKeptInMemoryOnly) {
    // Replaces the folder set by the fixture; a log in _folder would mean the old path was still
    // in use.
    Engine::Application::Reset(Engine::ApplicationDef{});
    Crashlytics::Log("memory only");
    EXPECT_EQ(Crashlytics::GetRecentEntries().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "crashlytics.txt"));
}

TEST_F(CrashlyticsTest, ConcurrentWritersLoseNoEntryAndMemoryKeepsTheLast500) {
    constexpr int Threads = 4;
    constexpr int PerThread = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value, since the loop changes it while the threads run.
        writers.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i) {
                Crashlytics::Log("t" + std::to_string(t) + "-" + std::to_string(i));
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    // 4 threads of 200 entries give 800 lines in the file, while memory stops at 500.
    EXPECT_EQ(ReadLines(_folder.Path() / "crashlytics.txt").size(), static_cast<std::size_t>(Threads * PerThread));
    EXPECT_EQ(Crashlytics::GetRecentEntries().size(), 500u);
}

} // namespace

// Lines from other threads: the suppressed list is read on the logging thread while the
// main thread changes it, every line reaches the list on the main thread's next frame, and
// the popup is shown only by the main thread, at its next drain.
#include "ConsoleTestSupport.h"

#include "Plinth/Debug.h"
#include "Plinth/ThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using ConsoleTest::ConsoleFixture;
using Plinth::Modules::InGameConsole::LogLevel;

// Must equal the GetText form of the line LogFromAnotherThread writes, because suppression
// compares the whole text.
constexpr const char* Text = "Ad callback failed\n[mediation]";

// Joins the worker before returning, so all its lines are written by the time the caller checks
// anything; no test needs a wait.
void LogFromAnotherThread(int count) {
    std::thread worker([count] {
        for (int i = 0; i < count; ++i) {
            Engine::WriteLog(Engine::LogType::Error, "Ad callback failed", "mediation");
        }
    });
    worker.join();
}

class SuppressedLogsThreadTest : public ::testing::Test {
protected:
    ConsoleFixture _console;
};

TEST_F(SuppressedLogsThreadTest, AnErrorFromAnotherThreadShowsThePopupAtTheMainThreadsNextDrain) {
    // Taken as a baseline, so actions already queued by something else don't upset the check.
    const std::size_t queued = Plinth::ThreadManager::GetQueuedCount();
    LogFromAnotherThread(1);
    EXPECT_EQ(Plinth::ThreadManager::GetQueuedCount(), queued + 1);
    EXPECT_FALSE(_console.Popup().IsShown()) << "nothing touched the popup off the main thread";
    EXPECT_TRUE(_console.Manager().GetEntries().empty()) << "nor the list";
    _console.Step();
    EXPECT_TRUE(_console.Popup().IsShown());
    EXPECT_EQ(_console.Manager().GetEntries().size(), 1u);
}

TEST_F(SuppressedLogsThreadTest, ASuppressedErrorFromAnotherThreadQueuesNothing) {
    _console.Manager().AddToSuppressedLogs(Text);
    const std::size_t queued = Plinth::ThreadManager::GetQueuedCount();
    LogFromAnotherThread(3);
    // Three lines and no queued action: the logging thread itself looks up the suppressed list and
    // leaves the popup alone.
    EXPECT_EQ(Plinth::ThreadManager::GetQueuedCount(), queued);
    _console.Step();
    EXPECT_FALSE(_console.Popup().IsShown());
    EXPECT_EQ(_console.Manager().GetCount(LogLevel::Error), 3) << "suppressed entries are still listed";
}

TEST_F(SuppressedLogsThreadTest, TheListChangesOnTheMainThreadWhileAnotherThreadReadsIt) {
    // Fewer than the list can hold, so none is dropped and the final count can be exact.
    constexpr int Lines = 600;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < Lines; ++i) {
            Engine::WriteLog(Engine::LogType::Error, "Ad callback failed", "mediation");
        }
        done = true;
    });
    int changes = 0;
    // Runs until the worker is done and at least 100 changes were made, so the list still changes
    // many times if the worker finishes early.
    while (!done || changes < 100) {
        if (changes % 2 == 0) {
            _console.Manager().AddToSuppressedLogs(Text);
        } else {
            _console.Manager().RemoveFromSuppressedLogs(Text);
        }
        ++changes;
        // Takes lines in while others are still being written, not just at the end.
        if (changes % 20 == 0) {
            _console.Step();
        }
    }
    worker.join();
    _console.Step();
    EXPECT_EQ(_console.Manager().GetCount(LogLevel::Error), Lines);
    const auto suppressed = _console.Manager().GetSuppressedLogs();
    // The loop may stop after an add or after a removal, so none or one is correct.
    EXPECT_LE(suppressed.size(), 1u) << "added at most once";
}

} // namespace

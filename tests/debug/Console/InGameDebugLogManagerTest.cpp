// The console's list: every level of the engine's log lands in its group, the level and
// search filters pick what the window shows, a copy puts the entry's text on the
// clipboard, the list keeps the newest entries, and the window follows new lines until the
// tester scrolls back.
#include "ConsoleTestSupport.h"

#include "Plinth/Debug.h"
#include "debug/Console/InGameDebugLogItem.h"
#include "platform/engine/ui/Button.h"
#include "support/ClipboardRecordingDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ConsoleTest::ConsoleFixture;
using Plinth::Modules::InGameConsole::DebugLogEntry;
using Plinth::Modules::InGameConsole::InGameDebugLogManager;
using Plinth::Modules::InGameConsole::LogLevel;

// Copies the texts out of the filtered pointers, in order, so a test can compare the whole result
// with a literal list; a wrong order fails just as a wrong entry does.
std::vector<std::string> Messages(const std::vector<const DebugLogEntry*>& entries) {
    std::vector<std::string> messages;
    for (const DebugLogEntry* entry : entries) {
        messages.push_back(entry->LogString);
    }
    return messages;
}

// Five log types fold into three levels: a failed assertion and an exception count as Error, so
// Level can't be read off Type by name.
struct LevelCase {
    Engine::LogType Type;
    LogLevel Level;
};

class ConsoleLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ConsoleLevelTest, EachLogTypeIsCountedInItsLevelWithItsSource) {
    ConsoleFixture console;
    Engine::WriteLog(GetParam().Type, "a line", "net");
    // A log call only queues the line; the frame run here moves it into the list and the counts,
    // so reading them before the step would find nothing.
    console.Step();

    const auto& entries = console.Manager().GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.back().Type, GetParam().Type);
    // The category given to WriteLog, "net", comes back in brackets as the entry's StackTrace, and
    // GetText joins message and source with a line break.
    EXPECT_EQ(entries.back().StackTrace, "[net]");
    EXPECT_EQ(entries.back().GetText(), "a line\n[net]");
    // All three levels are checked, so a line counted twice or in the wrong level fails. For
    // Assert the expected counts are Info 0, Warning 0, Error 1.
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        EXPECT_EQ(console.Manager().GetCount(level), level == GetParam().Level ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ConsoleLevelTest,
                         ::testing::Values(LevelCase{Engine::LogType::Log, LogLevel::Info},
                                           LevelCase{Engine::LogType::Warning, LogLevel::Warning},
                                           LevelCase{Engine::LogType::Error, LogLevel::Error},
                                           LevelCase{Engine::LogType::Assert, LogLevel::Error},
                                           LevelCase{Engine::LogType::Exception, LogLevel::Error}));

class ConsoleListTest : public ::testing::Test {
protected:
    // Writes one Info line, one Warning and two Error entries, since the failed assertion is filed
    // under Error. Hiding Error therefore leaves two of the four. The step at the end puts them
    // all into the list before a test looks at it.
    void LogMixed() {
        Plinth::Debug::Log("Remote values fetched");
        Plinth::Debug::LogWarning("Banner load slow");
        Plinth::Debug::LogError("Banner failed: no fill");
        Plinth::Debug::Assert(false, "board mask out of range");
        _console.Step();
    }
    ConsoleFixture _console;
};

TEST_F(ConsoleListTest, LevelTogglesAndTheSearchTextFilterTheWindow) {
    LogMixed();
    InGameDebugLogManager& manager = _console.Manager();
    EXPECT_EQ(Messages(manager.GetFilteredEntries()),
              (std::vector<std::string>{"Remote values fetched", "Banner load slow", "Banner failed: no fill",
                                        "board mask out of range"}));

    manager.SetLevelShown(LogLevel::Error, false);
    EXPECT_EQ(Messages(manager.GetFilteredEntries()),
              (std::vector<std::string>{"Remote values fetched", "Banner load slow"}));

    // Letters match in any case; the level filter still applies.
    manager.SetSearchTerm("BANNER");
    // "Banner failed: no fill" matches the search as well, but its level is hidden, so one entry
    // is left; showing Error again brings it back without a new search.
    EXPECT_EQ(Messages(manager.GetFilteredEntries()), (std::vector<std::string>{"Banner load slow"}));
    manager.SetLevelShown(LogLevel::Error, true);
    EXPECT_EQ(Messages(manager.GetFilteredEntries()),
              (std::vector<std::string>{"Banner load slow", "Banner failed: no fill"}));

    manager.SetSearchTerm("nothing like it");
    EXPECT_TRUE(manager.GetFilteredEntries().empty());
    manager.SetSearchTerm("");
    EXPECT_EQ(manager.GetFilteredEntries().size(), 4u);
}

TEST_F(ConsoleListTest, TheOpenWindowShowsTheFilteredEntriesInItsRows) {
    LogMixed();
    InGameDebugLogManager& manager = _console.Manager();
    manager.ShowLogWindow();
    ASSERT_TRUE(manager.IsLogWindowShown());
    // The rows must be there before the filter changes, or the null checks further down would pass
    // on a window that never showed anything.
    ASSERT_NE(_console.RowOf("Banner failed: no fill"), nullptr);
    EXPECT_NE(_console.RowOf("Remote values fetched"), nullptr);

    manager.SetLevelShown(LogLevel::Info, false);
    _console.Step();
    EXPECT_EQ(_console.RowOf("Remote values fetched"), nullptr);
    EXPECT_NE(_console.RowOf("Banner load slow"), nullptr);

    // A line that arrives while the window is open shows on the next frame.
    Plinth::Debug::LogError("Late error");
    _console.Step();
    EXPECT_NE(_console.RowOf("Late error"), nullptr);
}

TEST_F(ConsoleListTest, ClearEmptiesTheListAndTheCounts) {
    LogMixed();
    InGameDebugLogManager& manager = _console.Manager();
    manager.ShowLogWindow();
    manager.ClearLogs();
    // The list and the counts are empty as soon as ClearLogs returns; the rows on screen are
    // checked only after the next frame.
    EXPECT_TRUE(manager.GetEntries().empty());
    EXPECT_EQ(manager.GetCount(LogLevel::Error), 0);
    _console.Step();
    EXPECT_EQ(_console.RowOf("Banner failed: no fill"), nullptr);
}

TEST_F(ConsoleListTest, TheListKeepsTheNewestEntriesAndDropsTheOldest) {
    const std::size_t total = InGameDebugLogManager::MaxEntries + 5;
    for (std::size_t i = 0; i < total; ++i) {
        // The types alternate so that the dropped lines come from two levels: 0, 2 and 4 are Info,
        // 1 and 3 are Error. A count that isn't lowered when its entry is dropped makes the sum
        // below too large.
        Engine::WriteLog(i % 2 == 0 ? Engine::LogType::Log : Engine::LogType::Error, "line " + std::to_string(i));
    }
    _console.Step();
    const auto& entries = _console.Manager().GetEntries();
    ASSERT_EQ(entries.size(), InGameDebugLogManager::MaxEntries);
    EXPECT_EQ(entries.front().LogString, "line 5");
    EXPECT_EQ(entries.back().LogString, "line " + std::to_string(total - 1));
    EXPECT_EQ(_console.Manager().GetCount(LogLevel::Info) + _console.Manager().GetCount(LogLevel::Error),
              static_cast<int>(InGameDebugLogManager::MaxEntries));
    EXPECT_EQ(_console.Manager().GetDroppedCount(), 5u);
}

TEST_F(ConsoleListTest, AFloodOfLongLinesKeepsTheTextWithinItsBudget) {
    constexpr int Lines = 600; // 600 lines of 4 KiB: more than the budget, fewer than MaxEntries
    for (int i = 0; i < Lines; ++i) {
        // The number and colon take at most four characters ("599:"), so a line is at most
        // MaxTextLength - 4 long and is never shortened. What gets dropped here is dropped for the
        // total size, not for the length of a line.
        Plinth::Debug::LogError(std::to_string(i) + ":" + std::string(InGameDebugLogManager::MaxTextLength - 8, 'x'));
        // At i = 300 the first 301 lines are taken in and the other 299 are still to come, so the
        // budget has to hold for a list that already has entries when the next batch arrives.
        if (i == Lines / 2) {
            _console.Step(); // half taken into the list, half still queued
        }
    }
    _console.Step();
    const auto& entries = _console.Manager().GetEntries();
    std::size_t bytes = 0;
    for (const auto& entry : entries) {
        // Message and source both count towards the budget.
        bytes += entry.LogString.size() + entry.StackTrace.size();
    }
    EXPECT_LE(bytes, InGameDebugLogManager::MaxTotalBytes);
    EXPECT_LT(entries.size(), static_cast<std::size_t>(Lines));
    EXPECT_EQ(entries.back().LogString.substr(0, 4), std::to_string(Lines - 1) + ":");
    // Each of the 600 lines is either kept or counted as dropped, so none may vanish unreported,
    // whether it was lost while queued or after it was listed.
    EXPECT_EQ(_console.Manager().GetDroppedCount() + entries.size(), static_cast<std::size_t>(Lines));
    EXPECT_EQ(_console.Manager().GetCount(LogLevel::Error), static_cast<int>(entries.size()));
}

TEST_F(ConsoleListTest, AHugeMessageIsCutAtACharacterBoundary) {
    // Two-byte letters, with the cut landing in the middle of one.
    std::string message = "x";
    while (message.size() < InGameDebugLogManager::MaxTextLength + 10) {
        message += "\xC3\xA9";
    }
    Plinth::Debug::LogError(message);
    _console.Step();
    const std::string& kept = _console.Manager().GetEntries().back().LogString;
    // The dots are added after the cut, so a shortened text may be up to three bytes longer than
    // MaxTextLength.
    EXPECT_LE(kept.size(), InGameDebugLogManager::MaxTextLength + 3);
    EXPECT_EQ(kept.substr(kept.size() - 3), "...");
    // "x" and whole two-byte letters: an odd length before the dots.
    EXPECT_EQ((kept.size() - 3) % 2, 1u) << "a letter was cut in half";
}

TEST_F(ConsoleListTest, TheWindowFollowsNewLinesUntilScrolledBack) {
    for (int i = 0; i < 40; ++i) {
        Plinth::Debug::Log("line " + std::to_string(i));
    }
    _console.Step();
    InGameDebugLogManager& manager = _console.Manager();
    manager.ShowLogWindow();
    // Forty lines are more than the rows can show at once, so the newest being visible and the
    // oldest not proves that the window opens at the end.
    EXPECT_NE(_console.RowOf("line 39"), nullptr);
    EXPECT_EQ(_console.RowOf("line 0"), nullptr);

    // Far more than the 40 entries, so the scroll has to stop at index 0 instead of running below
    // it.
    manager.ScrollBy(-100);
    _console.Step();
    EXPECT_EQ(manager.GetFirstVisibleIndex(), 0u);
    EXPECT_NE(_console.RowOf("line 0"), nullptr);
    Plinth::Debug::Log("line 40");
    _console.Step();
    EXPECT_NE(_console.RowOf("line 0"), nullptr) << "a tester reading old lines is not thrown to the end";

    manager.ScrollBy(100);
    Plinth::Debug::Log("line 41");
    _console.Step();
    EXPECT_NE(_console.RowOf("line 41"), nullptr);
}

TEST_F(ConsoleListTest, DraggingTheListDownBringsOlderEntriesInRowByRow) {
    for (int i = 0; i < 40; ++i) {
        Plinth::Debug::Log("line " + std::to_string(i));
    }
    _console.Step();
    InGameDebugLogManager& manager = _console.Manager();
    manager.ShowLogWindow();
    _console.Step();
    const std::size_t newest = manager.GetFirstVisibleIndex();
    // The last check subtracts 3 from an unsigned index, and the drag needs three older entries to
    // bring in.
    ASSERT_GT(newest, 3u);
    // Rows are 150 canvas units, 75 pixels on this 540-pixel-wide phone.
    auto& device = _console.Engine().Device();
    // Screen y grows upwards, so a finger moving down goes from 400 to 175: 225 pixels, or three
    // rows of 75.
    device.QueuePointer(Engine::PointerPhase::Down, {270.0f, 400.0f});
    _console.Step();
    // The moves are 100 and 125 pixels, neither a whole number of rows. The remainder has to carry
    // over between frames: rounding each move down on its own would scroll 1 + 1 rows instead of
    // 3.
    device.QueuePointer(Engine::PointerPhase::Move, {270.0f, 300.0f});
    _console.Step();
    device.QueuePointer(Engine::PointerPhase::Move, {270.0f, 175.0f});
    _console.Step();
    device.QueuePointer(Engine::PointerPhase::Up, {270.0f, 175.0f});
    _console.Step();
    EXPECT_EQ(manager.GetFirstVisibleIndex(), newest - 3);
}

TEST(ConsoleCopyTest, TheCopyButtonPutsTheEntrysTextOnTheClipboard) {
    // Filled in by the callback while the fixture sets up its engine, so it has to be declared
    // before the console.
    BpTest::ClipboardRecordingDevice* device = nullptr;
    ConsoleFixture console([&](Engine::EngineContextDef& def) { device = BpTest::UseClipboardRecordingDevice(def); });
    Engine::WriteLog(Engine::LogType::Error, "Save failed", "prefs");
    console.Step();
    console.Manager().ShowLogWindow();
    auto* row = console.RowOf("Save failed");
    ASSERT_NE(row, nullptr);
    auto* copy = row->GetParts().CopyButton.Get();
    ASSERT_NE(copy, nullptr);
    // Raises the click directly, so this covers the button's handler and not the way a touch
    // reaches it.
    copy->OnClick.Raise();
    EXPECT_EQ(device->Texts, (std::vector<std::string>{"Save failed\n[prefs]"}));
}

TEST(ConsoleCopyTest, ACopyWithoutAClipboardSaysSoInTheLogButNotInTheConsole) {
    ConsoleFixture console;
    Plinth::Debug::LogError("Save failed");
    console.Step();
    // Empties the engine's recent lines so that the search below can only find what the copy
    // itself writes. The console's own list isn't touched and still holds "Save failed".
    Engine::ClearRecentLogEntries();
    // The plain fixture's device has no clipboard; the caller learns that from the status, not
    // from an exception.
    EXPECT_EQ(console.Manager().CopyToClipboard("Save failed\n[plinth]"), Engine::ServiceStatus::NotAvailable);
    // Gives a wrongly queued warning the frame it would need to reach the list, so that its
    // absence below means something.
    console.Step();

    // The console's own warning reaches the engine's log, and only there: no entry of it,
    // so the console never lists (or pops up for) what it writes itself.
    bool logged = false;
    for (const auto& entry : Engine::GetRecentLogEntries()) {
        logged = logged || entry.Message.find("was not copied") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    ASSERT_EQ(console.Manager().GetEntries().size(), 1u);
    EXPECT_EQ(console.Manager().GetCount(LogLevel::Warning), 0);
}

} // namespace

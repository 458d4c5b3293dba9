#pragma once
// The console as testers use it: an error, a failed assertion or an exception shows the
// floating popup, unless the tester suppressed that very entry (its whole text: message and
// stack trace) from its row. The suppressed list lives in memory for the run only.
//
// Threads: lines arrive on any thread and the list is read there; it is changed only on the
// main thread (the rows' buttons), under a reader-writer lock that nothing logs under.
// Whatever touches the popup runs on the main thread (ThreadManager::RunOnMainThread).
#include "debug/Console/InGameDebugLogManager.h"

#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth::Modules::InGameConsole {

class InGameDebugLogManagerCustom final : public InGameDebugLogManager {
public:
    /// Records the line, then shows the popup for an error, assertion or exception whose
    /// entry text is not suppressed. Any thread.
    void ReceivedLog(std::string_view logString, std::string_view stackTrace, Engine::LogType logType) override;
    /// Clears the entries and the popup's counts.
    void ClearLogs() override;

    /// Adds the entry text when it is not in the list yet. Main thread.
    void AddToSuppressedLogs(const std::string& logText);
    /// Removes the entry text when it is in the list. Main thread.
    void RemoveFromSuppressedLogs(const std::string& logText);
    /// Whether exactly this entry text is suppressed. Any thread.
    bool CheckIfSuppressed(std::string_view logText) const;
    /// The list now, in the order the texts were added. Any thread.
    std::vector<std::string> GetSuppressedLogs() const;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Component> _self; ///< set before the log is hooked, read by the lines' threads
    mutable std::shared_mutex _suppressedLock;
    std::vector<std::string> suppressedLogs; ///< guarded by _suppressedLock
};

} // namespace Plinth::Modules::InGameConsole

/*
 * Adds a suppression check and popup handling to the base console. The base class queues a line
 * first, then its entry text is compared with the suppressed list on the logging thread, and only
 * an error that passes goes to the main thread, where the popup is looked up afresh. Suppression
 * therefore silences the popup, while the entry itself is still queued.
 */
#include "debug/Console/InGameDebugLogManagerCustom.h"

#include "Plinth/ThreadManager.h"
#include "debug/Console/InGameDebugPopupCustom.h"

#include <algorithm>
#include <mutex>

namespace Plinth::Modules::InGameConsole {

void InGameDebugLogManagerCustom::Awake() {
    // Must come before the base Awake, which hooks the log: from then on another thread may read
    // _self in ReceivedLog.
    _self = GetHandle();
    InGameDebugLogManager::Awake();
}

void InGameDebugLogManagerCustom::ReceivedLog(std::string_view logString, std::string_view stackTrace,
                                              Engine::LogType logType) {
    InGameDebugLogManager::ReceivedLog(logString, stackTrace, logType);
    // EntryText cuts the parts to MaxTextLength as the stored entry does, so a text suppressed
    // from its row still matches when the same overlong line comes again.
    if (LevelOf(logType) != LogLevel::Error || CheckIfSuppressed(EntryText(logString, stackTrace))) {
        return;
    }
    // At once on the main thread, else at its next drain; the console may be gone by then.
    ThreadManager::RunOnMainThread([self = _self] {
        auto* manager = static_cast<InGameDebugLogManager*>(self.Get());
        if (auto* popup = manager != nullptr ? dynamic_cast<InGameDebugPopupCustom*>(manager->GetPopup()) : nullptr) {
            popup->ShowIfHidden();
        }
    });
}

void InGameDebugLogManagerCustom::ClearLogs() {
    InGameDebugLogManager::ClearLogs();
    if (auto* popup = GetPopup()) {
        popup->Reset();
    }
}

void InGameDebugLogManagerCustom::AddToSuppressedLogs(const std::string& logText) {
    std::unique_lock lock(_suppressedLock);
    if (std::find(suppressedLogs.begin(), suppressedLogs.end(), logText) == suppressedLogs.end()) {
        suppressedLogs.push_back(logText);
    }
}

void InGameDebugLogManagerCustom::RemoveFromSuppressedLogs(const std::string& logText) {
    std::unique_lock lock(_suppressedLock);
    std::erase(suppressedLogs, logText);
}

bool InGameDebugLogManagerCustom::CheckIfSuppressed(std::string_view logText) const {
    std::shared_lock lock(_suppressedLock);
    return std::find(suppressedLogs.begin(), suppressedLogs.end(), logText) != suppressedLogs.end();
}

std::vector<std::string> InGameDebugLogManagerCustom::GetSuppressedLogs() const {
    std::shared_lock lock(_suppressedLock);
    return suppressedLogs;
}

} // namespace Plinth::Modules::InGameConsole

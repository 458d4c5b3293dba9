#pragma once
// Stand-in of the crash-report service. Nothing leaves the machine: each call appends one
// line to "crashlytics.txt" in the application's data folder (none when there is no data
// folder) and keeps the entry in memory, the last 500, for tests and the debug menu.
// Thread-safe.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Firebase {

class Crashlytics {
public:
    enum class EntryKind : std::uint8_t { Log, Exception, CustomKey, UserId };

    struct Entry {
        EntryKind Kind = EntryKind::Log;
        std::string Text;          ///< the log line, the exception's message, the value or the user id
        std::string ExceptionType; ///< the exception's type name (Exception only)
        std::string Key;           ///< CustomKey only
    };

    /// Adds a line to the next crash report's log.
    static void Log(std::string_view message);
    /// Records a non-fatal exception: its type name and message.
    static void LogException(const std::exception& exception);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void SetUserId(std::string_view userId);
    /// Whether crash reports may be collected (the consent follows it); on until switched.
    static void SetCrashlyticsCollectionEnabled(bool enabled);
    static bool IsCrashlyticsCollectionEnabled();

    /// The entries kept in memory, oldest first.
    static std::vector<Entry> GetRecentEntries();
    /// Forgets the entries in memory (the file is kept).
    static void Clear();
};

} // namespace Firebase

#pragma once
// The engine's log: one entry point for every level, a global on/off switch and
// replaceable sinks. The default sink prints to stderr and appends to "log.txt" in the
// data folder; tests add a capturing sink or mute expected errors.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class LogType : std::uint8_t { Log, Warning, Error, Assert, Exception };

/// One written line. `Context` is the name of the engine object the line refers to, or empty.
struct LogEntry {
    LogType Type = LogType::Log;
    std::string Category; ///< "engine", "device", "prefs", "net", or a module's name
    std::string Message;
    std::string Context;
};

using LogSink = std::function<void(const LogEntry&)>;

/// Writes one line at `type` to every sink, unless logging is switched off. Any thread.
void WriteLog(LogType type, std::string_view message, std::string_view category = "engine",
              const GameObject* context = nullptr);

/// The "log enabled" switch: while false no level of any caller reaches a sink.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

/// Adds a sink; returns its id for RemoveLogSink. Sinks run under the log's lock.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

/// The last entries kept in memory (most recent last), for tests and the debug menu.
std::vector<LogEntry> GetRecentLogEntries();
void ClearRecentLogEntries();

} // namespace Engine

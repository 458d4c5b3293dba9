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

/// Adds a sink; returns its id for RemoveLogSink. Sinks run under the log's lock, on the
/// writing thread; a line a sink writes itself skips the added sinks, and a throwing sink is ignored.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

/// The last entries kept in memory (most recent last, at most 500), for tests and the debug menu.
std::vector<LogEntry> GetRecentLogEntries();
void ClearRecentLogEntries();

/// Points the default sink's file at `path` (appended to, created when missing); an empty
/// path stops writing to a file. Application::Reset sets "<data folder>/log.txt".
void SetLogFile(std::string_view path);

/// Lines at `minimum` and above go to stderr. The default is Warning, or Log when the
/// environment variable BP_LOG_VERBOSE is set to anything but "0".
void SetStderrLogLevel(LogType minimum);
LogType GetStderrLogLevel();

/// Keeps stderr quiet while it lives (tests around calls that should fail); the file,
/// the recent entries and the added sinks still get every line. Nestable, any thread.
class ScopedLogMute {
public:
    ScopedLogMute();
    ~ScopedLogMute();
    ScopedLogMute(const ScopedLogMute&) = delete;
    ScopedLogMute& operator=(const ScopedLogMute&) = delete;
};

} // namespace Engine

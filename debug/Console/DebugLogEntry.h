#pragma once
// One line of the in-game console: its level, the message, where it came from and when.
// The engine's log carries no call stacks (C++ has none to give), so the "stack trace" of
// an entry is the line's source: its log category and, when the line names one, the engine
// object it is about. Plain value, copied freely.
#include "platform/engine/Log.h"

#include <cstdint>
#include <string>

namespace Plinth::Modules::InGameConsole {

/// The three groups the console counts and filters by.
enum class LogLevel : std::uint8_t { Info, Warning, Error };

/// Log and Info; Warning; Error, Assert and Exception.
LogLevel LevelOf(Engine::LogType type);

struct DebugLogEntry {
    Engine::LogType Type = Engine::LogType::Log;
    std::string LogString;
    std::string StackTrace;
    std::string Timestamp; ///< "HH:MM:SS" local time when the line was received
    std::uint64_t Id = 0;  ///< increasing by one for every entry a console records

    /// The entry's text form: the message, a line feed and the stack trace.
    std::string GetText() const { return LogString + "\n" + StackTrace; }
};

/// The source line that stands in for a stack trace: "[category]", then " " and the
/// object's name when the line names one.
std::string StackTraceOf(const Engine::LogEntry& entry);

} // namespace Plinth::Modules::InGameConsole

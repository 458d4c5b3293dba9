/*
 * Turns an engine log line into the console's level and into the short source text that its rows
 * show.
 */
#include "debug/Console/DebugLogEntry.h"

namespace Plinth::Modules::InGameConsole {

LogLevel LevelOf(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Log: return LogLevel::Info;
    case Engine::LogType::Warning: return LogLevel::Warning;
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception: return LogLevel::Error;
    }
    return LogLevel::Info;
}

std::string StackTraceOf(const Engine::LogEntry& entry) {
    // Category "Net" with context "Player" gives "[Net] Player"; an empty context leaves "[Net]".
    std::string trace = "[" + entry.Category + "]";
    if (!entry.Context.empty()) {
        trace += " ";
        trace += entry.Context;
    }
    return trace;
}

} // namespace Plinth::Modules::InGameConsole

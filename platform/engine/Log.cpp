// The engine log. Every line goes, under one lock, to the ring of recent entries, to the
// default sink (stderr from a level up, and the log file when one is set) and to the added
// sinks. The switch is checked before anything else, so a silenced log costs one load.
#include "platform/engine/Log.h"

#include "platform/engine/GameObject.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t RecentCapacity = 500;

LogType DefaultStderrLevel() {
    const char* verbose = std::getenv("BP_LOG_VERBOSE");
    const bool isVerbose = verbose != nullptr && *verbose != '\0' && std::string_view(verbose) != "0";
    return isVerbose ? LogType::Log : LogType::Warning;
}

struct LogState {
    std::atomic<bool> Enabled{true};
    std::atomic<int> StderrLevel{static_cast<int>(DefaultStderrLevel())};
    std::atomic<int> MuteCount{0};

    // Recursive so that a sink that logs does not dead-lock; such a nested line skips the
    // added sinks (see WriteLog).
    std::recursive_mutex Mutex;
    std::vector<std::pair<int, LogSink>> Sinks;
    int NextSinkId = 1;
    std::deque<LogEntry> Recent;
    std::FILE* File = nullptr;
    std::string FilePath;
};

// Never destroyed: objects logging from their own static destructors must still find it.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

thread_local int t_writeDepth = 0;

const char* TypeName(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

std::string FormatLine(const LogEntry& entry) {
    std::string line;
    line.reserve(entry.Message.size() + entry.Category.size() + entry.Context.size() + 24);
    line += TypeName(entry.Type);
    line += " [";
    line += entry.Category;
    line += "] ";
    line += entry.Message;
    if (!entry.Context.empty()) {
        line += " (";
        line += entry.Context;
        line += ')';
    }
    return line;
}

std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 40> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text.data() + length, text.size() - length, ".%03d", static_cast<int>(millis));
    return text.data();
}

void WriteDefaultSink(LogState& state, const LogEntry& entry) {
    const bool toStderr = state.MuteCount.load(std::memory_order_relaxed) == 0 &&
                          static_cast<int>(entry.Type) >= state.StderrLevel.load(std::memory_order_relaxed);
    if (!toStderr && state.File == nullptr) {
        return;
    }
    const std::string line = FormatLine(entry);
    if (toStderr) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (state.File != nullptr) {
        // Flushed per line, so the file holds the last lines before a crash.
        std::fprintf(state.File, "%s %s\n", TimeStamp().c_str(), line.c_str());
        std::fflush(state.File);
    }
}

} // namespace

void WriteLog(LogType type, std::string_view message, std::string_view category, const GameObject* context) {
    LogState& state = State();
    if (!state.Enabled.load(std::memory_order_acquire)) {
        return;
    }
    try {
        LogEntry entry;
        entry.Type = type;
        entry.Category = std::string(category);
        entry.Message = std::string(message);
        if (context != nullptr) {
            entry.Context = context->GetName();
        }

        std::lock_guard lock(state.Mutex);
        const bool nested = t_writeDepth > 0;
        struct DepthGuard {
            DepthGuard() { ++t_writeDepth; }
            ~DepthGuard() { --t_writeDepth; }
            DepthGuard(const DepthGuard&) = delete;
            DepthGuard& operator=(const DepthGuard&) = delete;
        } depthGuard;
        state.Recent.push_back(entry);
        if (state.Recent.size() > RecentCapacity) {
            state.Recent.pop_front();
        }
        WriteDefaultSink(state, entry);
        if (!nested) {
            // A sink may add or remove sinks; walk a copy.
            const auto sinks = state.Sinks;
            for (const auto& [id, sink] : sinks) {
                try {
                    sink(entry);
                } catch (...) {
                    // A broken sink must not take the caller down with it.
                }
            }
        }
    } catch (...) {
        // Out of memory while logging: drop the line rather than throw into the caller.
    }
}

void SetLogEnabled(bool enabled) { State().Enabled.store(enabled, std::memory_order_release); }

bool IsLogEnabled() { return State().Enabled.load(std::memory_order_acquire); }

int AddLogSink(LogSink sink) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    const int id = state.NextSinkId++;
    state.Sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase_if(state.Sinks, [id](const auto& entry) { return entry.first == id; });
}

std::vector<LogEntry> GetRecentLogEntries() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    return {state.Recent.begin(), state.Recent.end()};
}

void ClearRecentLogEntries() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Recent.clear();
}

void SetLogFile(std::string_view path) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    if (state.FilePath == path && (state.File != nullptr || path.empty())) {
        return;
    }
    if (state.File != nullptr) {
        std::fclose(state.File);
        state.File = nullptr;
    }
    state.FilePath = std::string(path);
    if (path.empty()) {
        return;
    }
    state.File = std::fopen(state.FilePath.c_str(), "a");
    if (state.File == nullptr) {
        std::fprintf(stderr, "Error [engine] Cannot open the log file %s; logging to stderr only\n",
                     state.FilePath.c_str());
    }
}

void SetStderrLogLevel(LogType minimum) {
    State().StderrLevel.store(static_cast<int>(minimum), std::memory_order_relaxed);
}

LogType GetStderrLogLevel() { return static_cast<LogType>(State().StderrLevel.load(std::memory_order_relaxed)); }

ScopedLogMute::ScopedLogMute() { State().MuteCount.fetch_add(1, std::memory_order_relaxed); }

ScopedLogMute::~ScopedLogMute() { State().MuteCount.fetch_sub(1, std::memory_order_relaxed); }

} // namespace Engine

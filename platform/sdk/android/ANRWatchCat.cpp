/*
 * Watches the main thread's heartbeat from one process-wide watchdog that the static calls forward
 * to. initAnr stores the settings and must come before enable, which starts the thread; Run polls
 * the beats and hands a stall to WriteReport. Settings, flags and counters are shared under one
 * mutex.
 */
#include "platform/sdk/android/ANRWatchCat.h"

#include "platform/engine/FrameHeartbeat.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace Android {
namespace {

const char* LevelName(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Log: return "log";
    case Engine::LogType::Warning: return "warning";
    case Engine::LogType::Error: return "error";
    case Engine::LogType::Assert: return "assert";
    case Engine::LogType::Exception: return "exception";
    }
    return "log";
}

// gmtime_r fills the local struct rather than a static buffer shared between threads. A text such
// as "1970-01-01T00:00:00Z" takes 20 characters, well within the 32.
std::string UtcText() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

struct Settings {
    int TimeoutMs = 5000;
    int CheckIntervalMs = 1000;
    int MaxLogLines = 50;
    int MaxReports = 1;
    std::string Path;
    bool Initialized = false;
};

class Watchdog {
public:
    ~Watchdog() { Stop(); }

    // A thread already running took its interval and time-out when it started, so new values for
    // those count from the next Enable. The path, line limit and report limit are read from
    // _settings at each stall and change at once.
    void Init(Settings settings) {
        std::lock_guard lock(_mutex);
        _settings = std::move(settings);
    }

    void Enable(int mode) {
        // Ends an earlier thread first, so there is at most one to assign over. It must come
        // before the lock, because Stop takes the same non-recursive mutex.
        Stop();
        std::lock_guard lock(_mutex);
        if (!_settings.Initialized) {
            Engine::WriteLog(Engine::LogType::Warning, "ANRWatchCat.enable: initAnr was not called; nothing watched",
                             "android");
            return;
        }
        _mode = mode;
        _stop = false;
        _running = true;
        _thread = std::thread([this] { Run(); });
    }

    // The thread is moved out under the lock but joined outside it, as Run needs the mutex to see
    // _stop and leave. A second call finds an empty thread and does nothing. It must not be called
    // on the watchdog's own thread, which cannot join itself.
    void Stop() {
        std::thread thread;
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            _running = false;
            thread = std::move(_thread);
        }
        _wake.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
    }

    bool IsWatching() {
        std::lock_guard lock(_mutex);
        return _running;
    }

    int GetReports() {
        std::lock_guard lock(_mutex);
        return _reports;
    }

    // The count is the total over all runs, since Enable does not reset _reports. To wait for a
    // new report, ask for GetReports() plus one.
    bool WaitForReports(int count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        return _reported.wait_for(lock, timeout, [&] { return _reports >= count; });
    }

private:
    void Run() {
        using Clock = std::chrono::steady_clock;
        std::unique_lock lock(_mutex);
        const auto interval = std::chrono::milliseconds(std::max(1, _settings.CheckIntervalMs));
        const auto timeout = std::chrono::milliseconds(std::max(1, _settings.TimeoutMs));
        std::uint64_t lastBeats = Engine::FrameHeartbeat::GetBeats();
        // Counting starts here, so a main thread that stood still before the watchdog started is
        // measured only from this point.
        auto lastChange = Clock::now();
        bool reportedThisStall = false;
        int written = 0;
        // The wait gives up the mutex while it sleeps. It returns false when an interval passes,
        // which runs one check, and true as soon as _stop is set, which ends the loop.
        while (!_wake.wait_for(lock, interval, [this] { return _stop; })) {
            const std::uint64_t beats = Engine::FrameHeartbeat::GetBeats();
            const auto now = Clock::now();
            if (beats != lastBeats) {
                lastBeats = beats;
                // This is the time the new beat was noticed, not when it happened, so a stall can
                // be about one interval longer than the time reported.
                lastChange = now;
                reportedThisStall = false;
                continue;
            }
            // With a time-out of 5000 ms, a check at exactly 5000 does not fire; the first one
            // beyond it does. After that the flag keeps the same stall quiet until a beat arrives.
            if (reportedThisStall || now - lastChange <= timeout) {
                continue;
            }
            reportedThisStall = true;
            const auto stalledMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastChange).count();
            const std::string routine = Engine::FrameHeartbeat::GetRoutine();
            const int mode = _mode;
            // Released because WriteReport locks the same mutex, and so that Stop and the getters
            // are not held up by the file.
            lock.unlock();
            Engine::WriteLog(Engine::LogType::Warning,
                             "ANRWatchCat: the main thread has not answered for " + std::to_string(stalledMs) +
                                 " ms, in " + routine,
                             "android");
            // With mode 0 this is false, so neither counter moves and the report limit is not
            // reached by stalls that are only logged.
            const bool wrote = mode != 0 && WriteReport(stalledMs, routine);
            lock.lock();
            if (wrote) {
                ++_reports;
                ++written;
                _reported.notify_all();
            }
            if (written >= _settings.MaxReports) {
                Engine::WriteLog(Engine::LogType::Log, "ANRWatchCat: report limit reached; the watchdog stops",
                                 "android");
                return;
            }
        }
    }

    bool WriteReport(long long stalledMs, const std::string& routine) {
        Settings settings;
        {
            std::lock_guard lock(_mutex);
            settings = _settings;
        }
        std::vector<Engine::LogEntry> entries = Engine::GetRecentLogEntries();
        // Keeps the newest lines: with 120 entries and a limit of 50, the loop below writes
        // indexes 70 to 119; with 30 entries it writes them all.
        const std::size_t keep = std::min(entries.size(), static_cast<std::size_t>(settings.MaxLogLines));
        // Append mode keeps the reports already in the file.
        std::ofstream file(settings.Path, std::ios::app);
        if (!file) {
            Engine::WriteLog(Engine::LogType::Error, "ANRWatchCat: cannot write the report file " + settings.Path,
                             "android");
            return false;
        }
        file << "ANR report\n";
        file << "time: " << UtcText() << "\n";
        file << "stalled_ms: " << stalledMs << "\n";
        file << "timeout_ms: " << settings.TimeoutMs << "\n";
        file << "main_thread_routine: " << routine << "\n";
        file << "recent_log_lines: " << keep << "\n";
        for (std::size_t i = entries.size() - keep; i < entries.size(); ++i) {
            const Engine::LogEntry& entry = entries[i];
            file << "  [" << LevelName(entry.Type) << "] " << entry.Category << ": " << entry.Message << "\n";
        }
        file << "\n";
        file.flush();
        // False if a write or the flush failed, and then the report is not counted.
        return static_cast<bool>(file);
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _reported;
    Settings _settings;
    int _mode = 0;
    int _reports = 0;
    bool _stop = true;
    bool _running = false;
    std::thread _thread;
};

Watchdog& TheWatchdog() {
    // Made on first use; its destructor stops and joins the thread when the process exits
    // normally.
    static Watchdog watchdog;
    return watchdog;
}

} // namespace

void ANRWatchCat::initAnr(int timeoutCheckDuration, int checkInterval, int /*reserved*/, int maxCallstackDepth,
                          int restartCount, int /*restartLimit*/, const std::string& path,
                          const std::string& /*version*/) {
    Settings settings;
    settings.TimeoutMs = timeoutCheckDuration > 0 ? timeoutCheckDuration : 5000;
    settings.CheckIntervalMs = checkInterval > 0 ? checkInterval : 1000;
    settings.MaxLogLines = maxCallstackDepth > 0 ? maxCallstackDepth : 50;
    // The first report is added to the restarts: a count of 2 allows 3 reports, and 0 or a
    // negative count allows 1.
    settings.MaxReports = 1 + std::max(0, restartCount);
    settings.Path = path;
    settings.Initialized = true;
    TheWatchdog().Init(std::move(settings));
}

void ANRWatchCat::enable(int mode) { TheWatchdog().Enable(mode); }

void ANRWatchCat::exit() { TheWatchdog().Stop(); }

void ANRWatchCat::createANR() {
    Engine::WriteLog(Engine::LogType::Warning, "ANRWatchCat.createANR: the main thread is held on purpose", "android");
}

bool ANRWatchCat::IsWatching() { return TheWatchdog().IsWatching(); }

int ANRWatchCat::GetReportCount() { return TheWatchdog().GetReports(); }

bool ANRWatchCat::WaitForReports(int count, std::chrono::milliseconds timeout) {
    return TheWatchdog().WaitForReports(count, timeout);
}

} // namespace Android

#pragma once
// Stand-in of the Java watchdog com.qorvex.ANRWatchCat: a real watchdog thread. Every check
// interval (monotonic clock) it reads the engine's frame heartbeat; when no frame has
// started for longer than the time-out it writes a report to the path given to initAnr:
// when it fired, how long the loop had stood still, the routine the main thread named
// last and the recent lines of the engine's log (at most the call-stack depth given, 50
// when that is 0). Then it watches again, for a new stall: at most one report per stall,
// and after the restart count of reports it stops. Mode 0 only logs a stall; any other
// mode also writes the report. exit() stops and joins the thread; so does the end of the
// process; a later enable() starts it again. createANR() only logs that a stall comes: the
// caller then holds the main thread itself. Static calls, any thread.
#include <chrono>
#include <string>

namespace Android {

class ANRWatchCat {
public:
    static void initAnr(int timeoutCheckDuration, int checkInterval, int reserved, int maxCallstackDepth,
                        int restartCount, int restartLimit, const std::string& path, const std::string& version);
    static void enable(int mode);
    static void exit();
    static void createANR();

    /// For tests and tools: whether the thread runs, and the reports written so far.
    static bool IsWatching();
    static int GetReportCount();
    /// Blocks until `count` reports are written or `timeout` passed (monotonic); true when written.
    static bool WaitForReports(int count, std::chrono::milliseconds timeout);
};

} // namespace Android

/*
 * Keeps a process-wide frame counter and a mutex-guarded routine name; the two are read
 * separately, so a reader may pair a count with a name from another moment.
 */
#include "platform/engine/FrameHeartbeat.h"

#include <atomic>
#include <mutex>

namespace Engine::FrameHeartbeat {
namespace {

std::atomic<std::uint64_t> beats{0};

// Built on first use, so static initialisers elsewhere can call in.
std::mutex& RoutineMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& Routine() {
    static std::string routine = "Engine.Start";
    return routine;
}

} // namespace

std::uint64_t GetBeats() { return beats.load(std::memory_order_relaxed); }

std::string GetRoutine() {
    std::lock_guard lock(RoutineMutex());
    return Routine();
}

void Beat() { beats.fetch_add(1, std::memory_order_relaxed); }

void SetRoutine(std::string_view routine) {
    std::lock_guard lock(RoutineMutex());
    Routine().assign(routine);
}

} // namespace Engine::FrameHeartbeat

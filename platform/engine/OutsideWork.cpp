/*
 * Counts outside work in flight and lets threads wait for that count to reach zero or for a gate
 * to open. Both share one mutex but have separate condition variables, so a change notifies just
 * the threads waiting for it. A token stands for one count from Begin until its release, while a
 * frame gate also counts itself as long as it lives.
 */
#include "platform/engine/OutsideWork.h"

#include <condition_variable>
#include <mutex>

namespace Engine::OutsideWork {
namespace {

struct Pending {
    std::mutex Mutex;
    std::condition_variable Idle;
    std::condition_variable Turn;
    std::size_t Count = 0;
    bool Closed = false; ///< a frames run is stepping a frame
    int FramesRuns = 0;  ///< frame gates alive
};

Pending& State() {
    static Pending pending;
    return pending;
}

} // namespace

Token& Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        Release();
        // The hold changes owner and Count stays as it is, since the work is still pending.
        _held = other._held;
        other._held = false;
    }
    return *this;
}

void Token::Release() {
    // Only a holding token lowers Count, so releasing twice or releasing a moved-from token cannot
    // take it below zero.
    if (!_held) {
        return;
    }
    _held = false;
    Pending& pending = State();
    {
        std::lock_guard lock(pending.Mutex);
        --pending.Count;
    }
    // Notified after the lock is dropped, so a woken thread need not wait for this one. Waiters
    // recheck Count, so a release that leaves others pending does not end their wait.
    pending.Idle.notify_all();
}

Token Begin() {
    Pending& pending = State();
    std::lock_guard lock(pending.Mutex);
    ++pending.Count;
    Token token;
    token._held = true;
    return token;
}

std::size_t GetPendingCount() {
    Pending& pending = State();
    std::lock_guard lock(pending.Mutex);
    return pending.Count;
}

bool WaitUntilIdle(std::chrono::milliseconds timeout) {
    Pending& pending = State();
    std::unique_lock lock(pending.Mutex);
    // Returns at once when nothing is pending, and false when the timeout passes with work still
    // open.
    return pending.Idle.wait_for(lock, timeout, [&] { return pending.Count == 0; });
}

void WaitForTurn() {
    Pending& pending = State();
    std::unique_lock lock(pending.Mutex);
    pending.Turn.wait(lock, [&] { return !pending.Closed; });
}

bool IsFramesRunActive() {
    Pending& pending = State();
    std::lock_guard lock(pending.Mutex);
    return pending.FramesRuns > 0;
}

FrameGate::FrameGate() {
    Pending& pending = State();
    std::lock_guard lock(pending.Mutex);
    ++pending.FramesRuns;
}

FrameGate::~FrameGate() {
    // Opens before taking the lock, because Open locks the same non-recursive mutex. Without this
    // call, a gate destroyed while closed would leave threads blocked in WaitForTurn.
    Open();
    Pending& pending = State();
    std::lock_guard lock(pending.Mutex);
    --pending.FramesRuns;
}

void FrameGate::Close() {
    Pending& pending = State();
    std::lock_guard lock(pending.Mutex);
    pending.Closed = true;
}

void FrameGate::Open() {
    Pending& pending = State();
    {
        std::lock_guard lock(pending.Mutex);
        pending.Closed = false;
    }
    pending.Turn.notify_all();
}

} // namespace Engine::OutsideWork

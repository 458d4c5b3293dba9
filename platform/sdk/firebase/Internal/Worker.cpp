#include "platform/sdk/firebase/Internal/Worker.h"

#include "platform/sdk/Internal/StandInThread.h"

#include <utility>

#include <atomic>

namespace Firebase::Internal {
namespace {

std::atomic<bool> g_stopping{false};

Sdk::Internal::StandInThread& Thread() {
    // Made on first use, so it is destroyed (and joined) before the statics it relies on.
    static Sdk::Internal::StandInThread thread("Firebase worker", "firebase", [] { g_stopping.store(true); });
    return thread;
}

} // namespace

void Worker::Post(std::function<void()> job) { Thread().Post(std::move(job)); }

bool Worker::WaitIdle(std::chrono::milliseconds timeout) { return Thread().WaitIdle(timeout); }

bool Worker::IsStopping() { return g_stopping.load(); }

} // namespace Firebase::Internal

#include "platform/sdk/android/Internal/UiThread.h"

#include "platform/sdk/Internal/StandInThread.h"

#include <utility>

namespace Android::Internal {
namespace {

Sdk::Internal::StandInThread& TheLoop() {
    // Made on first use, so it is destroyed (and joined) before the statics it relies on.
    static Sdk::Internal::StandInThread loop("Android UI thread", "android");
    return loop;
}

} // namespace

void UiThread::Post(std::function<void()> job) { TheLoop().Post(std::move(job)); }

bool UiThread::WaitIdle(std::chrono::milliseconds timeout) { return TheLoop().WaitIdle(timeout); }

std::thread::id UiThread::GetId() { return TheLoop().GetId(); }

} // namespace Android::Internal

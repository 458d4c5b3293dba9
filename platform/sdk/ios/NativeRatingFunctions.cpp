/*
 * Counts each rating request in an atomic and logs it; no prompt is shown and no answer comes
 * back.
 */
#include "platform/sdk/ios/NativeRatingFunctions.h"

#include "platform/engine/Log.h"

#include <atomic>

namespace Ios {
namespace {
std::atomic<std::int32_t> gRequests{0};
}

void natShowRatingPopup() {
    ++gRequests;
    Engine::WriteLog(Engine::LogType::Log, "Rating request (iOS shows its review prompt when it decides to)", "ios");
}

std::int32_t GetRatingRequestCount() { return gRequests.load(); }

} // namespace Ios

#pragma once
// Stand-in of the iOS native rating request under --platform ios. iOS decides by itself
// whether its review prompt appears and never tells the app; the desktop logs the request
// and counts it. Main thread.
#include <cstdint>

namespace Ios {

void natShowRatingPopup();
/// How many requests this process made.
std::int32_t GetRatingRequestCount();

} // namespace Ios

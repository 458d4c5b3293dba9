#pragma once
// Whether the player lets the app post notifications, as the platform reports it.
#include <cstdint>

namespace Plinth::Modules::LocalNotifications {

/// NotRequested: never asked (the question may come). Denied also covers "refused for good",
/// so the question does not come back every day.
enum class PermissionStatus : std::uint8_t { NotRequested = 0, Allowed = 1, Denied = 2 };

} // namespace Plinth::Modules::LocalNotifications

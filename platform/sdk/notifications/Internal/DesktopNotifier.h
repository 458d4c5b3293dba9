#pragma once
// Shows one notification on the desktop through libnotify, opened on the first call: most
// runs never show one, and linking it would load GLib, GIO and D-Bus into every launch. Only
// where a session bus is set (DBUS_SESSION_BUS_ADDRESS) and a notification service answers;
// otherwise, or when libnotify is missing, the notification is written to the log instead.
// Any thread; calls are serialized.
#include <string>

namespace Notifications::Internal {

/// True when the desktop showed it; false when it was logged instead.
bool ShowOnDesktop(const std::string& title, const std::string& text);

} // namespace Notifications::Internal

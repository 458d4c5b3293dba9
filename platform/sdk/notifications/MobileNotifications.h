#pragma once
// Stand-in of the mobile notifications library (the Android side of the game's local
// notifications): channels, scheduled notifications, cancelling, and the intent of the
// notification whose tap opened the app. A phone keeps its alarms across app restarts; so
// does this: the whole schedule lives in one file in the data folder ("notifications.json"),
// read and written on each call, so a new run finds what the last one scheduled.
//
// A phone shows a notification when it falls due. Here DeliverDue marks every entry whose
// time has come as delivered and, while the game runs without focus, shows it on the desktop
// (Internal/DesktopNotifier: libnotify where a notification service runs, else a log line).
// StartAlarm runs DeliverDue once a second on a thread of its own, as the app does; tests call
// DeliverDue themselves. Delivered entries stay in the file until the displayed ones are
// cancelled. A tap is OpenFromNotification (a desktop notification cannot reach back into
// the game); the next GetLastNotificationIntent reports it once and forgets it.
//
// An unreadable file is logged, kept beside as "notifications.json.unreadable" and replaced by
// an empty schedule; an entry whose values cannot be read is logged and skipped.
// Thread-safe.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Notifications {

/// A channel as registered; only its id matters to sending.
struct NotificationChannelDef {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

/// What SendNotification schedules.
struct NotificationDef {
    std::string Title;
    std::string Text;
    std::int64_t FireTimeMs = 0; ///< milliseconds since 1970-01-01 00:00 UTC
    std::string SmallIcon;       ///< icon id; empty: the app's default
    std::string LargeIcon;       ///< icon id; empty: none
};

/// One entry of the schedule file.
struct ScheduledNotification {
    int Id = 0; ///< assigned by the library, from 1 up, never reused in one data folder
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::int64_t FireTimeMs = 0;
    std::string SmallIcon;
    std::string LargeIcon;
    bool Delivered = false; ///< its time came: shown (or logged) and now in the "tray"
};

class MobileNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    static void RegisterChannel(const NotificationChannelDef& channel);
    /// Schedules `def` on `channelId`; returns the id it got, or 0 (logged) when the channel
    /// is not registered or the file cannot be written.
    static int SendNotification(const NotificationDef& def, const std::string& channelId);
    /// Cancels every entry not yet delivered.
    static void CancelAllScheduledNotifications();
    /// Removes the delivered entries (the tray is emptied).
    static void CancelAllDisplayedNotifications();
    /// Every entry in the file, delivered or not, in the order sent.
    static std::vector<ScheduledNotification> GetAllEntries();
    /// The entry whose tap opened the app, once: reading it forgets it.
    static std::optional<ScheduledNotification> GetLastNotificationIntent();
    /// What a tap on delivered notification `id` does: the app opens from it. False when no
    /// delivered entry has that id.
    static bool OpenFromNotification(int id);

    /// Marks the entries due at `nowMs` as delivered and shows them when the game has no
    /// focus; returns the entries delivered now.
    static std::vector<ScheduledNotification> DeliverDue(std::int64_t nowMs);
    /// Where DeliverDue shows an entry; empty: the desktop (libnotify, else the log). Tests
    /// record here.
    static void SetPresenter(std::function<void(const ScheduledNotification&)> presenter);

    /// Runs DeliverDue every `period` (monotonic clock) against the system clock on a thread
    /// of its own, for the data folder of this moment, until StopAlarm. Starting twice is
    /// harmless.
    static void StartAlarm(std::chrono::milliseconds period = std::chrono::seconds(1));
    static void StopAlarm();
};

} // namespace Notifications

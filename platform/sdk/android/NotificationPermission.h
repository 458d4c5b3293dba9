#pragma once
// Stand-in of Android's runtime permission for posting notifications
// ("android.permission.POST_NOTIFICATIONS") and of the system switch for the app's
// notifications, as an Android device with a settable API level has them. Below API 33
// (the default, 32) there is no runtime permission: notifications follow the system switch,
// on unless a test turns it off. From 33 on the permission starts not asked; a request shows
// Android's question as a native alert (NativeAlert) with "Allow" and "Don't allow". A first
// refusal leaves the question askable again (a rationale is due); a second refusal is for
// good, and later requests are refused at once without a dialog, as Android does.
//
// The answers of this data folder are kept in "android_permissions.json", since a phone keeps
// them across launches. Answers reach the callback on the alert's Android UI thread. The
// settings are main-thread; the reads are any thread.
#include <functional>

namespace Android {

class NotificationPermission {
public:
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
    static constexpr int DefaultApiLevel = 32;
    static constexpr int RuntimePermissionApiLevel = 33;

    /// The answers a permission request can have.
    enum class Answer { Granted, Denied, DeniedForGood };

    /// The device's Android API level (--android-api); NativeUtility reports the same.
    static void SetApiLevel(int apiLevel);
    static int GetApiLevel();

    /// The system switch for the app's notifications (what a player sets in Android's settings).
    static void SetNotificationsSwitch(bool on);
    /// Notifications may be shown: the switch below API 33, the permission from 33 on.
    static bool AreNotificationsEnabled();
    static bool IsGranted();
    static bool ShouldShowRequestPermissionRationale();

    /// Asks for the permission: granted already gives Granted and refused for good gives
    /// DeniedForGood at once (on the caller's thread), else the question opens (main thread
    /// with an engine context) and its answer comes on the UI thread. Below API 33 it answers
    /// Granted with the switch on and DeniedForGood with it off, without a dialog.
    static void RequestPermission(std::function<void(Answer)> onAnswer);

    /// Forgets every answer, for tests and a clean device.
    static void Reset();
};

} // namespace Android

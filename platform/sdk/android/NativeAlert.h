#pragma once
// Stand-in of the Java class zav.oruvudodiv.ezirive.nativeplugins.NativeAlert and of its
// listener interface: an Android alert dialog with up to three buttons (positive,
// negative, neutral), drawn by the engine on its UI canvas as a modal dialog (a dimmed
// background that takes every press, buttons in upper case). A text that is not given
// (nullopt, Java's null) means no such part: no title, no message, no such button.
//
// The alert is shown on the main thread, at once. A press on one of its buttons closes it
// and is reported through the listener on the stand-in's Android UI thread
// (Internal/UiThread.h), off the main thread, as the real alert reports from Android's UI
// thread. While it is open the back key belongs to it (Engine::ModalDialogs): it answers
// the negative button, else the only button; an alert without buttons is dismissed without
// a report. Alerts opened while one is open stack, the last on top. Each alert is an engine
// object kept across scene loads; it ends with its engine context, unreported.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Android {

/// The Java interface zav.oruvudodiv.ezirive.nativeplugins.IAlertResponseListener. Called on
/// the Android UI thread, once per alert at most.
class IAlertResponseListener {
public:
    virtual ~IAlertResponseListener() = default;
    virtual void onPositiveResponse() = 0;
    virtual void onNegativeResponse() = 0;
    virtual void onNeutralResponse() = 0;
};

enum class AlertButton : std::uint8_t { Positive, Negative, Neutral };

/// What an open alert shows, for tests and tools.
struct AlertContent {
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    std::optional<std::string> Positive;
    std::optional<std::string> Negative;
    std::optional<std::string> Neutral;
};

class NativeAlert {
public:
    static constexpr const char* JavaClassName = "zav.oruvudodiv.ezirive.nativeplugins.NativeAlert";

    NativeAlert() = default;

    /// Opens an alert on top of any open one. Main thread with an engine context; refused
    /// (logged) otherwise. The alert holds `listener` until it reports or ends; a null
    /// listener hears nothing.
    static void showAlert(std::shared_ptr<IAlertResponseListener> listener, const std::optional<std::string>& title,
                          const std::optional<std::string>& message, const std::optional<std::string>& positive,
                          const std::optional<std::string>& negative, const std::optional<std::string>& neutral);
    /// Dismisses the top alert without reporting anything. Main thread; nothing open: nothing.
    static void closeAlert();

    /// The open alerts, bottom first. Main thread.
    static std::vector<AlertContent> GetOpenAlerts();
    /// What the player's press on `button` of the top alert does: closes it and reports the
    /// button on the UI thread. False (nothing happens) when no alert is open or the top
    /// one has no such button. Main thread.
    static bool PressButton(AlertButton button);
    /// Blocks until the UI thread has reported every press handed to it, or `timeout`
    /// passed; true when it has. Any thread but the UI thread.
    static bool WaitForReports(std::chrono::milliseconds timeout);
};

} // namespace Android

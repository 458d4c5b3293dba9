/*
 * Shows a desktop notification through libnotify, which is loaded at run time, and writes the text
 * to the log when that is not possible. The first call binds the library's functions once; the
 * result, good or bad, is kept for the rest of the process. Calls run one at a time under a mutex.
 */
#include "platform/sdk/notifications/Internal/DesktopNotifier.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SharedLibrary.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <mutex>

namespace Notifications::Internal {
namespace {

struct LibNotify {
    // decltype takes the signature from the header without using the function itself, so these
    // pointers create no link-time need for libnotify.
    decltype(&notify_init) Init = nullptr;
    decltype(&notify_notification_new) New = nullptr;
    decltype(&notify_notification_show) Show = nullptr;
    decltype(&g_object_unref) Unref = nullptr;
    decltype(&g_error_free) FreeError = nullptr;
    std::string Error; ///< why the desktop cannot show notifications; empty when it can
};

const LibNotify& GetLibNotify() {
    static const LibNotify api = [] {
        LibNotify n;
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (bus == nullptr || *bus == '\0') {
            n.Error = "no session bus, so no notification service";
            return n;
        }
        // Static, so the library object outlives this lambda and the bound pointers stay usable.
        static Engine::SharedLibrary library({"libnotify.so.4", "libnotify.so"});
        // GLib's functions are found through libnotify's own dependencies.
        const bool bound = library.Bind(n.Init, "notify_init") && library.Bind(n.New, "notify_notification_new") &&
                           library.Bind(n.Show, "notify_notification_show") &&
                           library.Bind(n.Unref, "g_object_unref") && library.Bind(n.FreeError, "g_error_free");
        if (!bound) {
            n.Error = "libnotify cannot be loaded: " + library.GetError();
        } else {
            const std::string product = Engine::Application::GetProductName();
            // notify_init refuses an empty name, hence the fallback.
            if (!n.Init(product.empty() ? "BlockPuzzle" : product.c_str())) { // libnotify copies the name
                n.Error = "libnotify cannot start";
            }
        }
        return n;
    }();
    return api;
}

void LogInstead(const std::string& title, const std::string& text, const std::string& why) {
    Engine::WriteLog(Engine::LogType::Log, "Notification: " + title + " - " + text + " (not shown: " + why + ")",
                     "notifications");
}

} // namespace

bool ShowOnDesktop(const std::string& title, const std::string& text) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const LibNotify& api = GetLibNotify();
    // A failed setup is not tried again: each later call is logged with the same reason.
    if (!api.Error.empty()) {
        LogInstead(title, text, api.Error);
        return false;
    }
    NotifyNotification* notification = api.New(title.c_str(), text.c_str(), nullptr);
    if (notification == nullptr) {
        LogInstead(title, text, "libnotify made no notification");
        return false;
    }
    // GLib expects the error pointer to be null before the call.
    GError* error = nullptr;
    const bool shown = api.Show(notification, &error) != 0;
    // Kept as the reason when the show fails without filling in an error.
    std::string why = "no notification service answered";
    if (error != nullptr) {
        // The message is copied into `why` first, because freeing the error frees its text too.
        why = error->message != nullptr ? error->message : why;
        api.FreeError(error);
    }
    // Gives back the reference that New returned; this frees the local object and does not close
    // what the desktop already shows.
    api.Unref(notification);
    if (!shown) {
        LogInstead(title, text, why);
    }
    return shown;
}

} // namespace Notifications::Internal

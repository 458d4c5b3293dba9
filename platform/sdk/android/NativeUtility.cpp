/*
 * Answers device questions by passing them to the engine's services, ActivityWindow,
 * NotificationPermission or uname, and keeps no state of its own. Links take one path: OpenStore
 * builds a market link for OpenUrl, which tries it, logs some outcomes and reduces the status to a
 * bool. The preference functions ignore their arguments and give fixed results.
 */
#include "platform/sdk/android/NativeUtility.h"

#include "platform/sdk/android/ActivityWindow.h"
#include "platform/sdk/android/NotificationPermission.h"

#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemLocale.h"

#include <sys/utsname.h>

namespace Android {
namespace {

// A device that cannot open links is a plain log line, while a failed attempt is a warning. Other
// statuses, Ok among them, add no line here.
void LogNotOpened(Engine::ServiceStatus status) {
    // Refusals are logged by ExternalUrl; the link itself is not logged, it may carry a mail body.
    if (status == Engine::ServiceStatus::NotAvailable) {
        Engine::WriteLog(Engine::LogType::Log, "NativeUtility.OpenUrl: this device cannot open links", "android");
    } else if (status == Engine::ServiceStatus::Failed) {
        Engine::WriteLog(Engine::LogType::Warning, "NativeUtility.OpenUrl: the desktop could not open the link",
                         "android");
    }
}

} // namespace

std::string NativeUtility::GetCountryCode() { return Engine::SystemLocale::GetRegion(); }

bool NativeUtility::OpenUrl(const std::string& url, const std::string& /*title*/) {
    const Engine::ServiceStatus status = Engine::ExternalUrl::Open(url);
    LogNotOpened(status);
    // Refused, unavailable and failed all become false, so the caller learns the difference only
    // from the log.
    return status == Engine::ServiceStatus::Ok;
}

bool NativeUtility::OpenStore() { return OpenUrl("market://details?id=" + Engine::Application::GetIdentifier(), ""); }

// Reads the same value the permission checks use, so the reported version and the permission
// behaviour agree.
int NativeUtility::GetDeviceOsVersion() { return NotificationPermission::GetApiLevel(); }

float NativeUtility::GetScreenWidthInDP() { return Engine::Screen::GetWidthInDp(); }

float NativeUtility::GetScreenHeightInDP() { return Engine::Screen::GetHeightInDp(); }

void NativeUtility::RemovePreferenceData(const std::string& /*prefs*/, const std::string& /*key*/) {}

// False here tells a caller that the 0, false and empty text from the getters below mean no saved
// value, not a saved zero.
bool NativeUtility::HasPreferenceSavedDataForKey(const std::string& /*prefs*/, const std::string& /*key*/) {
    return false;
}

int NativeUtility::GetPreferenceInt(const std::string& /*prefs*/, const std::string& /*key*/) { return 0; }

bool NativeUtility::GetPreferenceBool(const std::string& /*prefs*/, const std::string& /*key*/) { return false; }

std::string NativeUtility::GetPreferenceString(const std::string& /*prefs*/, const std::string& /*key*/) {
    return {};
}

int NativeUtility::GetWindowFlags() { return ActivityWindow::GetFlags(); }

std::string NativeUtility::GetDeviceModel() {
    utsname name{};
    // uname returns nonzero on failure; the fields are then left unread and a fixed text stands
    // in.
    if (uname(&name) != 0) {
        return "Desktop";
    }
    return std::string("Desktop (") + name.machine + ")";
}

std::string NativeUtility::GetOperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) {
        return "Unknown";
    }
    // sysname and release are char arrays, so the first is wrapped in a std::string to make + join
    // text.
    return std::string(name.sysname) + " " + name.release;
}

} // namespace Android

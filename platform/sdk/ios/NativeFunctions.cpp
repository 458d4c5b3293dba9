/*
 * Answers device, locale and link queries by asking the engine and converting the result to the
 * form the native functions return. Both link functions end in Open, which logs why a link did not
 * open and reduces the engine's status to a bool.
 */
#include "platform/sdk/ios/NativeFunctions.h"

#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemLocale.h"

#include <cmath>

namespace Ios {
namespace {

std::string EscapePart(const std::string& text) { return Engine::ExternalUrl::EscapeForMailLink(text); }

// Only Ok gives true. A device without link support is an expected case and gets a plain log
// entry, while a failed attempt gets a warning; `what` names the calling function in both.
bool Open(const std::string& link, const char* what) {
    const Engine::ServiceStatus status = Engine::ExternalUrl::Open(link);
    if (status == Engine::ServiceStatus::NotAvailable) {
        Engine::WriteLog(Engine::LogType::Log, std::string(what) + ": this device cannot open links", "ios");
    } else if (status == Engine::ServiceStatus::Failed) {
        Engine::WriteLog(Engine::LogType::Warning, std::string(what) + ": the desktop could not open the link", "ios");
    }
    return status == Engine::ServiceStatus::Ok;
}

} // namespace

std::string natGetCountryISO2Code() { return Engine::SystemLocale::GetRegion(); }

std::string BuildMailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
    // Each part is escaped on its own, before joining, so that its characters cannot be taken for
    // separators: subject "A&B" with body "x y" gives "?subject=A%26B&body=x%20y".
    return "mailto:" + EscapePart(recipient) + "?subject=" + EscapePart(subject) + "&body=" + EscapePart(body);
}

bool natOpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body) {
    return Open(BuildMailLink(recipient, subject, body), "natOpenEmailComposer");
}

bool natOpenUrl(const std::string& url, const std::string& /*title*/) { return Open(url, "natOpenUrl"); }

bool natIsiPhone() { return Engine::Application::GetDeviceClass() == Engine::DeviceClass::Phone; }

bool natIsiPad() { return Engine::Application::GetDeviceClass() == Engine::DeviceClass::Tablet; }

bool natIsiPhone4() { return false; }

// lround takes halves away from zero, so 374.5 becomes 375, where a bare cast would cut it to 374.
int natGetScreenWidth() { return static_cast<int>(std::lround(Engine::Screen::GetWidthInDp())); }

int natGetScreenHeight() { return static_cast<int>(std::lround(Engine::Screen::GetHeightInDp())); }

} // namespace Ios

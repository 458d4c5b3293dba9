/*
 * Offers desktop services as static calls that check their input and then hand the work to the
 * current context's device. Each call that reaches the device gets it through one helper, which
 * requires the main thread and a living context and otherwise supplies the status to return. Links
 * pass a filter on scheme and characters before they get that far. Refusals over bad input or a
 * wrong thread are logged, while a missing context is reported only through the result.
 */
#include "platform/engine/DesktopServices.h"

#include "platform/engine/EngineContext.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {

namespace {
// The device for a desktop call, or null with the status to answer.
IDevice* DeviceFor(const char* what, ServiceStatus& status) {
    // The thread is checked before the current context is looked up, so a call from another thread
    // ends here without touching the context. The status is written only on failure; with a
    // device, the device's own answer is returned instead.
    if (!Detail::IsMainThread()) {
        WriteLog(LogType::Error,
                 std::string(what) + " refused: called off the main thread; queue it to the main thread", "device");
        status = ServiceStatus::Failed;
        return nullptr;
    }
    EngineContext* context = EngineContext::GetCurrent();
    if (context == nullptr) {
        status = ServiceStatus::NotAvailable;
        return nullptr;
    }
    return &context->GetDevice();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

ServiceStatus Clipboard::SetText(const std::string& text) {
    ServiceStatus status = ServiceStatus::NotAvailable;
    IDevice* device = DeviceFor("Clipboard::SetText", status);
    return device != nullptr ? device->SetClipboardText(text) : status;
}

std::optional<std::string> Clipboard::GetText() {
    ServiceStatus status = ServiceStatus::NotAvailable;
    IDevice* device = DeviceFor("Clipboard::GetText", status);
    return device != nullptr ? device->GetClipboardText() : std::nullopt;
}

bool ExternalUrl::IsAllowed(std::string_view url) {
    const bool controlOrSpace = std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Covers the space, the control characters below it and DEL; bytes from 0x80 up pass.
        return u <= 0x20 || u == 0x7F;
    });
    if (controlOrSpace) {
        return false;
    }
    for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme)) {
            return url.size() > scheme.size();
        }
    }
    return false;
}

bool ExternalUrl::IsStoreLink(std::string_view url) { return StartsWithNoCase(url, "market:"); }

namespace {
// Works byte by byte, so a UTF-8 character becomes several escapes: "é" gives "%C3%A9". The caller
// chooses the form of a space: "a b&c" becomes "a+b%26c" with "+" and "a%20b%26c" with "%20".
std::string PercentEncode(std::string_view text, std::string_view space) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Three characters per byte is the most either caller can need, so the string does not grow
    // again.
    escaped.reserve(text.size() * 3);
    for (char c : text) {
        // Unsigned, so that the shift below yields an index from 0 to 15 for high bytes too.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += space;
        } else {
            escaped += '%';
            escaped += Hex[u >> 4];
            escaped += Hex[u & 0x0F];
        }
    }
    return escaped;
}
} // namespace

std::string ExternalUrl::Escape(std::string_view text) { return PercentEncode(text, "+"); }

// Mail links take "+" literally, so a space has to be written as "%20".
std::string ExternalUrl::EscapeForMailLink(std::string_view text) { return PercentEncode(text, "%20"); }

ServiceStatus ExternalUrl::Open(std::string_view url) {
    // Must come before the filter, which would turn a store link away as Refused instead of
    // NotAvailable.
    if (IsStoreLink(url)) {
        WriteLog(LogType::Warning, "ExternalUrl::Open cannot open a store (market:) link: a desktop has no app store",
                 "device");
        return ServiceStatus::NotAvailable;
    }
    if (!IsAllowed(url)) {
        // Links come from remote values and settings: never hand another scheme to the desktop.
        WriteLog(LogType::Warning,
                 "ExternalUrl::Open refused a link that is not http, https or mailto, or has spaces or control "
                 "characters",
                 "device");
        return ServiceStatus::Refused;
    }
    ServiceStatus status = ServiceStatus::NotAvailable;
    IDevice* device = DeviceFor("ExternalUrl::Open", status);
    return device != nullptr ? device->OpenUrl(url) : status;
}

MessageBoxResult MessageBox::Show(const MessageBoxDef& def) {
    // Checked before the device is fetched, so a box without buttons gets Refused on any thread.
    // The -1 here and below stands for no button chosen.
    if (def.Buttons.empty()) {
        WriteLog(LogType::Error, "MessageBox::Show refused: give the box at least one button", "device");
        return {ServiceStatus::Refused, -1};
    }
    ServiceStatus status = ServiceStatus::NotAvailable;
    IDevice* device = DeviceFor("MessageBox::Show", status);
    if (device == nullptr) {
        return {status, -1};
    }
    return device->ShowMessageBox(def);
}

ServiceStatus WindowIcon::Set(const TextureData& icon) {
    // The signs are tested before the casts, which would turn a negative side into a huge number.
    // Multiplying as size_t avoids int overflow; a 2 by 3 icon needs exactly 6 pixels.
    if (icon.Width <= 0 || icon.Height <= 0 ||
        icon.Pixels.size() != static_cast<std::size_t>(icon.Width) * static_cast<std::size_t>(icon.Height)) {
        WriteLog(LogType::Error, "WindowIcon::Set refused: the picture has no pixels of its size", "device");
        return ServiceStatus::Refused;
    }
    ServiceStatus status = ServiceStatus::NotAvailable;
    IDevice* device = DeviceFor("WindowIcon::Set", status);
    return device != nullptr ? device->SetWindowIcon(icon) : status;
}

ServiceStatus AppWindow::Minimize() {
    ServiceStatus status = ServiceStatus::NotAvailable;
    IDevice* device = DeviceFor("AppWindow::Minimize", status);
    return device != nullptr ? device->MinimizeWindow() : status;
}

} // namespace Engine

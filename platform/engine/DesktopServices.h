#pragma once
// What a desktop offers the platform stand-ins: the clipboard, opening a web or mail link
// in the user's browser or mail program, a modal message box, the window's icon and sending
// the window to the background. Each goes to the current
// device; a device without the service (the null device, an offscreen run) answers
// NotAvailable, so callers branch on the status. Main thread only: a call from another
// thread is refused with Failed and a log line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ServiceStatus : std::uint8_t {
    Ok,
    NotAvailable, ///< this device has no such service (headless, offscreen)
    Refused,      ///< the input was not acceptable (e.g. a URL of a scheme that is not allowed)
    Failed,       ///< the service exists but the call failed (logged)
};

enum class MessageBoxKind : std::uint8_t { Information, Warning, Error };

/// A modal message box; read by ShowMessageBox and not kept.
struct MessageBoxDef {
    std::string Title;
    std::string Message;
    MessageBoxKind Kind = MessageBoxKind::Information;
    /// Left to right; at least one. Return presses the last, Escape the first.
    std::vector<std::string> Buttons{"OK"};
};

struct MessageBoxResult {
    ServiceStatus Status = ServiceStatus::NotAvailable;
    int Button = -1; ///< index into Buttons of the one pressed; -1 when closed without one
};

class Clipboard {
public:
    static ServiceStatus SetText(const std::string& text);
    /// The clipboard's text; nullopt when not available or empty.
    static std::optional<std::string> GetText();
};

class ExternalUrl {
public:
    /// Opens `url` with the desktop's handler, without a shell. Only http, https and mailto
    /// links are opened; a market (app store) link is NotAvailable, since a desktop has no
    /// store app; anything else, or a link with spaces or control characters, is Refused.
    /// Each refusal writes a log line.
    static ServiceStatus Open(std::string_view url);
    /// True for an http, https or mailto link without spaces or control characters.
    static bool IsAllowed(std::string_view url);
    /// True for a market: link (an Android app store page).
    static bool IsStoreLink(std::string_view url);
    /// UTF-8 percent-encoding for a URL's parts: letters, digits and "-_.~" stay, a space
    /// becomes "+", every other byte "%XX" (upper-case hex), so "+" itself becomes "%2B".
    static std::string Escape(std::string_view text);
    /// The same with a space as "%20": mail programs read "+" in a mailto link literally.
    static std::string EscapeForMailLink(std::string_view text);
};

class MessageBox {
public:
    /// Shows the box and waits until the user closes it.
    static MessageBoxResult Show(const MessageBoxDef& def);
};

struct TextureData;

class WindowIcon {
public:
    /// The window's icon from RGBA pixels; Refused for a picture without pixels or whose
    /// pixel count does not match its size.
    static ServiceStatus Set(const TextureData& icon);
};

class AppWindow {
public:
    /// Sends the window to the background (minimized); the app keeps running. NotAvailable
    /// without a window.
    static ServiceStatus Minimize();
};

} // namespace Engine

#pragma once
// The desktop services of a device with a window: SDL's clipboard, SDL_OpenURL (which
// starts the desktop's opener directly, never through a shell) and SDL's message box.
#include "platform/engine/DesktopServices.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::SdlDetail {

ServiceStatus SetClipboardText(const std::string& text);
std::optional<std::string> GetClipboardText();
ServiceStatus OpenUrl(std::string_view url);
/// `parent` may be null.
MessageBoxResult ShowMessageBox(SDL_Window* parent, const MessageBoxDef& def);

} // namespace Engine::SdlDetail

// The clipboard of the SDL device's window.
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Internal/SdlDesktop.h"

namespace Engine::SdlDetail {

ServiceStatus SetClipboardText(const std::string& text) {
    // SDL takes a C string, so the text ends at its first null character.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        WriteLog(LogType::Warning, std::string("Cannot set the clipboard: ") + SDL_GetError(), "device");
        return ServiceStatus::Failed;
    }
    return ServiceStatus::Ok;
}

std::optional<std::string> GetClipboardText() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    // SDL hands over the buffer: it is copied first, then released with SDL's own free.
    std::string copy(text);
    SDL_free(text);
    // SDL reports a failed read as an empty string, so empty counts as no text.
    if (copy.empty()) {
        return std::nullopt;
    }
    return copy;
}

} // namespace Engine::SdlDetail

// Modal message boxes on the desktop.
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Internal/SdlDesktop.h"

#include <vector>

namespace Engine::SdlDetail {

// Blocks until the box is closed. The button ids are indices into def.Buttons, so the result's
// number is the position of the pressed button.
MessageBoxResult ShowMessageBox(SDL_Window* parent, const MessageBoxDef& def) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    buttons.reserve(def.Buttons.size());
    for (std::size_t i = 0; i < def.Buttons.size(); ++i) {
        Uint32 flags = 0;
        // The last button answers Return and the first Escape: with {"No", "Yes"}, Escape gives 0
        // and Return gives 1. A single button gets both flags.
        if (i + 1 == def.Buttons.size()) {
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        if (i == 0) {
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        // Only the pointer is stored, so def's strings must stay unchanged until
        // SDL_ShowMessageBox returns.
        buttons.push_back({flags, static_cast<int>(i), def.Buttons[i].c_str()});
    }
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    if (def.Kind == MessageBoxKind::Warning) {
        kind = SDL_MESSAGEBOX_WARNING;
    } else if (def.Kind == MessageBoxKind::Error) {
        kind = SDL_MESSAGEBOX_ERROR;
    }
    const SDL_MessageBoxData data{kind | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, parent, def.Title.c_str(),
                                  def.Message.c_str(), static_cast<int>(buttons.size()), buttons.data(), nullptr};
    // Stays -1 with status Ok when the box is closed without choosing a button.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        WriteLog(LogType::Warning, std::string("Cannot show a message box: ") + SDL_GetError(), "device");
        return {ServiceStatus::Failed, -1};
    }
    return {ServiceStatus::Ok, pressed};
}

} // namespace Engine::SdlDetail

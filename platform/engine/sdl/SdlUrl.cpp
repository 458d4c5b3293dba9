// Opening links with the desktop's handler.
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Internal/SdlDesktop.h"

#include <string>

namespace Engine::SdlDetail {

ServiceStatus OpenUrl(std::string_view url) {
    // A string_view need not end in a null, which SDL_OpenURL requires, hence the copy. Ok means
    // the request was launched, not that a page opened.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) {
        WriteLog(LogType::Warning, std::string("Cannot open a link: ") + SDL_GetError(), "device");
        return ServiceStatus::Failed;
    }
    return ServiceStatus::Ok;
}

} // namespace Engine::SdlDetail

// The system's preferred locales through SDL, which reads them without SDL_Init (on Linux
// from LANG and LANGUAGE).
#include "platform/engine/SystemLocale.h"

#include <SDL.h>

namespace Engine {

std::vector<PreferredLocale> SystemLocale::GetPreferredLocales() {
    std::vector<PreferredLocale> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) {
        return locales;
    }
    for (const SDL_Locale* entry = list; entry->language != nullptr; ++entry) {
        locales.push_back({entry->language, entry->country != nullptr ? entry->country : ""});
    }
    SDL_free(list);
    return locales;
}

} // namespace Engine

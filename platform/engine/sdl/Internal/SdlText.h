#pragma once
// Texts with SDL2_ttf and the DejaVu fonts: one font object per style, opened on the first
// text and resized per request, rendered blended (anti-aliased) in white.
#include "platform/engine/DrawList.h"

#include <SDL_ttf.h>

#include <memory>

namespace Engine::SdlDetail {

class SdlText {
public:
    /// Starts the font library; HasFonts() stays false (logged) when it cannot.
    SdlText();
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool IsAvailable() const { return _initialized; }
    /// The pixels of `request`; null for an empty text or without fonts.
    std::shared_ptr<const TextureData> Render(const TextRequest& request);

private:
    TTF_Font* Font(FontStyle style);

    bool _initialized = false;
    TTF_Font* _fonts[2] = {nullptr, nullptr};
    bool _missing[2] = {false, false}; ///< the font file was looked for and not found (logged once)
};

} // namespace Engine::SdlDetail

#include "platform/engine/sdl/Internal/SdlText.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace Engine::SdlDetail {

namespace {
// fonts-dejavu-core's files.
constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* FontFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
} // namespace

SdlText::SdlText() {
    if (TTF_Init() != 0) {
        WriteLog(LogType::Warning, std::string("The font library cannot start; texts are not drawn: ") + TTF_GetError(),
                 "device");
        return;
    }
    _initialized = true;
}

SdlText::~SdlText() {
    for (TTF_Font*& font : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
            font = nullptr;
        }
    }
    if (_initialized) {
        TTF_Quit();
    }
}

TTF_Font* SdlText::Font(FontStyle style) {
    const int index = style == FontStyle::Bold ? 1 : 0;
    if (_fonts[index] != nullptr || _missing[index] || !_initialized) {
        return _fonts[index];
    }
    const std::string path = std::string(FontFolder) + FontFiles[index];
    _fonts[index] = TTF_OpenFont(path.c_str(), 16);
    if (_fonts[index] == nullptr) {
        _missing[index] = true;
        WriteLog(LogType::Error,
                 "Cannot open the font \"" + path + "\" (install fonts-dejavu-core); texts are not drawn: " +
                     TTF_GetError(),
                 "device");
    }
    return _fonts[index];
}

std::shared_ptr<const TextureData> SdlText::Render(const TextRequest& request) {
    if (request.Text.empty() || request.Text.find_first_not_of("\n") == std::string::npos) {
        return nullptr;
    }
    TTF_Font* font = Font(request.Style);
    if (font == nullptr) {
        return nullptr;
    }
    if (TTF_SetFontSize(font, std::max(request.PixelSize, 1)) != 0) {
        return nullptr;
    }
    switch (request.Alignment) {
    case TextAlignment::Left:
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
        break;
    case TextAlignment::Center:
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        break;
    case TextAlignment::Right:
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT);
        break;
    }
    // Wrapped with no width: lines break only at '\n'.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, request.Text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (rendered == nullptr) {
        WriteLog(LogType::Warning, std::string("A text could not be drawn: ") + TTF_GetError(), "device");
        return nullptr;
    }
    auto texture = std::make_shared<TextureData>();
    texture->Width = rendered->w;
    texture->Height = rendered->h;
    texture->Pixels.resize(static_cast<std::size_t>(rendered->w) * static_cast<std::size_t>(rendered->h));
    const int status = SDL_ConvertPixels(rendered->w, rendered->h, rendered->format->format, rendered->pixels,
                                         rendered->pitch, SDL_PIXELFORMAT_RGBA8888, texture->Pixels.data(),
                                         rendered->w * 4);
    SDL_FreeSurface(rendered);
    if (status != 0) {
        return nullptr;
    }
    return texture;
}

} // namespace Engine::SdlDetail

#include "platform/engine/sdl/SdlImage.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace Engine {

bool SavePng(const TextureData& image, const std::filesystem::path& file) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": the image has no pixels", "device");
        return false;
    }
    // 0xRRGGBBAA words are SDL's packed RGBA8888.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.Pixels.data()),
                                                              image.Width, image.Height, 32, image.Width * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + SDL_GetError(), "device");
        return false;
    }
    const int status = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (status != 0) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + IMG_GetError(), "device");
        return false;
    }
    return true;
}

std::shared_ptr<TextureData> LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        WriteLog(LogType::Error, "Cannot read \"" + file.string() + "\": " + IMG_GetError(), "device");
        return nullptr;
    }
    auto image = std::make_shared<TextureData>();
    image->Width = loaded->w;
    image->Height = loaded->h;
    image->Pixels.resize(static_cast<std::size_t>(loaded->w) * static_cast<std::size_t>(loaded->h));
    const int status = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                         SDL_PIXELFORMAT_RGBA8888, image->Pixels.data(), loaded->w * 4);
    SDL_FreeSurface(loaded);
    if (status != 0) {
        WriteLog(LogType::Error, "Cannot read \"" + file.string() + "\": " + SDL_GetError(), "device");
        return nullptr;
    }
    return image;
}

} // namespace Engine

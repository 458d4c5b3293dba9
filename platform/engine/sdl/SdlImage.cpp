#include "platform/engine/sdl/SdlImage.h"

#include "platform/engine/SharedLibrary.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace Engine {
namespace {

// SDL2_image, opened by the first screenshot or read: a game run writes none, and linking it
// would load its TIFF, WebP and JPEG libraries into every launch.
struct Images {
    decltype(&IMG_SavePNG) Save = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    std::string Error; ///< why SDL2_image cannot be used; empty when it can
};

const Images& GetImages() {
    static const Images images = [] {
        static SharedLibrary library({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
        Images i;
        if (!library.Bind(i.Save, "IMG_SavePNG") || !library.Bind(i.Load, "IMG_Load")) {
            i.Error = "SDL2_image cannot be loaded: " + library.GetError();
        }
        return i;
    }();
    return images;
}

} // namespace

bool SavePng(const TextureData& image, const std::filesystem::path& file) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": the image has no pixels", "device");
        return false;
    }
    const Images& images = GetImages();
    if (!images.Error.empty()) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + images.Error, "device");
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
    const int status = images.Save(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (status != 0) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + IMG_GetError(), "device");
        return false;
    }
    return true;
}

std::shared_ptr<TextureData> LoadPng(const std::filesystem::path& file) {
    const Images& images = GetImages();
    if (!images.Error.empty()) {
        WriteLog(LogType::Error, "Cannot read \"" + file.string() + "\": " + images.Error, "device");
        return nullptr;
    }
    SDL_Surface* loaded = images.Load(file.string().c_str());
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

#include "platform/engine/sdl/Internal/SdlVideo.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::SdlDetail {

namespace {
void LogSdlError(const std::string& what) { WriteLog(LogType::Error, what + ": " + SDL_GetError(), "device"); }

std::uint8_t ToByte(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// The window's size: the screen's, shrunk to fit the desktop with the same aspect.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return;
    }
    const double room = 0.92; // leave space for the title bar and the panel
    const double k = std::min({1.0, usable.w * room / width, usable.h * room / height});
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}
} // namespace

std::unique_ptr<SdlVideo> SdlVideo::Create(const DeviceDef& def) {
    std::unique_ptr<SdlVideo> video(new SdlVideo());
    const int width = std::max(def.Width, 1);
    const int height = std::max(def.Height, 1);
    if (def.Offscreen) {
        return video->MakeOffscreen(width, height) ? std::move(video) : nullptr;
    }
    int windowW = width;
    int windowH = height;
    FitToDisplay(windowW, windowH);
    video->_window = SDL_CreateWindow(def.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW,
                                      windowH, SDL_WINDOW_RESIZABLE);
    if (video->_window == nullptr) {
        LogSdlError("Cannot open the window");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(video->_window, std::max(1, width / 4), std::max(1, height / 4));
    video->_renderer =
        SDL_CreateRenderer(video->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (video->_renderer == nullptr) {
        video->_renderer = SDL_CreateRenderer(video->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (video->_renderer == nullptr) {
        LogSdlError("Cannot make a renderer for the window");
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(video->_renderer, &info) == 0) {
        video->_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        WriteLog(LogType::Log, std::string("Renderer: ") + info.name, "device");
    }
    if (!video->MakeTarget(width, height)) {
        return nullptr;
    }
    return video;
}

SdlVideo::~SdlVideo() {
    if (_target != nullptr) {
        SDL_DestroyTexture(_target);
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

bool SdlVideo::MakeOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        LogSdlError("Cannot make the offscreen surface of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        LogSdlError("Cannot make the offscreen renderer");
        SDL_FreeSurface(surface);
        return false;
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    _surface = surface;
    _renderer = renderer;
    _software = true;
    _width = width;
    _height = height;
    return true;
}

bool SdlVideo::MakeTarget(int width, int height) {
    if (_target != nullptr) {
        SDL_DestroyTexture(_target);
        _target = nullptr;
    }
    _width = width;
    _height = height;
    // Letterboxed: the frame keeps the screen's aspect whatever the window's shape, and
    // SDL maps the mouse into the frame's pixels.
    if (SDL_RenderSetLogicalSize(_renderer, width, height) != 0) {
        LogSdlError("Cannot letterbox the window");
    }
    if (SDL_RenderTargetSupported(_renderer)) {
        _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (_target == nullptr) {
        WriteLog(LogType::Warning, "The renderer draws straight to the window; screenshots are not available",
                 "device");
    }
    return true;
}

bool SdlVideo::Resize(int width, int height, bool& failed) {
    failed = false;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) {
        return false;
    }
    if (IsOffscreen()) {
        failed = !MakeOffscreen(width, height);
        return !failed;
    }
    MakeTarget(width, height);
    return false;
}

void SdlVideo::BeginFrame(Color clear) {
    if (_target != nullptr) {
        SDL_SetRenderTarget(_renderer, _target);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(_renderer);
}

void SdlVideo::EndFrame() {
    if (IsOffscreen()) {
        SDL_RenderFlush(_renderer); // the surface is the frame once the queue has run
        return;
    }
    if (_target != nullptr) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255); // the letterbox bars
        SDL_RenderClear(_renderer);
        SDL_RenderCopy(_renderer, _target, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
}

std::shared_ptr<TextureData> SdlVideo::ReadFrame() {
    auto frame = std::make_shared<TextureData>();
    frame->Width = _width;
    frame->Height = _height;
    frame->Pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    if (IsOffscreen()) {
        if (SDL_ConvertPixels(_width, _height, _surface->format->format, _surface->pixels, _surface->pitch,
                              SDL_PIXELFORMAT_RGBA8888, frame->Pixels.data(), _width * 4) != 0) {
            LogSdlError("Cannot read the offscreen frame");
            return nullptr;
        }
        return frame;
    }
    if (_target == nullptr) {
        WriteLog(LogType::Error, "Cannot read the frame: this renderer draws straight to the window", "device");
        return nullptr;
    }
    SDL_SetRenderTarget(_renderer, _target);
    const int status =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, frame->Pixels.data(), _width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    if (status != 0) {
        LogSdlError("Cannot read the frame");
        return nullptr;
    }
    return frame;
}

} // namespace Engine::SdlDetail

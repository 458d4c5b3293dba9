#include "platform/engine/sdl/Internal/SdlVideo.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/FrameGeometry.h"
#include "platform/engine/sdl/Internal/SdlDirect.h"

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
    // The window shows the frame drawn in software, as offscreen, copied to its surface:
    // no GPU context, whose driver alone would cost tens of milliseconds at launch and
    // tens of megabytes resident for a 540 x 960 picture (SDL would otherwise back the
    // window's surface with one too).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    video->_window = SDL_CreateWindow(def.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW,
                                      windowH, SDL_WINDOW_RESIZABLE);
    if (video->_window == nullptr) {
        LogSdlError("Cannot open the window");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(video->_window, std::max(1, width / 4), std::max(1, height / 4));
    const SDL_Surface* screen = SDL_GetWindowSurface(video->_window);
    if (screen == nullptr) {
        LogSdlError("Cannot draw to the window");
        return nullptr;
    }
    // The frame in the window's own 32-bit format when it has one, so showing it is a copy.
    if (screen->format->BitsPerPixel == 32) {
        video->_frameFormat = screen->format->format;
    }
    // A window shrunk to fit the desktop draws its frame at its own size: the screen is laid
    // out for that size, so the frame is the window's surface itself, with no second frame
    // in memory and no scaling of every frame into the window.
    video->_fitted = windowW != width || windowH != height;
    if (!video->MakeOffscreen(windowW, windowH)) {
        return nullptr;
    }
    WriteLog(LogType::Log, "Renderer: software, shown on the window's surface", "device");
    return video;
}

SdlVideo::~SdlVideo() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_own != nullptr) {
        SDL_FreeSurface(_own);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window); // and the window's surface with it
    }
}

bool SdlVideo::DrawOn(SDL_Surface* surface) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        LogSdlError("Cannot make the frame's renderer");
        return false;
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    _renderer = renderer;
    _surface = surface;
    return true;
}

bool SdlVideo::MakeOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, _frameFormat);
    if (surface == nullptr) {
        LogSdlError("Cannot make the frame's surface of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE); // shown on the window by copying
    if (!DrawOn(surface)) {
        SDL_FreeSurface(surface);
        return false;
    }
    if (_own != nullptr) {
        SDL_FreeSurface(_own);
    }
    _own = surface;
    _width = width;
    _height = height;
    return true;
}

bool SdlVideo::Retarget() {
    if (IsOffscreen()) {
        return false;
    }
    // The window's surface is the frame itself when it has the frame's size and a 32-bit
    // format (a window that fits the desktop at the screen's size): nothing to copy, and
    // no second frame in memory. Otherwise the frame is a surface of its own, letterboxed
    // into the window. Asked every frame: a resized window's surface is made anew.
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    const bool direct = screen != nullptr && screen->format->BitsPerPixel == 32 && screen->w == _width &&
                        screen->h == _height;
    if (direct) {
        if (_surface == screen) {
            return false;
        }
        if (DrawOn(screen)) {
            if (_own != nullptr) {
                SDL_FreeSurface(_own);
                _own = nullptr;
            }
            return true;
        }
    } else if (_own != nullptr && _surface == _own) {
        return false;
    }
    // A frame of its own (the window's surface may already be gone); none, and no drawing,
    // when even that cannot be made.
    _surface = nullptr;
    MakeOffscreen(_width, _height);
    return true;
}

bool SdlVideo::Resize(int width, int height, bool& failed) {
    failed = false;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) {
        return false;
    }
    failed = !MakeOffscreen(width, height);
    return !failed;
}

void SdlVideo::BeginFrame(Color clear) {
    if (_surface != nullptr) {
        // Straight onto the frame (SDL's own clear writes past the cache), the whole of it
        // as the renderer's clear does; the clip rectangle stays as the renderer left it.
        SDL_Rect clip;
        SDL_GetClipRect(_surface, &clip);
        SDL_SetClipRect(_surface, nullptr);
        const std::uint32_t rgba = (std::uint32_t{ToByte(clear.r)} << 24) | (std::uint32_t{ToByte(clear.g)} << 16) |
                                   (std::uint32_t{ToByte(clear.b)} << 8) | 0xFFu;
        const bool filled = BlendFill(_surface, {0, 0, _surface->w, _surface->h}, rgba);
        SDL_SetClipRect(_surface, &clip);
        if (filled) {
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(_renderer);
}

void SdlVideo::EndFrame() {
    SDL_RenderFlush(_renderer); // the surface is the frame once the queue has run
    if (IsOffscreen()) {
        return;
    }
    bool shown = true;
    if (_surface != _own) {
        shown = SDL_UpdateWindowSurface(_window) == 0; // the frame was drawn on the window's surface
    } else if (SDL_Surface* screen = SDL_GetWindowSurface(_window)) {
        // Letterboxed: the frame keeps the screen's aspect whatever the window's shape.
        const PixelRect box = Letterbox(screen->w, screen->h, _width, _height);
        SDL_Rect to{box.X, box.Y, box.Width, box.Height};
        if (to.w != screen->w || to.h != screen->h) {
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0)); // the bars
        }
        bool copied = false;
        if (to.w == _width && to.h == _height) {
            copied = SDL_BlitSurface(_own, nullptr, screen, &to) == 0;
        } else if (screen->format->format == _own->format->format) {
            copied = SDL_SoftStretchLinear(_own, nullptr, screen, &to) == 0;
        }
        if (!copied) {
            SDL_Rect scaled = to;
            copied = SDL_BlitScaled(_own, nullptr, screen, &scaled) == 0;
        }
        shown = copied && SDL_UpdateWindowSurface(_window) == 0;
    } else {
        shown = false;
    }
    if (!shown) {
        if (!_presentFailed) {
            LogSdlError("Cannot show the frame in the window");
            _presentFailed = true;
        }
        return;
    }
    _presentFailed = false;
}

SDL_Point SdlVideo::WindowToFrame(int x, int y) const {
    if (!IsOffscreen()) {
        int windowW = 0;
        int windowH = 0;
        SDL_GetWindowSize(_window, &windowW, &windowH);
        OuterToFrame(windowW, windowH, _width, _height, x, y);
    }
    return {x, y};
}

std::shared_ptr<TextureData> SdlVideo::ReadFrame() {
    if (_surface == nullptr) {
        WriteLog(LogType::Error, "Cannot read the frame: there is none", "device");
        return nullptr;
    }
    auto frame = std::make_shared<TextureData>();
    frame->Width = _width;
    frame->Height = _height;
    frame->Pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    if (SDL_ConvertPixels(_width, _height, _surface->format->format, _surface->pixels, _surface->pitch,
                          SDL_PIXELFORMAT_RGBA8888, frame->Pixels.data(), _width * 4) != 0) {
        LogSdlError("Cannot read the frame");
        return nullptr;
    }
    if (_surface->format->Amask == 0) {
        for (std::uint32_t& pixel : frame->Pixels) {
            pixel |= 0xFFu; // a window's frame has no alpha of its own: opaque
        }
    }
    return frame;
}

} // namespace Engine::SdlDetail

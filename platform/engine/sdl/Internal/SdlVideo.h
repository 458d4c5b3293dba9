#pragma once
// The SDL device's picture: a resizable window whose frame is drawn into a texture of the
// screen's size and letterboxed into the window, or, offscreen, a surface of the screen's
// size with SDL's software renderer and no video subsystem at all. Both get the same
// frame; the screenshot reads that frame at the screen's size.
#include "platform/engine/Device.h"
#include "platform/engine/Sprite.h"

#include <SDL.h>

#include <memory>

namespace Engine::SdlDetail {

class SdlVideo {
public:
    /// Null (logged) when the window or surface cannot be made.
    static std::unique_ptr<SdlVideo> Create(const DeviceDef& def);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool IsOffscreen() const { return _window == nullptr; }
    SDL_Renderer* GetRenderer() const { return _renderer; }
    SDL_Window* GetWindow() const { return _window; }
    /// The offscreen frame's surface; null with a window.
    SDL_Surface* GetFrameSurface() const { return _surface; }
    bool IsSoftware() const { return _software; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    /// Makes the frame `width` by `height`. True when the renderer was replaced, which
    /// drops every texture made with the old one.
    bool Resize(int width, int height, bool& failed);
    /// Points drawing at the frame and clears it.
    void BeginFrame(Color clear);
    /// Shows the frame (a window) or keeps it (offscreen).
    void EndFrame();
    /// The last frame's pixels; null (logged) when they cannot be read.
    std::shared_ptr<TextureData> ReadFrame();

private:
    SdlVideo() = default;
    bool MakeOffscreen(int width, int height);
    bool MakeTarget(int width, int height);

    SDL_Window* _window = nullptr;     ///< null offscreen
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;   ///< offscreen frame
    SDL_Texture* _target = nullptr;    ///< the window's frame; null when targets are not supported
    bool _software = false;
    int _width = 0;
    int _height = 0;
};

} // namespace Engine::SdlDetail

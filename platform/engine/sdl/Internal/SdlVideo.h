#pragma once
// The SDL device's picture: a surface of the screen's size drawn by SDL's software
// renderer (and the device's direct copies), either kept offscreen, with no video
// subsystem at all, or shown letterboxed in a resizable window through the window's own
// surface. Both get the same frame; the screenshot reads that frame at the screen's size.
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
    /// The frame's surface, drawn in software with or without a window.
    SDL_Surface* GetFrameSurface() const { return _surface; }
    int GetWidth() const { return _width; }
    /// True when the window was made smaller than asked, to fit the desktop, and the frame
    /// with it: the screen then has the window's size.
    bool IsFitted() const { return _fitted; }
    int GetHeight() const { return _height; }

    /// Makes the frame `width` by `height`. True when the renderer was replaced, which
    /// drops every texture made with the old one.
    bool Resize(int width, int height, bool& failed);
    /// With a window, draws the next frames on the window's own surface when it has the
    /// frame's size, else on a surface of the frame's own. True when that changed, which
    /// replaces the renderer (dropping every texture made with the old one).
    bool Retarget();
    /// Points drawing at the frame and clears it.
    void BeginFrame(Color clear);
    /// Shows the frame in the window, letterboxed (offscreen: keeps it).
    void EndFrame();
    /// The last frame's pixels; null (logged) when they cannot be read.
    std::shared_ptr<TextureData> ReadFrame();
    /// A window point (pixels from its top-left) in the frame's pixels, through the
    /// letterbox; offscreen, the point itself.
    SDL_Point WindowToFrame(int x, int y) const;

private:
    SdlVideo() = default;
    bool MakeOffscreen(int width, int height);
    bool DrawOn(SDL_Surface* surface);

    SDL_Window* _window = nullptr;     ///< null offscreen
    SDL_Renderer* _renderer = nullptr; ///< software, drawing on the frame's surface
    SDL_Surface* _surface = nullptr;   ///< the frame: _own, or the window's surface
    SDL_Surface* _own = nullptr;       ///< a frame surface of its own, when one is needed
    Uint32 _frameFormat = SDL_PIXELFORMAT_ARGB8888;
    bool _presentFailed = false;       ///< logged once until showing works again
    bool _fitted = false;
    int _width = 0;
    int _height = 0;
};

} // namespace Engine::SdlDetail

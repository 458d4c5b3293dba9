#include "platform/engine/sdl/SdlDevice.h"

#include "platform/engine/DeviceTable.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Internal/SdlAudio.h"
#include "platform/engine/sdl/Internal/SdlDesktop.h"
#include "platform/engine/sdl/Internal/SdlInput.h"
#include "platform/engine/sdl/Internal/SdlPointerGuard.h"
#include "platform/engine/sdl/Internal/SdlText.h"
#include "platform/engine/sdl/Internal/SdlTextures.h"
#include "platform/engine/sdl/Internal/SdlVideo.h"
#include "platform/engine/sdl/SdlImage.h"

#include <SDL.h>

#include <string>

namespace Engine {

namespace {
constexpr int PurgeEveryFrames = 30;
} // namespace

struct SdlDevice::Impl {
    Uint32 Subsystems = 0; ///< what this device started, so it stops exactly that
    std::unique_ptr<SdlDetail::SdlVideo> Video;
    std::unique_ptr<SdlDetail::SdlTextures> Textures;
    std::unique_ptr<SdlDetail::SdlText> Text;
    std::unique_ptr<SdlDetail::SdlAudio> Audio;
    SdlDetail::SdlPointerGuard Pointer;
    std::vector<DeviceEvent> Translated; ///< one poll's events before the pointer guard
    int FramesSincePurge = 0;
    bool Drawn = false;
    std::uint64_t DrawnFrames = 0;
    // The frame on screen, to skip drawing it again: a quiet screen then costs almost
    // nothing. Its textures are held, so none of them can be freed and have its address
    // taken by a new picture that would then look like the old one.
    struct Shown {
        bool Valid = false;
        int Width = 0;
        int Height = 0;
        Color Clear;
        std::vector<DrawQuad> Quads; ///< their Texture pointers are not used once drawn
        std::vector<std::shared_ptr<const TextureData>> Textures;
    } Last;
    bool RedrawnForStandIns = false; ///< the last frame was drawn again for its stand-ins

    bool IsOnScreen(const DrawList& frame) const {
        if (!Last.Valid || frame.ScreenWidth != Last.Width || frame.ScreenHeight != Last.Height ||
            !(frame.Clear == Last.Clear) || frame.Quads.size() != Last.Quads.size()) {
            return false;
        }
        for (std::size_t i = 0; i < frame.Quads.size(); ++i) {
            const DrawQuad& a = frame.Quads[i];
            const DrawQuad& b = Last.Quads[i];
            const bool same = a.Texture != nullptr && a.Texture->get() == Last.Textures[i].get() &&
                              a.Source.x == b.Source.x && a.Source.y == b.Source.y &&
                              a.Source.width == b.Source.width && a.Source.height == b.Source.height && a.X == b.X &&
                              a.Y == b.Y && a.Width == b.Width && a.Height == b.Height && a.CenterX == b.CenterX &&
                              a.CenterY == b.CenterY && a.Angle == b.Angle && a.FlipX == b.FlipX &&
                              a.FlipY == b.FlipY && a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
            if (!same) {
                return false;
            }
        }
        return true;
    }

    void Remember(const DrawList& frame) {
        Last.Valid = true;
        Last.Width = frame.ScreenWidth;
        Last.Height = frame.ScreenHeight;
        Last.Clear = frame.Clear;
        Last.Quads = frame.Quads;
        Last.Textures.resize(frame.Quads.size());
        for (std::size_t i = 0; i < frame.Quads.size(); ++i) {
            Last.Textures[i] = frame.Quads[i].Texture != nullptr ? *frame.Quads[i].Texture : nullptr;
        }
    }

    ~Impl() {
        // Textures before the renderer, the renderer before SDL stops.
        Textures.reset();
        Video.reset();
        Audio.reset();
        Text.reset();
        if (Subsystems != 0) {
            SDL_QuitSubSystem(Subsystems);
        }
    }
};

namespace {
// True when SDL's video driver shows windows to someone: not its offscreen or dummy one.
bool HasDisplay() {
    const char* current = SDL_GetCurrentVideoDriver();
    return current != nullptr && SDL_strcmp(current, "offscreen") != 0 && SDL_strcmp(current, "dummy") != 0;
}
} // namespace

SdlDevice::SdlDevice(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlDevice::~SdlDevice() = default;

std::unique_ptr<SdlDevice> SdlDevice::Create(const DeviceDef& def) {
    auto impl = std::make_unique<Impl>();
    if (def.Offscreen) {
        // Headless: no video at all, and Ctrl+C keeps stopping a test run.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && SDL_strcmp(driver, "offscreen") == 0) {
        // SDL's windowless video driver (tests): no screen to keep awake, which would open a
        // D-Bus session, and software drawing only, not Mesa's GL through EGL; both leave
        // memory behind that a leak-checked run reports.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (!def.Offscreen && driver == nullptr && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        // Nothing to show a window on; asking SDL would only probe every driver first.
        WriteLog(LogType::Log, "No display: neither DISPLAY nor WAYLAND_DISPLAY is set", "device");
        SetDeviceStartFailure("no display: use --headless or --screenshot");
        return nullptr;
    }
    const Uint32 subsystems = def.Offscreen ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(subsystems) != 0) {
        WriteLog(LogType::Error, std::string("SDL cannot start: ") + SDL_GetError(), "device");
        return nullptr;
    }
    impl->Subsystems = subsystems;
    if (!def.Offscreen && driver == nullptr && !HasDisplay()) {
        // With no display SDL falls back to a driver whose window nobody can see: the game
        // would run unseen forever. Say so and stop instead.
        // The user reads the reason once, from the app; the log keeps the driver SDL chose.
        WriteLog(LogType::Log, std::string("No display: SDL's video driver is \"") + SDL_GetCurrentVideoDriver() + "\"",
                 "device");
        SetDeviceStartFailure("no display: use --headless or --screenshot");
        return nullptr;
    }
    impl->Video = SdlDetail::SdlVideo::Create(def);
    if (!impl->Video) {
        return nullptr;
    }
    if ((subsystems & SDL_INIT_VIDEO) != 0) {
        // SDL turns typed characters on with its video; they are wanted only while an input
        // field is edited, so a desktop input method does not pop up over the game.
        SDL_StopTextInput();
    }
    impl->Textures = std::make_unique<SdlDetail::SdlTextures>(impl->Video->GetFrameSurface());
    impl->Text = std::make_unique<SdlDetail::SdlText>();
    // Nobody listens to an offscreen run (tests, screenshots): the silent driver, unless the
    // environment names one.
    if (def.Offscreen && SDL_getenv("SDL_AUDIODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    impl->Audio = std::make_unique<SdlDetail::SdlAudio>();
    return std::unique_ptr<SdlDevice>(new SdlDevice(std::move(impl)));
}

bool SdlDevice::HasWindow() const { return !_impl->Video->IsOffscreen(); }

bool SdlDevice::GetFittedSize(int& width, int& height) const {
    if (!_impl->Video->IsFitted()) {
        return false;
    }
    width = _impl->Video->GetWidth();
    height = _impl->Video->GetHeight();
    return true;
}

bool SdlDevice::HasAudio() const { return _impl->Audio->IsOpen(); }

bool SdlDevice::HasText() const { return _impl->Text->IsAvailable(); }

void SdlDevice::PollEvents(std::vector<DeviceEvent>& out) {
    SDL_Event event;
    const int height = _impl->Video->GetHeight();
    while (SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            _impl->Last.Valid = false; // what the window showed may be gone
        }
        // The window's points to the frame's pixels (the letterbox may scale and shift it).
        if (event.type == SDL_MOUSEMOTION) {
            const SDL_Point at = _impl->Video->WindowToFrame(event.motion.x, event.motion.y);
            event.motion.x = at.x;
            event.motion.y = at.y;
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            const SDL_Point at = _impl->Video->WindowToFrame(event.button.x, event.button.y);
            event.button.x = at.x;
            event.button.y = at.y;
        }
        SdlDetail::TranslateEvent(event, height, _impl->Translated);
    }
    for (const DeviceEvent& e : _impl->Translated) {
        _impl->Pointer.Apply(e, out);
    }
    _impl->Translated.clear();
    if (_impl->Pointer.IsWatching()) {
        // Only after a cut-off hold: the system's button costs a round trip to the display.
        const bool sdlHeld = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        const bool systemHeld = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        _impl->Pointer.Reconcile(sdlHeld, systemHeld, out);
    }
}

void SdlDevice::SetTextInputActive(bool active) {
    if ((_impl->Subsystems & SDL_INIT_VIDEO) == 0) {
        return; // offscreen: typed characters come only from injected events
    }
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlDevice::DrawFrame(const DrawList& frame) {
    Impl& s = *_impl;
    bool failed = false;
    if (s.Video->Resize(frame.ScreenWidth, frame.ScreenHeight, failed)) {
        s.Textures->Clear(); // made with the renderer that was replaced
        s.Textures->SetFrameSurface(s.Video->GetFrameSurface());
        s.Last.Valid = false;
    }
    if (failed) {
        s.Last.Valid = false;
        return;
    }
    if (s.Video->Retarget()) {
        s.Textures->Clear(); // made with the renderer that was replaced
        s.Textures->SetFrameSurface(s.Video->GetFrameSurface());
        s.Last.Valid = false;
    }
    if (s.Video->GetFrameSurface() == nullptr) {
        return; // logged where it failed
    }
    if (++s.FramesSincePurge >= PurgeEveryFrames) {
        s.FramesSincePurge = 0;
        s.Textures->Purge();
    }
    if (s.IsOnScreen(frame)) {
        return;
    }
    s.Textures->BeginFrame();
    s.Video->BeginFrame(frame.Clear);
    SdlDetail::DrawQuads(s.Video->GetRenderer(), *s.Textures, frame);
    s.Textures->EndFrame();
    s.Video->EndFrame();
    // A still screen whose first picture had stand-ins for its scaled pictures is drawn
    // once more, so that what stays on screen is the smooth picture of every later frame.
    if (s.Textures->TakeStandInDrawn() && !s.RedrawnForStandIns) {
        s.RedrawnForStandIns = true;
        s.Last.Valid = false;
    } else {
        s.RedrawnForStandIns = false;
        s.Remember(frame);
    }
    s.Drawn = true;
    ++s.DrawnFrames;
}

void SdlDevice::Draw() {
    // Without the engine's frame: an empty black one.
    DrawList empty;
    empty.ScreenWidth = _impl->Video->GetWidth();
    empty.ScreenHeight = _impl->Video->GetHeight();
    DrawFrame(empty);
}

bool SdlDevice::SaveScreenshot(const std::filesystem::path& file) {
    if (!_impl->Drawn) {
        WriteLog(LogType::Error, "No screenshot: no frame was drawn yet", "device");
        return false;
    }
    const std::shared_ptr<TextureData> frame = _impl->Video->ReadFrame();
    if (!frame) {
        return false;
    }
    if (!SavePng(*frame, file)) {
        return false;
    }
    WriteLog(LogType::Log, "Screenshot saved to \"" + file.string() + "\"", "device");
    return true;
}

std::shared_ptr<TextureData> SdlDevice::CaptureFrame() { return _impl->Video->ReadFrame(); }

std::shared_ptr<const TextureData> SdlDevice::RenderText(const TextRequest& request) {
    return _impl->Text->Render(request);
}

bool SdlDevice::GetFontMetrics(int pixelSize, FontStyle style, FontMetrics& out) {
    return _impl->Text->GetMetrics(pixelSize, style, out);
}

bool SdlDevice::MeasureText(std::string_view text, int pixelSize, FontStyle style, int& width) {
    return _impl->Text->Measure(text, pixelSize, style, width);
}

std::shared_ptr<const TextureData> SdlDevice::RenderTextRuns(const TextRunsRequest& request) {
    return _impl->Text->RenderRuns(request);
}

IDevice::VoiceId SdlDevice::PlayVoice(const std::shared_ptr<const AudioClipAsset>& clip, float volume, bool loop) {
    return _impl->Audio->Play(clip, volume, loop);
}

void SdlDevice::StopVoice(VoiceId voice) { _impl->Audio->Stop(voice); }

bool SdlDevice::ResetAudioOutput() { return _impl->Audio->Reset(); }

void SdlDevice::SetVoiceVolume(VoiceId voice, float volume) { _impl->Audio->SetVolume(voice, volume); }

ServiceStatus SdlDevice::SetClipboardText(const std::string& text) {
    return HasWindow() ? SdlDetail::SetClipboardText(text) : ServiceStatus::NotAvailable;
}

std::optional<std::string> SdlDevice::GetClipboardText() {
    return HasWindow() ? SdlDetail::GetClipboardText() : std::nullopt;
}

ServiceStatus SdlDevice::OpenUrl(std::string_view url) {
    // Offscreen runs are tests and screenshots: never start a browser from them.
    return HasWindow() ? SdlDetail::OpenUrl(url) : ServiceStatus::NotAvailable;
}

MessageBoxResult SdlDevice::ShowMessageBox(const MessageBoxDef& def) {
    if (!HasWindow()) {
        return {ServiceStatus::NotAvailable, -1}; // nobody would see it, and it would wait forever
    }
    return SdlDetail::ShowMessageBox(_impl->Video->GetWindow(), def);
}

ServiceStatus SdlDevice::SetWindowIcon(const TextureData& icon) {
    if (!HasWindow()) {
        return ServiceStatus::NotAvailable;
    }
    // Each pixel is one 0xRRGGBBAA word, which is SDL's packed RGBA8888.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.Pixels.data()), icon.Width, icon.Height, 32, icon.Width * 4,
        SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) {
        WriteLog(LogType::Warning, std::string("Cannot set the window icon: ") + SDL_GetError(), "device");
        return ServiceStatus::Failed;
    }
    SDL_SetWindowIcon(_impl->Video->GetWindow(), surface);
    SDL_FreeSurface(surface);
    return ServiceStatus::Ok;
}

ServiceStatus SdlDevice::MinimizeWindow() {
    if (!HasWindow()) {
        return ServiceStatus::NotAvailable;
    }
    SDL_MinimizeWindow(_impl->Video->GetWindow());
    return ServiceStatus::Ok;
}

void SdlDevice::Invalidate() { _impl->Last.Valid = false; }

std::uint64_t SdlDevice::GetDrawnFrameCount() const { return _impl->DrawnFrames; }

std::size_t SdlDevice::GetTextureCount() const { return _impl->Textures->GetCount(); }

std::size_t SdlDevice::GetUploadCount() const { return _impl->Textures->GetUploadCount(); }

std::size_t SdlDevice::GetAudioClipCount() const { return _impl->Audio->GetClipCount(); }

void SdlDevice::PurgeUnused() {
    _impl->Textures->Purge();
    _impl->Audio->Purge();
}

std::unique_ptr<IDevice> CreateSdlDevice(const DeviceDef& def) { return SdlDevice::Create(def); }

} // namespace Engine

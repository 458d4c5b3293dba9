#pragma once
// The device under the engine: what the frame loop asks of a window, input source and
// renderer. Every call has a harmless default and each ability a capability query, so a
// backend writes only what it really has. Called on the main thread by the frame loop.
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Input.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AudioClipAsset;
struct DrawList;
struct FontMetrics;
struct TextRequest;
struct TextRunsRequest;
struct TextureData;
enum class FontStyle : std::uint8_t;

/// How a device starts; read by the device's create function and not kept.
struct DeviceDef {
    int Width = 720;              ///< window or surface size in pixels
    int Height = 1280;
    std::string Title = "Block Puzzle";
    bool Offscreen = false;       ///< draw to an offscreen surface instead of a window
};

enum class DeviceEventType : std::uint8_t { Pointer, KeyDown, KeyUp, Focus, Pause, Quit, LowMemory, TextInput };

/// One thing the device saw since the last poll.
struct DeviceEvent {
    DeviceEventType Type = DeviceEventType::Quit;
    PointerEvent Pointer;  ///< for Pointer
    Key KeyCode = Key::None; ///< for KeyDown and KeyUp
    bool Flag = false;     ///< for Focus (has focus) and Pause (paused)
    std::string Text;      ///< for TextInput: the characters typed, UTF-8
};

class IDevice {
public:
    virtual ~IDevice() = default;

    /// The name of its row in the device table, e.g. "null".
    virtual std::string_view GetName() const = 0;

    virtual bool HasWindow() const { return false; }
    virtual bool HasAudio() const { return false; }
    /// True when frames should be paced by the wall clock (a window a person looks at).
    virtual bool HasRealClock() const { return false; }
    /// The size the device draws at, when it had to pick one other than the size it was
    /// created with (a window shrunk to fit a small desktop); false when it draws at that size.
    virtual bool GetFittedSize(int& width, int& height) const {
        (void)width;
        (void)height;
        return false;
    }

    /// Appends what happened since the last call. Called once per frame, first.
    virtual void PollEvents(std::vector<DeviceEvent>& /*out*/) {}
    /// Draws the frame; last in the frame.
    virtual void Draw() {}
    /// Asked to deliver typed characters (TextInput events) while a text field is being
    /// edited, and to stop when it is not; a device with a keyboard shows its on-screen one
    /// or its input method then. Called only when the wish changes.
    virtual void SetTextInputActive(bool active) { (void)active; }

    // ---- drawing, text, audio and desktop services (defaults: the device has none) ----

    /// True when the device has fonts: RenderText, RenderTextRuns, GetFontMetrics and
    /// MeasureText give answers.
    virtual bool HasText() const { return false; }
    /// Draws one frame; last in the frame. The default calls Draw() for devices that show
    /// nothing. `frame` and the textures it points at live until this call returns.
    virtual void DrawFrame(const DrawList& frame) {
        (void)frame;
        Draw();
    }
    /// Writes the last drawn frame to `file` as a PNG of the screen's size. False (logged
    /// by the device) when it cannot; the default device has no frame to save.
    virtual bool SaveScreenshot(const std::filesystem::path& file) {
        (void)file;
        return false;
    }
    /// White glyphs of `request` on transparent pixels; null when the device has no fonts
    /// or the text is empty. The caller owns the result.
    virtual std::shared_ptr<const TextureData> RenderText(const TextRequest& request) {
        (void)request;
        return nullptr;
    }
    /// The font's measures in pixels at `pixelSize`; false without fonts (`out` untouched).
    virtual bool GetFontMetrics(int pixelSize, FontStyle style, FontMetrics& out) {
        (void)pixelSize;
        (void)style;
        (void)out;
        return false;
    }
    /// The advance width in pixels of `text` (UTF-8, one line) at `pixelSize`; false
    /// without fonts.
    virtual bool MeasureText(std::string_view text, int pixelSize, FontStyle style, int& width) {
        (void)text;
        (void)pixelSize;
        (void)style;
        (void)width;
        return false;
    }
    /// The runs of `request` drawn in their colours on transparent pixels; null without
    /// fonts or for an empty picture. The caller owns the result.
    virtual std::shared_ptr<const TextureData> RenderTextRuns(const TextRunsRequest& request) {
        (void)request;
        return nullptr;
    }

    /// A playing sound; 0 is none. Ids are not reused while the device lives.
    using VoiceId = std::uint32_t;
    /// Starts `clip` at `volume` (0 to 1); 0 when the device has no audio or no free voice.
    virtual VoiceId PlayVoice(const std::shared_ptr<const AudioClipAsset>& clip, float volume, bool loop) {
        (void)clip;
        (void)volume;
        (void)loop;
        return 0;
    }
    /// Stops a voice; a finished or unknown id does nothing.
    virtual void StopVoice(VoiceId voice) { (void)voice; }
    /// Closes the audio output and opens it again with its own configuration; every voice
    /// ends. False when the device has no audio, or lost it in the reopening (logged).
    virtual bool ResetAudioOutput() { return false; }
    virtual void SetVoiceVolume(VoiceId voice, float volume) {
        (void)voice;
        (void)volume;
    }

    virtual ServiceStatus SetClipboardText(const std::string& text) {
        (void)text;
        return ServiceStatus::NotAvailable;
    }
    virtual std::optional<std::string> GetClipboardText() { return std::nullopt; }
    /// Opens a link already checked by ExternalUrl::IsAllowed.
    virtual ServiceStatus OpenUrl(std::string_view url) {
        (void)url;
        return ServiceStatus::NotAvailable;
    }
    virtual MessageBoxResult ShowMessageBox(const MessageBoxDef& def) {
        (void)def;
        return {};
    }
    /// Shows `icon` as the window's icon.
    virtual ServiceStatus SetWindowIcon(const TextureData& icon) {
        (void)icon;
        return ServiceStatus::NotAvailable;
    }
    /// Minimizes the window; the app keeps running in the background.
    virtual ServiceStatus MinimizeWindow() { return ServiceStatus::NotAvailable; }
};

} // namespace Engine

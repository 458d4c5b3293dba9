#pragma once
// The SDL device: a frame of the screen's size drawn in software (SDL's software renderer
// and direct copies of run-length-encoded pictures), shown letterboxed in a resizable
// portrait window, or kept offscreen (tests, screenshots) with no video subsystem at all;
// both draw the same frame. Sound through SDL2_mixer, texts through SDL2_ttf with the
// DejaVu fonts, PNG screenshots through SDL2_image. The window's focus, minimize and close
// button, Escape, the left mouse button and typed characters (while an input field asks for
// them) reach the engine as device events. A frame
// equal to the one on screen is not drawn again. Clipboard, links and message boxes
// exist only with a window.
// Its SDL state sits behind an opaque member; this header carries no SDL type.
#include "platform/engine/Device.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {

class SdlDevice final : public IDevice {
public:
    /// Starts SDL with a window, or offscreen when `def.Offscreen`. Null (logged) when it cannot.
    static std::unique_ptr<SdlDevice> Create(const DeviceDef& def);
    ~SdlDevice() override;

    std::string_view GetName() const override { return "sdl"; }
    bool HasWindow() const override;
    bool HasAudio() const override;
    /// A window is paced by the wall clock; an offscreen run steps as fast as asked.
    bool HasRealClock() const override { return HasWindow(); }
    bool GetFittedSize(int& width, int& height) const override;
    bool HasText() const override;

    void PollEvents(std::vector<DeviceEvent>& out) override;
    void SetTextInputActive(bool active) override;
    void DrawFrame(const DrawList& frame) override;
    void Draw() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    std::shared_ptr<const TextureData> RenderText(const TextRequest& request) override;
    bool GetFontMetrics(int pixelSize, FontStyle style, FontMetrics& out) override;
    bool MeasureText(std::string_view text, int pixelSize, FontStyle style, int& width) override;
    std::shared_ptr<const TextureData> RenderTextRuns(const TextRunsRequest& request) override;

    VoiceId PlayVoice(const std::shared_ptr<const AudioClipAsset>& clip, float volume, bool loop) override;
    bool ResetAudioOutput() override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    ServiceStatus SetClipboardText(const std::string& text) override;
    std::optional<std::string> GetClipboardText() override;
    ServiceStatus OpenUrl(std::string_view url) override;
    MessageBoxResult ShowMessageBox(const MessageBoxDef& def) override;
    ServiceStatus SetWindowIcon(const TextureData& icon) override;
    ServiceStatus MinimizeWindow() override;

    /// A picture's converted copies are freed once it has not been drawn for this many drawn
    /// frames (frames skipped as already on screen do not count), even while it is owned.
    static constexpr std::uint64_t UnusedPictureFrames = 180;

    // For tests and tools.
    bool IsOffscreen() const { return !HasWindow(); }
    /// Draws the next frame even when it is the frame already on screen (a frame equal to
    /// the last one drawn is otherwise skipped).
    void Invalidate();
    /// Frames drawn so far, not counting the ones skipped as already on screen.
    std::uint64_t GetDrawnFrameCount() const;
    /// The last drawn frame's pixels at the screen's size; null (logged) when unreadable.
    std::shared_ptr<TextureData> CaptureFrame();
    /// Textures uploaded and still held (freed a few frames after their last owner goes).
    std::size_t GetTextureCount() const;
    /// Uploads to the software renderer still held; a picture drawn at its own size or at a
    /// steady scale is copied from its own surfaces and holds none.
    std::size_t GetUploadCount() const;
    /// Clips converted for the mixer and still held.
    std::size_t GetAudioClipCount() const;
    /// Frees uploads and converted clips whose owners are gone, now.
    void PurgeUnused();

private:
    struct Impl;
    explicit SdlDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

/// The device table's create function.
std::unique_ptr<IDevice> CreateSdlDevice(const DeviceDef& def);

} // namespace Engine

#pragma once
// What the settings controller needs besides the canvas: the sound, music and skin
// controllers, and the mail composer with its native notice. The presentation implements
// it. Main thread only.
#include <cstdint>
#include <string>

namespace BlockPuzzle {

class ISettingsServices {
public:
    virtual ~ISettingsServices() = default;

    /// The sound controller's flag (whether sounds are heard).
    virtual void SetSoundOn(bool on) = 0;
    /// The music controller's flag, without starting or stopping the music.
    virtual void SetMusicOn(bool on) = 0;
    /// Starts or stops the music (and sets its flag).
    virtual void SetMusicStatus(bool on) = 0;
    /// The skin in use (0 Bubbles, 1 Wood); setting it restyles the game.
    virtual std::int32_t GetCurrentSkin() const = 0;
    virtual void SetCurrentSkin(std::int32_t skin) = 0;

    /// Opens the device's mail composer with the device's mail body; false when it cannot
    /// be opened.
    virtual bool OpenEmailComposer(const std::string& recipient, const std::string& subject) = 0;
    /// A native one-button notice whose button does nothing.
    virtual void Notify(const std::string& title, const std::string& message, const std::string& button) = 0;
};

} // namespace BlockPuzzle

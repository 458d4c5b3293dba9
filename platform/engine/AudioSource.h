#pragma once
// Plays one clip at a time through the device. Whether it is playing follows the engine's
// unscaled clock (a clip of 0.5 s plays for 0.5 s of stepped time), so it reads the same
// on the null device, which makes no sound, as on the SDL device. Stopped when disabled,
// deactivated or destroyed. Main thread.
#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"

#include <cstdint>

namespace Engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip& GetClip() const { return _clip; }
    /// A new clip stops the current one.
    void SetClip(AudioClip clip);
    /// 0 to 1 (clamped); applies at once to a playing clip.
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    bool IsLooping() const { return _loop; }
    /// Takes effect at the next Play.
    void SetLooping(bool loop) { _loop = loop; }

    /// Plays the clip from its start (restarting it when playing). Nothing without a clip;
    /// refused with a warning while disabled or inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    AudioClip _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playing = false;
    double _startTime = 0.0;      ///< unscaled engine time at Play
    std::uint32_t _voice = 0;     ///< the device's voice; 0 without audio
};

/// The engine's audio output as a whole.
class AudioOutput {
public:
    /// Closes the output and opens it again with its own configuration: every playing
    /// sound ends (sources must be played again). False without a context or audio.
    static bool Reset();
};

} // namespace Engine

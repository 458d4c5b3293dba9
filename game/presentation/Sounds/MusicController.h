#pragma once
// Switches the background music on and off. The music's clip, volume and looping belong
// to the audio source on the same object (SetUpMusicSource gives it the game's loop). The
// settings set the flag; the interstitial wrapper switches the music off while an ad shows.
// Single scene instance; main thread.
#include "Plinth/SingletonComponent.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"

namespace BlockPuzzle {

class MusicController : public Plinth::SingletonComponent<MusicController> {
public:
    /// The music setting. Setting it alone neither starts nor stops the music.
    bool IsMusicOn() const { return _isMusicOn; }
    void SetMusicOn(bool on) { _isMusicOn = on; }

    /// Sets the flag; on starts the source when it is not playing, off stops it when it is.
    void SetMusicStatus(bool on);

    /// The audio source taken when the controller started; null before or when missing.
    Engine::AudioSource* GetAudioSource() const { return _audioSource.Get(); }

    /// Scene set-up of a music source: the game's music clip, looping, at a background level.
    static void SetUpMusicSource(Engine::AudioSource& source);
    static constexpr float MusicVolume = 0.55f;

protected:
    void Start() override;

private:
    Engine::Handle<Engine::AudioSource> _audioSource;
    bool _isMusicOn = false;
};

} // namespace BlockPuzzle

/*
 * Keeps a music flag and applies it to the audio source found at start.
 */
#include "game/presentation/Sounds/MusicController.h"

#include "game/presentation/Sounds/SoundBank.h"
#include "platform/engine/GameObject.h"

namespace BlockPuzzle {

void MusicController::Start() {
    _audioSource = Engine::MakeHandle(GetGameObject()->GetComponent<Engine::AudioSource>());
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        return;
    }
    // Applies a flag set before the source was known.
    if (_isMusicOn) {
        source->Play();
    } else {
        source->Stop();
    }
}

void MusicController::SetMusicStatus(bool on) {
    // Stored before the null check, so a call made before Start still takes effect there.
    _isMusicOn = on;
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        return;
    }
    if (on && !source->IsPlaying()) {
        source->Play();
    } else if (!on && source->IsPlaying()) {
        source->Stop();
    }
}

void MusicController::SetUpMusicSource(Engine::AudioSource& source) {
    // May block until the sound bank has finished making its clips.
    source.SetClip(Sounds::SoundBank::GetMusic());
    source.SetLooping(true);
    source.SetVolume(MusicVolume);
}

} // namespace BlockPuzzle

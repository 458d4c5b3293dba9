/*
 * Starts and stops a device voice for a clip and works out from the engine clock whether the clip
 * is still playing. Play notes the unscaled time and the voice number; IsPlaying compares that
 * time with the clip's length and does not ask the device. Stop clears the voice and the playing
 * flag, and a restart, a change of clip, disabling and destruction all go through it.
 */
#include "platform/engine/AudioSource.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(AudioClip clip) {
    if (clip == _clip) {
        return;
    }
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    // A clip that has run out keeps its voice number until Stop, so the clock is checked as well.
    if (_voice != 0 && IsPlaying()) {
        if (EngineState* state = CurrentState()) {
            state->Device->SetVoiceVolume(_voice, _volume);
        }
    }
}

void AudioSource::Play() {
    EngineState* state = CurrentState();
    if (state == nullptr || !_clip) {
        return;
    }
    if (IsDestroyed() || !IsActiveAndEnabled()) {
        WriteLog(LogType::Warning, "AudioSource::Play on \"" + GetName() + "\" ignored: the source is disabled or inactive",
                 "audio", GetGameObject());
        return;
    }
    // The earlier voice must end first: its number is overwritten below and could not be stopped
    // afterwards.
    Stop();
    _playing = true;
    _startTime = state->Clock.UnscaledTime;
    _voice = state->Device->PlayVoice(_clip, _volume, _loop);
}

void AudioSource::Stop() {
    if (_voice != 0) {
        if (EngineState* state = CurrentState()) {
            state->Device->StopVoice(_voice);
        }
        _voice = 0;
    }
    _playing = false;
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !_clip) {
        return false;
    }
    // A loop has no end time; only a clip without length counts as not playing.
    if (_loop) {
        return _clip->GetLength() > 0.0f;
    }
    const EngineState* state = CurrentState();
    if (state == nullptr) {
        return false;
    }
    return state->Clock.UnscaledTime - _startTime < static_cast<double>(_clip->GetLength());
}

bool AudioOutput::Reset() {
    EngineState* state = CurrentState();
    return state != nullptr && state->Device->ResetAudioOutput();
}

} // namespace Engine

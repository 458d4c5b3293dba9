#include "platform/engine/sdl/Internal/SdlAudio.h"

#include "platform/engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine::SdlDetail {

namespace {
constexpr int MixerChannels = 32;
constexpr int PurgeEvery = 64; // plays
// The game's clips are made in this format (mono, band-limited below 11 kHz): they play
// from their own samples, and SDL converts for the hardware as it streams.
constexpr int MixerFrequency = 22050;
constexpr int MixerChannelCount = 1;
constexpr int MixerBufferFrames = 256; // about 12 ms: short enough that a sound follows the touch

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WriteLog(LogType::Warning, std::string("No audio: ") + SDL_GetError(), "device");
        return;
    }
    if (!OpenMixer()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _open = true;
}

bool SdlAudio::OpenMixer() {
    // Exactly this format, whatever the hardware's: clips made in it need no copy.
    if (Mix_OpenAudioDevice(MixerFrequency, AUDIO_S16SYS, MixerChannelCount, MixerBufferFrames, nullptr, 0) != 0) {
        WriteLog(LogType::Warning, std::string("No audio: the mixer cannot open a device: ") + Mix_GetError(), "device");
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency;
    _format = format;
    _channels = channels;
    Mix_AllocateChannels(MixerChannels);
    _voiceOfChannel.assign(MixerChannels, 0);
    return true;
}

bool SdlAudio::Reset() {
    if (!_open) {
        return false;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (OpenMixer()) {
        return true;
    }
    for (auto& [key, chunk] : _chunks) {
        Free(chunk);
    }
    _chunks.clear();
    _open = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SdlAudio::~SdlAudio() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : _chunks) {
        Free(chunk);
    }
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Free(Chunk& chunk) {
    if (chunk.Mixer == nullptr) {
        return;
    }
    // The mixer thread may still read it: stop every channel that plays it first.
    for (int ch = 0; ch < MixerChannels; ++ch) {
        if (Mix_GetChunk(ch) == chunk.Mixer) {
            Mix_HaltChannel(ch);
        }
    }
    Mix_FreeChunk(chunk.Mixer);
    chunk.Mixer = nullptr;
    chunk.Kept.reset(); // only now: the mixer no longer reads its samples
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
    auto found = _chunks.find(clip.get());
    if (found != _chunks.end()) {
        if (!IsGone(found->second)) {
            return found->second.Mixer;
        }
        Free(found->second); // a new clip at a freed clip's address
        _chunks.erase(found);
    }
    Chunk chunk;
    chunk.Owner = clip;
    const std::size_t bytes = clip->Samples.size() * sizeof(std::int16_t);
    if (bytes > 0 && _format == AUDIO_S16SYS && clip->Channels == _channels && clip->SampleRate == _frequency) {
        // Already the mixer's format: played from the clip's own samples, which the chunk
        // keeps alive while the mixer may read them.
        chunk.Kept = clip;
        chunk.Mixer = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->Samples.data())),
                                        static_cast<Uint32>(bytes));
        Mix_Chunk* mixer = chunk.Mixer;
        _chunks.emplace(clip.get(), std::move(chunk));
        return mixer;
    }
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels), clip->SampleRate,
                                        _format, static_cast<Uint8>(_channels), _frequency);
    if (built < 0 || bytes == 0) {
        WriteLog(LogType::Error, "The clip \"" + clip->Name + "\" cannot be played: " + SDL_GetError(), "device");
        _chunks.emplace(clip.get(), std::move(chunk));
        return nullptr;
    }
    cvt.len = static_cast<int>(bytes);
    chunk.Data.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk.Data.data(), clip->Samples.data(), bytes);
    if (built == 1) {
        cvt.buf = chunk.Data.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            WriteLog(LogType::Error, "The clip \"" + clip->Name + "\" cannot be converted: " + SDL_GetError(),
                     "device");
            _chunks.emplace(clip.get(), std::move(chunk));
            return nullptr;
        }
        // The conversion needs room for its widest step; the chunk keeps only the result
        // (the music alone would otherwise hold several times its converted size).
        chunk.Data.resize(static_cast<std::size_t>(cvt.len_cvt));
        chunk.Data.shrink_to_fit();
    }
    chunk.Mixer = Mix_QuickLoad_RAW(chunk.Data.data(), static_cast<Uint32>(chunk.Data.size()));
    Mix_Chunk* mixer = chunk.Mixer;
    _chunks.emplace(clip.get(), std::move(chunk)); // the vector's buffer moves with it, unchanged
    return mixer;
}

std::uint32_t SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    if (!_open || !clip || clip->Samples.empty()) {
        return 0;
    }
    if (++_playsSincePurge >= PurgeEvery) {
        _playsSincePurge = 0;
        Purge();
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= MixerChannels) {
        WriteLog(LogType::Warning, "No free audio channel for \"" + clip->Name + "\"", "device");
        return 0;
    }
    Mix_Volume(channel, ToMixerVolume(volume));
    const std::uint32_t voice = _nextVoice++;
    _voiceOfChannel[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudio::ChannelOf(std::uint32_t voice) const {
    if (voice == 0) {
        return -1;
    }
    for (std::size_t ch = 0; ch < _voiceOfChannel.size(); ++ch) {
        if (_voiceOfChannel[ch] == voice) {
            return static_cast<int>(ch);
        }
    }
    return -1;
}

void SdlAudio::Stop(std::uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        _voiceOfChannel[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlAudio::SetVolume(std::uint32_t voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, ToMixerVolume(volume));
    }
}

bool SdlAudio::IsGone(const Chunk& chunk) {
    // A kept clip is gone once the chunk holds the last reference to it.
    return chunk.Kept ? chunk.Kept.use_count() == 1 : chunk.Owner.expired();
}

void SdlAudio::Purge() {
    for (auto it = _chunks.begin(); it != _chunks.end();) {
        if (IsGone(it->second)) {
            Free(it->second);
            it = _chunks.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::SdlDetail

#pragma once
// Sounds through SDL2_mixer: each clip is converted once to the mixer's format and kept as
// a chunk while the clip lives (a clip already in that format is played from its own
// samples); each play takes a free mixer channel and is known by a
// voice id that is never reused, so stopping a finished voice cannot stop a later one.
#include "platform/engine/AudioClip.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::SdlDetail {

class SdlAudio {
public:
    /// Opens the audio device; IsOpen() stays false (logged) when there is none.
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return _open; }
    /// 0 when closed, for a bad clip, or when every channel is busy.
    std::uint32_t Play(const AudioClip& clip, float volume, bool loop);
    void Stop(std::uint32_t voice);
    void SetVolume(std::uint32_t voice, float volume);
    /// Converted clips kept now.
    std::size_t GetClipCount() const { return _chunks.size(); }
    /// Frees the chunks of clips that are gone.
    void Purge();
    /// Halts every voice, closes the mixer and opens it again in the same format; the
    /// converted chunks stay valid. False when closed, or when the reopening fails (logged;
    /// the audio is then gone).
    bool Reset();

private:
    /// Opens the mixer in the fixed format and sets its channels up; false (logged) when it
    /// cannot.
    bool OpenMixer();

    struct Chunk {
        std::weak_ptr<const AudioClipAsset> Owner;
        AudioClip Kept;             ///< a clip in the mixer's format, played from its own samples
        std::vector<Uint8> Data;    ///< otherwise the converted samples; the chunk points into it
        Mix_Chunk* Mixer = nullptr;
    };
    static bool IsGone(const Chunk& chunk);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(std::uint32_t voice) const;
    void Free(Chunk& chunk);

    bool _open = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::unordered_map<const AudioClipAsset*, Chunk> _chunks;
    std::vector<std::uint32_t> _voiceOfChannel; ///< the voice last started on each channel
    std::uint32_t _nextVoice = 1;
    int _playsSincePurge = 0;
};

} // namespace Engine::SdlDetail

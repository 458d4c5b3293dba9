#pragma once
// An audio clip is a shared, immutable piece of PCM made by code (the game synthesizes its
// sounds and music at start-up). Game code holds clips by reference (`AudioClip`); the
// device converts a clip to its own format the first time it plays it and frees that copy
// once the clip is gone.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct AudioClipAsset {
    std::string Name;
    int SampleRate = 44100;             ///< frames per second
    int Channels = 1;                   ///< 1 mono, 2 stereo (interleaved)
    std::vector<std::int16_t> Samples;  ///< interleaved, Channels per frame

    int GetFrameCount() const { return Channels > 0 ? static_cast<int>(Samples.size()) / Channels : 0; }
    /// Seconds; 0 for an empty or malformed clip.
    float GetLength() const {
        return SampleRate > 0 ? static_cast<float>(GetFrameCount()) / static_cast<float>(SampleRate) : 0.0f;
    }
};

using AudioClip = std::shared_ptr<const AudioClipAsset>;

/// A clip from samples in [-1, 1] (clamped), interleaved when `channels` is 2. Null (logged)
/// for a sample rate outside 8000 to 192000 or a channel count other than 1 or 2.
AudioClip CreateAudioClip(std::string name, int sampleRate, int channels, std::span<const float> samples);

/// The clip's length in seconds; 0 for no clip.
inline float GetClipLength(const AudioClip& clip) { return clip ? clip->GetLength() : 0.0f; }

} // namespace Engine

/*
 * Checks a request for a sound, then copies its float samples into a new 16-bit clip that callers
 * share and can only read.
 */
#include "platform/engine/AudioClip.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioClip CreateAudioClip(std::string name, int sampleRate, int channels, std::span<const float> samples) {
    if (sampleRate < 8000 || sampleRate > 192000 || (channels != 1 && channels != 2)) {
        WriteLog(LogType::Error,
                 "CreateAudioClip \"" + name + "\" refused: " + std::to_string(sampleRate) + " Hz, " +
                     std::to_string(channels) + " channels; use 8000 to 192000 Hz and 1 or 2 channels",
                 "audio");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClipAsset>();
    clip->Name = std::move(name);
    clip->SampleRate = sampleRate;
    clip->Channels = channels;
    // A trailing half frame of a stereo clip is dropped, so every frame is whole.
    const std::size_t count = samples.size() - samples.size() % static_cast<std::size_t>(channels);
    clip->Samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Clamping would let NaN through, so a sample that is not finite becomes silence first.
        // Full scale is 32767 in both directions: 0.5 gives 16383.5, which rounds to 16384, and -1
        // gives -32767.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        clip->Samples[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return clip;
}

} // namespace Engine

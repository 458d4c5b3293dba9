#pragma once
// A small additive synthesizer for the game's clips: tones made of decaying partials
// (bells, mallets, wood knocks), pitch sweeps, filtered noise, all mixed into a mono
// buffer of floats and finished into an engine clip with soft edges and a safe peak.
// Plain functions on a buffer; no state besides the shared sine table. Thread-safe.
#include "platform/engine/AudioClip.h"

#include <string>
#include <vector>

namespace BlockPuzzle::Sounds {

/// Frames per second of every clip the game makes: 16-bit mono at the mixer's own format
/// (the game's sounds are all mono and band-limited well below this rate's limit), so the
/// device plays the clips' samples as they are, with no converted copy.
inline constexpr int SampleRate = 22050;

/// One partial of a tone: a multiple of the tone's frequency, its share of the amplitude,
/// and how fast it dies (amplitude falls by e every 1 / Decay seconds; 0 holds).
struct Partial {
    float Ratio = 1.0f;
    float Amplitude = 1.0f;
    float Decay = 4.0f;
};

struct Timbre {
    std::vector<Partial> Partials;
    float Attack = 0.004f;  ///< seconds of the raised-cosine onset
    float Release = 0.03f;  ///< seconds of the fade at the end of the note
};

// Timbres the clips share.
Timbre Bell();    ///< bright chime, long ring
Timbre Mallet();  ///< marimba-like, warm and short
Timbre Pad();     ///< soft sustained tone (give it a slow Attack)
Timbre Knock();   ///< a wooden knock: inharmonic, very short
Timbre Bass();

/// Equal temperament: 69 is A4 (440 Hz).
float NoteFrequency(int midiNote);

class Buffer {
public:
    explicit Buffer(float seconds);

    /// Adds a note of `timbre` at `frequency` for `duration` seconds from `start`.
    void AddTone(float start, float frequency, float duration, float amplitude, const Timbre& timbre);
    /// A sine gliding exponentially from `fromHz` to `toHz`, with an exponential decay.
    void AddSweep(float start, float fromHz, float toHz, float duration, float amplitude, float decay);
    /// A burst of noise through a one-pole low-pass at `cutoffHz`, decaying.
    void AddNoise(float start, float duration, float amplitude, float cutoffHz, float decay, unsigned seed = 1);
    /// A soft swell of filtered noise (a whoosh) that rises and falls over `duration`.
    void AddWhoosh(float start, float duration, float amplitude, float cutoffHz, unsigned seed = 2);

    /// Adds `other` sample by sample (as far as both reach).
    void Mix(const Buffer& other);

    float Seconds() const;
    const std::vector<float>& Samples() const { return _samples; }

    /// Scales the mix so that its peak is `peak` (when louder, or always with `normalize`),
    /// fades the first and last milliseconds to exactly zero, and makes the engine clip
    /// (16-bit mono at SampleRate).
    Engine::AudioClip Finish(std::string name, float peak = 0.8f, bool normalize = true) const;

private:
    std::size_t ToFrame(float seconds) const;
    std::vector<float> _samples;
};

/// A sine lookup (phase in cycles, any real); cheaper than std::sin per sample.
float FastSine(double phase);

} // namespace BlockPuzzle::Sounds

/*
 * Builds sounds by adding tones, sweeps and noise into a buffer of float samples, then turns the
 * mix into a 16-bit clip. The Add methods share one pattern: times become frame numbers, the range
 * is cut at the buffer's end, and each sample is added to what is there, so layers overlap freely
 * and may pass 1.0 on the way. Finish comes last, since it measures the whole mix to choose one
 * gain; it leaves the buffer unchanged.
 */
#include "game/presentation/Sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace BlockPuzzle::Sounds {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
// The table holds one entry more than this, so interpolation from the last step, 4095, still has a
// right-hand neighbour.
constexpr std::size_t TableSize = 4096;

const std::array<float, TableSize + 1>& SineTable() {
    static const std::array<float, TableSize + 1> table = [] {
        std::array<float, TableSize + 1> t{};
        for (std::size_t i = 0; i <= TableSize; ++i) {
            t[i] = static_cast<float>(std::sin(TwoPi * static_cast<double>(i) / static_cast<double>(TableSize)));
        }
        return t;
    }();
    return table;
}

// A smooth ramp from 0 to 1 over [0, 1], flat at both ends (no corner to click).
float Ramp(float t) {
    // Both clamps matter: callers pass times far past the ramp's end, such as t / 0.003f through a
    // whole note, and rely on getting exactly 1.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return t * t * (3.0f - 2.0f * t);
}

// A small deterministic noise source.
struct Noise {
    unsigned State;
    float Next() {
        // Relies on unsigned wrap-around. The 16 bits taken give values from -1 to just under 1,
        // and the same seed repeats the same sequence.
        State = State * 1664525u + 1013904223u;
        return static_cast<float>((State >> 8) & 0xFFFFu) / 32768.0f - 1.0f;
    }
};

} // namespace

float FastSine(double phase) {
    const auto& table = SineTable();
    // The cast truncates toward zero, so negative phases need one step down to reach the floor:
    // -0.25 gives whole = -1, cycles = 0.75 and table position 3072, where the sine is -1.
    auto whole = static_cast<long long>(phase);
    if (phase < static_cast<double>(whole)) {
        --whole;
    }
    const double cycles = phase - static_cast<double>(whole);
    const double position = cycles * static_cast<double>(TableSize);
    const auto index = static_cast<std::size_t>(position);
    const float frac = static_cast<float>(position - static_cast<double>(index));
    return table[index] + (table[index + 1] - table[index]) * frac;
}

// The partials' amplitudes add up to 1.6, so a note can peak above the amplitude asked for; Finish
// brings the mix back into range. Higher partials die sooner, so the tone mellows as it rings.
Timbre Bell() {
    return {{{1.0f, 1.0f, 2.2f}, {2.0f, 0.32f, 3.5f}, {3.01f, 0.16f, 5.0f}, {4.2f, 0.08f, 9.0f}, {5.43f, 0.04f, 14.0f}},
            0.003f, 0.05f};
}

// The 9.9 partial is left out of notes above about 1002 Hz, where it would pass AddTone's limit of
// 9922.5 Hz.
Timbre Mallet() {
    return {{{1.0f, 1.0f, 4.5f}, {4.0f, 0.22f, 14.0f}, {9.9f, 0.05f, 30.0f}, {2.0f, 0.12f, 8.0f}}, 0.003f, 0.04f};
}

// The partials at 1.0 and 1.003 beat slowly against each other, 1.32 times a second at 440 Hz.
// Both have no decay, so only the release ends them.
Timbre Pad() {
    return {{{1.0f, 1.0f, 0.0f}, {2.0f, 0.25f, 0.3f}, {3.0f, 0.08f, 0.6f}, {1.003f, 0.6f, 0.0f}}, 0.4f, 0.5f};
}

Timbre Knock() {
    return {{{1.0f, 1.0f, 28.0f}, {1.58f, 0.5f, 40.0f}, {2.73f, 0.25f, 55.0f}}, 0.0015f, 0.01f};
}

Timbre Bass() {
    return {{{1.0f, 1.0f, 2.5f}, {2.0f, 0.3f, 5.0f}, {3.0f, 0.1f, 8.0f}}, 0.01f, 0.08f};
}

// Twelve notes double the frequency: 81 gives 880 Hz and 60 gives about 261.6 Hz.
float NoteFrequency(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

// ToFrame reads no member, so it may be called while _samples is still being built. The floor of
// 0.01 s and the extra frame keep the buffer from being empty: one second makes 22051 samples.
Buffer::Buffer(float seconds) : _samples(ToFrame(std::max(seconds, 0.01f)) + 1, 0.0f) {}

// Negative times become frame 0, so a negative start moves to the beginning and a negative
// duration counts as no frames.
std::size_t Buffer::ToFrame(float seconds) const {
    return static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * SampleRate)));
}

void Buffer::Mix(const Buffer& other) {
    const std::size_t count = std::min(_samples.size(), other._samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        _samples[i] += other._samples[i];
    }
}

float Buffer::Seconds() const { return static_cast<float>(_samples.size()) / static_cast<float>(SampleRate); }

void Buffer::AddTone(float start, float frequency, float duration, float amplitude, const Timbre& timbre) {
    const std::size_t first = ToFrame(start);
    const std::size_t count = ToFrame(duration);
    if (first >= _samples.size() || count == 0 || frequency <= 0.0f) {
        return;
    }
    const std::size_t last = std::min(first + count, _samples.size());
    const float dt = 1.0f / static_cast<float>(SampleRate);
    const std::size_t attackFrames = std::max<std::size_t>(1, ToFrame(timbre.Attack));
    const std::size_t releaseFrames = std::max<std::size_t>(1, ToFrame(timbre.Release));
    const std::size_t attackEnd = first + attackFrames;
    // The comparison keeps the unsigned subtraction from wrapping. A note shorter than its release
    // starts partway down the fade: 100 frames against 1103 begin at Ramp(0.09), so it stays quiet
    // throughout.
    const std::size_t releaseStart = first + count > releaseFrames ? first + count - releaseFrames : first;
    for (const Partial& partial : timbre.Partials) {
        const double hz = static_cast<double>(frequency) * static_cast<double>(partial.Ratio);
        if (hz >= SampleRate * 0.45) {
            continue; // above what the rate can carry
        }
        // A rotating phasor: one complex multiply per sample instead of a sine. The decay is
        // a per-sample factor for the same reason.
        const double turn = TwoPi * hz / SampleRate;
        const double sr = std::sin(turn);
        const double cr = std::cos(turn);
        // Starting at sine 0 and cosine 1 makes each partial begin at a zero crossing.
        double s = 0.0;
        double c = 1.0;
        const float fall = std::exp(-partial.Decay * dt);
        float level = amplitude * partial.Amplitude;
        for (std::size_t i = first; i < last; ++i) {
            float envelope = level;
            if (i < attackEnd) {
                envelope *= Ramp(static_cast<float>(i - first) / static_cast<float>(attackFrames));
            }
            if (i >= releaseStart) {
                envelope *= Ramp(static_cast<float>(first + count - i) / static_cast<float>(releaseFrames));
            }
            _samples[i] += envelope * static_cast<float>(s);
            // The angle-sum formulas need the old s for both results, so the new sine waits in ns
            // until c is updated.
            const double ns = s * cr + c * sr;
            c = c * cr - s * sr;
            s = ns;
            level *= fall;
            // Tests the level without its ramps, so the silent start of the attack does not end
            // the partial. Only this partial stops; the others go on.
            if (level < 2e-5f && i > attackEnd) {
                break; // no longer audible
            }
        }
    }
}

void Buffer::AddSweep(float start, float fromHz, float toHz, float duration, float amplitude, float decay) {
    const std::size_t first = ToFrame(start);
    const std::size_t count = ToFrame(duration);
    if (first >= _samples.size() || count == 0 || fromHz <= 0.0f || toHz <= 0.0f) {
        return;
    }
    const std::size_t last = std::min(first + count, _samples.size());
    const float dt = 1.0f / static_cast<float>(SampleRate);
    const float total = static_cast<float>(count) * dt;
    // A constant factor per frame makes equal times cover equal musical intervals: 880 to 220 Hz
    // passes 440 Hz halfway. Both frequencies must be positive for this.
    const double ratio = std::pow(static_cast<double>(toHz) / fromHz, 1.0 / static_cast<double>(count));
    const float fall = std::exp(-decay * dt);
    double hz = fromHz;
    double phase = 0.0;
    float level = amplitude;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) * dt;
        _samples[i] += level * Ramp(t / 0.003f) * Ramp((total - t) / 0.02f) * FastSine(phase);
        // The phase is summed step by step, in cycles, so the wave stays continuous while its
        // pitch changes.
        phase += hz / SampleRate;
        hz *= ratio;
        level *= fall;
    }
}

void Buffer::AddNoise(float start, float duration, float amplitude, float cutoffHz, float decay, unsigned seed) {
    const std::size_t first = ToFrame(start);
    const std::size_t count = ToFrame(duration);
    if (first >= _samples.size() || count == 0) {
        return;
    }
    const std::size_t last = std::min(first + count, _samples.size());
    const float dt = 1.0f / static_cast<float>(SampleRate);
    const float total = static_cast<float>(count) * dt;
    // The share of the gap to the new noise value closed each frame: 1000 Hz gives about 0.25. A
    // lower cutoff gives a smaller share and a duller sound.
    const float alpha = 1.0f - std::exp(-static_cast<float>(TwoPi) * cutoffHz * dt);
    const float fall = std::exp(-decay * dt);
    Noise noise{seed};
    float low = 0.0f;
    float level = amplitude;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) * dt;
        low += alpha * (noise.Next() - low);
        _samples[i] += level * Ramp(t / 0.002f) * Ramp((total - t) / 0.02f) * low;
        level *= fall;
    }
}

void Buffer::AddWhoosh(float start, float duration, float amplitude, float cutoffHz, unsigned seed) {
    const std::size_t first = ToFrame(start);
    const std::size_t count = ToFrame(duration);
    if (first >= _samples.size() || count == 0) {
        return;
    }
    const std::size_t last = std::min(first + count, _samples.size());
    const float dt = 1.0f / static_cast<float>(SampleRate);
    Noise noise{seed};
    float low = 0.0f;
    float lower = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        const float x = static_cast<float>(i - first) / static_cast<float>(count);
        // The filter opens as the swell rises, so the whoosh brightens and then dulls.
        const float swell = FastSine(0.5 * static_cast<double>(x));
        const float cutoff = cutoffHz * (0.3f + 0.7f * swell);
        // Computed anew for each frame because the cutoff moves, from 30% of cutoffHz at the edges
        // to all of it at the middle. Two filter passes in a row cut the highs more steeply than
        // AddNoise does.
        const float alpha = 1.0f - std::exp(-static_cast<float>(TwoPi) * cutoff * dt);
        low += alpha * (noise.Next() - low);
        lower += alpha * (low - lower);
        _samples[i] += amplitude * swell * swell * lower * 2.0f;
    }
}

Engine::AudioClip Buffer::Finish(std::string name, float peak, bool normalize) const {
    float loudest = 0.0f;
    for (float s : _samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent mix is left alone, which also avoids dividing by zero. With peak 0.8, a loudest
    // sample of 1.6 gives gain 0.5; one of 0.4 is doubled only with normalize.
    const bool scaled = loudest > 0.0f && (normalize || loudest > peak);
    const float gain = scaled ? peak / loudest : 1.0f;
    // Soft edges, ending on exact zeros: no click when a clip starts or is cut at its end.
    // Each edge is at most a quarter of the clip, so they never overlap.
    const std::size_t size = _samples.size();
    // 44 frames in and 220 out at full length; the shortest buffer, 221 samples, gets 44 and 55.
    const std::size_t fadeIn = std::min<std::size_t>(size / 4, SampleRate / 500);
    const std::size_t fadeOut = std::min<std::size_t>(size / 4, SampleRate / 100);
    auto clip = std::make_shared<Engine::AudioClipAsset>();
    clip->Name = std::move(name);
    clip->SampleRate = SampleRate;
    clip->Channels = 1;
    clip->Samples.resize(size);
    // Sample by sample, with no float copy of the mix beside the clip (the music's is large).
    for (std::size_t i = 0; i < size; ++i) {
        float s = _samples[i];
        if (scaled) {
            s *= gain;
        }
        if (i < fadeIn) {
            s *= Ramp(static_cast<float>(i) / static_cast<float>(fadeIn));
        } else if (size - 1 - i < fadeOut) {
            s *= Ramp(static_cast<float>(size - 1 - i) / static_cast<float>(fadeOut));
        }
        const float v = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
        // The cast drops the fraction, so half a step away from zero rounds to nearest; full scale
        // becomes 32767.5 and still fits as 32767.
        clip->Samples[i] = static_cast<std::int16_t>(v < 0.0f ? v - 0.5f : v + 0.5f);
    }
    return clip;
}

} // namespace BlockPuzzle::Sounds

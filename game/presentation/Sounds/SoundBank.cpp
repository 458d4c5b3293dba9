#include "game/presentation/Sounds/SoundBank.h"

#include "game/presentation/Sounds/Synth.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace BlockPuzzle::Sounds {

namespace {

// Notes of C major pentatonic from C5 upwards: every mix of them sounds consonant.
constexpr std::array<int, 16> Pentatonic{72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96, 98, 100, 103, 105, 108};

float Pent(int index) { return NoteFrequency(Pentatonic[static_cast<std::size_t>(index)]); }

Engine::AudioClip BlockSelected() {
    Buffer b(0.14f);
    b.AddSweep(0.0f, 520.0f, 880.0f, 0.11f, 0.6f, 22.0f);
    b.AddTone(0.0f, 1320.0f, 0.05f, 0.12f, Knock());
    return b.Finish("BlockSelected", 0.55f);
}

Engine::AudioClip BlockPlaced() {
    Buffer b(0.2f);
    b.AddTone(0.0f, 196.0f, 0.18f, 0.9f, Knock());
    b.AddTone(0.0f, 392.0f, 0.12f, 0.35f, Knock());
    b.AddSweep(0.0f, 150.0f, 80.0f, 0.12f, 0.5f, 25.0f);
    b.AddNoise(0.0f, 0.05f, 0.25f, 2500.0f, 60.0f, 7);
    return b.Finish("BlockPlacedOnBoard", 0.7f);
}

// The first sound of a clear of `lines`: an arpeggio starting higher and running longer
// for more lines.
Engine::AudioClip LineArpeggio(int lines, const char* name) {
    const int notes = 2 + lines;
    const float gap = 0.055f;
    Buffer b(gap * static_cast<float>(notes) + 0.9f);
    for (int i = 0; i < notes; ++i) {
        const float at = static_cast<float>(i) * gap;
        const float level = 0.55f + 0.08f * static_cast<float>(i);
        b.AddTone(at, Pent(lines - 1 + i), 0.9f, level, Bell());
        b.AddTone(at, Pent(lines - 1 + i) * 0.5f, 0.4f, level * 0.3f, Mallet());
    }
    return b.Finish(name, 0.75f);
}

// The second sound: the chord the arpeggio lands on, ringing and shimmering.
Engine::AudioClip LineChord(int lines, const char* name) {
    const float length = 0.8f + 0.12f * static_cast<float>(lines);
    Buffer b(length);
    const int root = lines - 1;
    for (int step : {0, 2, 4}) {
        Timbre pad = Pad();
        pad.Attack = 0.06f;
        pad.Release = 0.35f;
        b.AddTone(0.03f, Pent(root + step), length - 0.05f, 0.35f, pad);
        b.AddTone(0.03f, Pent(root + step) * 2.0f, length * 0.6f, 0.12f, Bell());
    }
    // Sparkles on top.
    for (int i = 0; i < lines + 1; ++i) {
        b.AddTone(0.08f + 0.07f * static_cast<float>(i), Pent(std::min(root + 6 + i, 15)), 0.35f, 0.12f, Bell());
    }
    return b.Finish(name, 0.7f);
}

Engine::AudioClip OneLine() { return LineArpeggio(1, "OneLineComplete"); }

Engine::AudioClip GameStarted(bool second) {
    Buffer b(1.2f);
    b.AddWhoosh(0.0f, 0.7f, 0.35f, 3500.0f, second ? 5u : 3u);
    const int notes = 6;
    for (int i = 0; i < notes; ++i) {
        const int index = second ? notes - 1 - i : i;
        b.AddTone(0.05f + 0.07f * static_cast<float>(i), Pent(index), 0.7f, 0.45f, Mallet());
    }
    b.AddTone(0.5f, Pent(second ? 0 : 5), 0.7f, 0.35f, Bell());
    return b.Finish(second ? "GameStarted2" : "GameStarted1", 0.7f);
}

Engine::AudioClip FillBlockPool() {
    Buffer b(0.45f);
    // Three bubbly pops, one per new block.
    for (int i = 0; i < 3; ++i) {
        const float at = 0.06f * static_cast<float>(i);
        const float from = 380.0f + 140.0f * static_cast<float>(i);
        b.AddSweep(at, from, from * 2.2f, 0.09f, 0.5f, 30.0f);
    }
    b.AddTone(0.18f, Pent(7), 0.25f, 0.15f, Bell());
    return b.Finish("FillBlockPool", 0.6f);
}

Engine::AudioClip NewBestScore() {
    Buffer b(1.8f);
    constexpr std::array<int, 5> run{0, 2, 3, 5, 7};
    for (std::size_t i = 0; i < run.size(); ++i) {
        b.AddTone(0.09f * static_cast<float>(i), Pent(run[i]), 0.6f, 0.5f, Mallet());
    }
    const float chordAt = 0.45f;
    for (int step : {5, 7, 8}) {
        Timbre pad = Pad();
        pad.Attack = 0.05f;
        pad.Release = 0.6f;
        b.AddTone(chordAt, Pent(step), 1.3f, 0.3f, pad);
        b.AddTone(chordAt, Pent(step), 1.2f, 0.35f, Bell());
    }
    for (int i = 0; i < 6; ++i) {
        b.AddTone(chordAt + 0.1f + 0.09f * static_cast<float>(i), Pent(10 + (i % 3)), 0.4f, 0.1f, Bell());
    }
    return b.Finish("NewBestScore", 0.75f);
}

Engine::AudioClip GameFinished() {
    Buffer b(1.7f);
    // A gentle falling phrase that settles on the tonic, not a harsh buzz.
    constexpr std::array<int, 4> phrase{79, 76, 74, 72};
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const float at = 0.18f * static_cast<float>(i);
        b.AddTone(at, NoteFrequency(phrase[i] - 12), 0.9f, 0.5f, Mallet());
        b.AddTone(at, NoteFrequency(phrase[i]), 0.6f, 0.15f, Bell());
    }
    Timbre pad = Pad();
    pad.Attack = 0.2f;
    pad.Release = 0.7f;
    for (int note : {48, 55, 60}) {
        b.AddTone(0.5f, NoteFrequency(note), 1.15f, 0.22f, pad);
    }
    return b.Finish("GameFinished", 0.7f);
}

Engine::AudioClip ScoreCount() {
    Buffer b(0.06f);
    b.AddTone(0.0f, 1568.0f, 0.05f, 0.5f, Knock());
    b.AddTone(0.0f, 2349.0f, 0.04f, 0.15f, Bell());
    return b.Finish("ScoreCount", 0.45f);
}

// An eight-bar loop at 96 beats a minute over C, A minor, F and G, two bars each. Made
// in three layers (pad, mallets, bass) that can be rendered side by side.
constexpr float MusicBeat = 60.0f / 96.0f;
constexpr float MusicBar = MusicBeat * 4.0f;
constexpr int MusicBars = 8;

struct MusicChord {
    int Root;                 // bass note
    std::array<int, 3> Tones; // pad notes
    std::array<int, 4> Arp;   // mallet pattern
};
constexpr std::array<MusicChord, 4> MusicChords{{
    {48, {60, 64, 67}, {72, 76, 79, 76}},
    {45, {57, 60, 64}, {69, 72, 76, 72}},
    {41, {57, 60, 65}, {69, 72, 77, 72}},
    {43, {55, 59, 62}, {67, 71, 74, 79}},
}};

enum class MusicLayer { Pad, Mallets, Bass };

Buffer MusicPart(MusicLayer layer) {
    Buffer b(MusicBar * MusicBars);
    Timbre pad = Pad();
    pad.Attack = MusicBar * 0.6f;
    pad.Release = MusicBar * 0.9f;
    const Timbre mallet = Mallet();
    const Timbre bass = Bass();
    for (int i = 0; i < MusicBars; ++i) {
        const MusicChord& chord = MusicChords[static_cast<std::size_t>(i / 2)];
        const float at = static_cast<float>(i) * MusicBar;
        switch (layer) {
        case MusicLayer::Pad:
            if (i % 2 == 0) {
                // Each chord swells and fades within its two bars, so the loop point is quiet.
                for (int note : chord.Tones) {
                    b.AddTone(at, NoteFrequency(note), MusicBar * 2.0f, 0.11f, pad);
                }
            }
            break;
        case MusicLayer::Bass:
            for (int n = 0; n < 4; ++n) {
                b.AddTone(at + static_cast<float>(n) * MusicBeat, NoteFrequency(chord.Root + (n % 2 == 0 ? 0 : 7)),
                          MusicBeat * 0.95f, n == 0 ? 0.32f : 0.2f, bass);
            }
            break;
        case MusicLayer::Mallets:
            for (int n = 0; n < 8; ++n) {
                // The last bar thins out so every note has rung out before the loop begins again.
                if (i == MusicBars - 1 && n >= 5) {
                    break;
                }
                if (n % 4 == 3 && i % 2 == 1) {
                    continue; // a breath in the pattern
                }
                const int note = chord.Arp[static_cast<std::size_t>(n % 4)] + (n >= 4 && i % 2 == 1 ? 2 : 0);
                b.AddTone(at + static_cast<float>(n) * MusicBeat * 0.5f, NoteFrequency(note), MusicBeat * 1.2f, 0.17f,
                          mallet);
            }
            break;
        }
    }
    return b;
}

struct Bank {
    std::mutex Mutex;
    std::array<Engine::AudioClip, 19> Clips;
    Engine::AudioClip Music;
    std::atomic<double> Milliseconds{0.0};
    // Last, so that it is destroyed first: clips still being made at exit are waited for.
    std::shared_future<void> Made;
};

Bank& GetBank() {
    static Bank bank;
    return bank;
}

void MakeAll(Bank& bank) {
    const auto started = std::chrono::steady_clock::now();
    // The parts do not depend on each other: make them side by side, the long music layers
    // each on its own thread.
    Buffer pad(0.0f);
    Buffer mallets(0.0f);
    Buffer bass(0.0f);
    auto& c = bank.Clips;
    std::vector<std::thread> threads;
    threads.emplace_back([&pad] { pad = MusicPart(MusicLayer::Pad); });
    threads.emplace_back([&mallets] { mallets = MusicPart(MusicLayer::Mallets); });
    threads.emplace_back([&bass] { bass = MusicPart(MusicLayer::Bass); });
    threads.emplace_back([&c] {
        c[4] = OneLine();
        c[5] = LineArpeggio(2, "TwoLinesComplete1");
        c[6] = LineChord(2, "TwoLinesComplete2");
        c[7] = LineArpeggio(3, "ThreeLinesComplete1");
        c[8] = LineChord(3, "ThreeLinesComplete2");
        c[9] = LineArpeggio(4, "FourLinesComplete1");
        c[10] = LineChord(4, "FourLinesComplete2");
    });
    threads.emplace_back([&c] {
        c[11] = LineArpeggio(5, "FiveLinesComplete1");
        c[12] = LineChord(5, "FiveLinesComplete2");
        c[13] = LineArpeggio(6, "SixLinesComplete1");
        c[14] = LineChord(6, "SixLinesComplete2");
        c[16] = NewBestScore();
    });
    c[0] = GameStarted(false);
    c[1] = GameStarted(true);
    c[2] = BlockSelected();
    c[3] = BlockPlaced();
    c[15] = FillBlockPool();
    c[17] = GameFinished();
    c[18] = ScoreCount();
    for (std::thread& thread : threads) {
        thread.join();
    }
    pad.Mix(mallets);
    pad.Mix(bass);
    // The layers are a few megabytes of floats: gone before the clip is made.
    mallets = Buffer(0.0f);
    bass = Buffer(0.0f);
    bank.Music = pad.Finish("Music", 0.6f);
    bank.Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

std::shared_future<void> StartMaking(Bank& bank) {
    std::lock_guard lock(bank.Mutex);
    if (!bank.Made.valid()) {
        bank.Made = std::async(std::launch::async, [&bank] { MakeAll(bank); }).share();
    }
    return bank.Made;
}

Bank& ReadyBank() {
    Bank& bank = GetBank();
    StartMaking(bank).wait();
    return bank;
}

} // namespace

Engine::AudioClip SoundBank::GetClip(Sound sound) {
    const auto index = static_cast<std::int32_t>(sound);
    if (index < 0 || index >= 19) {
        return nullptr;
    }
    return ReadyBank().Clips[static_cast<std::size_t>(index)];
}

Engine::AudioClip SoundBank::GetMusic() { return ReadyBank().Music; }

void SoundBank::Prepare() { StartMaking(GetBank()); }

double SoundBank::GetSynthesisMilliseconds() { return GetBank().Milliseconds; }

} // namespace BlockPuzzle::Sounds

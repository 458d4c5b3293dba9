/*
 * Measures the synthesized sounds and the music track as raw samples, without an engine or an
 * audio source. The clips are checked for loudness, headroom, quiet edges and length, and for
 * being built once and then shared. A last test feeds the synth buffer an overloud tone to see it
 * scaled to the requested peak.
 */
#include "game/presentation/Sounds/SoundBank.h"

#include "game/presentation/Sounds/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using BlockPuzzle::Sound;
using BlockPuzzle::Sounds::SoundBank;

struct Levels {
    int Peak = 0;
    double Rms = 0.0;
};

// The peak is the largest absolute sample and the RMS the root of the mean square. Samples are
// widened first, because the absolute value of -32768 does not fit in 16 bits. An empty clip gives
// 0 for both.
Levels Measure(const Engine::AudioClipAsset& clip) {
    Levels levels;
    double sum = 0.0;
    for (std::int16_t s : clip.Samples) {
        levels.Peak = std::max(levels.Peak, std::abs(static_cast<int>(s)));
        sum += static_cast<double>(s) * s;
    }
    levels.Rms = clip.Samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.Samples.size()));
    return levels;
}

std::vector<Engine::AudioClip> EveryClip() {
    std::vector<Engine::AudioClip> clips;
    // The valid sounds are numbered 0 to 18. A sound added after them is not covered until this
    // bound and the others like it are raised.
    for (std::int32_t i = 0; i <= 18; ++i) {
        clips.push_back(SoundBank::GetClip(static_cast<Sound>(i)));
    }
    clips.push_back(SoundBank::GetMusic());
    return clips;
}

TEST(SoundBankTest, EveryClipIsAudibleUnclippedAndStartsAndEndsAtZero) {
    for (const Engine::AudioClip& clip : EveryClip()) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->Name);
        EXPECT_EQ(clip->SampleRate, BlockPuzzle::Sounds::SampleRate);
        EXPECT_EQ(clip->Channels, 1);
        const Levels levels = Measure(*clip);
        EXPECT_GT(levels.Rms, 1000.0);            // clearly audible
        // Multiplying before dividing keeps the integer limit at 29490; 9 / 10 by itself would be
        // 0.
        EXPECT_LT(levels.Peak, 32767 * 9 / 10);   // headroom: never at the rails
        EXPECT_EQ(clip->Samples.front(), 0);
        EXPECT_EQ(clip->Samples.back(), 0);
        // Soft edges: the first and last milliseconds stay quiet, so nothing clicks.
        const std::size_t edge = 5;
        // The edge is counted in samples: the first five from the front, and the last five read
        // backwards from the end.
        for (std::size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::abs(clip->Samples[i]), 2000) << "start " << i;
            EXPECT_LT(std::abs(clip->Samples[clip->Samples.size() - 1 - i]), 2000) << "end " << i;
        }
    }
}

TEST(SoundBankTest, ClipLengthsSuitTheirUse) {
    EXPECT_LT(SoundBank::GetClip(Sound::ScoreCount)->GetLength(), 0.1f);       // ticks in quick succession
    EXPECT_LT(SoundBank::GetClip(Sound::BlockSelected)->GetLength(), 0.25f);
    EXPECT_LT(SoundBank::GetClip(Sound::BlockPlacedOnBoard)->GetLength(), 0.3f);
    for (std::int32_t i = 0; i <= 18; ++i) {
        EXPECT_LT(SoundBank::GetClip(static_cast<Sound>(i))->GetLength(), 2.0f);
    }
    EXPECT_GT(SoundBank::GetMusic()->GetLength(), 15.0f);
    // More lines, a longer flourish.
    EXPECT_LT(SoundBank::GetClip(Sound::TwoLinesComplete1)->GetLength(),
              SoundBank::GetClip(Sound::SixLinesComplete1)->GetLength());
}

// The second lookup must return the very same clip, as the equality compares the shared pointers
// and not the samples.
TEST(SoundBankTest, InvalidHasNoClipAndClipsAreMadeOnce) {
    EXPECT_EQ(SoundBank::GetClip(Sound::Invalid), nullptr);
    EXPECT_EQ(SoundBank::GetClip(static_cast<Sound>(19)), nullptr);
    EXPECT_EQ(SoundBank::GetClip(Sound::FillBlockPool), SoundBank::GetClip(Sound::FillBlockPool));
    EXPECT_EQ(SoundBank::GetMusic(), SoundBank::GetMusic());
}

TEST(SynthTest, FinishNormalizesToThePeakAndFadesTheEdges) {
    BlockPuzzle::Sounds::Buffer buffer(0.2f);
    buffer.AddTone(0.0f, 440.0f, 0.2f, 3.0f, BlockPuzzle::Sounds::Bell()); // far too loud on purpose
    const Engine::AudioClip clip = buffer.Finish("Loud", 0.5f);
    const Levels levels = Measure(*clip);
    // A peak of 0.5 of the 16-bit full scale is 32768 / 2 = 16384; the margin of 40 absorbs
    // rounding.
    EXPECT_NEAR(levels.Peak, 16384, 40);
    EXPECT_EQ(clip->Samples.front(), 0);
    EXPECT_EQ(clip->Samples.back(), 0);
}

} // namespace

/*
 * Checks how clips are built from float samples and how a source's playing state changes. No sound
 * device is needed: the test context steps the engine's time, and a source counts as playing until
 * its clip's length has passed. Stopping, disabling the source or giving it another clip ends
 * playback early.
 */
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// With one channel the sample count is seconds times rate, so Tone(0.25f) holds 2000 samples at
// 8000 per second.
AudioClip Tone(float seconds, int rate = 8000) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.25f);
    return CreateAudioClip("tone", rate, 1, samples);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* AddSource() { return GameObject::Create("speaker")->AddComponent<AudioSource>(); }
    BpTest::EngineTestContext _engine;
};

TEST_F(AudioSourceTest, ClipsAreMadeFromSamplesAndRefuseBadFormats) {
    // Five samples in two channels make two whole frames, and the last 0.25 is left over.
    // Out-of-range values are clamped before scaling, so 2.0 and -2.0 become 32767 and -32767.
    const std::vector<float> samples{0.0f, 2.0f, -2.0f, 0.5f, 0.25f};
    AudioClip stereo = CreateAudioClip("s", 22050, 2, samples);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->GetFrameCount(), 2) << "a trailing half frame is dropped";
    EXPECT_EQ(stereo->Samples[1], 32767) << "clamped";
    EXPECT_EQ(stereo->Samples[2], -32767);
    EXPECT_FLOAT_EQ(GetClipLength(Tone(0.5f)), 0.5f);
    EXPECT_FLOAT_EQ(GetClipLength(nullptr), 0.0f);
    ScopedLogMute mute;
    EXPECT_FALSE(CreateAudioClip("bad", 100, 1, samples));
    EXPECT_FALSE(CreateAudioClip("bad", 44100, 3, samples));
}

TEST_F(AudioSourceTest, PlayingFollowsTheEngineClockWithoutAnAudioDevice) {
    AudioSource* source = AddSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing plays";
    source->SetClip(Tone(0.25f));
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    _engine.StepSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    // The two steps add up to 0.3 seconds, past the 0.25-second clip.
    _engine.StepSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    // Well beyond the clip's length, so only looping can keep the source playing.
    _engine.StepSeconds(1.0f, 3);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ASourceStopsWhenDisabledOrGivenAnotherClip) {
    AudioSource* source = AddSource();
    source->SetClip(Tone(1.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    {
        ScopedLogMute mute;
        source->Play();
    }
    EXPECT_FALSE(source->IsPlaying()) << "a disabled source does not play";
    // Enabling alone does not resume anything the test relies on; Play is called again before the
    // clip is swapped.
    source->SetEnabled(true);
    source->Play();
    source->SetClip(Tone(2.0f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    source->SetVolume(4.0f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
}

} // namespace

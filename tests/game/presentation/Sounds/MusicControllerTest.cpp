/*
 * Checks how the music setting drives an audio source. The controller picks up the source on its
 * own object when it starts and plays it if the flag is already on. After that SetMusicStatus
 * changes both flag and playback, while SetMusicOn changes the flag alone. Time is stepped past
 * the clip's end to tell a continued clip from a restarted one.
 */
#include "game/presentation/Sounds/MusicController.h"

#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using BlockPuzzle::MusicController;

// The samples are all zero, since just the length matters: 0.5 s becomes 11025 samples at 22050
// per second.
Engine::AudioClip Clip(float seconds) {
    auto clip = std::make_shared<Engine::AudioClipAsset>();
    clip->Name = "Tune";
    clip->SampleRate = 22050;
    clip->Samples.assign(static_cast<std::size_t>(seconds * 22050.0f), 0);
    return clip;
}

class MusicControllerTest : public ::testing::Test {
protected:
    // The source with a clip of `seconds`, not looping, and the controller with its flag.
    MusicController* Make(bool musicOn, float seconds = 0.5f) {
        Engine::GameObject* object = Engine::GameObject::Create("Music");
        _source = object->AddComponent<Engine::AudioSource>();
        _source->SetClip(Clip(seconds));
        auto* controller = object->AddComponent<MusicController>();
        // The flag must be set before the step, because the start reads it to decide whether to
        // play.
        controller->SetMusicOn(musicOn);
        _engine.Step(); // Start takes the source
        return controller;
    }

    BpTest::EngineTestContext _engine;
    Engine::AudioSource* _source = nullptr;
};

TEST_F(MusicControllerTest, StartPlaysWhenTheMusicIsOn) {
    MusicController* controller = Make(true);
    EXPECT_EQ(controller->GetAudioSource(), _source);
    EXPECT_TRUE(_source->IsPlaying());
}

TEST_F(MusicControllerTest, StartStaysQuietWhenTheMusicIsOff) {
    MusicController* controller = Make(false);
    EXPECT_EQ(controller->GetAudioSource(), _source);
    EXPECT_FALSE(_source->IsPlaying());
}

// After 0.3 s of the 0.5 s clip the music is switched on again. Another 0.3 s brings an
// undisturbed clip past its end, while a restarted one would be at 0.3 s and still playing.
TEST_F(MusicControllerTest, SwitchingOnWhilePlayingDoesNotRestart) {
    MusicController* controller = Make(true, 0.5f);
    _engine.StepSeconds(0.1f, 3);
    controller->SetMusicStatus(true);
    EXPECT_TRUE(controller->IsMusicOn());
    // Had it restarted, the half-second clip would still play 0.3 s from now.
    _engine.StepSeconds(0.1f, 3);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(MusicControllerTest, StatusFollowsTheSettingBothWays) {
    // Ten seconds is far longer than the test runs, so the source can fall silent through the
    // switch alone, not by reaching its end.
    MusicController* controller = Make(false, 10.0f);
    controller->SetMusicStatus(true);
    EXPECT_TRUE(_source->IsPlaying());
    controller->SetMusicStatus(false);
    EXPECT_FALSE(controller->IsMusicOn());
    EXPECT_FALSE(_source->IsPlaying());
    // The flag alone changes nothing that plays.
    controller->SetMusicOn(true);
    EXPECT_FALSE(_source->IsPlaying());
}

// With no source on the object, switching on must neither fail nor lose the setting.
TEST_F(MusicControllerTest, WithoutASourceOnlyTheFlagChanges) {
    Engine::GameObject* object = Engine::GameObject::Create("Silent");
    auto* controller = object->AddComponent<MusicController>();
    _engine.Step();
    controller->SetMusicStatus(true);
    EXPECT_TRUE(controller->IsMusicOn());
    EXPECT_EQ(controller->GetAudioSource(), nullptr);
}

TEST_F(MusicControllerTest, TheGameMusicSourceLoopsTheSynthesizedTrack) {
    Engine::GameObject* object = Engine::GameObject::Create("Music");
    auto* source = object->AddComponent<Engine::AudioSource>();
    // The setup is static and works on any source, so no controller is needed.
    MusicController::SetUpMusicSource(*source);
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_TRUE(source->IsLooping());
    EXPECT_FLOAT_EQ(source->GetVolume(), MusicController::MusicVolume);
}

} // namespace

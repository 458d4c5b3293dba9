/*
 * Checks how a sound request becomes a clip on one of three audio sources. The controller looks up
 * the clip field for the sound, takes the first source that is present and idle, in the order
 * main, second, third, and sets its clip and volume. A table runs this for every sound, and the
 * other tests cover sound switched off, busy or missing sources and invalid ids. The sources tell
 * time by clip length, so silent clips are enough.
 */
#include "game/presentation/Sounds/SoundController.h"

#include "game/presentation/PresentationTestSupport.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using BlockPuzzle::Sound;
using BlockPuzzle::SoundController;

// A clip of `seconds` of silence; its length is all a source needs to be busy.
Engine::AudioClip Clip(const char* name, float seconds) {
    // The length is the sample count over the rate, so 1.0 s takes 22050 samples.
    auto clip = std::make_shared<Engine::AudioClipAsset>();
    clip->Name = name;
    clip->SampleRate = 22050;
    clip->Samples.assign(static_cast<std::size_t>(seconds * 22050.0f), 0);
    return clip;
}

class SoundControllerTest : public ::testing::Test {
protected:
    // Leaves the controller ready to play: three idle sources, a one-second clip in every field
    // and sound switched on. Tests then take away what they need missing.
    void SetUp() override {
        Engine::GameObject* object = Engine::GameObject::Create("Sounds");
        _controller = object->AddComponent<SoundController>();
        for (int i = 0; i < 3; ++i) {
            // The order of this list matters, since the tests take index 0 to be the main source,
            // 1 the second and 2 the third.
            _sources.push_back(object->AddComponent<Engine::AudioSource>());
        }
        _controller->MainAudioSource = Engine::MakeHandle(_sources[0]);
        _controller->SecondAudioSource = Engine::MakeHandle(_sources[1]);
        _controller->ThirdAudioSource = Engine::MakeHandle(_sources[2]);
        // A distinct clip in every field, each named after its field's sound.
        for (std::int32_t i = 0; i <= 18; ++i) {
            const auto sound = static_cast<Sound>(i);
            // GetClipField returns a pointer to a member, which ->* applies to this controller. It
            // is null for an invalid sound and must not be applied then, so the loop keeps to the
            // valid ids 0 to 18.
            _controller->*SoundController::GetClipField(sound) = Clip(BlockPuzzle::SoundName(sound).c_str(), 1.0f);
        }
        _controller->SetSoundOn(true);
    }

    BpTest::EngineTestContext _engine;
    SoundController* _controller = nullptr;
    std::vector<Engine::AudioSource*> _sources;
};

// One expected mapping: the sound, the controller field that holds its clip, and the volume it
// plays at. The field is written out by hand so that the test does not rely on GetClipField to
// check GetClipField.
struct SoundRow {
    Sound Id;
    Engine::AudioClip SoundController::*Field;
    float Volume;
};

// Joins the ready-made controller with a table row, so each row runs as a test of its own with
// fresh sources.
class SoundTableTest : public SoundControllerTest, public ::testing::WithParamInterface<SoundRow> {};

TEST_P(SoundTableTest, PlaysItsClipAtItsVolumeOnTheFirstFreeSource) {
    const SoundRow row = GetParam();
    _controller->PlaySound(row.Id);
    EXPECT_TRUE(_sources[0]->IsPlaying());
    EXPECT_EQ(_sources[0]->GetClip(), _controller->*row.Field);
    // The clip was named after its sound in SetUp, so this catches a lookup that leads to another
    // sound's field even if the table had the same mix-up.
    EXPECT_EQ(_sources[0]->GetClip()->Name, BlockPuzzle::SoundName(row.Id));
    EXPECT_FLOAT_EQ(_sources[0]->GetVolume(), row.Volume);
    // A request must occupy one source and leave the next free for the following sound.
    EXPECT_FALSE(_sources[1]->IsPlaying());
    EXPECT_FLOAT_EQ(_controller->GetSoundLength(row.Id), 1.0f);
}

// There are 19 rows, one for each id from 0 to 18. The second sounds for two, four and six lines
// play at half volume and the rest at full. The last argument names each test after its sound, and
// such names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EverySound, SoundTableTest,
    ::testing::Values(SoundRow{Sound::GameStarted1, &SoundController::GameStartedSound1, 1.0f},
                      SoundRow{Sound::GameStarted2, &SoundController::GameStartedSound2, 1.0f},
                      SoundRow{Sound::BlockSelected, &SoundController::BlockSelectedSound, 1.0f},
                      SoundRow{Sound::BlockPlacedOnBoard, &SoundController::BlockPlacedSound, 1.0f},
                      SoundRow{Sound::OneLineComplete, &SoundController::OneLineCompleteSound, 1.0f},
                      SoundRow{Sound::TwoLinesComplete1, &SoundController::TwoLineCompleteSound1, 1.0f},
                      SoundRow{Sound::TwoLinesComplete2, &SoundController::TwoLineCompleteSound2, 0.5f},
                      SoundRow{Sound::ThreeLinesComplete1, &SoundController::ThreeLineCompleteSound1, 1.0f},
                      SoundRow{Sound::ThreeLinesComplete2, &SoundController::ThreeLineCompleteSound2, 1.0f},
                      SoundRow{Sound::FourLinesComplete1, &SoundController::FourLineCompleteSound1, 1.0f},
                      SoundRow{Sound::FourLinesComplete2, &SoundController::FourLineCompleteSound2, 0.5f},
                      SoundRow{Sound::FiveLinesComplete1, &SoundController::FiveLineCompleteSound1, 1.0f},
                      SoundRow{Sound::FiveLinesComplete2, &SoundController::FiveLineCompleteSound2, 1.0f},
                      SoundRow{Sound::SixLinesComplete1, &SoundController::SixLineCompleteSound1, 1.0f},
                      SoundRow{Sound::SixLinesComplete2, &SoundController::SixLineCompleteSound2, 0.5f},
                      SoundRow{Sound::FillBlockPool, &SoundController::FillBlockPoolSound, 1.0f},
                      SoundRow{Sound::NewBestScore, &SoundController::NewBestScoreSound, 1.0f},
                      SoundRow{Sound::GameFinished, &SoundController::GameFinishedSound, 1.0f},
                      SoundRow{Sound::ScoreCount, &SoundController::ScoreCountSound, 1.0f}),
    [](const ::testing::TestParamInfo<SoundRow>& info) { return BlockPuzzle::SoundName(info.param.Id); });

// Silence by choice is not reported, unlike a sound dropped because the sources are busy.
TEST_F(SoundControllerTest, WithSoundOffNothingPlaysAndNothingIsLogged) {
    PresentationTest::LogCapture log;
    _controller->SetSoundOn(false);
    _controller->PlaySound(Sound::FillBlockPool);
    for (Engine::AudioSource* source : _sources) {
        EXPECT_FALSE(source->IsPlaying());
    }
    EXPECT_TRUE(log.Messages().empty());
}

// Three requests without a step in between fill the three sources in order. The fourth finds none
// idle, so it is logged and dropped, and the clips already playing stay where they are.
TEST_F(SoundControllerTest, AFourthSoundIsDroppedWithALogLineAndNothingIsCut) {
    PresentationTest::LogCapture log;
    _controller->PlaySound(Sound::BlockPlacedOnBoard);
    _controller->PlaySound(Sound::FourLinesComplete1);
    _controller->PlaySound(Sound::FourLinesComplete2);
    _controller->PlaySound(Sound::FillBlockPool);

    EXPECT_EQ(log.Count("All audio source are unavailable or playing. Skipping sound: FillBlockPool"), 1);
    EXPECT_EQ(_sources[0]->GetClip(), _controller->BlockPlacedSound);
    EXPECT_EQ(_sources[1]->GetClip(), _controller->FourLineCompleteSound1);
    EXPECT_EQ(_sources[2]->GetClip(), _controller->FourLineCompleteSound2);
    EXPECT_FLOAT_EQ(_sources[1]->GetVolume(), 1.0f);
    // Volume belongs to the source taken, so the half-volume sound here leaves the second source
    // at 1.0.
    EXPECT_FLOAT_EQ(_sources[2]->GetVolume(), 0.5f);

    // Once the clips end, the sources take sounds again.
    _engine.StepSeconds(0.1f, 11);
    _controller->PlaySound(Sound::FillBlockPool);
    EXPECT_EQ(_sources[0]->GetClip(), _controller->FillBlockPoolSound);
}

// A missing source is passed over, so the next one plays. Having no sources at all is treated
// differently from having them all busy: nothing is logged.
TEST_F(SoundControllerTest, MissingSourcesAreSkippedAndWithoutAnyNothingHappens) {
    _controller->MainAudioSource.Reset();
    _controller->PlaySound(Sound::BlockSelected);
    EXPECT_FALSE(_sources[0]->IsPlaying());
    EXPECT_TRUE(_sources[1]->IsPlaying());

    // Capturing starts after the first request, so the empty log speaks for the request made with
    // no sources.
    PresentationTest::LogCapture log;
    _controller->SecondAudioSource.Reset();
    _controller->ThirdAudioSource.Reset();
    _controller->PlaySound(Sound::BlockSelected);
    EXPECT_FALSE(_sources[2]->IsPlaying());
    EXPECT_TRUE(log.Messages().empty());
}

// Ids outside 0 to 18 must be caught before any field is read, since they have no clip field to
// apply. Their length is reported as 0 instead of failing.
TEST_F(SoundControllerTest, InvalidAndUnknownSoundsPlayNothingAndHaveNoLength) {
    _controller->PlaySound(Sound::Invalid);
    _controller->PlaySound(static_cast<Sound>(19));
    EXPECT_FALSE(_sources[0]->IsPlaying());
    EXPECT_FLOAT_EQ(_controller->GetSoundLength(Sound::Invalid), 0.0f);
    EXPECT_FLOAT_EQ(_controller->GetSoundLength(static_cast<Sound>(42)), 0.0f);
    EXPECT_EQ(SoundController::GetClipField(Sound::Invalid), nullptr);
}

TEST_F(SoundControllerTest, TheSynthesizedClipsFillEveryField) {
    // Replaces the silent clips from SetUp. Those already carry the right names and a length above
    // zero, so the checks below hold the new clips to the same naming rule.
    _controller->AssignSynthesizedClips();
    for (std::int32_t i = 0; i <= 18; ++i) {
        const auto sound = static_cast<Sound>(i);
        const Engine::AudioClip& clip = _controller->*SoundController::GetClipField(sound);
        // A null clip ends the test here, before its name is read on the next line.
        ASSERT_NE(clip, nullptr) << BlockPuzzle::SoundName(sound);
        EXPECT_EQ(clip->Name, BlockPuzzle::SoundName(sound));
        EXPECT_GT(_controller->GetSoundLength(sound), 0.0f);
    }
}

} // namespace

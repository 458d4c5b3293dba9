#pragma once
// Plays the game's short sounds over three audio sources: the first source that exists and
// is not playing takes the sound; when all are busy the sound is dropped (logged), nothing
// is queued and nothing playing is cut off. At most three sounds play at once. The settings
// set IsSoundOn. Single scene instance; main thread.
#include "Plinth/SingletonComponent.h"
#include "game/rules/ISoundPlayer.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"

namespace BlockPuzzle {

class SoundController : public Plinth::SingletonComponent<SoundController>, public ISoundPlayer {
public:
    // The three sources; any may be missing.
    Engine::Handle<Engine::AudioSource> MainAudioSource;
    Engine::Handle<Engine::AudioSource> SecondAudioSource;
    Engine::Handle<Engine::AudioSource> ThirdAudioSource;

    // The clip of each sound (scene data; AssignSynthesizedClips fills them).
    Engine::AudioClip GameStartedSound1;
    Engine::AudioClip GameStartedSound2;
    Engine::AudioClip BlockSelectedSound;
    Engine::AudioClip BlockPlacedSound;
    Engine::AudioClip OneLineCompleteSound;
    Engine::AudioClip TwoLineCompleteSound1;
    Engine::AudioClip TwoLineCompleteSound2;
    Engine::AudioClip ThreeLineCompleteSound1;
    Engine::AudioClip ThreeLineCompleteSound2;
    Engine::AudioClip FourLineCompleteSound1;
    Engine::AudioClip FourLineCompleteSound2;
    Engine::AudioClip FiveLineCompleteSound1;
    Engine::AudioClip FiveLineCompleteSound2;
    Engine::AudioClip SixLineCompleteSound1;
    Engine::AudioClip SixLineCompleteSound2;
    Engine::AudioClip FillBlockPoolSound;
    Engine::AudioClip NewBestScoreSound;
    Engine::AudioClip GameFinishedSound;
    Engine::AudioClip ScoreCountSound;

    /// Whether sounds are heard; false until the settings set it.
    bool IsSoundOn() const { return _isSoundOn; }
    void SetSoundOn(bool on) { _isSoundOn = on; }

    /// Plays `sound` on a free source at its volume (0.5 for the second sound of the two-,
    /// four- and six-line pairs, else 1). Nothing while the sound is off, without sources,
    /// or for Invalid and values outside the list.
    void PlaySound(Sound sound) override;
    /// The length in seconds of the sound's clip; 0 for Invalid, a value outside the list
    /// or a missing clip.
    float GetSoundLength(Sound sound) const;

    /// The clip field that `sound` plays (null for Invalid or outside the list).
    using ClipField = Engine::AudioClip SoundController::*;
    static ClipField GetClipField(Sound sound);
    /// The volume `sound` plays at.
    static float GetSoundVolume(Sound sound);

    /// Fills every clip field with the game's synthesized clips.
    void AssignSynthesizedClips();

private:
    bool _isSoundOn = false;
};

} // namespace BlockPuzzle

/*
 * Maps each sound value to a clip field through one table and starts the clip on an idle audio
 * source. PlaySound, GetSoundLength and AssignSynthesizedClips go through that table, so a sound's
 * position in it decides which clip is filled, measured and heard. AssignSynthesizedClips has to
 * run before its clips can be played or measured.
 */
#include "game/presentation/Sounds/SoundController.h"

#include "Plinth/Debug.h"
#include "game/presentation/Sounds/SoundBank.h"

#include <array>
#include <cstdint>

namespace BlockPuzzle {

// A new Sound value needs its field at the same position here. An entry left out at the end would
// be a null pointer, which callers read as "no such sound".
SoundController::ClipField SoundController::GetClipField(Sound sound) {
    // In the order of the Sound values.
    static constexpr std::array<ClipField, 19> Fields{
        &SoundController::GameStartedSound1,       &SoundController::GameStartedSound2,
        &SoundController::BlockSelectedSound,      &SoundController::BlockPlacedSound,
        &SoundController::OneLineCompleteSound,    &SoundController::TwoLineCompleteSound1,
        &SoundController::TwoLineCompleteSound2,   &SoundController::ThreeLineCompleteSound1,
        &SoundController::ThreeLineCompleteSound2, &SoundController::FourLineCompleteSound1,
        &SoundController::FourLineCompleteSound2,  &SoundController::FiveLineCompleteSound1,
        &SoundController::FiveLineCompleteSound2,  &SoundController::SixLineCompleteSound1,
        &SoundController::SixLineCompleteSound2,   &SoundController::FillBlockPoolSound,
        &SoundController::NewBestScoreSound,       &SoundController::GameFinishedSound,
        &SoundController::ScoreCountSound,
    };
    const auto index = static_cast<std::int32_t>(sound);
    if (index < 0 || index >= static_cast<std::int32_t>(Fields.size())) {
        return nullptr;
    }
    return Fields[static_cast<std::size_t>(index)];
}

float SoundController::GetSoundVolume(Sound sound) {
    switch (sound) {
    case Sound::TwoLinesComplete2:
    case Sound::FourLinesComplete2:
    case Sound::SixLinesComplete2:
        return 0.5f;
    default:
        return 1.0f;
    }
}

void SoundController::PlaySound(Sound sound) {
    if (!_isSoundOn) {
        return;
    }
    const std::array<Engine::AudioSource*, 3> sources{MainAudioSource.Get(), SecondAudioSource.Get(),
                                                      ThirdAudioSource.Get()};
    if (sources[0] == nullptr && sources[1] == nullptr && sources[2] == nullptr) {
        return;
    }
    const ClipField field = GetClipField(sound);
    if (field == nullptr) {
        return; // Invalid is never asked for; nothing to play
    }
    // Sources are tried in a fixed order: with the main one playing and the second missing, an
    // idle third is taken.
    Engine::AudioSource* free = nullptr;
    for (Engine::AudioSource* source : sources) {
        if (source != nullptr && !source->IsPlaying()) {
            free = source;
            break;
        }
    }
    if (free == nullptr) {
        Plinth::Debug::LogFormat("All audio source are unavailable or playing. Skipping sound: {0}", SoundName(sound));
        return;
    }
    // Set on every play because sources are shared: a sound at 0.5 would otherwise leave its
    // source quiet for the next one.
    free->SetVolume(GetSoundVolume(sound));
    free->SetClip(this->*field);
    free->Play();
}

float SoundController::GetSoundLength(Sound sound) const {
    const ClipField field = GetClipField(sound);
    return field == nullptr ? 0.0f : Engine::GetClipLength(this->*field);
}

void SoundController::AssignSynthesizedClips() {
    // The bound is inclusive and the field is used without a null check, so every value from 0 to
    // ScoreCount must have a table entry.
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(Sound::ScoreCount); ++i) {
        const auto sound = static_cast<Sound>(i);
        this->*GetClipField(sound) = Sounds::SoundBank::GetClip(sound);
    }
}

} // namespace BlockPuzzle

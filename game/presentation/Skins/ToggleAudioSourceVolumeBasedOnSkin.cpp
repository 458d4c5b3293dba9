/*
 * Mutes or unmutes through volume alone; playback itself is never started or stopped here.
 */
#include "game/presentation/Skins/ToggleAudioSourceVolumeBasedOnSkin.h"

namespace BlockPuzzle {

void ToggleAudioSourceVolumeBasedOnSkin::Start() {
    Subscribe();
    if (const SkinPack* pack = GetCurrentPack()) {
        OnSkinChanged(*pack);
    }
}

void ToggleAudioSourceVolumeBasedOnSkin::OnSkinChanged(const SkinPack& /*pack*/) {
    if (Engine::AudioSource* source = targetAudioSource.Get()) {
        // Compares the current skin, not the pack passed in.
        source->SetVolume(GetCurrentSkin() == ActivateOnSkin ? 1.0f : 0.0f);
    }
}

} // namespace BlockPuzzle

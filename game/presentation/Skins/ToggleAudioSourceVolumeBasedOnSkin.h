#pragma once
// An audio source heard only with one skin: volume 1 with `ActivateOnSkin`, else 0.
#include "game/presentation/Skins/SkinListener.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"

namespace BlockPuzzle {

class ToggleAudioSourceVolumeBasedOnSkin : public SkinListener {
public:
    GameSkin ActivateOnSkin = GameSkin::Wood;
    Engine::Handle<Engine::AudioSource> targetAudioSource;

protected:
    void Start() override;
    void OnSkinChanged(const SkinPack& pack) override;
};

} // namespace BlockPuzzle

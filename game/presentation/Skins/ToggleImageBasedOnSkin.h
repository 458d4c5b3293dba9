#pragma once
// An image and a sprite renderer shown only with one skin. ToggleRendererBasedOnSkin does
// the same; scenes use either name.
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinTarget.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"

namespace BlockPuzzle {

class ToggleImageBasedOnSkin : public SkinListener {
public:
    GameSkin ActivateOnSkin = GameSkin::Wood;
    SkinImage targetImage;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;

protected:
    void Start() override;
    void OnSkinChanged(const SkinPack& pack) override;
};

class ToggleRendererBasedOnSkin : public ToggleImageBasedOnSkin {};

} // namespace BlockPuzzle

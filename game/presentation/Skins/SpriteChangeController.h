#pragma once
// Shows the current skin's picture of `elementTag` on a UI image or, when no image is set,
// on a sprite renderer.
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinTarget.h"
#include "platform/engine/SpriteRenderer.h"

namespace BlockPuzzle {

class SpriteChangeController : public SkinListener {
public:
    SkinImage targetImage;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    SkinPack::Element elementTag = SkinPack::Element::Background;

protected:
    void Start() override;
    void OnSkinChanged(const SkinPack& pack) override { Show(pack); }

private:
    void Show(const SkinPack& pack) const;
};

} // namespace BlockPuzzle

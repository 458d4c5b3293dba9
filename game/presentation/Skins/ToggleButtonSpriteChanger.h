#pragma once
// A toggle button's picture: when it starts, the toggle's graphic shows the current skin's
// `offTag` picture. Later skin changes leave it as it is (the screen sets its pictures
// when it opens).
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinTarget.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"

namespace BlockPuzzle {

class ToggleButtonSpriteChanger : public SkinListener {
public:
    /// The toggle's graphic.
    SkinImage targetToggle;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    SkinPack::Element onTag = SkinPack::Element::SfxOn;
    SkinPack::Element offTag = SkinPack::Element::SfxOff;

protected:
    void Start() override;
    void OnSkinChanged(const SkinPack& /*pack*/) override {}
};

} // namespace BlockPuzzle

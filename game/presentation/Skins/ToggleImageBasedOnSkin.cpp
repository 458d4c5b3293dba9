/*
 * Applies the current pack at start and again on each skin change, through the same handler.
 */
#include "game/presentation/Skins/ToggleImageBasedOnSkin.h"

namespace BlockPuzzle {

void ToggleImageBasedOnSkin::Start() {
    Subscribe();
    if (const SkinPack* pack = GetCurrentPack()) {
        OnSkinChanged(*pack);
    }
}

void ToggleImageBasedOnSkin::OnSkinChanged(const SkinPack& /*pack*/) {
    const bool show = GetCurrentSkin() == ActivateOnSkin;
    // Image and renderer are switched independently, so either may be missing.
    targetImage.SetEnabled(show);
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetEnabled(show);
    }
}

} // namespace BlockPuzzle

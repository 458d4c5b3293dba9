/*
 * Subscribes for later skin changes and also shows the current pack at once, since without one the
 * picture waits for the next change.
 */
#include "game/presentation/Skins/SpriteChangeController.h"

namespace BlockPuzzle {

void SpriteChangeController::Start() {
    Subscribe();
    if (const SkinPack* pack = GetCurrentPack()) {
        Show(*pack);
    }
}

void SpriteChangeController::Show(const SkinPack& pack) const {
    // A set image wins, and the renderer is then left untouched.
    if (targetImage.IsSet()) {
        targetImage.SetSprite(pack.GetSprite(elementTag));
    } else if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetSprite(pack.GetSprite(elementTag));
    }
}

} // namespace BlockPuzzle

/*
 * Sets the picture once from the current pack; without one, it stays unchanged.
 */
#include "game/presentation/Skins/ToggleButtonSpriteChanger.h"

namespace BlockPuzzle {

void ToggleButtonSpriteChanger::Start() {
    if (const SkinPack* pack = GetCurrentPack()) {
        targetToggle.SetSprite(pack->GetSprite(offTag));
    }
    Subscribe();
}

} // namespace BlockPuzzle

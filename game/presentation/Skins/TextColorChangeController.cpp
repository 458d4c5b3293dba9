/*
 * Subscribes to skin changes, then applies the current pack, if any, immediately.
 */
#include "game/presentation/Skins/TextColorChangeController.h"

namespace BlockPuzzle {

void TextColorChangeController::Start() {
    Subscribe();
    if (const SkinPack* pack = GetCurrentPack()) {
        OnSkinChanged(*pack);
    }
}

} // namespace BlockPuzzle

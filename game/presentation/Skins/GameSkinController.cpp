/*
 * Each way of changing the skin ends in SetNewSkin, while GetCorrectSkinPack serves those who ask
 * for the look between changes.
 */
#include "game/presentation/Skins/GameSkinController.h"

#include "Plinth/Debug.h"

#include <cstdint>

namespace BlockPuzzle {

void GameSkinController::SetNewSkin(Skin newSkinID) {
    // Stored before the announcement because listeners, such as BlockSpriteChangeController, read
    // the current skin while handling it.
    _currentSkin = newSkinID;
    for (const SkinPack& pack : allSkins) {
        if (pack.Skin == newSkinID) {
            OnNewSkinSelected.Raise(pack);
            return;
        }
    }
}

void GameSkinController::SetNextSkin(bool isNext) {
    const auto count = static_cast<std::int32_t>(allSkins.size());
    std::int32_t next = static_cast<std::int32_t>(_currentSkin) + (isNext ? 1 : -1);
    // With two packs, next from Wood gives 1 + 1 = 2 and wraps to 0; previous from Bubbles gives
    // -1 and wraps to 1.
    if (next >= count) {
        next = 0;
    } else if (next < 0) {
        next = count - 1;
    }
    SetNewSkin(static_cast<Skin>(next));
}

const SkinPack& GameSkinController::GetCorrectSkinPack() const {
    for (const SkinPack& pack : allSkins) {
        if (pack.Skin == _currentSkin) {
            return pack;
        }
    }
    if (allSkins.empty()) {
        // Scene data error: answer an empty pack rather than crash.
        Plinth::Debug::LogError("GameSkinController: no skin packs; add at least one to allSkins");
        static const SkinPack empty;
        return empty;
    }
    return allSkins.front();
}

} // namespace BlockPuzzle

/*
 * Looks the skin controller up on each call and ties a component's OnSkinChanged to its event.
 */
#include "game/presentation/Skins/SkinListener.h"

#include "game/presentation/Skins/GameSkinController.h"

namespace BlockPuzzle {

GameSkin SkinListener::GetCurrentSkin() {
    const GameSkinController* controller = GameSkinController::Instance();
    return controller != nullptr ? controller->GetCurrentSkin() : GameSkin::Wood;
}

const SkinPack* SkinListener::GetCurrentPack() {
    const GameSkinController* controller = GameSkinController::Instance();
    return controller != nullptr ? &controller->GetCorrectSkinPack() : nullptr;
}

void SkinListener::Subscribe() {
    GameSkinController* controller = GameSkinController::Instance();
    if (controller == nullptr || _subscription.IsActive()) {
        return;
    }
    _subscription = controller->OnNewSkinSelected.Subscribe([this](const SkinPack& pack) { OnSkinChanged(pack); });
}

// The callback holds a bare this, so it must not outlive the component; a subclass that overrides
// OnDestroy has to call this one too.
void SkinListener::OnDestroy() { _subscription.Reset(); }

} // namespace BlockPuzzle

#pragma once
// The base of the components that restyle something when the skin changes. A listener
// subscribes to GameSkinController's change event when it starts (Subscribe) and drops the
// subscription when it is destroyed. Main thread.
#include "game/presentation/Skins/GameSkin.h"
#include "game/presentation/Skins/SkinPack.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace BlockPuzzle {

class SkinListener : public Engine::Component {
public:
    /// The skin in use; Wood without a skin controller.
    static GameSkin GetCurrentSkin();
    /// The pack to show now (GameSkinController::GetCorrectSkinPack); null without a controller.
    static const SkinPack* GetCurrentPack();

protected:
    /// Called for every announced change, with the new pack.
    virtual void OnSkinChanged(const SkinPack& pack) = 0;

    /// Subscribes to the skin controller's changes; nothing without a controller or twice.
    void Subscribe();
    void OnDestroy() override;

private:
    Engine::Subscription _subscription;
};

} // namespace BlockPuzzle

#pragma once
// Holds the skin in use and announces every change: each listener is told synchronously,
// in the order it subscribed, within the call that changes the skin. The skins are
// numbered by their packs' positions in allSkins. Single scene instance; main thread.
#include "Plinth/SingletonComponent.h"
#include "game/presentation/Skins/GameSkin.h"
#include "game/presentation/Skins/SkinPack.h"
#include "platform/engine/Event.h"

#include <vector>

namespace BlockPuzzle {

class GameSkinController : public Plinth::SingletonComponent<GameSkinController> {
public:
    using Skin = GameSkin;

    /// Raised with the pack of the new skin (a reference into allSkins, valid during the call).
    Engine::Event<const SkinPack&> OnNewSkinSelected;

    /// The available packs (scene data). Must hold at least one pack.
    std::vector<SkinPack> allSkins;

    Skin GetCurrentSkin() const { return _currentSkin; }
    /// Same as SetNewSkin.
    void SetCurrentSkin(Skin skin) { SetNewSkin(skin); }

    /// Stores the skin, then announces the first pack of that skin; when no pack has it,
    /// nothing is announced (the value is still stored).
    void SetNewSkin(Skin newSkinID);
    /// The next (or previous) skin by number, wrapping around the packs.
    void SetNextSkin(bool isNext);
    /// The first pack of the current skin, otherwise the first pack.
    const SkinPack& GetCorrectSkinPack() const;

private:
    Skin _currentSkin = Skin::Wood;
};

} // namespace BlockPuzzle

#pragma once
// The game's debug panel: the block-set generator's last decision in nine lines over the
// board (level, forced-loss request, chances, draws, result, search chance and remote
// group). The canvas shows and fills it in debug builds only. Canvas component; main
// thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace BlockPuzzle {

struct DebugInfo;

class DebugMenu : public Engine::Component {
public:
    // ---- the panel's texts, bound by its builder (any may stay unset) ----
    Engine::Handle<Engine::UI::Text> DifficultyLevelName;
    Engine::Handle<Engine::UI::Text> IsForcedLossRequired;
    Engine::Handle<Engine::UI::Text> ForcedLossChance;
    Engine::Handle<Engine::UI::Text> SolvableBlockSetChance;
    Engine::Handle<Engine::UI::Text> RandomNumberForForcedLoss;
    Engine::Handle<Engine::UI::Text> RandomNumberForSolvableBlockSet;
    Engine::Handle<Engine::UI::Text> GenerationResult;
    Engine::Handle<Engine::UI::Text> BFSChance;
    Engine::Handle<Engine::UI::Text> RemoteConfigVariation;

    /// Fills the texts from the generator's last decision.
    void UpdateInfo(const DebugInfo& debugInfo);

    /// Builds the panel under `canvasRoot`, inactive; null without a parent.
    static DebugMenu* Create(Engine::GameObject* canvasRoot);
};

} // namespace BlockPuzzle

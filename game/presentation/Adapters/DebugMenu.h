#pragma once
// The game's debug panel: the block-set generator's last decision in nine lines over the
// board (level, forced-loss request, chances, draws, result, search chance and remote
// group). The canvas shows and fills it in debug builds only. Canvas component; main
// thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <array>
#include <string>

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

    static constexpr int LineCount = 9;
    /// The panel's texts for `debugInfo`, in the order of the fields above; the debug
    /// menu's game page shows the same lines.
    static std::array<std::string, LineCount> Lines(const DebugInfo& debugInfo);

    /// Fills the texts from the generator's last decision.
    void UpdateInfo(const DebugInfo& debugInfo);

    /// Builds the panel under `canvasRoot`, inactive; null without a parent.
    static DebugMenu* Create(Engine::GameObject* canvasRoot);
};

} // namespace BlockPuzzle

#pragma once
// The result screen's more-games strip in code: a cream plate under the score panel with a
// horizontal scroll view of the publisher's other games, each an icon with a soft shadow
// and its name under it, filled by the strip's initializer once the cross-promotion module
// is ready. Canvas units of the 1080 by 1920 reference. Main thread.
#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
}
namespace Plinth::Modules::CrossPromo {
class UiMoreGamesIconsPanel;
namespace MoreGames {
class UiMoreGamesIconsPanelInitializer;
}
} // namespace Plinth::Modules::CrossPromo

namespace BlockPuzzle::ResultScreenMoreGames {

inline constexpr Engine::Vector2 StripSize{960.0f, 230.0f};
/// The name's font sizes for a canvas 1386 units high.
inline constexpr Engine::Vector2 NameFontSizes{14.0f, 20.0f};

struct Strip {
    Plinth::Modules::CrossPromo::UiMoreGamesIconsPanel* Panel = nullptr;
    Plinth::Modules::CrossPromo::MoreGames::UiMoreGamesIconsPanelInitializer* Initializer = nullptr;
};

/// Builds the strip under `parent` at `position`, closed. A scene has one strip: with one
/// already there nothing is built and both parts come back null.
Strip Build(Engine::GameObject* parent, Engine::Vector2 position);

} // namespace BlockPuzzle::ResultScreenMoreGames

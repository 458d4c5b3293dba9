#pragma once
// Builds the mini store's scene object: a canvas of its own above the game's screens (at
// one canvas unit per pixel, as the layout sizes in pixels), the dim backdrop that closes
// the store when tapped, the card with its title and close button behind the grid of
// games, the scrolling row and the expand arrows of the landscape forms, and the icon
// button template (icon over name). The five components of the store sit on its root,
// wired to these parts. The pictures come from the caller, which paints them; main thread.
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Plinth::Modules::CrossPromo::MiniStore {

/// The store's look; read by CreateMiniStoreScene and not kept (the sprites are shared).
struct MiniStoreSceneDef {
    /// Behind the games (drawn sliced when it has borders); a plain card of CardColor when null.
    Engine::Sprite Card;
    Engine::Color CardColor = Engine::Color::White();
    /// The close button's picture; a plain round of CardColor when null.
    Engine::Sprite CloseButton;
    Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
    /// The ink of the title and of the games' names.
    Engine::Color Ink{0.2f, 0.2f, 0.2f, 1.0f};
    std::string Title = "More Games";
    /// Above the game's screens and popups, below the ads' overlays.
    int SortingOrder = 30000;
    /// Landscape lists of 10 or more take the nine-column grid with the expand arrow.
    bool UseExpandMethod = false;
};

/// The store's root object (a scene root), or null (logged) without an engine context.
Engine::GameObject* CreateMiniStoreScene(const MiniStoreSceneDef& def = {});

} // namespace Plinth::Modules::CrossPromo::MiniStore

#pragma once
// Outlines a screen rectangle (pixels, y up) on top of everything, for the safe-area
// developer aids. The engine has no immediate-mode GUI, so the four edges are sprite
// objects under the owner, moved to the rectangle through the main camera each time Draw
// runs. Nothing is drawn without a main camera. Main thread only.
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SpriteRenderer.h"

#include <array>

namespace Plinth::Utilities::SafeArea {

/// The four boxes of an outline drawn just inside `rect`, each `thickness` pixels thick:
/// left, right, bottom, top.
std::array<Engine::Rect, 4> OutlineBoxes(Engine::Rect rect, float thickness);

class ScreenRectOutline {
public:
    /// Nearer the camera than anything of the game (its nearest object sits at -95).
    static constexpr float Depth = -1000.0f;

    /// Shows the outline of `rect` in `color`; the edge objects are made under `owner` on
    /// first use and go with it.
    void Draw(Engine::GameObject* owner, Engine::Rect rect, Engine::Color color, float thickness);
    /// Hides the edges until the next Draw.
    void Hide();

private:
    std::array<Engine::Handle<Engine::SpriteRenderer>, 4> _edges;
};

} // namespace Plinth::Utilities::SafeArea

#pragma once
// Builds the common UI elements in code, as screens are made: canvases, images, buttons,
// toggles and the full-screen input blocker. Each call creates active objects under
// `parent` (last among its children) with point anchors at the parent's centre unless it
// says otherwise; the results belong to the scene. Null (logged) without a context or
// under a destroyed parent. Main thread only.
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Button;
class Canvas;
class Image;
class RectTransform;
class Toggle;

class UiFactory {
public:
    /// A root canvas with a scaler: `referenceResolution` and `match` as in CanvasScaler.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution, float match);
    /// An empty element (a panel, a group's container).
    static RectTransform* CreateRect(GameObject* parent, const std::string& name, Vector2 size = {100.0f, 100.0f});
    /// An image of `sprite` (its native size) tinted by `color`; a plain colour without a sprite.
    static Image* CreateImage(GameObject* parent, const std::string& name, Sprite sprite, Color color = Color::White());
    static Image* CreateImage(GameObject* parent, const std::string& name, Color color);
    /// A button on an image of `sprite` (tinted by its state).
    static Button* CreateButton(GameObject* parent, const std::string& name, Sprite sprite,
                                Color color = Color::White());
    /// A toggle: a background image of `background` and a child "Checkmark" image of
    /// `checkmark` shown while on.
    static Toggle* CreateToggle(GameObject* parent, const std::string& name, Sprite background, Sprite checkmark,
                                bool isOn);
    /// A clear image stretched over `parent` and in front of its other children: it takes
    /// every press that reaches it, so what lies behind gets none. Deactivate it to let
    /// presses through again.
    static Image* CreateBlocker(GameObject* parent, const std::string& name = "Blocker");
};

} // namespace Engine::UI

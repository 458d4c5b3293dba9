#pragma once
// Small builders the game's screens are laid out with in code: labels, buttons with a
// caption, and the skin's pictures by name. Everything is made active under `parent` with
// point anchors at the parent's centre; sizes and font sizes are canvas units. Main thread.
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class RectTransform;
} // namespace Engine::UI

namespace BlockPuzzle::ScreenParts {

/// The reference resolution the game's canvases are laid out for (a 9:16 phone).
inline constexpr Engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};

/// A picture of the Wood skin's pack ("settingsBackground", "xButton", ...); null when missing.
Engine::Sprite SkinSprite(std::string_view name);
/// A shared picture of the canvas ("UI/white", "UI/splashPhone", ...); null when missing.
Engine::Sprite CommonSprite(std::string_view name);

/// A text of `size` at `position` (anchored) in a box of `box`.
Engine::UI::Text* CreateLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                              float fontSize, Engine::Vector2 box, Engine::Vector2 position,
                              Engine::Color color = Engine::Color::White(),
                              Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);
/// The brown of texts on the wooden panels.
inline constexpr Engine::Color PanelInk{0.36f, 0.22f, 0.12f, 1.0f};

/// Shows `text` in the current language by `key` (with `fallback`, when given, for a key the
/// dictionary lacks) and keeps it so when the language changes.
void Localize(Engine::UI::Text* text, const std::string& key, const std::string& fallback = {});

/// A button of `sprite` (drawn sliced when it has borders) with a centred caption.
Engine::UI::Button* CreateTextButton(Engine::GameObject* parent, const std::string& name, const Engine::Sprite& sprite,
                                     const std::string& caption, float fontSize, Engine::Vector2 size,
                                     Engine::Vector2 position);

} // namespace BlockPuzzle::ScreenParts

#pragma once
// Makes the more-games strip's icons: one per promoted game, from the button template
// under the scroll view's content, sized so that four and a half icons fill the row when
// there are five or more (the rest are reached by scrolling), else as wide as fits, and
// with names sized for the height of the outermost canvas. Scene component on the strip's
// object; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiTemplate.h"

#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Plinth::Modules::CrossPromo::MoreGames {

class UiMoreGamesAppIconButton;

class UiMoreGamesIconsPanelFactory final : public Engine::Component {
public:
    /// 1 / 1386: the canvas height the name sizes are given for.
    static constexpr float ReferenceResolutionHeightRatio = 0.0007215007f;

    /// Builds one icon under its parent; the made object must carry a UiMoreGamesAppIconButton.
    Engine::UI::UiTemplate templateIconButton;
    Engine::Handle<Engine::UI::ScrollRect> scrollView;
    Engine::Color fontColor = Engine::Color::Black();

    /// The icons of the last Initialize (stale ones when their objects went).
    const std::vector<Engine::Handle<UiMoreGamesAppIconButton>>& Buttons() const { return buttons; }
    /// Destroys the icons made before and makes one per entry of the cross-promotion list.
    void Initialize();

    /// The width of each of `count` icons in a scroll view `width` by `height`.
    static float ButtonWidth(std::size_t count, float width, float height);

private:
    Engine::UI::RectTransform* ParentCanvasRect();

    std::vector<Engine::Handle<UiMoreGamesAppIconButton>> buttons;
    Engine::Handle<Engine::UI::RectTransform> _parentCanvasRectTransform; ///< found on first use, kept
};

} // namespace Plinth::Modules::CrossPromo::MoreGames

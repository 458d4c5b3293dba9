#pragma once
// Slides of panels in and out of their container: vertically from below, horizontally from
// a side. Every slide first ends the panel's other tweens, runs over 0.5 s of real time
// (a paused game still animates its menus) and applies its first step at once. Main thread.
#include <functional>

namespace Engine::UI {
class RectTransform;
}

namespace Plinth {

class UiAnimation {
public:
    static constexpr float Duration = 0.5f;

    /// Appearing: the anchored y rises from minus the panel's height to 0 (ease-out cubic);
    /// hiding: it falls from 0 to minus the height (ease-out quartic).
    static void AnimateVerticalPanel(Engine::UI::RectTransform* panel, bool appear, std::function<void()> onComplete);
    /// Enters from the left when appearing and leaves to the left when hiding.
    static void AnimateHorizontalPanel(Engine::UI::RectTransform* panel, bool appear,
                                       std::function<void()> onComplete);
    /// The anchored x moves between the panel's width × sign(side) and 0.
    static void AnimateHorizontalPanel(Engine::UI::RectTransform* panel, bool appear, int side,
                                       std::function<void()> onComplete);

    /// The anchored y that puts `panel` just below / just above `container`.
    static float GetPanelHiddenBottomPositionY(const Engine::UI::RectTransform* container,
                                               const Engine::UI::RectTransform* panel);
    static float GetPanelHiddenTopPositionY(const Engine::UI::RectTransform* container,
                                            const Engine::UI::RectTransform* panel);
};

} // namespace Plinth

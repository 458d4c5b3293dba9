#pragma once
// Sizes the mini store for the screen each time it opens: the portrait two-row grid, or
// in landscape the row that fills the width, the nine-column grid with the expand arrow,
// or the horizontally scrolling row (see MiniStoreLayoutGeometry.h for the sizes). The
// grid and horizontal layout groups then place the icons inside the rectangles sized
// here. A component of the mini store's scene object; main thread only.
#include "Plinth/Modules/CrossPromo/MiniStore/MiniStoreLayoutGeometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace Engine::UI {
class Button;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
} // namespace Engine::UI

namespace Plinth::Modules::CrossPromo {
class UiMiniStoreIconsPanel;
} // namespace Plinth::Modules::CrossPromo

namespace Plinth::Modules::CrossPromo::MiniStore {

class UiMiniStoreIconsPanelLayout : public Engine::Component {
public:
    // Scene references; any may be missing, and what a missing one would show is skipped.
    Engine::Handle<Engine::UI::GridLayoutGroup> gridLayoutGroup;             ///< lays out `content`
    Engine::Handle<Engine::UI::HorizontalLayoutGroup> horizontalLayoutGroup; ///< lays out `contentLandscape`
    Engine::Handle<Engine::UI::Button> expandArrow;
    Engine::Handle<Engine::UI::Button> shrinkArrow;
    Engine::Handle<Engine::UI::RectTransform> container; ///< holds `content`
    Engine::Handle<Engine::UI::RectTransform> content;   ///< the grid area
    Engine::Handle<Engine::UI::RectTransform> contentLandscape; ///< the scrolling row (has a ScrollRect)
    Engine::Handle<Engine::UI::RectTransform> contentPortrait;  ///< shown or hidden only
    Engine::Handle<Engine::UI::RectTransform> tapToClose;
    Engine::Handle<Engine::UI::RectTransform> tapToCloseLandscape;
    Engine::Handle<Engine::UI::RectTransform> background; ///< scene data; not sized here

    /// Landscape lists of 10 or more take the expandable grid instead of the scrolling row.
    bool useExpandMethod = false;
    MiniStoreLayoutSettings Settings;
    /// Working values of the last adaptation: side margin and content height as shares.
    float PercentageOffsetFromSides = 0.05f;
    float BGSizeBasedOnScreenHeightPercentage = 0.25f;

    Engine::Handle<UiMiniStoreIconsPanel> Panel;  ///< whose opening triggers the adaptation
    /// A component implementing IMiniStoreLayoutButtonSource: the buttons to size.
    Engine::Handle<Engine::Component> PanelFactory;
    /// A component implementing IMiniStoreLayoutAnimations: used by expand and shrink.
    Engine::Handle<Engine::Component> Animations;

    /// Once, by the mini store's initialization: keeps the number of games, reads the
    /// orientation and adapts the layout at every opening of `Panel` from now on.
    void Initialize(int amountOfApps);
    /// For the expand and shrink arrows: the grid grows to reveal the rows after the
    /// first (which pop in from the tenth icon on), or shrinks back and hides them.
    void ExpandLandscape();
    void ShrinkLandscape();

    bool IsLandscape() const { return _isLandscape; }
    int GetCurrentAmountOfApps() const { return _currentAmountOfApps; }

protected:
    void OnDestroy() override;

private:
    void AdaptToOrientation();
    MiniStoreLayoutInput ReadScene() const;
    void ApplyGrid(const MiniStoreLayout& layout);
    void ApplyScrolling(const MiniStoreLayout& layout);
    void ResizeButtons(const MiniStoreLayout& layout, bool setOwnSize);
    Engine::Routine ScrollToStartAtEndOfFrame();

    bool _isLandscape = false;
    int _currentAmountOfApps = 0;
    Engine::Subscription _panelOpened;
};

} // namespace Plinth::Modules::CrossPromo::MiniStore

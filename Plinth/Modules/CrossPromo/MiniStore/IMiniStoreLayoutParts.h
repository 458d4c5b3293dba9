#pragma once
// What the mini store's layout needs of its neighbours on the panel: the icon buttons
// (their rectangles and the height their icon and name are sized by), the factory that
// holds them, and the animations that pop the icons beyond the first row in and out. The
// panel's button, factory and animations components implement these.
#include <vector>

namespace Engine::UI {
class RectTransform;
} // namespace Engine::UI

namespace Plinth::Modules::CrossPromo::MiniStore {

class IMiniStoreLayoutButton {
public:
    virtual ~IMiniStoreLayoutButton() = default;
    /// The button's own rectangle; never null while the button exists.
    virtual Engine::UI::RectTransform* GetLayoutRect() = 0;
    /// Sizes the icon and the name for a cell `height` high (canvas units).
    virtual void ChangeTextSize(float height) = 0;
};

class IMiniStoreLayoutButtonSource {
public:
    virtual ~IMiniStoreLayoutButtonSource() = default;
    /// The panel's buttons in display order; the pointers are for the call only.
    virtual std::vector<IMiniStoreLayoutButton*> GetLayoutButtons() = 0;
};

class IMiniStoreLayoutAnimations {
public:
    virtual ~IMiniStoreLayoutAnimations() = default;
    /// The x-th (1-based) and later buttons pop in one after another.
    virtual void OpenButtonsFromXandAbove(int x) = 0;
    /// The x-th and later buttons vanish at once.
    virtual void CloseButtonsFromXandAbove(int x) = 0;
};

} // namespace Plinth::Modules::CrossPromo::MiniStore

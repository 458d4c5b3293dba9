/*
 * Applies a computed layout to the mini store's scene objects whenever the panel opens, and
 * handles the expand and shrink arrows. Initialize stores the game count and subscribes to the
 * panel; each opening then runs AdaptToOrientation, which reads the scene into a plain input, has
 * ComputeMiniStoreLayout work out the sizes, and writes them back through the grid or the
 * scrolling path. Expanding and shrinking change the grid's height and leave the icons' scaling to
 * the animations component. Buttons and animations are reached through interfaces, and missing
 * scene parts are skipped.
 */
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelLayout.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/MiniStore/IMiniStoreLayoutParts.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Tween.h"

namespace Plinth::Modules::CrossPromo::MiniStore {

namespace {

using Engine::Vector2;

// The tenth icon is the first of the second row of the nine-column grid.
constexpr int FirstHiddenIcon = 10;
// Seconds; growing and shrinking take equally long.
constexpr float ExpandDuration = 0.25f;

// Switches the component's whole game object, not just the component, so its children appear and
// vanish with it.
template <class T>
void SetShown(const Engine::Handle<T>& handle, bool shown) {
    if (T* component = handle.Get()) {
        component->GetGameObject()->SetActive(shown);
    }
}

// Axis 0 is the width and axis 1 the height. The call sets the resulting size under the present
// anchors, where a plain size delta would mean something different for stretched ones.
void SetSize(const Engine::Handle<Engine::UI::RectTransform>& handle, Vector2 size) {
    if (Engine::UI::RectTransform* rect = handle.Get()) {
        rect->SetSizeWithCurrentAnchors(0, size.x);
        rect->SetSizeWithCurrentAnchors(1, size.y);
    }
}

Vector2 SizeOf(const Engine::UI::RectTransform& rect) {
    const Engine::Rect r = rect.GetRect();
    return {r.width, r.height};
}

/// Tweens `rect`'s height by `factor` over the expand time, on real time so a paused game
/// still expands; works whatever its anchors, since only the height's change is added.
void TweenHeight(Engine::UI::RectTransform& rect, float factor) {
    const float height = SizeOf(rect).y;
    // A size delta is relative to the anchors, so the wanted change is added to it instead of
    // assigning a height. From 200 with factor 2 the delta grows by 200; from 400 with factor 0.5
    // it falls by 200.
    const Vector2 end = rect.GetSizeDelta() + Vector2{0.0f, height * factor - height};
    Tween::SizeDelta(&rect, end, ExpandDuration).SetEase(Tween::Ease::InOutCubic).SetIgnoreTimeScale();
}

} // namespace

// Stores the count and orientation even when no panel is set. No sizes are applied here; that
// waits for the panel's next opening.
void UiMiniStoreIconsPanelLayout::Initialize(int amountOfApps) {
    _currentAmountOfApps = amountOfApps;
    _isLandscape = Engine::Screen::GetWidth() > Engine::Screen::GetHeight();
    UiMiniStoreIconsPanel* panel = Panel.Get();
    if (panel == nullptr) {
        Debug::LogError("UiMiniStoreIconsPanelLayout: no panel is set, so the mini store keeps its scene layout",
                        GetGameObject());
        return;
    }
    // A second call replaces the subscription, so the adaptation runs once per opening.
    _panelOpened = panel->OnOpen.Subscribe([this] { AdaptToOrientation(); });
}

// The subscribed callback captures `this`, so the subscription must not outlive the component.
void UiMiniStoreIconsPanelLayout::OnDestroy() { _panelOpened.Reset(); }

// Collects the screen, device, settings and scene values in one struct, so the computation needs
// no access to the scene. A missing group or rectangle leaves its fields at the struct's defaults.
MiniStoreLayoutInput UiMiniStoreIconsPanelLayout::ReadScene() const {
    MiniStoreLayoutInput input;
    input.Width = Engine::Screen::GetWidth();
    input.Height = Engine::Screen::GetHeight();
    input.SafeAreaWidth = Engine::Screen::GetSafeArea().width;
    input.IsTablet = Native::Native::IsTablet();
    input.IsIos = Native::Native::IsIos();
    input.AmountOfApps = _currentAmountOfApps;
    input.UseExpandMethod = useExpandMethod;
    input.Settings = Settings;
    if (const Engine::UI::GridLayoutGroup* grid = gridLayoutGroup.Get()) {
        input.GridPadding = grid->GetPadding();
        input.GridSpacing = grid->GetSpacing();
    }
    if (const Engine::UI::HorizontalLayoutGroup* row = horizontalLayoutGroup.Get()) {
        input.HorizontalPadding = row->GetPadding();
    }
    if (const Engine::UI::RectTransform* rect = content.Get()) {
        input.ContentSize = SizeOf(*rect);
    }
    return input;
}

void UiMiniStoreIconsPanelLayout::AdaptToOrientation() {
    // Screen and scene are read again at each opening, so a rotation since the last one is taken
    // into account.
    const MiniStoreLayout layout = ComputeMiniStoreLayout(ReadScene());
    _isLandscape = layout.IsLandscape;
    PercentageOffsetFromSides = layout.SideFraction;
    BGSizeBasedOnScreenHeightPercentage = layout.HeightFraction;

    // All five are set at each opening, so no part shown for an earlier form stays visible by
    // accident.
    SetShown(expandArrow, layout.ShowExpandArrow);
    SetShown(shrinkArrow, layout.ShowShrinkArrow);
    SetShown(container, layout.ShowContainer);
    SetShown(contentLandscape, layout.ShowContentLandscape);
    SetShown(contentPortrait, layout.ShowContentPortrait);

    // Only the scrolling row needs the horizontal group and its own rectangles; every other form
    // goes through the grid path.
    if (layout.Form == MiniStoreLayoutForm::ScrollingLandscape) {
        ApplyScrolling(layout);
    } else {
        ApplyGrid(layout);
    }
}

void UiMiniStoreIconsPanelLayout::ApplyGrid(const MiniStoreLayout& layout) {
    SetSize(content, layout.ContentSize);
    SetSize(tapToClose, layout.TapToCloseSize);
    if (Engine::UI::GridLayoutGroup* grid = gridLayoutGroup.Get()) {
        grid->SetCellSize(layout.CellSize);
        grid->SetSpacing(layout.GridSpacing);
        grid->SetPadding(layout.GridPadding);
    }
    // False, because the grid group gives its children the cell size set above; just the text size
    // is left to pass on.
    ResizeButtons(layout, false);
}

void UiMiniStoreIconsPanelLayout::ApplyScrolling(const MiniStoreLayout& layout) {
    SetSize(contentLandscape, layout.ContentLandscapeSize);
    // True, because this path sets no cell size: the buttons get their width and height directly.
    ResizeButtons(layout, true);
    SetSize(tapToCloseLandscape, layout.TapToCloseLandscapeSize);
    if (Engine::UI::HorizontalLayoutGroup* row = horizontalLayoutGroup.Get()) {
        row->SetSpacing(layout.HorizontalSpacing);
        row->SetPadding(layout.HorizontalPadding);
    }
    // The row is laid out in this frame's layout pass; scroll once it has its length.
    if (GetGameObject()->IsActiveInHierarchy()) {
        StartRoutine(ScrollToStartAtEndOfFrame());
    }
}

void UiMiniStoreIconsPanelLayout::ResizeButtons(const MiniStoreLayout& layout, bool setOwnSize) {
    // The handle is typed as a plain Component, so the interface is found by a cast at run time.
    // An unset handle and a component of another kind both give null, and the buttons then keep
    // their sizes.
    auto* source = dynamic_cast<IMiniStoreLayoutButtonSource*>(PanelFactory.Get());
    if (source == nullptr) {
        return;
    }
    for (IMiniStoreLayoutButton* button : source->GetLayoutButtons()) {
        if (button == nullptr) {
            continue;
        }
        if (setOwnSize) {
            if (Engine::UI::RectTransform* rect = button->GetLayoutRect()) {
                rect->SetSizeWithCurrentAnchors(0, layout.ButtonSize.x);
                rect->SetSizeWithCurrentAnchors(1, layout.ButtonSize.y);
            }
        }
        button->ChangeTextSize(layout.TextSize);
    }
}

Engine::Routine UiMiniStoreIconsPanelLayout::ScrollToStartAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    // Looked up after the wait, not before, as the row may have been destroyed by the end of the
    // frame.
    if (Engine::UI::RectTransform* rect = contentLandscape.Get()) {
        if (auto* scroll = rect->GetGameObject()->GetComponent<Engine::UI::ScrollRect>()) {
            // Zero on the horizontal axis is the left end, so the row begins at its first icon.
            scroll->SetNormalizedPosition({0.0f, 0.0f});
        }
    }
}

void UiMiniStoreIconsPanelLayout::ExpandLandscape() {
    SetShown(expandArrow, false);
    SetShown(shrinkArrow, true);
    if (Engine::UI::RectTransform* rect = content.Get()) {
        // Factor 2 is undone by the 0.5 in ShrinkLandscape: a settled height of 200 goes to 400
        // and back to 200. Change the two together.
        TweenHeight(*rect, 2.0f);
    }
    if (auto* animations = dynamic_cast<IMiniStoreLayoutAnimations*>(Animations.Get())) {
        // FirstHiddenIcon has to match the animations' FirstExpandedIcon, both 10: Open holds back
        // exactly the icons released here. A larger number here would leave some at scale zero.
        animations->OpenButtonsFromXandAbove(FirstHiddenIcon);
    }
}

void UiMiniStoreIconsPanelLayout::ShrinkLandscape() {
    SetShown(expandArrow, true);
    SetShown(shrinkArrow, false);
    if (auto* animations = dynamic_cast<IMiniStoreLayoutAnimations*>(Animations.Get())) {
        // These icons vanish at once while the height takes the whole tween to shrink, so they are
        // gone before the grid closes over their row.
        animations->CloseButtonsFromXandAbove(FirstHiddenIcon);
    }
    if (Engine::UI::RectTransform* rect = content.Get()) {
        TweenHeight(*rect, 0.5f);
    }
}

} // namespace Plinth::Modules::CrossPromo::MiniStore

#pragma once
// The mini store's sizes for one screen, worked out without any scene: which form the
// panel takes (the portrait two-row grid, the landscape row that fills the width, the
// nine-column grid with an expand arrow, or the horizontally scrolling row) and the
// rectangles, cells, spacing and padding of that form. The screen's pixels are used
// directly as rectangle sizes. UiMiniStoreIconsPanelLayout applies the result to the scene.
#include "platform/engine/Math.h"
#include "platform/engine/ui/LayoutGroup.h"

#include <cstdint>

namespace Plinth::Modules::CrossPromo::MiniStore {

enum class MiniStoreLayoutForm : std::uint8_t {
    Portrait,            ///< two rows of three in the grid
    Landscape,           ///< one grid row spread over the width
    ExpandableLandscape, ///< nine grid columns; the rows after the first come with the expand arrow
    ScrollingLandscape,  ///< the horizontal row of the scroll view, for 10 or more games
};

/// The fractions the layout works with; the defaults are the panel's own values.
struct MiniStoreLayoutSettings {
    float PercentageOffsetFromSidesNormal = 0.05f;              ///< landscape side margin, no notch
    float PercentageOffsetFromSidesNotch = 0.1f;                ///< landscape side margin with a notch
    float BGSizeBasedOnScreenHeightPercentagePhone = 0.25f;     ///< landscape content height, phone
    float BGSizeBasedOnScreenHeightPercentageTablet = 0.2f;     ///< landscape content height, tablet
    float BGSizeBasedOnScreenHeightPercentagePortrait = 0.25f;  ///< portrait content height
    float PercentageOffsetFromSidesNormalPortrait = 0.1f;       ///< portrait side margin
    float BGSizeBasedOnScreenHeightPercentagePortraitTablet = 0.25f; ///< portrait height, iOS tablet
    float PercentageOffsetFromSidesNormalPortraitTablet = 0.25f;     ///< portrait margin, iOS tablet
};

/// One screen and what the scene holds now. Width and Height are at least 1 pixel (the
/// engine's screen never reports less).
struct MiniStoreLayoutInput {
    int Width = 0;              ///< screen, pixels
    int Height = 0;             ///< screen, pixels
    float SafeAreaWidth = 0.0f; ///< pixels; narrower than Width means a notch
    bool IsTablet = false;
    bool IsIos = false;         ///< with IsTablet, the portrait grid takes the iOS tablet values
    int AmountOfApps = 0;       ///< buttons in the panel
    bool UseExpandMethod = false;
    /// The expandable grid as the expand arrow leaves it: content twice as high, the
    /// shrink arrow shown instead of the expand arrow. An opening always starts collapsed.
    bool IsExpanded = false;
    // Scene values the layout keeps where it does not set them.
    Engine::UI::RectOffset GridPadding;       ///< the grid's padding now (its sides in landscape)
    Engine::Vector2 GridSpacing;              ///< the grid's spacing now (its rows in the one-row form)
    Engine::UI::RectOffset HorizontalPadding; ///< the scrolling row's padding now (its sides)
    Engine::Vector2 ContentSize;              ///< the grid area's size now (the scrolling form reads it)
    MiniStoreLayoutSettings Settings;
};

/// The sizes of one form. Grid values (CellSize, GridSpacing, GridPadding, ContentSize,
/// TapToCloseSize) hold for the three grid forms; the scrolling form gives
/// ContentLandscapeSize, ButtonSize, HorizontalSpacing, HorizontalPadding and
/// TapToCloseLandscapeSize, and leaves the grid values as the input had them.
struct MiniStoreLayout {
    MiniStoreLayoutForm Form = MiniStoreLayoutForm::Portrait;
    bool IsLandscape = false;
    float HeightFraction = 0.0f; ///< content height as a share of the screen height
    float SideFraction = 0.0f;   ///< each side margin as a share of the screen width

    bool ShowContainer = true;
    bool ShowContentLandscape = false;
    bool ShowContentPortrait = false;
    bool ShowExpandArrow = false;
    bool ShowShrinkArrow = false;

    Engine::Vector2 ContentSize;
    Engine::Vector2 TapToCloseSize;
    Engine::Vector2 CellSize;
    Engine::Vector2 GridSpacing;
    Engine::UI::RectOffset GridPadding;

    Engine::Vector2 ContentLandscapeSize;
    Engine::Vector2 TapToCloseLandscapeSize;
    Engine::Vector2 ButtonSize;
    float HorizontalSpacing = 0.0f;
    Engine::UI::RectOffset HorizontalPadding;

    /// The height every button sizes its icon and name by (ChangeTextSize).
    float TextSize = 0.0f;
};

/// The form and sizes for `input`. Pure; any thread.
MiniStoreLayout ComputeMiniStoreLayout(const MiniStoreLayoutInput& input);

} // namespace Plinth::Modules::CrossPromo::MiniStore

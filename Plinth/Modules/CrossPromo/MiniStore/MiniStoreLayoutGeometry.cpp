#include "Plinth/Modules/CrossPromo/MiniStore/MiniStoreLayoutGeometry.h"

#include <cmath>

namespace Plinth::Modules::CrossPromo::MiniStore {

namespace {

using Engine::Vector2;

// Paddings are whole pixels: the fraction is dropped, not rounded.
float Trunc(float value) { return std::trunc(value); }

/// Margin and height shares of the three landscape forms, stored in the result.
void ChooseLandscapeFractions(const MiniStoreLayoutInput& input, MiniStoreLayout& layout) {
    const MiniStoreLayoutSettings& s = input.Settings;
    layout.HeightFraction =
        input.IsTablet ? s.BGSizeBasedOnScreenHeightPercentageTablet : s.BGSizeBasedOnScreenHeightPercentagePhone;
    const bool hasNotch = input.SafeAreaWidth != static_cast<float>(input.Width);
    layout.SideFraction = hasNotch ? s.PercentageOffsetFromSidesNotch : s.PercentageOffsetFromSidesNormal;
}

/// The content's size from the shares: the width less both margins, a share of the height.
Vector2 ContentFromFractions(const MiniStoreLayoutInput& input, const MiniStoreLayout& layout) {
    const auto w = static_cast<float>(input.Width);
    const auto h = static_cast<float>(input.Height);
    return {w - 2.0f * layout.SideFraction * w, layout.HeightFraction * h};
}

void LayOutPortrait(const MiniStoreLayoutInput& input, MiniStoreLayout& layout) {
    const MiniStoreLayoutSettings& s = input.Settings;
    // Screens nearer 16:9 than 19.5:9 are shorter, so the grid takes more of their height.
    const float ratio = static_cast<float>(input.Height) / static_cast<float>(input.Width);
    layout.HeightFraction = std::fabs(1.77f - ratio) < std::fabs(2.16f - ratio)
                                ? s.BGSizeBasedOnScreenHeightPercentagePortrait * 1.25f
                                : s.BGSizeBasedOnScreenHeightPercentagePortrait;
    if (input.IsTablet && input.IsIos) {
        layout.HeightFraction = s.BGSizeBasedOnScreenHeightPercentagePortraitTablet;
        layout.SideFraction = s.PercentageOffsetFromSidesNormalPortraitTablet;
    } else {
        layout.SideFraction = s.PercentageOffsetFromSidesNormalPortrait;
    }

    const Vector2 content = ContentFromFractions(input, layout);
    layout.ContentSize = content;
    const float top = Trunc(0.05f * content.y);
    const float side = Trunc(0.03f * content.x);
    const float cell = (content.y - 3.0f * 0.05f * content.y) * 0.5f;
    layout.CellSize = {cell * 0.86315787f, cell};
    // Three columns fill the width: what the cells and side paddings leave goes to two gaps.
    layout.GridSpacing = {(content.x - 2.0f * side - 3.0f * layout.CellSize.x) * 0.5f, top};
    layout.TapToCloseSize = {content.x, 0.3f * content.y};
    layout.TextSize = cell;
    // The rows sit a little higher than the spacing was worked out for.
    layout.GridPadding = {side, side, Trunc(top * 0.8f), 0.0f};
}

void LayOutLandscapeRow(const MiniStoreLayoutInput& input, MiniStoreLayout& layout) {
    const Vector2 content = ContentFromFractions(input, layout);
    layout.ContentSize = content;
    const float cell = layout.HeightFraction * static_cast<float>(input.Height) * 0.75f;
    layout.CellSize = {cell, cell};
    const int n = input.AmountOfApps;
    // One game has no gap to spread the room over; it keeps its place with no spacing.
    const float gaps = static_cast<float>(n - 1);
    layout.GridSpacing.x =
        n > 1 ? (content.x - input.GridPadding.Horizontal() - static_cast<float>(n) * cell) / gaps : 0.0f;
    layout.TapToCloseSize = {content.x, 0.5f * content.y};
    layout.GridPadding.Top = Trunc(0.1f * content.y);
    layout.GridPadding.Bottom = 0.0f;
    layout.TextSize = cell;
}

void LayOutExpandable(const MiniStoreLayoutInput& input, MiniStoreLayout& layout) {
    const Vector2 content = ContentFromFractions(input, layout);
    layout.ContentSize = content;
    layout.ShowExpandArrow = !input.IsExpanded;
    layout.ShowShrinkArrow = input.IsExpanded;
    layout.GridPadding.Bottom = 30.0f;
    const float cell = layout.HeightFraction * static_cast<float>(input.Height) * 0.6f;
    layout.CellSize = {cell, cell};
    // Nine columns with eight gaps; each further row starts below the collapsed content,
    // so only the first row shows until the panel expands.
    layout.GridSpacing = {(content.x - input.GridPadding.Horizontal() - 9.0f * cell) * 0.125f,
                          content.y - Trunc(layout.GridPadding.Bottom / 2.0f) - cell};
    layout.TapToCloseSize = {content.x, 0.5f * content.y};
    layout.TextSize = cell;
    if (input.IsExpanded) {
        layout.ContentSize.y = 2.0f * content.y;
    }
}

void LayOutScrolling(const MiniStoreLayoutInput& input, MiniStoreLayout& layout) {
    layout.ContentLandscapeSize = ContentFromFractions(input, layout);
    const float cell = layout.HeightFraction * static_cast<float>(input.Height) * 0.6f;
    layout.ButtonSize = {cell, cell};
    layout.TextSize = cell;
    layout.HorizontalSpacing = 57.5f;
    // The scrolling row's tap area follows the grid area as the scene holds it now.
    layout.TapToCloseLandscapeSize = {input.ContentSize.x, 0.5f * input.ContentSize.y};
    layout.HorizontalPadding.Top = 30.0f;
    layout.HorizontalPadding.Bottom = 30.0f;
}

} // namespace

MiniStoreLayout ComputeMiniStoreLayout(const MiniStoreLayoutInput& input) {
    MiniStoreLayout layout;
    layout.IsLandscape = input.Width > input.Height;
    // What a form does not set stays as the scene has it.
    layout.ContentSize = input.ContentSize;
    layout.GridSpacing = input.GridSpacing;
    layout.GridPadding = input.GridPadding;
    layout.HorizontalPadding = input.HorizontalPadding;

    const bool usesGrid = input.AmountOfApps < 10 || input.UseExpandMethod || !layout.IsLandscape;
    layout.ShowContainer = usesGrid;
    layout.ShowContentLandscape = !usesGrid;
    layout.ShowContentPortrait = false;

    if (!layout.IsLandscape) {
        layout.Form = MiniStoreLayoutForm::Portrait;
        LayOutPortrait(input, layout);
        return layout;
    }
    ChooseLandscapeFractions(input, layout);
    if (!usesGrid) {
        layout.Form = MiniStoreLayoutForm::ScrollingLandscape;
        LayOutScrolling(input, layout);
    } else if (input.UseExpandMethod) {
        layout.Form = MiniStoreLayoutForm::ExpandableLandscape;
        LayOutExpandable(input, layout);
    } else {
        layout.Form = MiniStoreLayoutForm::Landscape;
        LayOutLandscapeRow(input, layout);
    }
    return layout;
}

} // namespace Plinth::Modules::CrossPromo::MiniStore

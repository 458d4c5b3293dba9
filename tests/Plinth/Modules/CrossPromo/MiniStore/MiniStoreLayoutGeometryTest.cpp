// The mini store's sizes for known screens: the portrait grid on a 16:9 and a 19.5:9
// phone, the landscape row with and without a notch and on a tablet, the scrolling row
// for twelve games, the expandable grid collapsed and expanded, and a single game.
#include "Plinth/Modules/CrossPromo/MiniStore/MiniStoreLayoutGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace Plinth::Modules::CrossPromo::MiniStore;
using Engine::UI::RectOffset;
using Engine::Vector2;

struct GeometryCase {
    const char* Name;
    MiniStoreLayoutInput Input;
    MiniStoreLayout Expected;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.Name; }

MiniStoreLayoutInput Screen(int w, int h, int apps, float safeWidth = -1.0f) {
    MiniStoreLayoutInput input;
    input.Width = w;
    input.Height = h;
    input.SafeAreaWidth = safeWidth < 0.0f ? static_cast<float>(w) : safeWidth;
    input.AmountOfApps = apps;
    // What the scene had before: side paddings of 0 (as the landscape examples assume), a
    // row spacing and content size that the forms that keep them must hand back.
    input.GridPadding = {0.0f, 0.0f, 11.0f, 13.0f};
    input.GridSpacing = {3.0f, 7.0f};
    input.HorizontalPadding = {12.0f, 14.0f, 1.0f, 2.0f};
    input.ContentSize = {1000.0f, 300.0f};
    return input;
}

MiniStoreLayoutInput Tablet(MiniStoreLayoutInput input) {
    input.IsTablet = true;
    return input;
}

MiniStoreLayoutInput Expand(MiniStoreLayoutInput input, bool expanded) {
    input.UseExpandMethod = true;
    input.IsExpanded = expanded;
    return input;
}

/// The grid forms leave the scrolling row as it was.
MiniStoreLayout Grid(MiniStoreLayoutForm form, bool landscape, float b, float s, Vector2 content, Vector2 tap,
                     Vector2 cell, Vector2 spacing, RectOffset padding) {
    MiniStoreLayout l;
    l.Form = form;
    l.IsLandscape = landscape;
    l.HeightFraction = b;
    l.SideFraction = s;
    l.ContentSize = content;
    l.TapToCloseSize = tap;
    l.CellSize = cell;
    l.GridSpacing = spacing;
    l.GridPadding = padding;
    l.HorizontalPadding = {12.0f, 14.0f, 1.0f, 2.0f};
    l.TextSize = cell.y;
    return l;
}

MiniStoreLayout WithArrows(MiniStoreLayout l, bool expand, bool shrink) {
    l.ShowExpandArrow = expand;
    l.ShowShrinkArrow = shrink;
    return l;
}

MiniStoreLayout Scrolling(float b, float s, Vector2 row, float cell) {
    MiniStoreLayout l;
    l.Form = MiniStoreLayoutForm::ScrollingLandscape;
    l.IsLandscape = true;
    l.HeightFraction = b;
    l.SideFraction = s;
    l.ShowContainer = false;
    l.ShowContentLandscape = true;
    // The grid keeps what it had.
    l.ContentSize = {1000.0f, 300.0f};
    l.GridSpacing = {3.0f, 7.0f};
    l.GridPadding = {0.0f, 0.0f, 11.0f, 13.0f};
    l.ContentLandscapeSize = row;
    l.TapToCloseLandscapeSize = {1000.0f, 150.0f};
    l.ButtonSize = {cell, cell};
    l.HorizontalSpacing = 57.5f;
    l.HorizontalPadding = {12.0f, 14.0f, 30.0f, 30.0f};
    l.TextSize = cell;
    return l;
}

MiniStoreLayoutInput PortraitScene(int w, int h) {
    MiniStoreLayoutInput input = Screen(w, h, 6);
    input.GridPadding = {}; // the portrait grid sets every side itself
    return input;
}

using Form = MiniStoreLayoutForm;

const GeometryCase Cases[] = {
    // 1920 / 1080 = 1.78 is nearer 1.77: a quarter more height. Cells 255 high, 220.1 wide;
    // the two gaps share 864 - 50 - 660.3; the padding top ends at trunc(30 * 0.8).
    {"PortraitPhone16x9", PortraitScene(1080, 1920),
     Grid(Form::Portrait, false, 0.3125f, 0.1f, {864.0f, 600.0f}, {864.0f, 180.0f}, {220.10526f, 255.0f},
          {76.84211f, 30.0f}, {25.0f, 25.0f, 24.0f, 0.0f})},
    // 2340 / 1080 = 2.17 is nearer 2.16: the plain quarter. trunc(29.25) = 29 at top.
    {"PortraitPhone19x9", PortraitScene(1080, 2340),
     Grid(Form::Portrait, false, 0.25f, 0.1f, {864.0f, 585.0f}, {864.0f, 175.5f}, {214.60263f, 248.625f},
          {85.09605f, 29.0f}, {25.0f, 25.0f, 23.0f, 0.0f})},
    // Five cells of 202.5 over 1728 with four gaps; the rows keep their spacing.
    {"LandscapePhone", Screen(1920, 1080, 5),
     Grid(Form::Landscape, true, 0.25f, 0.05f, {1728.0f, 270.0f}, {1728.0f, 135.0f}, {202.5f, 202.5f},
          {178.875f, 7.0f}, {0.0f, 0.0f, 27.0f, 0.0f})},
    // A safe area narrower than the screen: 192 pixels each side.
    {"LandscapePhoneWithNotch", Screen(1920, 1080, 5, 1800.0f),
     Grid(Form::Landscape, true, 0.25f, 0.1f, {1536.0f, 270.0f}, {1536.0f, 135.0f}, {202.5f, 202.5f},
          {130.875f, 7.0f}, {0.0f, 0.0f, 27.0f, 0.0f})},
    {"LandscapeTablet", Tablet(Screen(2048, 1536, 5)),
     Grid(Form::Landscape, true, 0.2f, 0.05f, {1843.2f, 307.2f}, {1843.2f, 153.6f}, {230.4f, 230.4f},
          {172.8f, 7.0f}, {0.0f, 0.0f, 30.0f, 0.0f})},
    // One game: no gap to spread the room over, so no spacing rather than a division by zero.
    {"LandscapeSingleGame", Screen(1920, 1080, 1),
     Grid(Form::Landscape, true, 0.25f, 0.05f, {1728.0f, 270.0f}, {1728.0f, 135.0f}, {202.5f, 202.5f},
          {0.0f, 7.0f}, {0.0f, 0.0f, 27.0f, 0.0f})},
    // Twelve games without the expand method scroll; the tap area follows the grid area.
    {"LandscapeTwelveGamesScroll", Screen(1920, 1080, 12), Scrolling(0.25f, 0.05f, {1728.0f, 270.0f}, 162.0f)},
    // Nine columns of 162 with eight gaps; the next row starts 270 - 15 below the first.
    {"LandscapeTwelveGamesExpandable", Expand(Screen(1920, 1080, 12), false),
     WithArrows(Grid(Form::ExpandableLandscape, true, 0.25f, 0.05f, {1728.0f, 270.0f}, {1728.0f, 135.0f},
                     {162.0f, 162.0f}, {33.75f, 93.0f}, {0.0f, 0.0f, 11.0f, 30.0f}),
                true, false)},
    {"LandscapeTwelveGamesExpanded", Expand(Screen(1920, 1080, 12), true),
     WithArrows(Grid(Form::ExpandableLandscape, true, 0.25f, 0.05f, {1728.0f, 540.0f}, {1728.0f, 135.0f},
                     {162.0f, 162.0f}, {33.75f, 93.0f}, {0.0f, 0.0f, 11.0f, 30.0f}),
                false, true)},
};

class MiniStoreLayoutGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

void ExpectNear(const RectOffset& actual, const RectOffset& expected, const char* what) {
    EXPECT_EQ(actual, expected) << what << ": " << actual.Left << "/" << actual.Right << "/" << actual.Top << "/"
                                << actual.Bottom;
}

TEST_P(MiniStoreLayoutGeometryTest, GivesTheFormAndSizesOfTheScreen) {
    const GeometryCase& c = GetParam();
    const MiniStoreLayout actual = ComputeMiniStoreLayout(c.Input);
    const MiniStoreLayout& expected = c.Expected;

    EXPECT_EQ(actual.Form, expected.Form);
    EXPECT_EQ(actual.IsLandscape, expected.IsLandscape);
    EXPECT_NEAR(actual.HeightFraction, expected.HeightFraction, 1e-6f);
    EXPECT_NEAR(actual.SideFraction, expected.SideFraction, 1e-6f);
    EXPECT_EQ(actual.ShowContainer, expected.ShowContainer);
    EXPECT_EQ(actual.ShowContentLandscape, expected.ShowContentLandscape);
    EXPECT_EQ(actual.ShowContentPortrait, expected.ShowContentPortrait);
    EXPECT_EQ(actual.ShowExpandArrow, expected.ShowExpandArrow);
    EXPECT_EQ(actual.ShowShrinkArrow, expected.ShowShrinkArrow);

    ExpectNear(actual.ContentSize, expected.ContentSize, "content");
    ExpectNear(actual.TapToCloseSize, expected.TapToCloseSize, "tap to close");
    ExpectNear(actual.CellSize, expected.CellSize, "cell");
    ExpectNear(actual.GridSpacing, expected.GridSpacing, "grid spacing");
    ExpectNear(actual.GridPadding, expected.GridPadding, "grid padding");

    ExpectNear(actual.ContentLandscapeSize, expected.ContentLandscapeSize, "scrolling row");
    ExpectNear(actual.TapToCloseLandscapeSize, expected.TapToCloseLandscapeSize, "tap to close, scrolling");
    ExpectNear(actual.ButtonSize, expected.ButtonSize, "button");
    EXPECT_NEAR(actual.HorizontalSpacing, expected.HorizontalSpacing, 1e-4f);
    ExpectNear(actual.HorizontalPadding, expected.HorizontalPadding, "row padding");
    EXPECT_NEAR(actual.TextSize, expected.TextSize, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, MiniStoreLayoutGeometryTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.Name); });

} // namespace

/*
 * Checks where the horizontal, vertical and grid layout groups put their children, and how a
 * content size fitter sizes a list. A test builds a group on a canvas, adds children with stated
 * sizes, steps the engine so that the layout runs, and compares rectangles measured from the
 * group's top-left corner. Rows, columns and fixed grids come from tables whose numbers follow
 * from padding, spacing and child sizes. Other tests change a setting or add a child and step
 * again, to see that the layout follows.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

/// A child's rectangle as seen from its group's top-left corner, y down, canvas units.
struct Placed {
    float Left;
    float Top;
    float Width;
    float Height;
};

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        _canvas = GameObject::Create("Canvas");
        _canvas->AddComponent<Canvas>();
    }

    // The object has no layout component yet; the test adds the one it needs. With the anchors
    // left as created, the size delta is the group's size.
    GameObject* MakeGroupObject(Vector2 size) {
        GameObject* group = GameObject::Create("Group", _canvas);
        GetRectTransform(group)->SetSizeDelta(size);
        return group;
    }

    // A flexible size of -1 states no wish, so by default a child claims no share of the surplus.
    // Passing {} for a size makes it zero.
    static GameObject* AddChild(GameObject* group, const std::string& name, Vector2 minSize, Vector2 preferred,
                                Vector2 flexible = {-1.0f, -1.0f}) {
        GameObject* child = GameObject::Create(name, group);
        // The case UncontrolledSizesAreKept expects exactly this 7 x 9, so a change here has to be
        // repeated in its rectangles.
        GetRectTransform(child)->SetSizeDelta({7.0f, 9.0f}); // a size of its own, for groups that keep it
        auto* element = child->AddComponent<LayoutElement>();
        element->SetMinWidth(minSize.x);
        element->SetMinHeight(minSize.y);
        element->SetPreferredWidth(preferred.x);
        element->SetPreferredHeight(preferred.y);
        element->SetFlexibleWidth(flexible.x);
        element->SetFlexibleHeight(flexible.y);
        return child;
    }

    // World rectangles have y pointing up, so the distance from the top is the group's top edge
    // minus the child's. For a group whose top is at 690 and a child from 655 to 685, Top is 5.
    // The canvas has no scaler, so screen pixels and canvas units are the same here; on a scaled
    // canvas the results would be in pixels.
    static Placed PlacedIn(GameObject* group, GameObject* child) {
        const Rect outer = GetRectTransform(group)->GetWorldRect();
        const Rect inner = GetRectTransform(child)->GetWorldRect();
        return {inner.x - outer.x, (outer.y + outer.height) - (inner.y + inner.height), inner.width, inner.height};
    }

    // The tolerance leaves room for expected values written as rounded thirds, such as 86.667.
    static void ExpectPlaced(const Placed& actual, const Placed& expected, const std::string& what) {
        EXPECT_NEAR(actual.Left, expected.Left, 0.01f) << what << " left";
        EXPECT_NEAR(actual.Top, expected.Top, 0.01f) << what << " top";
        EXPECT_NEAR(actual.Width, expected.Width, 0.01f) << what << " width";
        EXPECT_NEAR(actual.Height, expected.Height, 0.01f) << what << " height";
    }

    BpTest::EngineTestContext _engine;
    GameObject* _canvas = nullptr;
};

// ---- rows and columns ----------------------------------------------------------------------

struct RowCase {
    const char* Name;
    // The defaults from here on describe a plain horizontal row, so a case names only what it
    // changes. Designated initializers must follow the order in which these fields are declared.
    bool Vertical = false;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool ForceExpandWidth = false;
    bool ForceExpandHeight = false;
    bool ControlWidth = true;
    bool ControlHeight = true;
    bool Reverse = false;
    float GroupMain = 300.0f; ///< the group's size along its row
    // One rectangle for each of the three children, in the order they were added, also when the
    // arrangement is reversed.
    std::vector<Placed> Expected;
};

// Group 300 x 100 (horizontal) or 100 x 300 (vertical); padding left 10, right 20, top 5,
// bottom 15; spacing 5. Children: minimum 20 x 10, preferred 50/60/40 along the row and
// 30 across it, no flexible size.
const RowCase RowCases[] = {
    {.Name = "PreferredSizesFromTheTopLeft",
     .Expected = {{10, 5, 50, 30}, {65, 5, 60, 30}, {130, 5, 40, 30}}},
    {.Name = "ForceExpandSharesTheSurplus", // 300 - 190 = 110 over three
     .ForceExpandWidth = true,
     .Expected = {{10, 5, 86.667f, 30}, {101.667f, 5, 96.667f, 30}, {203.333f, 5, 76.667f, 30}}},
    {.Name = "ForceExpandAcrossFillsTheInnerHeight",
     .ForceExpandHeight = true,
     .Expected = {{10, 5, 50, 80}, {65, 5, 60, 80}, {130, 5, 40, 80}}},
    {.Name = "MiddleCenterCentresTheRowAndEachChild", // row start 10 + 110 / 2, across 5 + 50 / 2
     .Alignment = TextAnchor::MiddleCenter,
     .Expected = {{65, 30, 50, 30}, {120, 30, 60, 30}, {185, 30, 40, 30}}},
    {.Name = "LowerRightPutsThemAgainstTheFarEdges",
     .Alignment = TextAnchor::LowerRight,
     .Expected = {{120, 55, 50, 30}, {175, 55, 60, 30}, {240, 55, 40, 30}}},
    {.Name = "ReverseArrangementStartsWithTheLastChild",
     .Reverse = true,
     .Expected = {{120, 5, 50, 30}, {55, 5, 60, 30}, {10, 5, 40, 30}}},
    {.Name = "TooLittleRoomShrinksTowardsTheMinimum", // 150: (150 - 100) / 90 of the way
     .GroupMain = 150.0f,
     .Expected = {{10, 5, 36.667f, 30}, {51.667f, 5, 42.222f, 30}, {98.889f, 5, 31.111f, 30}}},
    {.Name = "UncontrolledSizesAreKept",
     .ControlWidth = false,
     .ControlHeight = false,
     .Expected = {{10, 5, 7, 9}, {22, 5, 7, 9}, {34, 5, 7, 9}}},
    {.Name = "VerticalStacksDownwards",
     .Vertical = true,
     .Expected = {{10, 5, 30, 50}, {10, 60, 30, 60}, {10, 125, 30, 40}}},
    {.Name = "VerticalForceExpandWidthFillsTheInnerWidth",
     .Vertical = true,
     .ForceExpandWidth = true,
     .Expected = {{10, 5, 70, 50}, {10, 60, 70, 60}, {10, 125, 70, 40}}},
};

class RowLayoutTest : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

// Sizes come from sharing out what padding and spacing leave. At 150 wide, 30 of padding and 10 of
// spacing leave 110 for children whose minimums add up to 60 and whose preferred widths add up to
// 150. Each therefore goes 50/90 of the way between the two: the first gets 20 + 30 * 50/90 =
// 36.667, and the second starts at 10 + 36.667 + 5 = 51.667.
TEST_P(RowLayoutTest, PlacesTheChildrenAsTheSettingsSay) {
    const RowCase& c = GetParam();
    GameObject* group = MakeGroupObject(c.Vertical ? Vector2{100.0f, c.GroupMain} : Vector2{c.GroupMain, 100.0f});
    // Both groups share this base type, so one block of settings below serves rows and columns
    // alike.
    HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (c.Vertical) {
        layout = group->AddComponent<VerticalLayoutGroup>();
    } else {
        layout = group->AddComponent<HorizontalLayoutGroup>();
    }
    // The order is left, right, top, bottom. All four values differ, so a mixed-up side shows in
    // the results.
    layout->SetPadding({10.0f, 20.0f, 5.0f, 15.0f});
    layout->SetSpacing(5.0f);
    layout->SetChildAlignment(c.Alignment);
    // Each setting of the case is written out, so no case leans on the group's own defaults.
    layout->SetChildForceExpandWidth(c.ForceExpandWidth);
    layout->SetChildForceExpandHeight(c.ForceExpandHeight);
    layout->SetChildControlWidth(c.ControlWidth);
    layout->SetChildControlHeight(c.ControlHeight);
    layout->SetReverseArrangement(c.Reverse);
    const float along[] = {50.0f, 60.0f, 40.0f};
    std::vector<GameObject*> children;
    for (int i = 0; i < 3; ++i) {
        // For a column the two axes are swapped, which keeps 50, 60 and 40 running along the group
        // and 30 across it.
        const Vector2 min = c.Vertical ? Vector2{10.0f, 20.0f} : Vector2{20.0f, 10.0f};
        const Vector2 preferred = c.Vertical ? Vector2{30.0f, along[i]} : Vector2{along[i], 30.0f};
        children.push_back(AddChild(group, "Child" + std::to_string(i), min, preferred));
        // The two extra children sit between the second and the third. If either took a place, its
        // 100 units and one more spacing would push the third child away from its expected
        // position.
        if (i == 1) {
            // Neither an inactive child nor one that ignores layout takes a place.
            AddChild(group, "Inactive", {}, {100.0f, 100.0f})->SetActive(false);
            AddChild(group, "Ignored", {}, {100.0f, 100.0f})->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
        }
    }
    // The rectangles are read after a step because the layout pass runs once a frame; adding the
    // children does not place them yet.
    _engine.Step();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ExpectPlaced(PlacedIn(group, children[i]), c.Expected[i], std::string(c.Name) + " child " + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowLayoutTest, ::testing::ValuesIn(RowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.Name); });

TEST_F(LayoutTest, AFlexibleChildTakesTheWholeSurplus) {
    GameObject* group = MakeGroupObject({300.0f, 100.0f});
    auto* layout = group->AddComponent<HorizontalLayoutGroup>();
    // With force expand off, only the child with a flexible width may grow. The preferred widths
    // use 150 of the 300, so the other 150 goes to the flexible child: 50 + 150 = 200, starting
    // where the fixed one ends at 100. With it on, the fixed child would take a share too.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    GameObject* fixed = AddChild(group, "Fixed", {}, {100.0f, 20.0f});
    GameObject* flexible = AddChild(group, "Flexible", {}, {50.0f, 20.0f}, {1.0f, -1.0f});
    _engine.Step();
    ExpectPlaced(PlacedIn(group, fixed), {0, 0, 100, 20}, "fixed");
    ExpectPlaced(PlacedIn(group, flexible), {100, 0, 200, 20}, "flexible");
}

// ---- grid -----------------------------------------------------------------------------------

struct GridCase {
    const char* Name;
    // The corner is where the first child goes; the axis tells whether a row or a column is filled
    // first from there.
    GridLayoutGroup::Corner Corner;
    GridLayoutGroup::Axis Axis;
    /// Expected column and row of each of the seven children.
    std::vector<std::pair<int, int>> Cells;
};

// Seven children in three columns need three rows, the last line holding a single child. By
// columns from the upper right, the first three go down column 2, the next three down column 1,
// and the seventh lands at the top of column 0.
const GridCase GridCases[] = {
    {"UpperLeftByRows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
    {"LowerRightByRows", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal,
     {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {2, 0}}},
    {"UpperRightByColumns", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Vertical,
     {{2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}}},
};

class GridLayoutTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, AFixedColumnCountFillsFromTheStartCorner) {
    const GridCase& c = GetParam();
    GameObject* group = MakeGroupObject({300.0f, 200.0f});
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetPadding({5.0f, 5.0f, 5.0f, 5.0f});
    grid->SetCellSize({50.0f, 40.0f});
    grid->SetSpacing({10.0f, 5.0f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // The start corner picks a cell within the 3 x 3 block, not a corner of the group. From the
    // lower right, the first child is in column 2, row 2, at 5 + 120 = 125 across and 5 + 90 = 95
    // down, although the group itself reaches to 300 and 200.
    grid->SetStartCorner(c.Corner);
    grid->SetStartAxis(c.Axis);
    std::vector<GameObject*> children;
    for (int i = 0; i < 7; ++i) {
        // The preferred size must have no effect, because a grid gives its children the cell size.
        children.push_back(AddChild(group, "Cell" + std::to_string(i), {}, {999.0f, 999.0f}));
    }
    _engine.Step();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A column is 60 apart from the next, the cell's 50 plus 10 of spacing, and a row 45,
        // which is 40 plus 5.
        const auto [column, row] = c.Cells[i];
        ExpectPlaced(PlacedIn(group, children[i]),
                     {5.0f + 60.0f * static_cast<float>(column), 5.0f + 45.0f * static_cast<float>(row), 50, 40},
                     std::string(c.Name) + " cell " + std::to_string(i));
    }
    // The grid asks for its columns' width and its rows' height.
    EXPECT_FLOAT_EQ(grid->GetPreferredWidth(), 10.0f + 3 * 50.0f + 2 * 10.0f);
    // The row count is 7 / 3 rounded up, so three rows count in full although the last is not: 10
    // + 120 + 10 = 140.
    EXPECT_FLOAT_EQ(grid->GetPreferredHeight(), 10.0f + 3 * 40.0f + 2 * 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLayoutTest, ::testing::ValuesIn(GridCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.Name); });

TEST_F(LayoutTest, AFlexibleGridFitsAsManyColumnsAsTheWidthHoldsAndFollowsAChangedCount) {
    GameObject* group = MakeGroupObject({200.0f, 300.0f});
    // No constraint is set at first, so the number of columns comes from the group's width.
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({60.0f, 30.0f});
    grid->SetSpacing({10.0f, 0.0f});
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<GameObject*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(AddChild(group, "Cell" + std::to_string(i), {}, {}));
    }
    _engine.Step();
    // (200 + 10) / 70 = 3 columns, 200 wide block of 200: centred at 0.
    ExpectPlaced(PlacedIn(group, children[2]), {140, 0, 60, 30}, "third cell");
    // The fourth child no longer fits beside the others and starts a second row, 30 down because
    // the vertical spacing is zero.
    ExpectPlaced(PlacedIn(group, children[3]), {0, 30, 60, 30}, "fourth cell");

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(0); // never fewer than one column
    EXPECT_EQ(grid->GetConstraintCount(), 1);
    grid->SetConstraintCount(2);
    _engine.Step();
    // Two columns: 130 wide, centred in 200.
    ExpectPlaced(PlacedIn(group, children[1]), {105, 0, 60, 30}, "second cell, two columns");
    // The left margin is (200 - 130) / 2 = 35, and the second column starts 70 further on, at 105.
    // The third child has moved from the end of the first row to the start of the second.
    ExpectPlaced(PlacedIn(group, children[2]), {35, 30, 60, 30}, "third cell, two columns");
}

// ---- fitting --------------------------------------------------------------------------------

TEST_F(LayoutTest, AContentSizeFitterGrowsAVerticalListWithItsRows) {
    GameObject* list = MakeGroupObject({200.0f, 10.0f});
    RectTransform* rect = GetRectTransform(list);
    rect->SetPivot({0.5f, 1.0f}); // grows downwards from its top edge
    // Read after the pivot is set and before the first fit, so it is the edge that each later
    // height is checked against.
    const float top = rect->GetWorldRect().y + rect->GetWorldRect().height;
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({0.0f, 0.0f, 4.0f, 4.0f});
    layout->SetSpacing(2.0f);
    layout->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    for (int rows = 1; rows <= 3; ++rows) {
        AddChild(list, "Row" + std::to_string(rows), {0.0f, 10.0f}, {50.0f, 30.0f});
        _engine.Step();
        // The 8 is the top and bottom padding, and spacing lies only between rows, so one row has
        // none. The heights are 38, 70 and 102.
        const float expected = 8.0f + 30.0f * static_cast<float>(rows) + 2.0f * static_cast<float>(rows - 1);
        EXPECT_FLOAT_EQ(rect->GetRect().height, expected) << rows << " rows";
        EXPECT_NEAR(rect->GetWorldRect().y + rect->GetWorldRect().height, top, 0.01f) << "the top edge stays";
    }
    // The minimum fit takes the rows' minimum heights.
    list->GetComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    // The fit is worked out anew in this frame, and the same three rows shrink the list from 102
    // to 42.
    _engine.Step();
    EXPECT_FLOAT_EQ(rect->GetRect().height, 8.0f + 3 * 10.0f + 2 * 2.0f);
}

TEST_F(LayoutTest, NestedGroupsAskTheirChildGroupsForTheirSizes) {
    GameObject* outer = MakeGroupObject({400.0f, 400.0f});
    auto* column = outer->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    GameObject* row = GameObject::Create("Row", outer);
    GetRectTransform(row); // a UI element: only children with a rectangle are laid out
    // The row has no LayoutElement. The sizes that the column sees come from this group, which
    // works them out from its own children.
    auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(10.0f);
    // Force expand would make the row flexible, and the column would stretch it.
    rowLayout->SetChildForceExpandWidth(false);
    rowLayout->SetChildForceExpandHeight(false);
    AddChild(row, "A", {}, {40.0f, 25.0f});
    AddChild(row, "B", {}, {60.0f, 35.0f});
    GameObject* below = AddChild(outer, "Below", {}, {10.0f, 10.0f});
    _engine.Step();
    // The row is 40 + 10 + 60 = 110 wide and as high as its tallest child, 35. The column has no
    // padding or spacing here, so the next child starts right at 35.
    ExpectPlaced(PlacedIn(outer, row), {0, 0, 110, 35}, "row");
    ExpectPlaced(PlacedIn(outer, below), {0, 35, 10, 10}, "below the row");
}

} // namespace

// The grid adapters: the columns that fit the width, never fewer than one, and the narrow
// cells from an aspect of 9:17 down.
#include "Plinth/GridLayoutAdapters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using Engine::UI::GridLayoutGroup;

class GridLayoutAdaptersTest : public ::testing::Test {
protected:
    // Makes a grid of the given width with cells of 100 and gaps of 10, so n columns need 110 * n
    // - 10 units. The height stays at 400 and plays no part in the expected counts.
    GridLayoutGroup* MakeGrid(float width) {
        Engine::UI::Canvas* canvas = Engine::UI::UiFactory::CreateCanvas("Canvas", 0, {1080.0f, 1920.0f}, 0.0f);
        Engine::UI::RectTransform* rect =
            Engine::UI::UiFactory::CreateRect(canvas->GetGameObject(), "Grid", {width, 400.0f});
        auto* grid = rect->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100.0f, 100.0f});
        grid->SetSpacing({10.0f, 10.0f});
        return grid;
    }

    BpTest::EngineTestContext _engine;
};

TEST_F(GridLayoutAdaptersTest, FlexibleColumnsFollowTheWidthBetweenTheirBounds) {
    struct Case {
        float Width;
        int Min;
        int Max;
        int Expected;
    };
    // At width 450 four columns take 430 and five would take 540, so the answer is 4, or 3 when
    // the maximum caps it. Width 50 holds no whole column: a minimum of 0 still gives 1, and a
    // minimum of 2 gives 2 even though two columns need 210.
    for (const Case c : {Case{450.0f, 1, 10, 4}, Case{450.0f, 1, 3, 3}, Case{50.0f, 0, 10, 1}, Case{50.0f, 2, 10, 2}}) {
        GridLayoutGroup* grid = MakeGrid(c.Width);
        auto* adapter = grid->GetGameObject()->AddComponent<Plinth::FlexibleColumnsGridLayoutAdapter>();
        // The bounds are set before the step, so the constraint read after it reflects them.
        adapter->MinColumnsCount = c.Min;
        adapter->MaxColumnsCount = c.Max;
        _engine.Step();
        EXPECT_EQ(grid->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount) << c.Width;
        EXPECT_EQ(grid->GetConstraintCount(), c.Expected) << c.Width << " min " << c.Min << " max " << c.Max;
    }
}

TEST_F(GridLayoutAdaptersTest, ANarrowScreenTakesTheNarrowCells) {
    // 900 x 1700 is exactly 9:17, so this row pins the limit itself as narrow. 1080 x 1920 is
    // 9:16, a little wider, and keeps the normal cells.
    for (const auto& [width, height, narrow] : {std::tuple{900, 1700, true}, std::tuple{1080, 1920, false}}) {
        ASSERT_TRUE(Engine::Screen::SetResolution(width, height));
        GridLayoutGroup* grid = MakeGrid(500.0f);
        auto* adapter = grid->GetGameObject()->AddComponent<Plinth::NarrowScreenGridLayoutAdapter>();
        adapter->Normal = {{{200.0f, 200.0f}, {20.0f, 20.0f}}};
        adapter->Narrow = {{{150.0f, 150.0f}, {10.0f, 10.0f}}};
        _engine.Step();
        EXPECT_EQ(grid->GetCellSize().x, narrow ? 150.0f : 200.0f) << width << " x " << height;
    }
}

} // namespace

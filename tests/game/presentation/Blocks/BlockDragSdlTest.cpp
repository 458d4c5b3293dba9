// Drags made of SDL mouse events on the offscreen SDL device, where the window's pixels
// matter: every shape reaches the bottom row and the four corners with the pointer inside
// the window on the phone and the tablet layouts, and a drag cut off by a lost focus or a
// minimized window leaves the block in its slot and the next press working.
#include "../GameSceneTestSupport.h"

#include "game/rules/Block.h"
#include "game/rules/BlockSetGeneratorSearch.h"
#include "game/rules/Utils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlEventInjector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using BlockPuzzle::BlockView;
using BlockPuzzle::Shape;
using Engine::PointerPhase;
using Engine::Vector2;
using Engine::Vector3;
using PresentationTest::GameSceneFixture;
using PresentationTest::PhoneLayout;
using PresentationTest::ScreenLayout;
using PresentationTest::TabletLayout;

/// The game scene on the offscreen SDL device, an empty board and helpers for its pixels.
class SdlScene {
public:
    explicit SdlScene(const ScreenLayout& screen) : Scene(PresentationTest::ConfigureScreen(screen, true)) {}

    BlockView* BlockOf(Shape shape) {
        for (BlockView* view : Scene.Pool().GetBlockViews()) {
            if (view->GetBlockModel() && view->GetBlockModel()->GetShape() == shape) {
                return view;
            }
        }
        return nullptr;
    }
    /// The window pixel (from the bottom-left) the pointer must be at for `square` of the held
    /// block to lie on the centre of `cell`.
    Vector2 PointerPixelFor(BlockView& block, int square, int cell) {
        const Vector3 local = block.GetSquares().at(static_cast<std::size_t>(square))->GetTransform()->GetLocalPosition();
        const Vector3 target = Scene.Board().GetCellPositionByIndex(cell);
        return GameSceneFixture::ToScreen(
            {target.x - local.x, target.y - local.y - BlockView::BlockPositionVerticalOffsetDuringMove, 0.0f});
    }
    /// Whole pixels, as a mouse reports them.
    void PointerAtPixel(PointerPhase phase, Vector2 pixel) {
        Engine::SdlEventInjector::PushPointer(phase, {std::floor(pixel.x) + 0.5f, std::floor(pixel.y) + 0.5f});
    }
    bool IsOccupied(int cell) { return !Scene.Game().GetModel()->GetBoard().IsCellFree(cell); }
    void ExpectInItsSlot(BlockView& block) {
        EXPECT_FALSE(block.IsHeld());
        EXPECT_EQ(block.GetTransform()->GetPosition(), *block.GetParentPosition() + *block.LocalPosition);
        EXPECT_EQ(block.GetTransform()->GetLocalScale(), block.BlockScaleInPool);
    }

    Engine::ScopedLogMute Mute;
    GameSceneFixture Scene;
};

// --- every shape to the bottom row and the corners ------------------------------------------

/// Where the shape's bounding box goes: against the left or right edge, or in the middle
/// of the row; in the top or the bottom row.
struct Target {
    const char* Name;
    enum class Column { Left, Middle, Right } Along;
    bool Bottom;
};

const Target Targets[] = {{"TopLeft", Target::Column::Left, false},
                          {"TopRight", Target::Column::Right, false},
                          {"BottomLeft", Target::Column::Left, true},
                          {"BottomRight", Target::Column::Right, true},
                          {"BottomMiddle", Target::Column::Middle, true}};

struct DropCase {
    ScreenLayout Screen;
    Shape Piece;
};

void PrintTo(const DropCase& drop, std::ostream* os) {
    *os << drop.Screen.Name << " " << BlockPuzzle::Utils::GetShapeName(drop.Piece);
}

class ShapeReachTest : public ::testing::TestWithParam<DropCase> {};

/// The board cells the shape's squares cover with its bounding box's top-left at (column, row).
std::vector<int> CellsOf(const BlockPuzzle::SquaresGrid& trimmed, int column, int row) {
    std::vector<int> cells;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        for (std::size_t j = 0; j < trimmed[i].size(); ++j) {
            if (trimmed[i][j]) {
                cells.push_back((row + static_cast<int>(i)) * 8 + column + static_cast<int>(j));
            }
        }
    }
    return cells;
}

TEST_P(ShapeReachTest, EveryCornerAndTheBottomRowTakeTheShapeWithThePointerInsideTheWindow) {
    const DropCase& drop = GetParam();
    SdlScene scene(drop.Screen);
    for (const Target& target : Targets) {
        SCOPED_TRACE(target.Name);
        scene.Scene.SetBoard(std::vector<std::string>(8, "........"), {drop.Piece});
        scene.Scene.Step();
        BlockView* block = scene.BlockOf(drop.Piece);
        ASSERT_NE(block, nullptr);
        const auto trimmed = *scene.Scene.Game().GetBlockPoolController()->GetSquaresStates(drop.Piece);
        const int rows = static_cast<int>(trimmed.size());
        const int columns = static_cast<int>(trimmed.front().size());
        const int column = target.Along == Target::Column::Left ? 0
                           : target.Along == Target::Column::Right ? 8 - columns
                                                                   : (8 - columns) / 2;
        const int row = target.Bottom ? 8 - rows : 0;
        const std::vector<int> cells = CellsOf(trimmed, column, row);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(block->GetSquaresCount()));

        // The lowest square (the last one) decides the height; it lands on its cell's centre.
        // A finger anywhere within half a cell of that point drops on the same cells: all of
        // that band must lie inside the window, not just its upper edge.
        const Vector2 pixel = scene.PointerPixelFor(*block, block->GetSquaresCount() - 1, cells.back());
        const float halfCell = scene.Scene.Board().CellSize * Engine::Camera::GetMain()->GetPixelsPerUnit() / 2.0f;
        EXPECT_GE(pixel.x, halfCell);
        EXPECT_LE(pixel.x, static_cast<float>(drop.Screen.Width) - halfCell);
        EXPECT_GE(pixel.y, halfCell) << "the pointer would be at or below the window's bottom edge";
        EXPECT_LE(pixel.y, static_cast<float>(drop.Screen.Height) - halfCell);

        scene.PointerAtPixel(PointerPhase::Down, GameSceneFixture::ToScreen(block->GetTransform()->GetPosition()));
        scene.Scene.Step();
        ASSERT_TRUE(block->IsHeld());
        scene.PointerAtPixel(PointerPhase::Move, pixel);
        scene.Scene.Step(2);
        scene.PointerAtPixel(PointerPhase::Up, pixel);
        scene.Scene.Step();
        for (int cell : cells) {
            EXPECT_TRUE(scene.IsOccupied(cell)) << "cell " << cell;
        }
        int occupied = 0;
        for (int cell = 0; cell < 64; ++cell) {
            occupied += scene.IsOccupied(cell) ? 1 : 0;
        }
        EXPECT_EQ(occupied, static_cast<int>(cells.size())) << "nothing else";
        scene.Scene.StepSeconds(0.3f); // the squares land and the pool refills
    }
}

std::vector<DropCase> AllShapesOnBothScreens() {
    std::vector<DropCase> cases;
    for (const ScreenLayout& screen : {PhoneLayout, TabletLayout}) {
        for (int shape = 0; shape < BlockPuzzle::ShapeValuesCount; ++shape) {
            cases.push_back({screen, static_cast<Shape>(shape)});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeReachTest, ::testing::ValuesIn(AllShapesOnBothScreens()),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.Screen.Name) + "_" +
                                    std::string(BlockPuzzle::Utils::GetShapeName(info.param.Piece));
                         });

// --- a drag cut off by the window ---------------------------------------------------------

struct CutOff {
    const char* Name;
    /// Dragged past the threshold before the cut, or only held.
    bool Dragged;
    /// The window events of the cut, then of the return.
    std::function<void()> Leave;
    std::function<void()> Come;
};

void PrintTo(const CutOff& cut, std::ostream* os) { *os << cut.Name; }

class CutOffDragTest : public ::testing::TestWithParam<CutOff> {};

TEST_P(CutOffDragTest, TheBlockIsBackInItsSlotAndTheNextPressPicksABlockUp) {
    const CutOff& cut = GetParam();
    SdlScene scene(PhoneLayout);
    scene.Scene.SetBoard(std::vector<std::string>(8, "........"), {Shape::A, Shape::CC, Shape::DDD});
    scene.Scene.Step();
    BlockView* dot = scene.BlockOf(Shape::A);
    BlockView* square = scene.BlockOf(Shape::DDD);
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(square, nullptr);

    const Vector2 press = GameSceneFixture::ToScreen(dot->GetTransform()->GetPosition());
    scene.PointerAtPixel(PointerPhase::Down, press);
    scene.Scene.StepSeconds(0.1f);
    ASSERT_TRUE(dot->IsHeld());
    if (cut.Dragged) {
        scene.PointerAtPixel(PointerPhase::Move, scene.PointerPixelFor(*dot, 0, 36));
        scene.Scene.Step();
        ASSERT_FALSE(dot->GetTargetCells().empty());
    }
    // The button is let go while the window is away: SDL never reports that release.
    cut.Leave();
    scene.Scene.Step();
    EXPECT_FALSE(Engine::Input::GetPointer()) << "the held pointer was cancelled";
    cut.Come();
    scene.Scene.StepSeconds(0.3f);
    scene.ExpectInItsSlot(*dot);
    EXPECT_TRUE(dot->GetTargetCells().empty());
    for (int cell = 0; cell < 64; ++cell) {
        EXPECT_FALSE(scene.IsOccupied(cell)) << cell;
    }

    // The next press picks the square up and a drag places it.
    scene.PointerAtPixel(PointerPhase::Down, GameSceneFixture::ToScreen(square->GetTransform()->GetPosition()));
    scene.Scene.Step();
    EXPECT_TRUE(square->IsHeld()) << "the first press after the cut is not lost";
    const Vector2 over = scene.PointerPixelFor(*square, 0, 0);
    scene.PointerAtPixel(PointerPhase::Move, over);
    scene.Scene.Step();
    scene.PointerAtPixel(PointerPhase::Up, over);
    scene.Scene.Step();
    for (int cell : {0, 1, 8, 9}) {
        EXPECT_TRUE(scene.IsOccupied(cell)) << cell;
    }
    scene.Scene.StepSeconds(0.3f);
    scene.ExpectInItsSlot(*dot);
}

INSTANTIATE_TEST_SUITE_P(
    Window, CutOffDragTest,
    ::testing::Values(
        CutOff{"FocusLostWhileDragging", true, [] { Engine::SdlEventInjector::PushFocus(false); },
               [] { Engine::SdlEventInjector::PushFocus(true); }},
        CutOff{"MinimizedWhileDragging", true,
               [] {
                   Engine::SdlEventInjector::PushMinimized(true);
                   Engine::SdlEventInjector::PushFocus(false);
               },
               [] {
                   Engine::SdlEventInjector::PushMinimized(false);
                   Engine::SdlEventInjector::PushFocus(true);
               }},
        CutOff{"FocusLostWhileHeldStill", false, [] { Engine::SdlEventInjector::PushFocus(false); },
               [] { Engine::SdlEventInjector::PushFocus(true); }},
        CutOff{"MinimizedWhileHeldStill", false,
               [] {
                   Engine::SdlEventInjector::PushMinimized(true);
                   Engine::SdlEventInjector::PushFocus(false);
               },
               [] {
                   Engine::SdlEventInjector::PushMinimized(false);
                   Engine::SdlEventInjector::PushFocus(true);
               }}),
    [](const ::testing::TestParamInfo<CutOff>& info) { return std::string(info.param.Name); });

} // namespace

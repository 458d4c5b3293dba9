// The drag road on the real game scene, headless: pointer events go through the null
// device and the engine's pointer routing to the pool's block views, the game session
// takes every decision, and the clock is stepped frame by frame.
#include "../GameSceneTestSupport.h"

#include "game/presentation/Board/Square.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/rules/Block.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BlockPuzzle::BlockView;
using BlockPuzzle::BoardCellView;
using BlockPuzzle::IBlockView;
using BlockPuzzle::Shape;
using Engine::PointerPhase;
using Engine::Vector3;

// Plays whole drags through the scene and compares what the model, the views and the pool's
// reports say afterwards. The constructor turns the two pool actions into lines of text in
// _events, so a test can check which reports came and in which order with one list comparison. A
// test sets the board and the blocks, steps once, then queues a pointer event and steps again
// before it reads a result. PointerOver supplies the pointer positions, and BlockOf, IndexOf and
// Describe translate between views, shapes and cell numbers.
class BlockDragTest : public ::testing::Test {
protected:
    BlockDragTest() {
        auto& pool = *_scene.Game().GetBlockPoolController();
        _positionChanged = pool.OnBlockPositionChangedAction.Subscribe(
            [this](const IBlockView::CellViews& cells, bool placed) {
                // A report with no cells still makes an entry, "left []". That is how a drag's
                // first report reads, since no cell was targeted before it.
                _events.push_back(std::string(placed ? "placed " : "left ") + Describe(cells));
            });
        _targetUpdated = pool.OnBlockTargetCellsUpdatedAction.Subscribe(
            [this](const IBlockView::CellViews& cells, const Engine::Sprite&) {
                _events.push_back("target " + Describe(cells));
            });
    }

    // Writes cells as their board indices in the order given: three cells become "[40,41,42]", no
    // cells "[]". The text starts as "[", so a length above 1 means an index is already there and
    // a comma is due.
    std::string Describe(const IBlockView::CellViews& cells) {
        std::string text = "[";
        for (BlockPuzzle::IBoardCellView* cell : cells) {
            if (text.size() > 1) {
                text += ",";
            }
            text += std::to_string(IndexOf(cell));
        }
        return text + "]";
    }
    // Finds a cell by pointer identity, walking all 64 indices. A pointer that matches none gives
    // -1, which would show up as such in a Describe text.
    int IndexOf(const BlockPuzzle::IBoardCellView* cell) {
        for (int i = 0; i < 64; ++i) {
            if (_scene.Board().GetCell(i) == cell) {
                return i;
            }
        }
        return -1;
    }

    // Returns the first view whose model has the shape and skips views without a model. The tests
    // deal each shape once, so the first match is the right one. Null means no such block is in
    // the pool, which is also how a test sees that a placed block has gone.
    BlockView* BlockOf(Shape shape) {
        for (BlockView* view : _scene.Pool().GetBlockViews()) {
            if (view->GetBlockModel() && view->GetBlockModel()->GetShape() == shape) {
                return view;
            }
        }
        return nullptr;
    }
    /// Where the pointer must be for the block's first square to lie over `cell` once held
    /// (full scale, lifted above the pointer).
    Vector3 PointerOver(BlockView& block, int cell) {
        // A held block stands at the pointer plus the vertical offset, and at full scale a
        // square's local position adds to that unchanged. Solving for the pointer gives target -
        // square - offset. With a square at local x -1 and a cell at x 1.5, the pointer belongs at
        // x 2.5.
        const Vector3 square = block.GetSquares().front()->GetTransform()->GetLocalPosition();
        const Vector3 target = _scene.Board().GetCellPositionByIndex(cell);
        return {target.x - square.x, target.y - square.y - BlockView::BlockPositionVerticalOffsetDuringMove, 0.0f};
    }
    // Counts squares flagged as preview over the whole board. Placed squares in the same cells are
    // left out, so 0 means the preview is gone even when the board is not empty.
    int PreviewSquares() {
        int count = 0;
        for (int i = 0; i < 64; ++i) {
            for (BlockPuzzle::Square* square : _scene.Board().GetCell(i)->GetChildSquares()) {
                count += square->IsPreview ? 1 : 0;
            }
        }
        return count;
    }
    // Asks the model and not the view, because a preview puts a square into the cell's view while
    // the model still calls the cell free.
    bool IsOccupied(int cell) { return !_scene.Game().GetModel()->GetBoard().IsCellFree(cell); }
    int Score() { return _scene.Game().GetModel()->GetHeader().CurrentScore; }

    // Declared before the scene, so logging is already muted while the scene is built and stays
    // muted until it has been torn down.
    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
    std::vector<std::string> _events;
    // Members are destroyed in reverse order, so both subscriptions go before _events, which their
    // callbacks write to, and before _scene, which owns the pool they listen to. Keep them last.
    Engine::Subscription _positionChanged;
    Engine::Subscription _targetUpdated;
};

// Rows run from the top, with X for an occupied cell. Cell 7 is the one gap in row 0, so a single
// square dropped there completes the row, while a bar laid from cell 0 is blocked.
const std::vector<std::string> TopRowAlmostFull{"XXXXXXX.", "........", "........", "........",
                                                "........", "........", "........", "........"};

TEST_F(BlockDragTest, DraggingABlockToAFreeCellPlacesItAndClearsTheCompletedRow) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::A, Shape::CC, Shape::DDD});
    _scene.Step();
    BlockView* dot = BlockOf(Shape::A);
    ASSERT_NE(dot, nullptr);
    // Read before the touch, because the lift moves the block and the pointer has to land on it in
    // its slot.
    const Vector3 start = dot->GetTransform()->GetPosition();

    _scene.Pointer(PointerPhase::Down, start);
    _scene.Step();
    ASSERT_TRUE(dot->IsHeld());
    _scene.Pointer(PointerPhase::Move, PointerOver(*dot, 7));
    _scene.Step();
    EXPECT_EQ(Describe(dot->GetTargetCells()), "[7]");
    EXPECT_EQ(PreviewSquares(), 1) << "the preview square on cell 7";
    // The row the drop would complete shows the block's highlight.
    auto* first = _scene.Board().GetCell(0)->GetFirstChild()->GetComponent<BlockPuzzle::BlockSpriteChangeController>();
    // Cell 0 holds a square placed by SetBoard, so this checks the existing squares of the row and
    // not the preview.
    EXPECT_TRUE(first->isHighlighted);
    EXPECT_FALSE(IsOccupied(7)) << "a preview leaves the model free";

    _scene.Pointer(PointerPhase::Up, PointerOver(*dot, 7));
    _scene.Step();
    // The model takes the drop in the frame of the release, while the score waits for the movement
    // animation. The two checks here and the one after the animation pin down that order.
    EXPECT_TRUE(IsOccupied(7)) << "the cell is filled at the release";
    EXPECT_EQ(PreviewSquares(), 0);
    EXPECT_EQ(Score(), 0) << "points come when the squares have landed";

    // The extra 0.02 s carries the clock past the animation's end, so that its completion has run
    // before the score is read.
    _scene.StepSeconds(BlockView::BlockMovementAnimationTime + 0.02f);
    // One point for the single square placed and ten for the completed row.
    EXPECT_EQ(Score(), 1 + 10);
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_FALSE(IsOccupied(cell)) << cell;
    }
    EXPECT_EQ(BlockOf(Shape::A), nullptr) << "the placed block left the pool";
    // The cleared squares shrink away and are gone a second after their animation.
    _scene.StepSeconds(0.5f + BoardCellView::SquareDestroyAnimationTime + BoardCellView::DelayBeforeDestroyingSquare +
                       0.1f);
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_EQ(_scene.Board().GetCell(cell)->GetFirstChild(), nullptr) << cell;
    }
    // The full list also shows what is absent: clearing the row adds no report of its own.
    EXPECT_EQ(_events, (std::vector<std::string>{"left []", "target [7]", "placed [7]"}));
}

TEST_F(BlockDragTest, MovingAcrossTheBoardReportsTheOldCellsLeftBeforeEachNewTarget) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::CC, Shape::A, Shape::DDD});
    _scene.Step();
    BlockView* bar = BlockOf(Shape::CC);
    ASSERT_NE(bar, nullptr);
    _scene.Pointer(PointerPhase::Down, bar->GetTransform()->GetPosition());
    _scene.Step();
    _scene.Pointer(PointerPhase::Move, PointerOver(*bar, 40));
    _scene.Step();
    // A shift of 0.05 is too small to bring the squares over other cells, so the target stays
    // [40,41,42] and no entry may be added.
    _scene.Pointer(PointerPhase::Move, PointerOver(*bar, 40) + Vector3{0.05f, 0.0f, 0.0f});
    _scene.Step(); // the same cells: nothing new
    _scene.Pointer(PointerPhase::Move, PointerOver(*bar, 41));
    _scene.Step();
    // With its first square over cell 6 the bar would need cells 6, 7 and one beyond the last
    // column, so it has no target. This move yields "left [41,42,43]" with no new target after it.
    _scene.Pointer(PointerPhase::Move, PointerOver(*bar, 6)); // its third square over the edge
    _scene.Step();
    _scene.Pointer(PointerPhase::Move, PointerOver(*bar, 0)); // over occupied cells
    _scene.Step();
    // The last move, over occupied cells 0 to 2, adds nothing: the target was already empty after
    // the move past the edge, and empty to empty is no change.
    EXPECT_EQ(_events, (std::vector<std::string>{"left []", "target [40,41,42]", "left [40,41,42]",
                                                 "target [41,42,43]", "left [41,42,43]"}));
    EXPECT_EQ(PreviewSquares(), 0);
    // The square over the occupied cell still records it.
    auto* look = bar->GetSquares().front()->GetComponent<BlockPuzzle::BlockSpriteChangeController>();
    // The link between square and cell is kept per square, apart from the block's target, which is
    // empty here because the bar does not fit.
    EXPECT_EQ(look->linkedCell.Get(), _scene.Board().GetCell(0));

    // Released without a target, the bar is let go at once but travels back over the movement
    // time. That is why its scale and position are read only after the animation.
    _scene.Pointer(PointerPhase::Up, PointerOver(*bar, 0));
    _scene.Step();
    EXPECT_FALSE(bar->IsHeld());
    _scene.StepSeconds(BlockView::BlockMovementAnimationTime + 0.02f);
    EXPECT_EQ(bar->GetTransform()->GetLocalScale(), bar->BlockScaleInPool);
    EXPECT_EQ(bar->GetTransform()->GetPosition(), *bar->GetParentPosition() + *bar->LocalPosition);
}

TEST_F(BlockDragTest, TheBlockFollowsThePointerOnlyPastTheDragThreshold) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::A, Shape::CC, Shape::DDD});
    _scene.Step();
    BlockView* dot = BlockOf(Shape::A);
    const Vector3 start = dot->GetTransform()->GetPosition();
    _scene.Pointer(PointerPhase::Down, start);
    _scene.StepSeconds(0.1f); // lifted, and the lift-time update ran
    _events.clear();
    // The reference position is taken after the lift and its update have finished, so a later
    // change can come only from the pointer moves.
    const Vector3 lifted = dot->GetTransform()->GetPosition();

    _scene.Pointer(PointerPhase::Move, start + Vector3{0.29f, 0.0f, 0.0f});
    _scene.Step();
    EXPECT_EQ(dot->GetTransform()->GetPosition(), lifted) << "0.29 from the touch: nothing";
    // The distance counts from the touch point and not from the previous pointer position: the
    // step from 0.29 to 0.31 is just 0.02, yet the block starts to follow.
    _scene.Pointer(PointerPhase::Move, start + Vector3{0.31f, 0.0f, 0.0f});
    _scene.Step();
    // Once past the threshold the block takes the pointer's full offset of 0.31, not just the part
    // beyond the threshold.
    EXPECT_FLOAT_EQ(dot->GetTransform()->GetPosition().x, start.x + 0.31f);
    EXPECT_FLOAT_EQ(dot->GetTransform()->GetPosition().y, start.y + BlockView::BlockPositionVerticalOffsetDuringMove);
    EXPECT_FLOAT_EQ(dot->GetTransform()->GetPosition().z, BlockView::FrontLevelZPosition);
}

TEST_F(BlockDragTest, ATouchReleasedAfterTheLiftPlacesTheBlockUnderItsLiftedSquares) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::A, Shape::CC, Shape::DDD});
    _scene.Step();
    BlockView* dot = BlockOf(Shape::A);
    const Vector3 start = dot->GetTransform()->GetPosition();
    _scene.Pointer(PointerPhase::Down, start);
    // 0.05 s is longer than the 0.025 s after which the lift-time update runs, so a target exists
    // although the pointer has not moved.
    _scene.StepSeconds(0.05f);
    ASSERT_EQ(dot->GetTargetCells().size(), 1u) << "the lift-time update found the cell under the lifted square";
    // The cell depends on where the layout puts the slot, so it is looked up instead of written as
    // a number. The size check above keeps front() off an empty list.
    const int cell = IndexOf(dot->GetTargetCells().front());
    EXPECT_EQ(PreviewSquares(), 1);

    _scene.Pointer(PointerPhase::Up, start);
    _scene.Step();
    EXPECT_TRUE(IsOccupied(cell));
    _scene.StepSeconds(BlockView::BlockMovementAnimationTime + 0.02f);
    // One point alone: the square landed without completing a line.
    EXPECT_EQ(Score(), 1);
    ASSERT_NE(_scene.Board().GetCell(cell)->GetFirstChild(), nullptr);
    const Vector3 landed = _scene.Board().GetCell(cell)->GetFirstChild()->GetTransform()->GetPosition();
    EXPECT_NEAR(landed.x, _scene.Board().GetCellPositionByIndex(cell).x, 1e-4f);
    EXPECT_NEAR(landed.y, _scene.Board().GetCellPositionByIndex(cell).y, 1e-4f);
    EXPECT_FLOAT_EQ(landed.z, BlockView::TargetSquaresZPositionOnBoard);
}

TEST_F(BlockDragTest, AReleaseBeforeTheLiftTimeUpdateLeavesNoPreviewOnTheBoard) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::A, Shape::CC, Shape::DDD});
    _scene.Step();
    BlockView* dot = BlockOf(Shape::A);
    const Vector3 start = dot->GetTransform()->GetPosition();
    _scene.Pointer(PointerPhase::Down, start);
    // Exact frames are needed here. Two of 0.01 s add up to 0.02 s, so the release is handled
    // before the update at 0.025 s could run.
    _scene.StepExactly(0.01f);
    _scene.Pointer(PointerPhase::Up, start);
    _scene.StepExactly(0.01f); // released 0.01 s after the touch, before the 0.025 s update
    // Long enough to pass the moment of the update and to finish the return, so an update that
    // still fired would leave its trace in the checks below.
    _scene.StepSeconds(0.3f);

    EXPECT_EQ(PreviewSquares(), 0);
    EXPECT_TRUE(dot->GetTargetCells().empty());
    EXPECT_EQ(_events, std::vector<std::string>{"left []"}) << "only the return's report";
    EXPECT_EQ(dot->GetTransform()->GetPosition(), *dot->GetParentPosition() + *dot->LocalPosition)
        << "back in its slot, not pulled to the pointer by a late update";
    EXPECT_EQ(dot->GetTransform()->GetLocalScale(), dot->BlockScaleInPool);
}

TEST_F(BlockDragTest, ABlockSentBackByAFocusChangeCannotBePlacedByTheLaterRelease) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::A, Shape::CC, Shape::DDD});
    _scene.Step();
    BlockView* dot = BlockOf(Shape::A);
    _scene.Pointer(PointerPhase::Down, dot->GetTransform()->GetPosition());
    _scene.Step();
    _scene.Pointer(PointerPhase::Move, PointerOver(*dot, 7));
    _scene.Step();
    ASSERT_EQ(Describe(dot->GetTargetCells()), "[7]");

    // Loss and return of focus are stepped separately, so that the scene handles them in two
    // frames. The pointer stays down throughout.
    _scene.Device().QueueFocus(false);
    _scene.Step();
    _scene.Device().QueueFocus(true);
    _scene.Step();
    EXPECT_FALSE(dot->IsHeld()) << "the regained focus sent it back";
    EXPECT_TRUE(dot->GetTargetCells().empty());
    EXPECT_EQ(PreviewSquares(), 0);

    // This release belongs to the touch from before the focus change and comes over the cell that
    // was targeted. A drop accepted here would fill cell 7, complete the row and change the score.
    _scene.Pointer(PointerPhase::Up, PointerOver(*dot, 7));
    _scene.Step();
    _scene.StepSeconds(0.3f);
    EXPECT_FALSE(IsOccupied(7)) << "the late release placed nothing";
    EXPECT_EQ(Score(), 0);
    // The same view object is still in the pool, so the block was sent back and not rebuilt.
    EXPECT_EQ(BlockOf(Shape::A), dot);
    EXPECT_EQ(dot->GetTransform()->GetPosition(), *dot->GetParentPosition() + *dot->LocalPosition);
}

TEST_F(BlockDragTest, TouchesAreSwallowedWhileTheCanvasBlocksInput) {
    _scene.SetBoard(TopRowAlmostFull, {Shape::A, Shape::CC, Shape::DDD});
    _scene.Step();
    BlockView* dot = BlockOf(Shape::A);
    // Input is blocked before the touch, and the pointer goes to the block's own position, where
    // the other tests pick it up.
    _scene.Scene.Canvas.Get()->AllowUserInput(false);
    _scene.Pointer(PointerPhase::Down, dot->GetTransform()->GetPosition());
    _scene.Step();
    EXPECT_FALSE(dot->IsHeld());
}

} // namespace

// The pool and block controllers: trimming, filling, the anchor order, the drag relays and
// the end of a placement.
#include "game/rules/Block.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/BoardCellController.h"
#include "game/rules/GameConfig.h"

#include "support/BoardScenarios/BoardScenarios.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionFakes.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace BlockPoolControllerTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// --- trimming ----------------------------------------------------------------------------

struct TrimCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // characters that GoogleTest accepts in names.
    const char* Name;
    std::vector<std::string> Scheme;
    // An empty list means an empty grid, which is not the same as no result: the test requires a
    // result even for a scheme without squares.
    std::vector<std::string> Trimmed;
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

// For Corner, rows 1 and 2 and columns 1 and 2 hold squares, so ".XX.." and "..X.." shrink to "XX"
// and ".X".
TEST_P(TrimTest, EmptyRowsAndColumnsGo) {
    const TrimCase& trim = GetParam();
    const auto result = BlockPoolController::CutoffEmptyRowsAndColumns(GridFromRows(trim.Scheme));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, GridFromRows(trim.Trimmed));
}

// InnerGapsToo shows that trimming is not limited to the margins. Rows 0 and 2 and columns 0 and 4
// hold squares, so the empty lines between them go too and the four corners close up into a 2 by 2
// square.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    ::testing::Values(TrimCase{"VerticalBar", {".....", "..X..", "..X..", "..X..", "....."}, {"X", "X", "X"}},
                      TrimCase{"Corner", {".....", ".XX..", "..X..", ".....", "....."}, {"XX", ".X"}},
                      TrimCase{"Single", {".....", ".....", "....X", ".....", "....."}, {"X"}},
                      TrimCase{"Empty", {".....", ".....", ".....", ".....", "....."}, {}},
                      TrimCase{"InnerGapsToo", {"X...X", ".....", "X...X", ".....", "....."}, {"XX", "XX"}}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return std::string(info.param.Name); });

// A missing scheme stays missing instead of becoming an empty grid. The row and column checks take
// the index last: in "..", ".X" column 1 is held by the second row, while column 0 is empty.
TEST(TrimTest, NoSchemeGivesNone) {
    EXPECT_FALSE(BlockPoolController::CutoffEmptyRowsAndColumns(std::nullopt));
    EXPECT_TRUE(BlockPoolController::IsRowEmpty(GridFromRows({"..."}), 0));
    EXPECT_FALSE(BlockPoolController::IsColumnEmpty(GridFromRows({"..", ".X"}), 1));
    EXPECT_TRUE(BlockPoolController::IsColumnEmpty(GridFromRows({"..", ".X"}), 0));
}

// --- the pool ------------------------------------------------------------------------------

class BlockPoolControllerTest : public ::testing::Test {
protected:
    // Tests name only the rows that matter, and the rest are padded up to five. The rows given
    // must already be five characters wide, since only the number of rows is padded.
    static BlockData Data(Shape shape, const std::string& sprite, std::vector<std::string> rows) {
        while (rows.size() < 5) {
            rows.push_back(".....");
        }
        return BlockData{shape, MakeSprite(sprite), GridFromRows(rows)};
    }

    BpTest::EngineTestContext _context;
    // Holds at most three blocks but knows four shapes, so a test can ask for one more than fits.
    // It must stay declared before the controller, which is built from it, as members are
    // initialized in the order of declaration.
    BlockPool _pool{3, {Data(Shape::A, "pink", {"X...."}), Data(Shape::CC, "orange", {".....", ".XXX."}),
                        Data(Shape::DDD, "green", {"XX...", "XX..."}), Data(Shape::C, "red", {"X....", "X....", "X...."})}};
    FakeBlockPoolView _view;
    // Building the controller already sets up the view, which is why the first test sees one setup
    // call before any fill.
    BlockPoolController _controller{_pool, &_view};
};

TEST_F(BlockPoolControllerTest, FillingCreatesAtMostThreeInAnchorOrderOnlyIntoAnEmptyPool) {
    EXPECT_EQ(_view.SetupCalls, 1);
    // Four shapes are asked for and the fourth, C, is dropped. The pool keeps the order of the
    // request, while the anchors are taken as middle, left, right.
    _controller.FillBlockPool({Shape::CC, Shape::A, Shape::DDD, Shape::C});
    ASSERT_EQ(_controller.BlocksCount(), 3);
    EXPECT_EQ(_pool.GetBlocksInfo(), (std::vector<Shape>{Shape::CC, Shape::A, Shape::DDD}));
    EXPECT_EQ(_view.At(FakeBlockPoolView::Middle)->GetShape(), Shape::CC);
    EXPECT_EQ(_view.At(FakeBlockPoolView::Left)->GetShape(), Shape::A);
    EXPECT_EQ(_view.At(FakeBlockPoolView::Right)->GetShape(), Shape::DDD);

    const Block& cc = *_pool.GetBlocks()[0];
    // The model holds the trimmed grid: the data rows "....." and ".XXX." leave one row of three.
    // The view keeps all five rows, so the two must not be swapped.
    EXPECT_EQ(cc.GetSquaresStates(), GridFromRows({"XXX"}));
    EXPECT_EQ(cc.GetSquaresCount(), SquaresCount::Three);
    EXPECT_EQ(SpriteName(cc.GetSquareSprite()), "orange");
    EXPECT_EQ(_view.At(FakeBlockPoolView::Middle)->GetScheme().size(), 5u) << "the view gets the full scheme";
    // View and model share one block object, not two equal ones.
    EXPECT_EQ(_view.At(FakeBlockPoolView::Middle)->GetBlockModel(), _pool.GetBlocks()[0]);

    _controller.ClearBlockPool();
    EXPECT_TRUE(_controller.IsBlockPoolEmpty());
    EXPECT_EQ(_view.CountViews(), 0);
    _controller.FillBlockPool({Shape::A});
    // The whole request is ignored because A is still there. It does not top up the two free
    // places.
    _controller.FillBlockPool({Shape::C, Shape::C});
    EXPECT_EQ(_pool.GetBlocksInfo(), std::vector<Shape>{Shape::A}) << "a pool that holds a block is not filled";
}

// An unknown shape is skipped with one log line, and the shapes after it are still built.
TEST_F(BlockPoolControllerTest, AShapeWithoutBlockDataBuildsNothing) {
    SessionLogCapture log;
    _controller.FillBlockPool({Shape::G, Shape::A});
    EXPECT_EQ(_pool.GetBlocksInfo(), std::vector<Shape>{Shape::A});
    EXPECT_EQ(log.Count("could not get squares scheme by shape"), 1);
    EXPECT_FALSE(_controller.GetSquaresStates(Shape::G));
    EXPECT_EQ(_controller.GetSquaresStates(Shape::C), GridFromRows({"X", "X", "X"}));
}

// A is a single square, so its placement reports One. It was second in the request and so sits on
// the left: its model and its view go, while the other two keep their order.
TEST_F(BlockPoolControllerTest, APlacementRemovesExactlyThatBlockAndReportsItsSquares) {
    _controller.FillBlockPool({Shape::CC, Shape::A, Shape::DDD});
    std::vector<SquaresCount> placed;
    const auto subscription = _controller.OnBlockPlacedOnBoard.Subscribe([&](SquaresCount squares) { placed.push_back(squares); });
    FakeBlockView* left = _view.At(FakeBlockPoolView::Left);
    left->FinishBlockPlacement();
    EXPECT_EQ(placed, std::vector<SquaresCount>{SquaresCount::One});
    EXPECT_EQ(_pool.GetBlocksInfo(), (std::vector<Shape>{Shape::CC, Shape::DDD}));
    EXPECT_EQ(_view.At(FakeBlockPoolView::Left), nullptr);
    EXPECT_EQ(_view.DestroyedViews, 1);

    // Refilling needs an empty pool: the middle and right blocks stay where they are.
    _controller.FillBlockPool({Shape::C});
    // Still two: the request for C is dropped although one place is free.
    EXPECT_EQ(_controller.BlocksCount(), 2);
}

// Anchors follow the position in the list, not where a block sat before: the first goes to the
// middle, the second to the left, and the right stays empty.
TEST_F(BlockPoolControllerTest, ARestoredPoolIsRebuiltInItsSavedOrder) {
    // Two blocks that sat left and right come back in the middle and on the left.
    _controller.FillBlockPool({Shape::A, Shape::DDD});
    EXPECT_EQ(_view.At(FakeBlockPoolView::Middle)->GetShape(), Shape::A);
    EXPECT_EQ(_view.At(FakeBlockPoolView::Left)->GetShape(), Shape::DDD);
    EXPECT_EQ(_view.At(FakeBlockPoolView::Right), nullptr);
}

TEST_F(BlockPoolControllerTest, TheDragIsRelayedAndTheDropFillsTheCells) {
    Board board(8);
    FakeBoardView boardView;
    boardView.DrawBoard(8);
    std::vector<BoardCellController> cells;
    // Each controller ties one board cell to the view with the same index, so a drop on the views
    // reaches the board. Cells are numbered row by row: 9, 10 and 11 are columns 1 to 3 of row 1.
    for (int index = 0; index < 64; ++index) {
        cells.emplace_back(BoardCell(board, index), boardView.GetCellView(index));
    }
    _controller.FillBlockPool({Shape::CC});
    std::vector<std::string> relayed;
    const auto targets = _controller.OnBlockTargetCellsUpdatedAction.Subscribe(
        [&](const IBlockView::CellViews& views, const Engine::Sprite& sprite) {
            relayed.push_back("target " + std::to_string(views.size()) + " " + SpriteName(sprite));
        });
    const auto moves = _controller.OnBlockPositionChangedAction.Subscribe([&](const IBlockView::CellViews& views, bool placed) {
        relayed.push_back("left " + std::to_string(views.size()) + (placed ? " placed" : ""));
    });

    FakeBlockView* view = _view.At(FakeBlockPoolView::Middle);
    view->DragOver(boardView.TargetCells({0, 1, 2}));
    view->DragOver(boardView.TargetCells({9, 10, 11}));
    // Each move first relays the cells being left, then the new targets. The first move leaves
    // none, hence "left 0", and the second leaves the three cells 0 to 2.
    EXPECT_EQ(relayed, (std::vector<std::string>{"left 0", "target 3 orange", "left 3", "target 3 orange"}));
    relayed.clear();
    ASSERT_TRUE(view->Release());
    EXPECT_EQ(relayed, std::vector<std::string>{"left 3 placed"});
    // Three bits shifted by 9 are exactly cells 9 to 11. Cells 0 to 2, crossed earlier in the
    // drag, stay free.
    EXPECT_EQ(board.GetOccupiedMask(), (std::uint64_t{0b111} << 9)) << "the cells are taken at the drop";
    EXPECT_EQ(SpriteName(board.GetCellSprite(10)), "orange");
    // The drop takes the cells but does not end the placement. The block leaves the pool only when
    // the view reports the finish, as in the placement test above.
    EXPECT_TRUE(view->IsPlacing());
    EXPECT_EQ(view->GetPlacedCells().size(), 3u);
}

// The pool and the view outlive the controller here, so the view can still report a finished
// placement. With the controller gone, the block must stay in the pool and its view must not be
// destroyed.
TEST_F(BlockPoolControllerTest, AReportAfterTheControllerIsGoneDoesNothing) {
    BlockPool pool{3, {Data(Shape::A, "pink", {"X...."})}};
    FakeBlockPoolView view;
    auto controller = std::make_unique<BlockPoolController>(pool, &view);
    controller->FillBlockPool({Shape::A});
    controller.reset();
    view.At(FakeBlockPoolView::Middle)->FinishBlockPlacement();
    EXPECT_EQ(pool.GetBlocksInfo(), std::vector<Shape>{Shape::A});
    EXPECT_EQ(view.DestroyedViews, 0);
}

} // namespace BlockPoolControllerTest

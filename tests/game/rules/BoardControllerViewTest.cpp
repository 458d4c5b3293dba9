/*
 * Runs BoardController against a fake view and a fake sound player that record what they are told,
 * and compares those records with the board model. The fixture fills the board first and then
 * builds the controller, whose construction draws the cells and ties each cell view to its model.
 * The central path is a drag: a preview is created, then removed either because the block moved
 * away or because it was dropped, and after a drop the lines are cleared. Other tests cover
 * highlighting, saving and restoring, animations, and a controller without a view.
 */
#include "game/rules/BoardController.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"
#include "tests/support/BoardScenarios/FakeBoardView.h"

#include <gtest/gtest.h>

#include <set>

namespace BlockPuzzle {
namespace {

using Testing::FakeBoardView;
using Testing::FakeSoundPlayer;
using Testing::FakeSquare;
using Testing::FillBoardFromRows;
using Testing::MakeSprite;

// A game board with a view and sounds; row 4 lacks only its last cell (39), row 0 and
// column 0 lack cells 0 and 8.
class BoardControllerViewTest : public ::testing::Test {
protected:
    // The fill goes straight to the board, without telling any view, so it has to come before the
    // controller is constructed. Filled afterwards, the occupied cells would have no squares in
    // the view.
    void SetUp() override {
        FillBoardFromRows(_board,
                          {".XXXXXXX", ".XXXXXXX", "X.......", "X.......", "XXXXXXX.", "X.......",
                           "X.......", "X......."},
                          _red);
        _controller = std::make_unique<BoardController>(_board, &_view, &_sounds);
    }

    const std::vector<FakeSquare>& Squares(int index) { return _view.Cell(index).Squares; }

    Engine::Sprite _red = MakeSprite("red_square");
    Engine::Sprite _blue = MakeSprite("blue_square");
    Board _board{8};
    FakeBoardView _view;
    FakeSoundPlayer _sounds;
    // Declared last and so destroyed first, while the board, view and sounds that it was given
    // still exist.
    std::unique_ptr<BoardController> _controller;
};

TEST_F(BoardControllerViewTest, ConstructionDrawsTheBoardAndBindsEveryCell) {
    EXPECT_EQ(_view.Calls.front(), "DrawBoard");
    EXPECT_EQ(_view.Size, 8);
    ASSERT_EQ(_controller->GetBoardCellsControllers().size(), 64u);
    // A cell view starts with one square when its cell is occupied and with none when it is free,
    // and its model points at this very board, not merely at an equal index.
    for (int i = 0; i < 64; ++i) {
        const auto model = _view.Cell(i).GetCellModel();
        ASSERT_TRUE(model.has_value());
        EXPECT_EQ(*model, BoardCell(_board, i));
        EXPECT_EQ(Squares(i).size(), _board.IsCellFree(i) ? 0u : 1u) << i;
    }
    EXPECT_EQ(Squares(2).front().Sprite, _red);
    EXPECT_FALSE(Squares(2).front().IsPreview);

    // A square landing on a cell view fills that cell's model.
    _view.Cell(63).OnFill(_blue);
    EXPECT_FALSE(_board.IsCellFree(63));
    EXPECT_EQ(_board.GetCellSprite(63), _blue);
}

TEST_F(BoardControllerViewTest, PreviewThenDragAwayRestoresPicturesAndLeavesNoLines) {
    // Taken before the preview, to show that testing for complete lines leaves no trace in the
    // masks.
    const BoardState before = _board.GetState();
    const auto targets = _view.TargetCells({39});

    _controller->CreateSquaresAndLinesPreview(targets, _blue);
    ASSERT_EQ(Squares(39).size(), 1u);
    EXPECT_TRUE(Squares(39).front().IsPreview);
    // Cell 39 is row 4, column 7, the only gap in that row, so the row 32 to 39 is the one line
    // found.
    EXPECT_EQ(_controller->GetCurrentlyCompleteLines(),
              (std::vector<std::vector<int>>{{32, 33, 34, 35, 36, 37, 38, 39}}));
    for (int i = 32; i < 39; ++i) {
        // The squares already in the row take on the dragged block's picture for the preview, and
        // removing the preview must bring back their own.
        EXPECT_EQ(Squares(i).front().Shown, _blue) << i;
        EXPECT_TRUE(Squares(i).front().IsHighlighted) << i;
    }
    // The model is back as it was; the previewed cell keeps the block's picture while free.
    EXPECT_EQ(_board.GetState(), before);
    EXPECT_EQ(_board.GetCellSprite(39), _blue);

    // False means that the block was not dropped: the preview square goes, the row gets its
    // pictures back and the list of complete lines is emptied.
    _controller->DestroyCellsAndLinesPreview(targets, false);
    EXPECT_TRUE(Squares(39).empty());
    for (int i = 32; i < 39; ++i) {
        EXPECT_EQ(Squares(i).front().Shown, _red) << i;
        EXPECT_FALSE(Squares(i).front().IsHighlighted) << i;
    }
    EXPECT_TRUE(_controller->GetCurrentlyCompleteLines().empty());
    EXPECT_TRUE(_view.ClearCellsCalls.empty());
}

TEST_F(BoardControllerViewTest, MovingThePreviewReplacesItsLines) {
    _controller->CreateSquaresAndLinesPreview(_view.TargetCells({39}), _blue);
    // The block moves to a spot that completes nothing.
    _controller->DestroyCellsAndLinesPreview(_view.TargetCells({39}), false);
    // Forgets the sprite changes of the first preview, so that the check below sees only those of
    // the second. Cell 20 is row 2, column 4, and neither line through it is full.
    _view.SetSquaresSpriteCalls.clear();
    _controller->CreateSquaresAndLinesPreview(_view.TargetCells({20}), _blue);
    EXPECT_TRUE(_controller->GetCurrentlyCompleteLines().empty());
    EXPECT_TRUE(_view.SetSquaresSpriteCalls.empty());
    EXPECT_EQ(_view.Cell(20).CountPreviewSquares(), 1);
    EXPECT_EQ(_view.Cell(39).CountPreviewSquares(), 0);
}

TEST_F(BoardControllerViewTest, PreviewThenDropClearsExactlyThePreviewedLines) {
    // A vertical domino on cells 0 and 8 completes rows 0 and 1 and column 0.
    const auto targets = _view.TargetCells({0, 8});
    _controller->CreateSquaresAndLinesPreview(targets, _blue);
    ASSERT_EQ(_controller->GetCurrentlyCompleteLines().size(), 3u);

    // True means that the block is dropped. The preview squares go, but the three lines stay
    // listed and their pictures are not restored, since those squares are about to be cleared.
    _controller->DestroyCellsAndLinesPreview(targets, true);
    EXPECT_EQ(_view.Cell(0).CountPreviewSquares(), 0);
    EXPECT_EQ(_controller->GetCurrentlyCompleteLines().size(), 3u);
    EXPECT_TRUE(_view.RestoreSquaresSpriteCalls.empty());

    // The block lands: its squares fill the cells, then the game clears the lines.
    _view.Cell(0).OnFill(_blue);
    _view.Cell(8).OnFill(_blue);
    _sounds.Played.clear();
    // Three lines score 60 together. Each line then gets its own clearing call, rows before
    // columns, starting 0.1 after the one before.
    EXPECT_EQ(_controller->ClearCompleteLines(), 60);
    EXPECT_EQ(_sounds.Played, (std::vector<Sound>{Sound::ThreeLinesComplete1, Sound::ThreeLinesComplete2}));
    ASSERT_EQ(_view.ClearCellsCalls.size(), 3u);
    EXPECT_EQ(_view.ClearCellsCalls[0].Cells, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(_view.ClearCellsCalls[1].Cells, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(_view.ClearCellsCalls[2].Cells, (std::vector<int>{0, 8, 16, 24, 32, 40, 48, 56}));
    const float delays[] = {0.0f, 0.1f, 0.2f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(_view.ClearCellsCalls[k].AdditionalDelay, delays[k], 1e-6f);
        EXPECT_FLOAT_EQ(_view.ClearCellsCalls[k].AnimationTime, 0.5f);
    }
    // Row 4 was not complete and keeps its cells outside column 0.
    EXPECT_TRUE(_board.IsCellFree(32));
    EXPECT_FALSE(_board.IsCellFree(33));
    // The two rows free 16 cells and column 0 frees 6 more below them. What remains is row 4
    // without its first cell, columns 1 to 6, so 6 cells stay occupied.
    EXPECT_EQ(_board.CountFreeCells(), 64 - 6);
}

// Undoing a preview may free only the cells that it filled itself. Cell 2 was red beforehand, so
// freeing every target without looking would erase a real square.
TEST_F(BoardControllerViewTest, PreviewOverAnOccupiedCellLeavesItOccupied) {
    _controller->CreateSquaresAndLinesPreview(_view.TargetCells({2, 39}), _blue);
    EXPECT_FALSE(_board.IsCellFree(2));
    EXPECT_EQ(_board.GetCellSprite(2), _red);
    EXPECT_TRUE(_board.IsCellFree(39));
}

TEST_F(BoardControllerViewTest, HighlightAndUnhighlightWithTheBoardsOwnList) {
    _controller->HighlightCells({1, 21, 63}, true);
    // New entries go to the front of the list, so the indices come back in reverse order.
    EXPECT_EQ(_controller->GetCurrentlyHighlightedCellsIndices(), (std::vector<int>{63, 21, 1}));
    // Index 21 is 2 * 8 + 5, so its background is named by row 2 and column 5.
    EXPECT_EQ(SpriteName(_view.Cell(21).Background), "tutorial_cell_2_5");
    ASSERT_EQ(_view.CellSpriteRequests.size(), 3u);
    EXPECT_EQ(_view.CellSpriteRequests[1].Column, 5);
    EXPECT_EQ(_view.CellSpriteRequests[1].Row, 2);
    EXPECT_EQ(_view.CellSpriteRequests[1].Size, 8);
    EXPECT_TRUE(_view.CellSpriteRequests[1].Highlight);

    // Hands back the list that this call itself empties. All three cells must still be handled
    // while entries leave it; a skipped one would keep its tutorial background.
    _controller->HighlightCells(_controller->GetCurrentlyHighlightedCellsIndices(), false);
    EXPECT_TRUE(_board.GetCurrentlyHighlightedCellsIndices().empty());
    for (int i : {1, 21, 63}) {
        EXPECT_EQ(SpriteName(_view.Cell(i).Background),
                  "cell_" + std::to_string(i / 8) + "_" + std::to_string(i % 8));
    }
}

TEST_F(BoardControllerViewTest, UnhighlightRemovesOnlyTheFirstOccurrence) {
    // Each index goes in at the front and duplicates are kept, so the list becomes 6, 5, 5.
    // Removing 5 once leaves 6, 5.
    _controller->HighlightCells({5, 5, 6}, true);
    _controller->HighlightCells({5}, false);
    EXPECT_EQ(_board.GetCurrentlyHighlightedCellsIndices(), (std::vector<int>{6, 5}));
    _controller->HighlightCells({7}, false); // not highlighted: nothing to remove
    EXPECT_EQ(_board.GetCurrentlyHighlightedCellsIndices(), (std::vector<int>{6, 5}));
}

TEST_F(BoardControllerViewTest, ClearAndRestoreTheWholeBoard) {
    const auto saved = _controller->GetBoardInfo();
    _controller->ClearBoard();
    EXPECT_EQ(_board.CountFreeCells(), 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(Squares(i).empty()) << i;
    }

    // Saved records hold only sprite names, so the restore needs them registered under the path
    // for the current device class.
    Engine::Resources::ClearSprites();
    Engine::Application::SetDeviceClass(Engine::DeviceClass::Phone);
    Engine::Resources::RegisterSprite("Textures/Phone/Blocks/red_square", _red);
    auto withInvisible = saved;
    // An occupied cell with an empty name, unlike a free cell, which has no name at all.
    withInvisible[63] = BoardCellInfo{false, ""};
    ASSERT_TRUE(_controller->FillBoardWithBoardnfo(withInvisible));
    EXPECT_EQ(_controller->GetBoardInfo(), withInvisible);
    EXPECT_EQ(Squares(2).size(), 1u);
    EXPECT_EQ(Squares(2).front().Sprite, _red);
    ASSERT_EQ(Squares(63).size(), 1u); // an invisible cell gets a square without picture
    EXPECT_EQ(Squares(63).front().Sprite, nullptr);
    EXPECT_TRUE(Squares(39).empty());

    // A refused list adds nothing to the view.
    EXPECT_FALSE(_controller->FillBoardWithBoardnfo(std::vector<BoardCellInfo>(65)));
    EXPECT_EQ(Squares(2).size(), 1u);
    // The sprite registry is shared, so it is emptied for the tests that follow.
    Engine::Resources::ClearSprites();
}

TEST_F(BoardControllerViewTest, AnimationsAndPositionsGoToTheView) {
    std::set<GameStartAnimationType> types;
    const std::vector<Engine::Sprite> sprites(64, _blue);
    // The caller does not pass the type, so the call is repeated until each of the four kinds has
    // surely turned up. With an even random choice, the chance of missing one in 200 calls is
    // about 4 * 0.75^200, which is negligible.
    for (int k = 0; k < 200; ++k) {
        _controller->ShowGameStartAnimation(sprites, 1.2f, 0.5f);
    }
    for (const auto& call : _view.StartAnimationCalls) {
        types.insert(call.Type);
        EXPECT_EQ(call.SpritesCount, 64u);
        EXPECT_FLOAT_EQ(call.AnimationTime, 1.2f);
        EXPECT_FLOAT_EQ(call.Delay, 0.5f);
    }
    EXPECT_EQ(types, (std::set<GameStartAnimationType>{GameStartAnimationType::StartFromTop,
                                                       GameStartAnimationType::StartFromBottom,
                                                       GameStartAnimationType::StartFromTopAndBottom,
                                                       GameStartAnimationType::StartFromCenter}));

    _controller->ShowEndOfGameAnimation();
    EXPECT_EQ(_view.EndOfGameAnimationCalls, std::vector<float>{2.0f});
    _controller->RestoreInitialBoardPosition();
    EXPECT_EQ(_view.Calls.back(), "RestoreInitialPosition");
    // Index 9 is row 1, column 1; y is negative because rows go downwards.
    EXPECT_EQ(_controller->GetCellPositionByIndex(9), (Engine::Vector3{1, -1, 0}));
}

// The view and the sounds are optional. Steps that only draw do nothing, a position falls back to
// the zero vector, and highlighting still records its indices on the board.
TEST(BoardControllerWithoutViewTest, ViewStepsAreSkipped) {
    Board board(8);
    BoardController controller(board);
    EXPECT_TRUE(controller.GetBoardCellsControllers().empty());
    controller.CreateSquaresAndLinesPreview({}, nullptr);
    controller.DestroyCellsAndLinesPreview({}, false);
    controller.ShowGameStartAnimation({}, 1.2f, 0.5f);
    controller.ShowEndOfGameAnimation();
    controller.RestoreInitialBoardPosition();
    controller.HighlightCells({3, 4}, true);
    EXPECT_EQ(board.GetCurrentlyHighlightedCellsIndices(), (std::vector<int>{4, 3}));
    EXPECT_EQ(controller.GetCellPositionByIndex(3), Engine::Vector3{});
    EXPECT_EQ(board.CountFreeCells(), 64);
}

TEST(BoardControllerCellsListTest, IndicesAscendOnceEachAndOnlyForThisBoard) {
    Board board(8);
    Board other(8);
    BoardController controller(board);
    // Cell 40 appears twice and cell 1 belongs to another board of the same size, so the result
    // needs sorting, removal of repeats and a check of the owner, not only of the index.
    const std::vector<BoardCell> cells{BoardCell(board, 40), BoardCell(other, 1), BoardCell(board, 3),
                                       BoardCell(board, 40), BoardCell(board, 12)};
    EXPECT_EQ(controller.CellsListToIndicesList(cells), (std::vector<int>{3, 12, 40}));
}

} // namespace
} // namespace BlockPuzzle

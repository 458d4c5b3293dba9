#pragma once
// The rules that act on a board: fits and positions, trial placements, complete lines and
// their clearing, the drop preview and the highlighted cells. It serves the game board,
// which has a view (and sounds), and the generator's trial boards, which have none: every
// step that shows, sounds or animates is skipped without a view. Main thread only.
#include "game/rules/Block.h"
#include "game/rules/Board.h"
#include "game/rules/BoardCellController.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace BlockPuzzle {

class IBoardCellView;
class IBoardView;
class ISoundPlayer;

class BoardController {
public:
    static constexpr float LineClearingAnimationTime = 0.5f;
    static constexpr float DelayBetweenClearingLines = 0.1f;
    static constexpr float EndOfGameAnimationTime = 2.0f;

    /// Keeps the three (the board is the caller's; view and sounds may be null and must
    /// outlive the controller). With a view: draws the board, gives every occupied cell its
    /// square and binds each cell to its cell view.
    explicit BoardController(Board& board, IBoardView* boardView = nullptr,
                             ISoundPlayer* soundPlayer = nullptr);

    Board& GetBoard() { return _board; }
    const Board& GetBoard() const { return _board; }
    IBoardView* GetBoardView() const { return _boardView; }
    int GetBoardSize() const { return _board.GetSize(); }
    std::vector<BoardCellInfo> GetBoardInfo() const { return _board.GetBoardInfo(); }
    /// The board's own list, by reference.
    std::vector<int>& GetCurrentlyHighlightedCellsIndices() {
        return _board.GetCurrentlyHighlightedCellsIndices();
    }
    const std::vector<BoardCellController>& GetBoardCellsControllers() const {
        return _boardCellsControllers;
    }

    // Fits and positions. Candidates are tried with the grid's top-left corner on row 0 up,
    // within each row column 0 up; every square must land on a free cell.
    /// True at the first fitting candidate; a grid without rows fits at once; an absent
    /// grid fits nowhere.
    bool CanBlockBePlacedOnBoard(const SquaresGrid& blockSquaresStates) const;
    bool CanBlockBePlacedOnBoard(const ShapeMask& shape) const {
        if (shape.IsAbsent()) {
            return false;
        }
        return !shape.HasRows() || _board.GetFittingCorners(shape) != 0;
    }
    /// Every fitting candidate in search order, each as its cells in square order. Empty for
    /// an absent grid, one without rows, or one taller or wider than the board.
    std::vector<BlockPosition> GetPossibleBlockPositions(const SquaresGrid& blockSquaresStates);
    std::vector<BlockPosition> GetPossibleBlockPositions(const ShapeMask& shape);
    /// The fitting corners as bits (ascending = search order); the cells of a position are
    /// shape.GetCellsAt(corner). Allocation-free form for trial searches.
    std::uint64_t GetPossibleBlockCorners(const ShapeMask& shape) const {
        return _board.GetFittingCorners(shape);
    }
    /// Refreshes every block's CanBePlacedOnBoard (all of them are evaluated); true when at
    /// least one fits.
    bool CanBlocksBePlacedOnBoard(const std::vector<std::shared_ptr<Block>>& blocks);

    /// Trial placement for view-less boards: occupies the cells with the trial square, then
    /// clears the lines that became complete; gives their number. Refused (logged, 0) on a
    /// board with a view, so the real game is never touched. Cells of other boards are skipped.
    int EmulateBlockPlacement(const BlockPosition& targetCells);
    int EmulateBlockPlacement(std::uint64_t cells);

    /// Finds the complete lines (rows from the top, then columns from the left; each line's
    /// cells in board order) into GetCurrentlyCompleteLines(); gives their number. Only cells
    /// occupied with a visible square complete a line.
    int GetCompleteLines();
    const std::vector<std::vector<int>>& GetCurrentlyCompleteLines() const {
        return _currentlyCompleteLines;
    }
    /// Clears the lines of the last search: frees their cells, and with a view highlights
    /// them, plays the line sounds and clears them staggered by 0.1 s. Gives their score.
    int ClearCompleteLines();
    int GetScoreForCompleteLines(int count) const { return _board.GetScoreForCompleteLines(count); }

    /// Drop preview (nothing without a view): preview squares on the target cells and the
    /// lines the drop would complete shown in the block's picture. The model is left as it was;
    /// the lines stay in GetCurrentlyCompleteLines().
    void CreateSquaresAndLinesPreview(const std::vector<IBoardCellView*>& targetCells,
                                      const Engine::Sprite& blockSquareSprite);
    /// Removes the preview squares; unless the block was placed, restores the previewed lines'
    /// pictures and searches the real board's lines again.
    void DestroyCellsAndLinesPreview(const std::vector<IBoardCellView*>& targetCells,
                                     bool isBlockPlaced);

    /// Frees every cell; with a view every square goes at once, without animation.
    void ClearBoard();
    /// Applies saved records to the board (Board::FillBoardWithBoardInfo), then adds the
    /// squares to the view. False, board unchanged, for a list longer than the board.
    bool FillBoardWithBoardnfo(const std::vector<std::optional<BoardCellInfo>>& boardInfo);
    bool FillBoardWithBoardnfo(const std::vector<BoardCellInfo>& boardInfo);
    /// Gives each occupied cell's view a square of its sprite; adds only, callers clear first.
    void UpdateBoardView();

    /// The indices, ascending and once each, of this board's cells in `cellsList`.
    std::vector<int> CellsListToIndicesList(const std::vector<BoardCell>& cellsList) const;
    /// Adds the indices to (or removes their first occurrences from) the board's highlighted
    /// list, last entry first, and sets each cell view's background. Passing the board's own
    /// list to un-highlight empties it.
    void HighlightCells(const std::vector<int>& cellIndices, bool highlight);
    /// The world position of a cell view; the zero vector without a view.
    Engine::Vector3 GetCellPositionByIndex(int index) const;

    /// The start-of-game show in one of the four orders, drawn uniformly (nothing without a view).
    void ShowGameStartAnimation(const std::vector<Engine::Sprite>& squareSprites, float animationTime,
                                float delay);
    void ShowEndOfGameAnimation();
    void RestoreInitialBoardPosition();

private:
    Board& _board;
    IBoardView* _boardView;
    ISoundPlayer* _soundPlayer;
    std::vector<BoardCellController> _boardCellsControllers;
    std::vector<std::vector<int>> _currentlyCompleteLines;
};

} // namespace BlockPuzzle

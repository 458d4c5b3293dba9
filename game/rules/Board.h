#pragma once
// The board of one game: size by size cells stored row by row from the top left (index =
// row * size + column). Its truth is two masks, the occupied cells and the cells occupied
// with a visible square, with each cell's sprite kept beside them for the views and saves.
// Trial boards (copies the generator plays on) work on the masks alone. Main thread only.
#include "game/rules/BoardCell.h"
#include "game/rules/BoardCellInfo.h"
#include "game/rules/BoardMasks.h"
#include "game/rules/ShapeMask.h"
#include "platform/engine/Sprite.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BlockPuzzle {

/// The occupancy of a board, for cheap snapshots of trial boards. Sprites are not part of
/// it: restoring a state keeps every sprite set since (freeing keeps sprites anyway).
struct BoardState {
    std::uint64_t Occupied = 0;
    std::uint64_t Squares = 0;      ///< occupied with a square that has a picture
    std::uint64_t TrialSprites = 0; ///< cells whose sprite is the trial square
    bool operator==(const BoardState&) const = default;
};

class Board {
public:
    static constexpr int MaxSize = BoardMasks::MaxBoardSize;
    /// The square that trial placements put down, loaded only if a view ever shows it.
    static constexpr const char* TrialSquareSpriteName = "blue_square";

    /// `size` by `size` free cells, 1 to 8; any other size is logged and 8 is used.
    explicit Board(int size);

    int GetSize() const { return _size; }
    int GetCellsCount() const { return _size * _size; }

    /// Every cell in index order (the board's `Cells`).
    std::vector<BoardCell> GetCells();
    /// The cell of `index`, none outside the board.
    std::optional<BoardCell> GetCell(int index);
    /// The cell of row `x`, column `y`; none when either is outside the board.
    std::optional<BoardCell> GetCellByCoordinates(int x, int y);
    /// `y` + `x` * size; 0 when either coordinate is outside the board.
    int GetCellIndexByCoordinates(int x, int y) const;
    /// Row `x` and column `y` of `cellIndex`; (0, 0) for an index outside the board.
    void GetCoordinatesByCellIndex(int cellIndex, int& x, int& y) const;

    int CountFreeCells() const;
    /// Frees the listed cells (indices outside the board are skipped); sprites stay.
    void FreeCells(const std::vector<int>& cellIndices);
    /// Frees every cell; sprites stay.
    void FreeAllCells();

    /// The line score table: 1 to 6 lines score 10, 30, 60, 100, 150, 200.
    static const std::map<int, int>& GetScoresByLine();
    /// The table's score, 0 for a count it lacks (0, 7 and more, negative).
    int GetScoreForCompleteLines(int completeLinesCount) const;

    /// One record per cell in index order; occupied cells also carry their sprite name.
    std::vector<BoardCellInfo> GetBoardInfo() const;
    /// Applies saved records in order: a free record frees its cell (sprite kept), an occupied
    /// one occupies it with the sprite "Blocks/<name>" (none for an empty name). Absent
    /// records are skipped. A list longer than the board is refused (logged, nothing
    /// changed) and gives false.
    bool FillBoardWithBoardInfo(const std::vector<std::optional<BoardCellInfo>>& boardInfo);
    bool FillBoardWithBoardInfo(const std::vector<BoardCellInfo>& boardInfo);

    /// The cells whose background is highlighted (hint, tutorial); callers change it in place.
    std::vector<int>& GetCurrentlyHighlightedCellsIndices() { return _highlightedCells; }
    const std::vector<int>& GetCurrentlyHighlightedCellsIndices() const { return _highlightedCells; }

    // One cell by index, as BoardCell reads and writes it. Indices outside the board read as a
    // free cell without sprite and are ignored on write.
    bool IsCellFree(int index) const;
    /// May load the trial square's sprite the first time a trial cell is asked for.
    const Engine::Sprite& GetCellSprite(int index) const;
    const std::string& GetCellSpriteName(int index) const;
    void FillCell(int index, Engine::Sprite squareSprite);
    void FreeCell(int index);

    // The masks (bit i = cell i).
    std::uint64_t GetAllCellsMask() const { return _allCells; }
    std::uint64_t GetOccupiedMask() const { return _state.Occupied; }
    /// Cells occupied with a square that has a picture: the only ones that complete lines.
    std::uint64_t GetSquaresMask() const { return _state.Squares; }
    const BoardState& GetState() const { return _state; }
    /// Restores a state taken from this board (or one of the same size).
    void SetState(const BoardState& state);

    /// The corners (ascending bits = search order) where `shape` fits on the free cells.
    /// A mask made for another board size fits nowhere.
    std::uint64_t GetFittingCorners(const ShapeMask& shape) const {
        return shape.GetBoardSize() == _size ? shape.FittingCorners(_state.Occupied) : 0;
    }
    /// The complete rows and columns (every cell occupied with a visible square).
    BoardMasks::CompleteLines FindCompleteLines() const {
        return BoardMasks::FindCompleteLines(_state.Squares, _size);
    }
    /// Occupies `cells` with the trial square, then frees every line that became complete;
    /// gives the number of those lines. No sprite is loaded.
    int PlaceTrialSquares(std::uint64_t cells) {
        cells &= _allCells;
        _state.Occupied |= cells;
        _state.Squares |= cells;
        _state.TrialSprites |= cells;
        const BoardMasks::CompleteLines lines = FindCompleteLines();
        _state.Occupied &= ~lines.Cells;
        _state.Squares &= ~lines.Cells;
        return lines.Count;
    }
    /// Frees `cells`; sprites stay.
    void FreeMask(std::uint64_t cells) {
        _state.Occupied &= ~cells;
        _state.Squares &= ~cells;
    }

private:
    bool IsInside(int index) const { return index >= 0 && index < _size * _size; }

    int _size;
    std::uint64_t _allCells;
    BoardState _state;
    std::array<Engine::Sprite, 64> _sprites{};
    std::vector<int> _highlightedCells;
    // The trial square, loaded on first demand; null until then or when it is missing.
    mutable Engine::Sprite _trialSprite;
    mutable bool _trialSpriteLoaded = false;
};

} // namespace BlockPuzzle

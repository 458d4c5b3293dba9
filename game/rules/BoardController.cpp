/*
 * Turns the board's masks into positions, cleared lines and scores, and keeps the view in step
 * when there is one. Line handling has two steps that share _currentlyCompleteLines:
 * GetCompleteLines fills it and ClearCompleteLines consumes it. The drop preview also fills it,
 * and leaves it in place when the block is placed. Trial boards take a shorter path through
 * EmulateBlockPlacement, which finds and frees lines in one call on the masks.
 */
#include "game/rules/BoardController.h"

#include "Plinth/Debug.h"
#include "game/rules/IBoardCellView.h"
#include "game/rules/IBoardView.h"
#include "game/rules/ISoundPlayer.h"
#include "game/rules/Sound.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>

namespace BlockPuzzle {

namespace {

// The sounds of a clear by its number of lines; both of a pair start at once, in order.
struct LineSounds {
    Sound First = Sound::Invalid;
    Sound Second = Sound::Invalid;
};

// The line count is the index into the table. Zero lines and counts outside 0 to 6 give two
// Invalid entries, which ClearCompleteLines skips, so such a clear is silent; one line gives a
// single sound.
LineSounds GetLineSounds(int linesCount) {
    static constexpr std::array<LineSounds, 7> Table{{
        {},
        {Sound::OneLineComplete, Sound::Invalid},
        {Sound::TwoLinesComplete1, Sound::TwoLinesComplete2},
        {Sound::ThreeLinesComplete1, Sound::ThreeLinesComplete2},
        {Sound::FourLinesComplete1, Sound::FourLinesComplete2},
        {Sound::FiveLinesComplete1, Sound::FiveLinesComplete2},
        {Sound::SixLinesComplete1, Sound::SixLinesComplete2},
    }};
    if (linesCount < 0 || linesCount >= static_cast<int>(Table.size())) {
        return {};
    }
    return Table[static_cast<std::size_t>(linesCount)];
}

// The generator is seeded once, on the first call, and kept for later draws. Both bounds are
// inclusive, so the cast relies on the enum having values for 0 to 3.
GameStartAnimationType DrawGameStartAnimationType() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> distribution(0, 3);
    return static_cast<GameStartAnimationType>(distribution(generator));
}

} // namespace

BoardController::BoardController(Board& board, IBoardView* boardView, ISoundPlayer* soundPlayer)
    : _board(board), _boardView(boardView), _soundPlayer(soundPlayer) {
    // Without a view the list of cell controllers stays empty, so its size is not the board's cell
    // count.
    if (_boardView == nullptr) {
        return;
    }
    _boardView->DrawBoard(_board.GetSize());
    _boardCellsControllers.reserve(static_cast<std::size_t>(_board.GetCellsCount()));
    for (int index = 0; index < _board.GetCellsCount(); ++index) {
        const BoardCell cell(_board, index);
        IBoardCellView* cellView = _boardView->GetCellView(index);
        if (cellView != nullptr && !cell.IsFree()) {
            cellView->CreateChildSquare(cell.GetSquareSprite(), false);
        }
        // Added even when the cell view is null, so that entry i of the list is always cell i.
        _boardCellsControllers.emplace_back(cell, cellView);
    }
}

bool BoardController::CanBlockBePlacedOnBoard(const SquaresGrid& blockSquaresStates) const {
    return CanBlockBePlacedOnBoard(ShapeMask(blockSquaresStates, _board.GetSize()));
}

std::vector<BlockPosition> BoardController::GetPossibleBlockPositions(
    const SquaresGrid& blockSquaresStates) {
    return GetPossibleBlockPositions(ShapeMask(blockSquaresStates, _board.GetSize()));
}

std::vector<BlockPosition> BoardController::GetPossibleBlockPositions(const ShapeMask& shape) {
    std::vector<BlockPosition> positions;
    // A grid without rows gives no positions here although CanBlockBePlacedOnBoard accepts it, so
    // a true from there does not promise a position from here.
    if (shape.IsAbsent() || !shape.HasRows()) {
        return positions;
    }
    std::uint64_t corners = _board.GetFittingCorners(shape);
    positions.reserve(static_cast<std::size_t>(std::popcount(corners)));
    while (corners != 0) {
        const int corner = std::countr_zero(corners);
        // Drops the lowest set bit, the corner just read. With corners 0b10100 the loop handles
        // corner 2, then corner 4, which is the search order.
        corners &= corners - 1;
        BlockPosition& position = positions.emplace_back();
        position.reserve(static_cast<std::size_t>(shape.GetOffsetsCount()));
        for (int k = 0; k < shape.GetOffsetsCount(); ++k) {
            // Offsets are index distances on a board of this size: on an 8 by 8 board, corner 10
            // with offsets 0, 8 and 9 gives cells 10, 18 and 19.
            position.emplace_back(_board, corner + shape.GetOffsets()[k]);
        }
    }
    return positions;
}

// Does not stop at the first fit, because each block's own flag has to be refreshed. Null entries
// are skipped, and a list without blocks gives false.
bool BoardController::CanBlocksBePlacedOnBoard(const std::vector<std::shared_ptr<Block>>& blocks) {
    bool anyFits = false;
    for (const auto& block : blocks) {
        if (!block) {
            continue;
        }
        const ShapeMask& prepared = block->GetShapeMask();
        // The block's prepared mask counts only if it was made for this board size, since a mask
        // of another size fits nowhere. Otherwise a new one is built from the grid.
        const bool fits = prepared.GetBoardSize() == _board.GetSize()
                              ? CanBlockBePlacedOnBoard(prepared)
                              : CanBlockBePlacedOnBoard(block->GetSquaresStates());
        block->SetCanBePlacedOnBoard(fits);
        anyFits = anyFits || fits;
    }
    return anyFits;
}

int BoardController::EmulateBlockPlacement(const BlockPosition& targetCells) {
    std::uint64_t cells = 0;
    for (const BoardCell& cell : targetCells) {
        const int index = cell.GetIndex();
        // The range check also keeps the shift below 64, as a board has at most 64 cells; a larger
        // or negative shift would be undefined. Repeated cells merge into one bit.
        if (&cell.GetBoard() == &_board && index >= 0 && index < _board.GetCellsCount()) {
            cells |= std::uint64_t{1} << index;
        }
    }
    return EmulateBlockPlacement(cells);
}

int BoardController::EmulateBlockPlacement(std::uint64_t cells) {
    if (_boardView != nullptr) {
        // Trial placements on the game board would change the real game.
        Plinth::Debug::LogError("Attempt to emulate block placement while having a view attached");
        return 0;
    }
    // The trial frees its complete lines itself, so lines from an earlier search must not remain
    // for ClearCompleteLines to score.
    _currentlyCompleteLines.clear();
    return _board.PlaceTrialSquares(cells);
}

// A cell where a complete row and column cross appears in both lines. On an 8 by 8 board, row 2 is
// 16 to 23 and column 3 is 3, 11, 19 and so on, so 19 is listed twice.
int BoardController::GetCompleteLines() {
    _currentlyCompleteLines.clear();
    const int size = _board.GetSize();
    const BoardMasks::CompleteLines lines = _board.FindCompleteLines();
    for (int row = 0; row < size; ++row) {
        // The shift binds tighter than the mask, so this tests bit number `row`.
        if (lines.Rows >> row & 1) {
            std::vector<int>& line = _currentlyCompleteLines.emplace_back();
            line.reserve(static_cast<std::size_t>(size));
            for (int column = 0; column < size; ++column) {
                line.push_back(row * size + column);
            }
        }
    }
    for (int column = 0; column < size; ++column) {
        if (lines.Columns >> column & 1) {
            std::vector<int>& line = _currentlyCompleteLines.emplace_back();
            line.reserve(static_cast<std::size_t>(size));
            for (int row = 0; row < size; ++row) {
                line.push_back(row * size + column);
            }
        }
    }
    return lines.Count;
}

// Works on the stored lines without searching again, so GetCompleteLines or a preview must have
// run for the current placement.
int BoardController::ClearCompleteLines() {
    const int linesCount = static_cast<int>(_currentlyCompleteLines.size());
    // Takes the lines out, so a second call without a new search clears nothing and scores 0. The
    // clear() after the move puts the member in a known empty state.
    const std::vector<std::vector<int>> lines = std::move(_currentlyCompleteLines);
    _currentlyCompleteLines.clear();

    if (_boardView != nullptr) {
        for (const auto& line : lines) {
            _boardView->SetSquaresSprite(line, nullptr);
        }
        if (_soundPlayer != nullptr) {
            const LineSounds sounds = GetLineSounds(linesCount);
            if (sounds.First != Sound::Invalid) {
                _soundPlayer->PlaySound(sounds.First);
            }
            if (sounds.Second != Sound::Invalid) {
                _soundPlayer->PlaySound(sounds.Second);
            }
        }
    }

    float additionalDelay = 0.0f;
    // The model is free as soon as this loop ends; only the view is staggered. Three lines start
    // with extra delays of 0, 0.1 and 0.2. Freeing a crossing cell twice does no harm.
    for (const auto& line : lines) {
        _board.FreeCells(line);
        if (_boardView != nullptr) {
            _boardView->ClearCells(line, LineClearingAnimationTime, additionalDelay);
            additionalDelay += DelayBetweenClearingLines;
        }
    }
    return _board.GetScoreForCompleteLines(linesCount);
}

void BoardController::CreateSquaresAndLinesPreview(const std::vector<IBoardCellView*>& targetCells,
                                                   const Engine::Sprite& blockSquareSprite) {
    if (_boardView == nullptr) {
        return;
    }
    // Only cells that were free take the preview's square, so only they are freed again:
    // the model ends exactly as it was.
    std::vector<BoardCell> previewed;
    previewed.reserve(targetCells.size());
    for (IBoardCellView* cellView : targetCells) {
        if (cellView == nullptr) {
            continue;
        }
        if (std::optional<BoardCell> cell = cellView->GetCellModel(); cell && cell->IsFree()) {
            cell->Fill(blockSquareSprite);
            previewed.push_back(*cell);
        }
        cellView->CreateChildSquare(blockSquareSprite, true);
    }
    // Must run while the preview squares are in the model, or the lines they complete would not be
    // found. With a null block sprite the filled cells are invisible and complete no line.
    GetCompleteLines();
    for (const auto& line : _currentlyCompleteLines) {
        _boardView->SetSquaresSprite(line, blockSquareSprite);
    }
    // From here the stored lines describe the board as it would be after the drop, not as it is.
    for (BoardCell& cell : previewed) {
        cell.Free();
    }
}

void BoardController::DestroyCellsAndLinesPreview(const std::vector<IBoardCellView*>& targetCells,
                                                  bool isBlockPlaced) {
    if (_boardView == nullptr) {
        return;
    }
    _boardView->DestroyPreviewSquares(targetCells);
    if (isBlockPlaced) {
        // The previewed lines stay: they are what the placement clears right after.
        return;
    }
    // Uses the previewed lines, so it has to come before the new search, which replaces the list.
    for (const auto& line : _currentlyCompleteLines) {
        _boardView->RestoreSquaresSprite(line);
    }
    GetCompleteLines();
}

void BoardController::ClearBoard() {
    _board.FreeAllCells();
    if (_boardView != nullptr) {
        _boardView->ClearAllCells();
    }
}

// A refused list returns before the view is touched. Squares already shown for cells that the
// records free are not removed here, because UpdateBoardView only adds.
bool BoardController::FillBoardWithBoardnfo(
    const std::vector<std::optional<BoardCellInfo>>& boardInfo) {
    if (!_board.FillBoardWithBoardInfo(boardInfo)) {
        return false;
    }
    UpdateBoardView();
    return true;
}

bool BoardController::FillBoardWithBoardnfo(const std::vector<BoardCellInfo>& boardInfo) {
    if (!_board.FillBoardWithBoardInfo(boardInfo)) {
        return false;
    }
    UpdateBoardView();
    return true;
}

void BoardController::UpdateBoardView() {
    if (_boardView == nullptr) {
        return;
    }
    for (int index = 0; index < _board.GetCellsCount(); ++index) {
        if (_board.IsCellFree(index)) {
            continue;
        }
        if (IBoardCellView* cellView = _boardView->GetCellView(index)) {
            // The flag is false for squares that the model holds and true for those of the drop
            // preview.
            cellView->CreateChildSquare(_board.GetCellSprite(index), false);
        }
    }
}

// Collecting into a mask sorts and removes duplicates in one pass: cells 9, 2, 9 set bits 2 and 9
// and come out as 2, 9.
std::vector<int> BoardController::CellsListToIndicesList(const std::vector<BoardCell>& cellsList) const {
    std::uint64_t cells = 0;
    for (const BoardCell& cell : cellsList) {
        const int index = cell.GetIndex();
        if (&cell.GetBoard() == &_board && index >= 0 && index < _board.GetCellsCount()) {
            cells |= std::uint64_t{1} << index;
        }
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(std::popcount(cells)));
    for (; cells != 0; cells &= cells - 1) {
        indices.push_back(std::countr_zero(cells));
    }
    return indices;
}

void BoardController::HighlightCells(const std::vector<int>& cellIndices, bool highlight) {
    // The caller may pass the board's own list, which changes below; walk a copy of it.
    const std::vector<int> indices = cellIndices;
    std::vector<int>& highlighted = _board.GetCurrentlyHighlightedCellsIndices();
    const int size = _board.GetSize();
    // Walks backwards, so highlighting 3, 5 appends 5 and then 3.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const int index = *it;
        if (highlight) {
            // Entries are not checked for duplicates: an index highlighted twice is stored twice,
            // and one removal takes out only its first occurrence.
            highlighted.push_back(index);
        } else if (auto found = std::find(highlighted.begin(), highlighted.end(), index);
                   found != highlighted.end()) {
            highlighted.erase(found);
        }
        if (_boardView == nullptr) {
            continue;
        }
        if (IBoardCellView* cellView = _boardView->GetCellView(index)) {
            // The column goes first and the row second: index 19 on an 8 by 8 board passes 3, 2.
            cellView->SetSprite(
                _boardView->GetBoardCellSpriteByCellPosition(index % size, index / size, size, highlight));
        }
    }
}

Engine::Vector3 BoardController::GetCellPositionByIndex(int index) const {
    return _boardView != nullptr ? _boardView->GetCellPositionByIndex(index) : Engine::Vector3{};
}

void BoardController::ShowGameStartAnimation(const std::vector<Engine::Sprite>& squareSprites,
                                             float animationTime, float delay) {
    if (_boardView == nullptr) {
        return;
    }
    // Drawn only after the view check, so a controller without a view never starts the random
    // generator.
    _boardView->ShowGameStartAnimation(_board, DrawGameStartAnimationType(), squareSprites,
                                       animationTime, delay);
}

void BoardController::ShowEndOfGameAnimation() {
    if (_boardView != nullptr) {
        _boardView->ShowEndOfGameAnimation(EndOfGameAnimationTime);
    }
}

void BoardController::RestoreInitialBoardPosition() {
    if (_boardView != nullptr) {
        _boardView->RestoreInitialPosition();
    }
}

} // namespace BlockPuzzle

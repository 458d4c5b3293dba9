/*
 * Keeps a square board as 64-bit masks, one bit per cell, with a sprite array beside them. A
 * cell's index is y + x * size, and the same index selects its bit and its sprite. Occupied says
 * which cells are taken, Squares which of those show a square, and TrialSprites which display the
 * shared trial sprite instead of their own. Filling goes through FillCell() and freeing through
 * FreeMask(), while SetState() swaps the masks alone.
 */
#include "game/rules/Board.h"

#include "Plinth/Debug.h"
#include "game/rules/Utils.h"

#include <bit>
#include <utility>

namespace BlockPuzzle {

namespace {

// Runs before any mask is built: a side of 8 uses all 64 bits, and a side of 9 would need 81.
int CheckedSize(int size) {
    if (size < 1 || size > Board::MaxSize) {
        Plinth::Debug::LogError("Board: a board of size " + std::to_string(size) +
                                " is not supported (1 to 8); using 8");
        return BoardMasks::DefaultBoardSize;
    }
    return size;
}

// The getters return references, so the empty result has to be an object that outlives the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const Engine::Sprite& NoSprite() {
    static const Engine::Sprite none;
    return none;
}

} // namespace

// The mask is built from the checked _size, not the argument. Members are initialised in
// declaration order, so _size must stay declared before _allCells.
Board::Board(int size) : _size(CheckedSize(size)), _allCells(BoardMasks::AllCells(_size)) {}

std::vector<BoardCell> Board::GetCells() {
    std::vector<BoardCell> cells;
    cells.reserve(static_cast<std::size_t>(GetCellsCount()));
    for (int index = 0; index < GetCellsCount(); ++index) {
        cells.emplace_back(*this, index);
    }
    return cells;
}

std::optional<BoardCell> Board::GetCell(int index) {
    if (!IsInside(index)) {
        return std::nullopt;
    }
    return BoardCell(*this, index);
}

std::optional<BoardCell> Board::GetCellByCoordinates(int x, int y) {
    if (x < 0 || y < 0 || x >= _size || y >= _size) {
        return std::nullopt;
    }
    return BoardCell(*this, y + x * _size);
}

// On a board of size 8, x = 2 and y = 3 give 3 + 2 * 8 = 19. Coordinates off the board give 0,
// which is also the index of (0, 0), so check the range first where the difference matters.
int Board::GetCellIndexByCoordinates(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size || y >= _size) {
        return 0;
    }
    return y + x * _size;
}

void Board::GetCoordinatesByCellIndex(int cellIndex, int& x, int& y) const {
    if (!IsInside(cellIndex)) {
        x = 0;
        y = 0;
        return;
    }
    // Reverses y + x * _size: 19 on a board of size 8 gives x = 2 and y = 3.
    x = cellIndex / _size;
    y = cellIndex % _size;
}

int Board::CountFreeCells() const { return GetCellsCount() - std::popcount(_state.Occupied); }

void Board::FreeCells(const std::vector<int>& cellIndices) {
    std::uint64_t cells = 0;
    for (int index : cellIndices) {
        if (IsInside(index)) {
            // The 64-bit one is needed because indices go beyond the width of an int. A repeated
            // index sets the same bit again, so the cells are freed together in one call.
            cells |= std::uint64_t{1} << index;
        }
    }
    FreeMask(cells);
}

void Board::FreeAllCells() { FreeMask(_allCells); }

const std::map<int, int>& Board::GetScoresByLine() {
    static const std::map<int, int> scores{
        {1, 10}, {2, 30}, {3, 60}, {4, 100}, {5, 150}, {6, 200},
    };
    return scores;
}

// The table holds the score for the whole count, not per line: three lines give 60 in all. A count
// outside it, such as 0 or 7, gives 0.
int Board::GetScoreForCompleteLines(int completeLinesCount) const {
    const auto& scores = GetScoresByLine();
    const auto found = scores.find(completeLinesCount);
    return found == scores.end() ? 0 : found->second;
}

std::vector<BoardCellInfo> Board::GetBoardInfo() const {
    std::vector<BoardCellInfo> info(static_cast<std::size_t>(GetCellsCount()));
    for (int index = 0; index < GetCellsCount(); ++index) {
        auto& record = info[static_cast<std::size_t>(index)];
        record.IsFree = IsCellFree(index);
        if (!record.IsFree) {
            record.SquareSpriteName = GetCellSpriteName(index);
        }
    }
    return info;
}

bool Board::FillBoardWithBoardInfo(const std::vector<std::optional<BoardCellInfo>>& boardInfo) {
    // Checked before the first write, so a refused list changes nothing. A shorter list is
    // accepted, and the cells after its end keep their content.
    if (boardInfo.size() > static_cast<std::size_t>(GetCellsCount())) {
        Plinth::Debug::LogError("Board.FillBoardWithBoardInfo: " + std::to_string(boardInfo.size()) +
                                " cells saved for a board of " + std::to_string(GetCellsCount()) +
                                "; the board is left unchanged");
        return false;
    }
    // Saved boards repeat a handful of square names; load each once.
    std::vector<std::pair<std::string, Engine::Sprite>> loaded;
    for (std::size_t i = 0; i < boardInfo.size(); ++i) {
        // An absent record means "leave this cell alone", unlike a free record, which empties it.
        if (!boardInfo[i]) {
            continue;
        }
        const int index = static_cast<int>(i);
        const BoardCellInfo& record = *boardInfo[i];
        if (record.IsFree) {
            FreeCell(index);
            continue;
        }
        // value_or() returns a temporary, and binding it to a const reference keeps it alive for
        // the rest of this pass.
        const std::string& name = record.SquareSpriteName.value_or(EmptyText());
        if (name.empty()) {
            // A taken cell without a name stays occupied but loses its Squares bit, so it blocks
            // placement without showing a square.
            FillCell(index, nullptr);
            continue;
        }
        Engine::Sprite sprite;
        bool found = false;
        for (const auto& [loadedName, loadedSprite] : loaded) {
            if (loadedName == name) {
                sprite = loadedSprite;
                found = true;
                break;
            }
        }
        if (!found) {
            sprite = Utils::LoadDeviceSpecificSpriteResource("Blocks/" + name);
            loaded.emplace_back(name, sprite);
        }
        FillCell(index, std::move(sprite));
    }
    return true;
}

bool Board::FillBoardWithBoardInfo(const std::vector<BoardCellInfo>& boardInfo) {
    return FillBoardWithBoardInfo(
        std::vector<std::optional<BoardCellInfo>>(boardInfo.begin(), boardInfo.end()));
}

bool Board::IsCellFree(int index) const {
    // An index off the board counts as free, so true alone doesn't prove that the cell exists.
    return !IsInside(index) || (_state.Occupied >> index & 1) == 0;
}

const Engine::Sprite& Board::GetCellSprite(int index) const {
    if (!IsInside(index)) {
        return NoSprite();
    }
    // The trial bit wins over the cell's own sprite. The shared sprite is loaded on first request,
    // and the separate flag keeps a load from being repeated even if it gave a null sprite.
    if (_state.TrialSprites >> index & 1) {
        if (!_trialSpriteLoaded) {
            _trialSpriteLoaded = true;
            _trialSprite = Utils::LoadDeviceSpecificSpriteResource(
                std::string("Blocks/") + TrialSquareSpriteName + ".png");
        }
        return _trialSprite;
    }
    return _sprites[static_cast<std::size_t>(index)];
}

const std::string& Board::GetCellSpriteName(int index) const {
    if (!IsInside(index)) {
        return EmptyText();
    }
    // Tests the trial bit first, as GetCellSprite() does, so that name and sprite describe the
    // same picture.
    if (_state.TrialSprites >> index & 1) {
        static const std::string trialName = TrialSquareSpriteName;
        return trialName;
    }
    return Engine::SpriteName(_sprites[static_cast<std::size_t>(index)]);
}

void Board::FillCell(int index, Engine::Sprite squareSprite) {
    if (!IsInside(index)) {
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << index;
    _state.Occupied |= bit;
    // Without this the getters would go on reporting the trial sprite instead of the one stored
    // below.
    _state.TrialSprites &= ~bit;
    // The sprite must be tested before it is moved into the array.
    if (squareSprite) {
        _state.Squares |= bit;
    } else {
        _state.Squares &= ~bit;
    }
    _sprites[static_cast<std::size_t>(index)] = std::move(squareSprite);
}

void Board::FreeCell(int index) {
    if (IsInside(index)) {
        FreeMask(std::uint64_t{1} << index);
    }
}

void Board::SetState(const BoardState& state) {
    // Occupied is trimmed to the board first because Squares is then trimmed against it: Occupied
    // 0110 with Squares 1100 leaves Squares 0100. _sprites is not touched, so cells without a
    // trial bit show whatever the array already holds.
    _state.Occupied = state.Occupied & _allCells;
    _state.Squares = state.Squares & _state.Occupied;
    _state.TrialSprites = state.TrialSprites & _allCells;
}

} // namespace BlockPuzzle

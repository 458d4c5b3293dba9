/*
 * Keeps the pool of offered blocks and its view in step. Creating a block looks up its scheme,
 * trims it, stores the model and then wires the new view's callbacks to this controller. During a
 * drag those callbacks are passed on as events, and when a block has landed it is taken out of the
 * pool, its view is destroyed and its square count is raised for the listeners. The view may be
 * null, in which case the model is still kept up to date.
 */
#include "game/rules/BlockPoolController.h"

#include "Plinth/Debug.h"
#include "game/rules/Block.h"
#include "game/rules/BlockController.h"
#include "game/rules/IBlockPoolView.h"
#include "game/rules/Utils.h"

#include <algorithm>
#include <utility>

namespace BlockPuzzle {

namespace {

// Treats anything outside the scheme as no square, which lets rows of unequal length be read
// without a bounds test at each caller.
bool EntryAt(const SquaresGrid& scheme, std::size_t row, std::size_t column) {
    return row < scheme.size() && column < scheme[row].size() && scheme[row][column];
}

} // namespace

BlockPoolController::BlockPoolController(BlockPool& blockPool, IBlockPoolView* blockPoolView)
    : _blockPool(blockPool), _blockPoolView(blockPoolView) {
    if (_blockPoolView != nullptr) {
        _blockPoolView->Setup();
    }
}

// Fills an empty pool only, so blocks still on offer are never topped up. Shapes beyond the pool's
// limit are ignored: with a limit of 3 and five valid shapes, the first three become blocks.
void BlockPoolController::FillBlockPool(const std::vector<Shape>& shapes) {
    if (!_blockPool.IsEmpty()) {
        return;
    }
    for (const Shape shape : shapes) {
        CreateBlock(shape);
    }
}

// The model enters the pool before its view is made, so a block remains on offer even when no view
// could be created. An unknown shape, or one whose scheme has no squares, adds nothing and takes
// up no place.
void BlockPoolController::CreateBlock(Shape shape) {
    if (BlocksCount() >= MaxBlocksCount()) {
        return;
    }
    const Engine::Sprite sprite = _blockPool.GetSquareSpriteByShape(shape);
    const std::optional<SquaresGrid> scheme = _blockPool.GetSquaresSchemeByShape(shape);
    if (!scheme) {
        // Logged by the lookup; a block cannot be built without its squares.
        return;
    }
    // The view is given both grids, the full scheme and this trimmed one, while the block keeps
    // the trimmed one alone.
    SquaresGrid trimmed = CutoffEmptyRowsAndColumns(scheme).value_or(SquaresGrid{});
    if (trimmed.empty()) {
        // A block without squares could never be dropped, yet would count as fitting and
        // hold the game over back.
        Plinth::Debug::LogError("BlockPoolController.CreateBlock: the scheme of shape " +
                                std::string(Utils::GetShapeName(shape)) + " has no square; no block is made");
        return;
    }
    auto block = std::make_shared<Block>(shape, sprite, trimmed);
    _blockPool.GetBlocks().push_back(block);

    if (_blockPoolView == nullptr) {
        return;
    }
    IBlockView* blockView = _blockPoolView->CreateBlockView(shape, sprite, *scheme, trimmed);
    if (blockView == nullptr) {
        return;
    }
    // The callbacks stay with the view and may be called after this controller is gone. Each one
    // locks this token first and does nothing once _alive has been released, so the captured this
    // is not used too late.
    const std::weak_ptr<bool> alive = _alive;
    blockView->SetOnBlockTargetCellsUpdated(
        [this, alive](const IBlockView::CellViews& cells, const Engine::Sprite& squareSprite) {
            if (alive.lock()) {
                OnBlockTargetCellsUpdated(cells, squareSprite);
            }
        });
    blockView->SetOnBlockPositionChanged([this, alive](const IBlockView::CellViews& cells, bool placed) {
        if (alive.lock()) {
            OnBlockPositionChanged(cells, placed);
        }
    });
    // Raised by the view once the landing is over; until then the block still counts as part of
    // the pool.
    blockView->SetOnBlockPlacementFinished([this, alive](IBlockView* view) {
        if (alive.lock()) {
            OnBlockRemovedFromPool(view);
        }
    });
    // The controller's delegates live in the view; the object itself is not needed after.
    [[maybe_unused]] const BlockController controller(block, blockView);
}

// Empties the model before the view. A block still landing at this moment is no longer found in
// the pool when it finishes, and so scores nothing.
void BlockPoolController::ClearBlockPool() {
    _blockPool.GetBlocks().clear();
    if (_blockPoolView != nullptr) {
        _blockPoolView->Clear();
    }
}

void BlockPoolController::ClearBlockPoolWithAnimation(float animationTime, float delay) {
    _blockPool.GetBlocks().clear();
    if (_blockPoolView != nullptr) {
        _blockPoolView->ClearWithAnimation(animationTime, delay);
    }
}

void BlockPoolController::ShowGameStartAnimation(float animationTime, float delay) {
    if (_blockPoolView != nullptr) {
        _blockPoolView->ShowGameStartAnimation(animationTime, delay);
    }
}

void BlockPoolController::UpdateBlocksState() {
    if (_blockPoolView != nullptr) {
        _blockPoolView->UpdateBlocksState();
    }
}

// Passes a failed lookup straight through: an unknown shape gives no grid, whereas a scheme
// without squares gives an empty one.
std::optional<SquaresGrid> BlockPoolController::GetSquaresStates(Shape shape) const {
    return CutoffEmptyRowsAndColumns(_blockPool.GetSquaresSchemeByShape(shape));
}

// Drops every empty row and column, inner ones included, so squares in columns 0 and 2 alone end
// up side by side. For example, squares at row 1 column 1, row 2 column 1 and row 2 column 2 keep
// columns 1 and 2 and rows 1 and 2, giving the rows {true, false} and {true, true}.
std::optional<SquaresGrid> BlockPoolController::CutoffEmptyRowsAndColumns(
    const std::optional<SquaresGrid>& squaresScheme) {
    if (!squaresScheme) {
        return std::nullopt;
    }
    const SquaresGrid& scheme = *squaresScheme;
    // Columns are counted over the first row's length, as the scheme's width.
    const std::size_t width = scheme.empty() ? 0 : scheme.front().size();
    // The kept columns are settled first, over the whole scheme, so every output row has the same
    // width.
    std::vector<std::size_t> keptColumns;
    for (std::size_t column = 0; column < width; ++column) {
        if (!IsColumnEmpty(scheme, static_cast<int>(column))) {
            keptColumns.push_back(column);
        }
    }
    SquaresGrid trimmed;
    for (std::size_t row = 0; row < scheme.size(); ++row) {
        if (IsRowEmpty(scheme, static_cast<int>(row))) {
            continue;
        }
        std::vector<bool>& kept = trimmed.emplace_back();
        kept.reserve(keptColumns.size());
        for (const std::size_t column : keptColumns) {
            kept.push_back(EntryAt(scheme, row, column));
        }
    }
    return trimmed;
}

// An index outside the scheme counts as empty, as does a row of length zero.
bool BlockPoolController::IsRowEmpty(const SquaresGrid& squaresScheme, int rowIndex) {
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= squaresScheme.size()) {
        return true;
    }
    const auto& row = squaresScheme[static_cast<std::size_t>(rowIndex)];
    return std::none_of(row.begin(), row.end(), [](bool square) { return square; });
}

// A row too short to reach the column counts as having no square there, so a column beyond every
// row is empty.
bool BlockPoolController::IsColumnEmpty(const SquaresGrid& squaresScheme, int columnIndex) {
    if (columnIndex < 0) {
        return true;
    }
    for (std::size_t row = 0; row < squaresScheme.size(); ++row) {
        if (EntryAt(squaresScheme, row, static_cast<std::size_t>(columnIndex))) {
            return false;
        }
    }
    return true;
}

void BlockPoolController::SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                                          std::function<void()> onBlockReturnedToPool) {
    if (_blockPoolView != nullptr) {
        _blockPoolView->SubscribeToBlockSelectionEvents(std::move(onBlockSelected),
                                                        std::move(onBlockReturnedToPool));
    }
}

Engine::Vector3 BlockPoolController::GetMiddleBlockPosition() const {
    return _blockPoolView != nullptr ? _blockPoolView->GetMiddleBlockPosition() : Engine::Vector3{};
}

void BlockPoolController::OnBlockTargetCellsUpdated(const IBlockView::CellViews& targetCells,
                                                    const Engine::Sprite& blockSquareSprite) {
    OnBlockTargetCellsUpdatedAction.Raise(targetCells, blockSquareSprite);
}

void BlockPoolController::OnBlockPositionChanged(const IBlockView::CellViews& oldTargetCells,
                                                 bool isBlockPlaced) {
    OnBlockPositionChangedAction.Raise(oldTargetCells, isBlockPlaced);
}

// Finishes a placement. The order matters: the model is fetched through the view, so that has to
// happen before the view is destroyed, and the score event comes last, when the pool no longer
// holds the block. After the last block has landed, listeners therefore already see an empty pool.
void BlockPoolController::OnBlockRemovedFromPool(IBlockView* blockView) {
    if (blockView == nullptr) {
        return;
    }
    // This shared pointer keeps the block alive after it is erased from the pool and its view is
    // gone.
    const std::shared_ptr<Block> block = blockView->GetBlockModel();
    auto& blocks = _blockPool.GetBlocks();
    const auto found = std::find(blocks.begin(), blocks.end(), block);
    // The null test is needed as well as the search, since a null model would match a null entry
    // in the pool.
    const bool wasInPool = block != nullptr && found != blocks.end();
    if (wasInPool) {
        blocks.erase(found);
    }
    const SquaresCount squaresCount = block ? block->GetSquaresCount() : SquaresCount::Invalid;
    // The view is destroyed even when the block had already left the pool, so a late landing
    // leaves no view behind.
    if (_blockPoolView != nullptr) {
        _blockPoolView->DestroyBlockView(blockView);
    }
    if (!wasInPool) {
        // A block of an emptied pool (a restart or revive while it landed) scores nothing
        // in the new game.
        Plinth::Debug::LogWarning("BlockPoolController: a placed block was no longer in the pool");
        return;
    }
    OnBlockPlacedOnBoard.Raise(squaresCount);
}

} // namespace BlockPuzzle

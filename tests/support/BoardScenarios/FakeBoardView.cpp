/*
 * Stands in for the board's view by logging each drawing or animation call and keeping the
 * squares, pictures and highlights of every cell in memory. DrawBoard has to come first, because
 * it creates the cell views that the index-based methods reach through GetCellView. Cells ask the
 * board for their model through a delegate, and RestoreSquaresSprite uses that to bring pictures
 * back.
 */
#include "tests/support/BoardScenarios/FakeBoardView.h"

#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <algorithm>

namespace BlockPuzzle::Testing {

std::optional<BoardCell> FakeBoardCellView::GetCellModel() const {
    // Without a getter the cell reports no model instead of calling an empty delegate.
    return OnGetCellModel ? OnGetCellModel() : std::nullopt;
}

void FakeBoardCellView::CreateChildSquare(const Engine::Sprite& sprite, bool isPreview) {
    // The sprite goes in twice: one copy stays as created, the other is what highlighting and
    // restoring replace.
    Squares.push_back({sprite, sprite, isPreview, false});
}

void FakeBoardCellView::SetSprite(const Engine::Sprite& sprite) {
    // A null sprite leaves the background as it was.
    if (sprite) {
        Background = sprite;
    }
}

void FakeBoardCellView::OnFill(const Engine::Sprite& sprite) {
    if (OnFillAction) {
        OnFillAction(sprite);
    }
}

void FakeBoardCellView::RemovePreviewSquare() {
    // Removes the first preview only; further ones stay and show up in CountPreviewSquares.
    const auto preview = std::find_if(Squares.begin(), Squares.end(),
                                      [](const FakeSquare& square) { return square.IsPreview; });
    if (preview != Squares.end()) {
        Squares.erase(preview);
    }
}

int FakeBoardCellView::CountPreviewSquares() const {
    return static_cast<int>(std::count_if(Squares.begin(), Squares.end(),
                                          [](const FakeSquare& square) { return square.IsPreview; }));
}

void FakeBoardView::DrawBoard(int size) {
    Calls.push_back("DrawBoard");
    Size = size;
    // Destroys the old cell views, so pointers taken from GetCellView before a redraw are no
    // longer valid.
    Cells.clear();
    for (int index = 0; index < size * size; ++index) {
        Cells.push_back(std::make_unique<FakeBoardCellView>(index));
    }
}

IBoardCellView* FakeBoardView::GetCellView(int index) {
    if (index < 0 || index >= static_cast<int>(Cells.size())) {
        return nullptr;
    }
    return Cells[static_cast<std::size_t>(index)].get();
}

void FakeBoardView::ClearAllCells() {
    Calls.push_back("ClearAllCells");
    for (auto& cell : Cells) {
        cell->RemoveAllSquares();
    }
}

void FakeBoardView::ClearCells(const std::vector<int>& cellIndices, float animationTime,
                               float additionalDelay) {
    Calls.push_back("ClearCells");
    // Only recorded: the squares stay in their cells, unlike in ClearAllCells.
    ClearCellsCalls.push_back({cellIndices, animationTime, additionalDelay});
}

void FakeBoardView::SetSquaresSprite(const std::vector<int>& cellIndices,
                                     const Engine::Sprite& squareSprite) {
    Calls.push_back("SetSquaresSprite");
    SetSquaresSpriteCalls.push_back({cellIndices, squareSprite});
    for (int index : cellIndices) {
        // The cast holds because Cells contains nothing but FakeBoardCellView. An index off the
        // board gives null and is skipped.
        if (auto* cell = static_cast<FakeBoardCellView*>(GetCellView(index))) {
            for (FakeSquare& square : cell->Squares) {
                // Without a sprite the squares keep their picture but still count as highlighted.
                if (squareSprite) {
                    square.Shown = squareSprite;
                }
                square.IsHighlighted = true;
            }
        }
    }
}

void FakeBoardView::RestoreSquaresSprite(const std::vector<int>& cellIndices) {
    Calls.push_back("RestoreSquaresSprite");
    RestoreSquaresSpriteCalls.push_back(cellIndices);
    for (int index : cellIndices) {
        if (auto* cell = static_cast<FakeBoardCellView*>(GetCellView(index))) {
            const std::optional<BoardCell> model = cell->GetCellModel();
            for (FakeSquare& square : cell->Squares) {
                // The picture comes from the board's model and not from the sprite the square was
                // created with. With no model the square shows nothing.
                square.Shown = model ? model->GetSquareSprite() : nullptr;
                square.IsHighlighted = false;
            }
        }
    }
}

void FakeBoardView::DestroyPreviewSquares(const std::vector<IBoardCellView*>& targetCells) {
    Calls.push_back("DestroyPreviewSquares");
    for (IBoardCellView* cell : targetCells) {
        // TargetCells puts null in the list for an index off the board.
        if (cell != nullptr) {
            static_cast<FakeBoardCellView*>(cell)->RemovePreviewSquare();
        }
    }
}

Engine::Sprite FakeBoardView::GetBoardCellSpriteByCellPosition(int column, int row, int size,
                                                               bool highlight) {
    CellSpriteRequests.push_back({column, row, size, highlight});
    // The name has the row first although the column is the first parameter: column 2, row 5 with
    // highlight gives "tutorial_cell_5_2".
    return MakeSprite(std::string(highlight ? "tutorial_" : "") + "cell_" + std::to_string(row) + "_" +
                      std::to_string(column));
}

Engine::Vector3 FakeBoardView::GetCellPositionByIndex(int index) const {
    // Before DrawBoard Size is 0, so every index ends here and the division below cannot be by
    // zero.
    if (index < 0 || index >= Size * Size) {
        return {};
    }
    // One unit per cell with rows going down: on a board of size 8, index 10 is column 2, row 1,
    // at (2, -1, 0).
    return {static_cast<float>(index % Size), static_cast<float>(-(index / Size)), 0.0f};
}

void FakeBoardView::ShowGameStartAnimation(const Board&, GameStartAnimationType animationType,
                                           const std::vector<Engine::Sprite>& squareSprites,
                                           float animationTime, float delay) {
    Calls.push_back("ShowGameStartAnimation");
    // Keeps the number of sprites, not the sprites themselves.
    StartAnimationCalls.push_back({animationType, squareSprites.size(), animationTime, delay});
}

void FakeBoardView::ShowEndOfGameAnimation(float time) {
    Calls.push_back("ShowEndOfGameAnimation");
    EndOfGameAnimationCalls.push_back(time);
}

void FakeBoardView::RestoreInitialPosition() { Calls.push_back("RestoreInitialPosition"); }

std::vector<IBoardCellView*> FakeBoardView::TargetCells(const std::vector<int>& indices) {
    std::vector<IBoardCellView*> cells;
    for (int index : indices) {
        // One entry per index in the same order, null where the index is off the board, so
        // positions still match the input.
        cells.push_back(GetCellView(index));
    }
    return cells;
}

} // namespace BlockPuzzle::Testing

#pragma once
// What the board rules need of the board's view. The presentation's board view implements
// it; a trial board simply has none. Main thread only; the view animates after a call
// returns (delayed calls and tweens), the rules never wait.
#include "game/rules/IBoardCellView.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <vector>

namespace BlockPuzzle {

class Board;

/// The orders in which the start-of-game show clears its board of squares.
enum class GameStartAnimationType : std::int32_t {
    Invalid = -1,
    StartFromTop = 0,
    StartFromBottom = 1,
    StartFromTopAndBottom = 2,
    StartFromCenter = 3,
};

class IBoardView {
public:
    virtual ~IBoardView() = default;

    /// Builds the grid of `size` by `size` cell views.
    virtual void DrawBoard(int size) = 0;
    /// The view of cell `index`, or null outside the grid. Owned by the view, alive as long
    /// as the board view.
    virtual IBoardCellView* GetCellView(int index) = 0;

    /// Every cell removes all its squares at once.
    virtual void ClearAllCells() = 0;
    /// Removes the squares of the listed cells one after another in board index order, the
    /// k-th (from 1) after `additionalDelay` + k * `animationTime` / count seconds.
    virtual void ClearCells(const std::vector<int>& cellIndices, float animationTime,
                            float additionalDelay) = 0;
    /// The squares of the listed cells show `squareSprite` (null: keep their own picture)
    /// and start their highlight.
    virtual void SetSquaresSprite(const std::vector<int>& cellIndices,
                                  const Engine::Sprite& squareSprite) = 0;
    /// The squares of the listed cells show their cell model's sprite again and end their
    /// highlight.
    virtual void RestoreSquaresSprite(const std::vector<int>& cellIndices) = 0;
    /// Removes the preview square of each given cell view.
    virtual void DestroyPreviewSquares(const std::vector<IBoardCellView*>& targetCells) = 0;

    /// The background picture of a cell: a corner or the central one, in its tutorial
    /// variant when `highlight`.
    virtual Engine::Sprite GetBoardCellSpriteByCellPosition(int column, int row, int size,
                                                            bool highlight) = 0;
    /// The world position of cell `index`; the zero vector outside the grid.
    virtual Engine::Vector3 GetCellPositionByIndex(int index) const = 0;

    /// The start-of-game show: one square per cell from `squareSprites`, cleared in
    /// `animationType`'s order; the model is not touched.
    virtual void ShowGameStartAnimation(const Board& board, GameStartAnimationType animationType,
                                        const std::vector<Engine::Sprite>& squareSprites,
                                        float animationTime, float delay) = 0;
    /// The end-of-game show over `time` seconds.
    virtual void ShowEndOfGameAnimation(float time) = 0;
    /// Moves the board back to where it was drawn.
    virtual void RestoreInitialPosition() = 0;
};

} // namespace BlockPuzzle

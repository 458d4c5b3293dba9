#pragma once
// The board on screen: a grid of cell views around the board object, the board's
// background drawn sliced behind them, and every animation of the board (the drop preview
// and the lines it would complete, the staggered clearing of lines, the start-of-game
// show and the end-of-game fade). The board rules decide what to show and when; this view
// only shows it, with delayed calls and tweens started by the calls below. Main thread.
//
// The board object carries a sprite renderer for its background. The layout (the game
// view controller) sets CellSize, Width and YPosition before the rules draw the board.
#include "game/presentation/Board/BoardCellView.h"
#include "game/presentation/Board/ObjectTemplate.h"
#include "game/rules/IBoardView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace BlockPuzzle {

class ISoundPlayer;

class BoardView : public Engine::Component, public IBoardView {
public:
    /// The frame that the background adds around the cells, in world units.
    static constexpr float BorderOffset = 0.29f;
    /// The physics layer of the cells' colliders, which the dragged blocks' rays look for.
    static constexpr const char* BoardCellLayerName = "BoardCell";

    /// The cell object copied for every cell: a BoardCellView, a sprite renderer, a box
    /// collider on the "BoardCell" layer and a CellSpriteChangeController.
    ObjectTemplate BoardCellTemplate;
    /// The square object handed to every cell view.
    ObjectTemplate BlockSquareTemplate;
    /// Plays Sound.GameStarted1 in the start and end shows; may be null. Not owned.
    ISoundPlayer* SoundPlayer = nullptr;

    /// Where the board was drawn.
    Engine::Vector3 InitialPosition;
    /// The board's y, the side of one cell and the board's width; set by the layout.
    float YPosition = 0.0f;
    float CellSize = 1.0f;
    float Width = 0.0f;

    // IBoardView
    /// Builds the grid around the board object's origin, sizes the background, then moves
    /// the board to YPosition (raised by half the bottom safe-area inset). Cells of an
    /// earlier drawing are destroyed first.
    void DrawBoard(int size) override;
    IBoardCellView* GetCellView(int index) override { return GetCell(index); }
    void ClearAllCells() override;
    void ClearCells(const std::vector<int>& cellIndices, float animationTime, float additionalDelay) override;
    void SetSquaresSprite(const std::vector<int>& cellIndices, const Engine::Sprite& squareSprite) override;
    void RestoreSquaresSprite(const std::vector<int>& cellIndices) override;
    void DestroyPreviewSquares(const std::vector<IBoardCellView*>& targetCells) override;
    Engine::Sprite GetBoardCellSpriteByCellPosition(int column, int row, int size, bool highlight) override;
    Engine::Vector3 GetCellPositionByIndex(int index) const override;
    /// One square of `squareSprites[i]` over each cell i, cleared in `animationType`'s order
    /// so that the last goes `delay` + animationTime / 2 from now. The squares the cells
    /// already hold (a restored game) stay; Sound.GameStarted1 plays after `delay`.
    void ShowGameStartAnimation(const Board& board, GameStartAnimationType animationType,
                                const std::vector<Engine::Sprite>& squareSprites, float animationTime,
                                float delay) override;
    void ShowEndOfGameAnimation(float time) override;
    void RestoreInitialPosition() override;

    // The other clearing orders; the same staggering rule as ClearCells.
    void ClearCellsReversed(const std::vector<int>& cellIndices, float animationTime, float additionalDelay);
    void ClearCellsFromTwoSides(const std::vector<int>& cellIndices, float animationTime, float additionalDelay);
    void ClearCellsFromCenter(const Board& board, const std::vector<int>& cellIndices, float animationTime,
                              float additionalDelay);

    /// The order ClearCellsFromCenter visits a board of `size`: a clockwise spiral from the
    /// upper left of the central cells, each cell once.
    static std::vector<int> GetCenterSpiralOrder(int size);
    static bool IsCornerCell(int column, int row, int size);

    /// Cells per side of the last drawing (0 before).
    int GetSize() const { return _size; }
    /// The view of cell `index` (row × size + column, row 0 at the top), or null.
    BoardCellView* GetCell(int index) const;
    int GetCellsCount() const { return static_cast<int>(_cells.size()); }

private:
    enum class ClearOrder { Forward, Reversed, TwoSides, Center };
    struct ClearStep {
        int Cell = 0;
        float Delay = 0.0f;
    };
    /// When each listed cell's turn comes: the k-th (from 1) of a walk after
    /// additionalDelay + k × animationTime / (number listed); unlisted cells use no step.
    std::vector<ClearStep> ScheduleClearing(ClearOrder order, const std::vector<int>& cellIndices, float animationTime,
                                            float additionalDelay) const;
    void ClearInOrder(ClearOrder order, const std::vector<int>& cellIndices, float animationTime,
                      float additionalDelay, SquareDestroyAnimationType type);

    std::vector<Engine::Handle<BoardCellView>> _cells;
    int _size = 0;
};

} // namespace BlockPuzzle

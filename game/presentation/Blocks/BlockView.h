#pragma once
// One block of the pool on screen, and the only place where a touch turns into a move: a
// touch lifts the block, it follows the finger, rays from its squares find the board cells
// under them, it reports which free cells it would take, and on release it either hands
// itself over for placement or flies back to its anchor in the pool. It knows nothing of
// the rules: the model comes through OnGetBlockModel and every decision is taken by the
// controllers behind its delegates. Created by BlockPoolView::CreateBlockView.
//
// Two races of a quick hand are closed here: the one target update that follows the lift
// is cancelled by the release, so a block released before it ran leaves no preview behind;
// and a block that flies back forgets its target cells and ends its hold, so a release
// that comes later cannot place it. A hold cut off by a lost focus (the platform cancels
// the pointer) ends with the block back in its slot when the focus returns. Main thread only.
#include "game/rules/IBlockView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Scheduler.h"
#include "platform/tween/Tweener.h"

#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace BlockPuzzle {

class BoardCellView;
class ISoundPlayer;

class BlockView : public Engine::Component,
                  public IBlockView,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerDragHandler,
                  public Engine::IPointerUpHandler {
public:
    static constexpr float BlockPositionVerticalOffsetDuringMove = 3.0f;
    static constexpr float FrontLevelZPosition = -50.0f;
    static constexpr float TargetSquaresZPositionOnBoard = -10.0f;
    static constexpr float BlockMovementAnimationTime = 0.125f;
    static constexpr float BlockMoveUpAnimationTime = 0.025f;
    /// The pointer must move this far (x and y) from the touch before the block follows it.
    static constexpr float DragThreshold = 0.3f;
    static constexpr float RayLength = 100.0f;
    static constexpr Engine::Color CantBePlacedColor{0.5f, 0.5f, 0.5f, 1.0f};

    /// The pointer's world position when it went down on the block; empty while not held.
    std::optional<Engine::Vector3> InitialMouseDownPosition;
    /// The pointer's world position at the last target update.
    Engine::Vector3 Point;
    /// The block's local position under its anchor.
    std::optional<Engine::Vector3> LocalPosition;
    Engine::Vector3 BlockScaleInPool{0.4f, 0.4f, 1.0f};
    /// The scale while held, at which the squares match the board's cells.
    Engine::Vector3 BlockScaleOnBoard{1.0f, 1.0f, 1.0f};
    /// BlockSelected and BlockPlacedOnBoard; may be null. Not owned.
    ISoundPlayer* SoundPlayer = nullptr;

    /// The world position of the anchor that holds the block.
    const std::optional<Engine::Vector3>& GetParentPosition() const { return _parentPosition; }
    void SetParentPosition(std::optional<Engine::Vector3> position) { _parentPosition = position; }

    /// Appends a square (row-major over the shape's scheme); square i pairs with target cell i.
    void AddSquare(Engine::GameObject* square);
    /// The squares that still exist, in order.
    std::vector<Engine::GameObject*> GetSquares() const;
    int GetSquaresCount() const { return static_cast<int>(_squares.size()); }
    /// The cells the block would take if released now (empty, or one per square), as cell
    /// views; a cell destroyed meanwhile reads as null.
    CellViews GetTargetCells() const;

    // IBlockView
    void SetOnBlockTargetCellsUpdated(TargetCellsUpdatedAction action) override { _onTargetCellsUpdated = std::move(action); }
    void SetOnBlockPositionChanged(PositionChangedAction action) override { _onPositionChanged = std::move(action); }
    void SetOnBlockPlacementStarted(PlacementStartedAction action) override { _onPlacementStarted = std::move(action); }
    void SetOnBlockPlacementFinished(PlacementFinishedAction action) override { _onPlacementFinished = std::move(action); }
    void SetOnGetBlockModel(BlockModelGetter getter) override { _getBlockModel = std::move(getter); }
    void AddOnBlockSelected(std::function<void()> handler) override { _onBlockSelected.push_back(std::move(handler)); }
    void AddOnBlockReturnedToPool(std::function<void()> handler) override { _onReturnedToPool.push_back(std::move(handler)); }
    std::shared_ptr<Block> GetBlockModel() const override;
    /// The squares fly onto the cells (square i onto cell i) and become their children; the
    /// placement is reported finished BlockMovementAnimationTime later.
    void OnPlacedOnBoard(const CellViews& targetCells) override;
    /// White when the model fits somewhere, else grey.
    void UpdateBlockState() override;

    void SetSprite(const Engine::Sprite& sprite);
    void SetColor(Engine::Color color);
    /// Records ParentPosition (the anchor's world position) and LocalPosition.
    void SetParentAndLocalPositions();
    void FinishBlockPlacement();

    // The drag, step by step (the pointer handlers call them).
    /// Lifts the block above the touch and sizes it to the board's cells.
    void MoveUpAndZoom();
    /// Moves the block to the pointer and looks for the cells under its squares.
    void TryToUpdateTargetCells();
    /// The squares take the line-highlight picture over a line the drop would complete.
    void TryToHighlightSquareBlocks();
    /// Reports the target left, flies back to the anchor and forgets the target.
    void ReturnToInitialPosition();

    bool IsHeld() const { return InitialMouseDownPosition.has_value(); }
    bool IsPlacing() const { return _isPlacing; }

    /// Sets z to `zPos` at once, then moves x and y to `position` over `time` (quadratic
    /// ease-out); at the end the object stands at `position`, or, when another tween still
    /// runs on it, keeps its x and y and takes only `position.z`.
    static Tween::Tweener SetTargetPosition(Engine::Transform* transform, Engine::Vector3 position, float zPos,
                                            float time);
    /// Scales to `scale` over `time` (quadratic ease-out), exactly `scale` at the end unless
    /// another tween still runs on the object.
    static Tween::Tweener SetTargetScale(Engine::Transform* transform, Engine::Vector3 scale, float time);
    /// SetTargetPosition in front of everything (FrontLevelZPosition).
    static Tween::Tweener MoveToPosition(Engine::Transform* transform, Engine::Vector3 position, float time);

    // Engine pointer handlers.
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerDrag(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    /// Replaces the target with `newTargetCells`: position changed with the old one, then
    /// target cells updated with the new one and the first square's picture.
    void UpdateTargetCells(std::vector<Engine::Handle<BoardCellView>> newTargetCells);
    /// Forgets the target, reporting it left when there was one.
    void AbandonTargetCells();
    bool IsDragThresholdPassed() const;
    void RaisePositionChanged(bool isBlockPlaced);
    void UnhighlightSquares();

    std::optional<Engine::Vector3> _parentPosition;
    std::vector<Engine::Handle<Engine::GameObject>> _squares;
    std::vector<Engine::Handle<BoardCellView>> _targetCells;
    Engine::Vector3 _pointerWorldPosition;
    int _pointerId = 0; ///< the pointer that went down on the block
    Engine::DelayedCall _liftUpdate;
    Engine::DelayedCall _placementFinish;
    Tween::Tweener _moveTween; ///< the last flight of the block itself
    Tween::Tweener _zoomTween; ///< the last scale change of the block
    bool _isPlacing = false;

    TargetCellsUpdatedAction _onTargetCellsUpdated;
    PositionChangedAction _onPositionChanged;
    PlacementStartedAction _onPlacementStarted;
    PlacementFinishedAction _onPlacementFinished;
    BlockModelGetter _getBlockModel;
    std::vector<std::function<void()>> _onBlockSelected;
    std::vector<std::function<void()>> _onReturnedToPool;
};

} // namespace BlockPuzzle

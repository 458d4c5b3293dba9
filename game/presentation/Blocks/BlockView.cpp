/*
 * Turns a touch on a pool block into a drag and then a drop or a flight back.
 * InitialMouseDownPosition marks the hold, and together with _isPlacing it decides which pointer
 * events still count. A drag step past the threshold moves the block under the finger, casts rays
 * from its squares and rebuilds _targetCells; listeners are told about the old target before it is
 * replaced or cleared. A release passes a full target to the placement callback or runs
 * ReturnToInitialPosition. OnPlacedOnBoard sets _isPlacing, which is never cleared here, so a
 * block being placed ignores further touches.
 */
#include "game/presentation/Blocks/BlockView.h"

#include "game/presentation/Board/BoardCellView.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/Board/Square.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/rules/Block.h"
#include "game/rules/ISoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace BlockPuzzle {

namespace {

// A mask with a single layer's bit, so colliders on other layers cannot stop a ray before it
// reaches a cell.
std::uint32_t BoardCellMask() {
    return Engine::LayerMask::Bit(Engine::LayerMask::DefineLayer(BoardView::BoardCellLayerName));
}

} // namespace

// --- squares and target ----------------------------------------------------------------

void BlockView::AddSquare(Engine::GameObject* square) {
    if (square != nullptr) {
        _squares.push_back(square->GetHandle());
    }
}

// Destroyed squares are left out, so the result can be shorter than _squares, whose size still
// counts them.
std::vector<Engine::GameObject*> BlockView::GetSquares() const {
    std::vector<Engine::GameObject*> squares;
    for (const Engine::Handle<Engine::GameObject>& handle : _squares) {
        if (Engine::GameObject* square = handle.Get()) {
            squares.push_back(square);
        }
    }
    return squares;
}

// Unlike GetSquares, this keeps a null for a destroyed cell, so that index i still belongs to
// square i.
IBlockView::CellViews BlockView::GetTargetCells() const {
    CellViews cells;
    cells.reserve(_targetCells.size());
    for (const Engine::Handle<BoardCellView>& handle : _targetCells) {
        cells.push_back(handle.Get());
    }
    return cells;
}

std::shared_ptr<Block> BlockView::GetBlockModel() const { return _getBlockModel ? _getBlockModel() : nullptr; }

void BlockView::SetSprite(const Engine::Sprite& sprite) {
    for (Engine::GameObject* square : GetSquares()) {
        if (auto* renderer = square->GetComponent<Engine::SpriteRenderer>()) {
            renderer->SetSprite(sprite);
        }
    }
}

void BlockView::SetColor(Engine::Color color) {
    for (Engine::GameObject* square : GetSquares()) {
        if (auto* renderer = square->GetComponent<Engine::SpriteRenderer>()) {
            renderer->SetColor(color);
        }
    }
}

// Without a model the squares keep the colour they have.
void BlockView::UpdateBlockState() {
    if (const std::shared_ptr<Block> block = GetBlockModel()) {
        SetColor(block->CanBePlacedOnBoard() ? Engine::Color::White() : CantBePlacedColor);
    }
}

// ReturnToInitialPosition adds these two values to find the way home, so they must be recorded
// while the block rests in its slot. With no parent, the anchor position recorded earlier stays.
void BlockView::SetParentAndLocalPositions() {
    Engine::Transform* transform = GetTransform();
    if (const Engine::Transform* parent = transform->GetParent()) {
        _parentPosition = parent->GetPosition();
    }
    LocalPosition = transform->GetLocalPosition();
}

// --- tween operations ------------------------------------------------------------------

Tween::Tweener BlockView::SetTargetPosition(Engine::Transform* transform, Engine::Vector3 position, float zPos,
                                            float time) {
    if (transform == nullptr) {
        return {};
    }
    const Engine::Vector3 now = transform->GetPosition();
    // The depth changes before the flight starts, so the object is drawn at zPos all the way and
    // takes position.z on arrival.
    transform->SetPosition({now.x, now.y, zPos});
    // The completion runs later, when the object may be gone, so it holds a handle and not the
    // transform.
    const Engine::Handle<Engine::GameObject> handle = transform->GetGameObject().GetHandle();
    return Tween::MoveXY(transform, position.XY(), time).OnComplete([handle, position] {
        Engine::GameObject* object = handle.Get();
        if (object == nullptr) {
            return;
        }
        Engine::Transform* t = object->GetTransform();
        // Another tween on the object means a newer move may already be under way; snapping x and
        // y to this old destination would make it jump.
        if (Tween::IsTweening(Tween::TargetKey(object))) {
            const Engine::Vector3 at = t->GetPosition();
            t->SetPosition({at.x, at.y, position.z});
        } else {
            t->SetPosition(position);
        }
    });
}

Tween::Tweener BlockView::SetTargetScale(Engine::Transform* transform, Engine::Vector3 scale, float time) {
    if (transform == nullptr) {
        return {};
    }
    // As with the position, the final scale is written only if the object still exists and nothing
    // else is animating it.
    const Engine::Handle<Engine::GameObject> handle = transform->GetGameObject().GetHandle();
    return Tween::Scale(transform, scale, time).OnComplete([handle, scale] {
        Engine::GameObject* object = handle.Get();
        if (object != nullptr && !Tween::IsTweening(Tween::TargetKey(object))) {
            object->GetTransform()->SetLocalScale(scale);
        }
    });
}

Tween::Tweener BlockView::MoveToPosition(Engine::Transform* transform, Engine::Vector3 position, float time) {
    return SetTargetPosition(transform, position, FrontLevelZPosition, time);
}

// --- the drag --------------------------------------------------------------------------

void BlockView::OnPointerDown(const Engine::PointerEventData& data) {
    if (_isPlacing) {
        // Its squares are already flying onto the board.
        return;
    }
    _pointerId = data.PointerId;
    // Set together with the touch point, so the measured distance starts at zero and the update
    // after the lift does not use a position left from an earlier hold.
    _pointerWorldPosition = data.WorldPosition;
    InitialMouseDownPosition = data.WorldPosition;
    MoveUpAndZoom();
    if (SoundPlayer != nullptr) {
        SoundPlayer->PlaySound(Sound::BlockSelected);
    }
    const auto handlers = _onBlockSelected; // a handler may add handlers
    for (const auto& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

void BlockView::OnPointerDrag(const Engine::PointerEventData& data) {
    if (!IsHeld() || _isPlacing) {
        return;
    }
    // Recorded even below the threshold, because the delayed update after the lift reads it too.
    _pointerWorldPosition = data.WorldPosition;
    if (!IsDragThresholdPassed()) {
        return;
    }
    // The order matters: highlighting reads the linkedCell that the target update writes to each
    // square.
    TryToUpdateTargetCells();
    TryToHighlightSquareBlocks();
}

void BlockView::OnPointerUp(const Engine::PointerEventData& /*data*/) {
    // The target update that follows the lift must not run for a released block.
    _liftUpdate.Cancel();
    if (!IsHeld() || _isPlacing) {
        return;
    }
    // A drop needs one living cell per square. With four squares, three cells or four cells of
    // which one was destroyed send the block back.
    const bool hasFullTarget = !_targetCells.empty() && _targetCells.size() == _squares.size() &&
                               std::all_of(_targetCells.begin(), _targetCells.end(),
                                           [](const Engine::Handle<BoardCellView>& h) { return h.IsValid(); });
    if (!hasFullTarget) {
        ReturnToInitialPosition();
        return;
    }
    // The hold ends before any callback runs, so a further release or a focus change finds nothing
    // held.
    InitialMouseDownPosition.reset();
    // The target is reported as left with true, which lets listeners tell a placement from a block
    // that merely moved on.
    RaisePositionChanged(true);
    if (SoundPlayer != nullptr) {
        SoundPlayer->PlaySound(Sound::BlockPlacedOnBoard);
    }
    if (_onPlacementStarted) {
        // A copy is called, so the handler may replace the stored callback while it runs.
        const PlacementStartedAction action = _onPlacementStarted;
        action(GetTargetCells());
    }
}

void BlockView::OnApplicationFocus(bool hasFocus) {
    // A hold whose pointer the platform cancelled meanwhile gets no release: it ends here too,
    // or the block would stay lifted and the next touch would lift it again from up there.
    if (hasFocus && IsHeld() && !_isPlacing &&
        (IsDragThresholdPassed() || !Engine::Input::IsPointerHeld(_pointerId))) {
        ReturnToInitialPosition();
    }
}

bool BlockView::IsDragThresholdPassed() const {
    if (!InitialMouseDownPosition) {
        return false;
    }
    // Straight-line distance with z ignored: a move of (0.2, 0.2) is about 0.28 and does not pass
    // 0.3, while (0.3, 0.1) is about 0.32 and does.
    const Engine::Vector2 moved = _pointerWorldPosition.XY() - InitialMouseDownPosition->XY();
    return moved.Magnitude() > DragThreshold;
}

void BlockView::MoveUpAndZoom() {
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 at = transform->GetPosition();
    // The lift starts from the block's own position, not the finger's: a block at y -6 rises to y
    // -3. The first target update then places it relative to the pointer.
    _moveTween = SetTargetPosition(transform, {at.x, at.y + BlockPositionVerticalOffsetDuringMove, FrontLevelZPosition},
                                   FrontLevelZPosition, BlockMoveUpAnimationTime);
    _zoomTween = SetTargetScale(transform, BlockScaleOnBoard, BlockMoveUpAnimationTime);
    _liftUpdate.Cancel();
    // One target update once lifted, even if the pointer has not moved.
    _liftUpdate = Engine::CallLater(this, BlockMoveUpAnimationTime, [this] {
        if (IsHeld() && !_isPlacing) {
            TryToUpdateTargetCells();
        }
    });
}

// Finds a target for the whole block or none at all: the rays collect free cells in square order,
// and one missing cell drops the target.
void BlockView::TryToUpdateTargetCells() {
    Point = _pointerWorldPosition;
    Engine::Transform* transform = GetTransform();
    // The jump to the finger replaces the lift's flight, and the squares must already be at
    // their board size when the rays are cast.
    _moveTween.Kill();
    _zoomTween.Kill(true);
    // The block hangs 3 units above the finger, so the finger does not cover it; the rays
    // therefore test the cells under the squares, not those under the finger.
    transform->SetPosition({Point.x, Point.y + BlockPositionVerticalOffsetDuringMove, FrontLevelZPosition});

    const std::uint32_t mask = BoardCellMask();
    const Engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    std::vector<Engine::Handle<BoardCellView>> found;
    for (const Engine::Handle<Engine::GameObject>& handle : _squares) {
        Engine::GameObject* square = handle.Get();
        if (square == nullptr) {
            AbandonTargetCells();
            return;
        }
        // The ray runs along +z, from the front towards the board. From z -50, a length of 100
        // reaches z 50.
        const std::optional<Engine::RaycastHit> hit =
            Engine::Physics::Raycast(square->GetTransform()->GetPosition(), forward, RayLength, mask);
        if (!hit) {
            // A square off the board: no drop here.
            AbandonTargetCells();
            return;
        }
        Engine::GameObject* hitObject = hit->GetGameObject();
        BoardCellView* cell = hitObject != nullptr ? hitObject->GetComponent<BoardCellView>() : nullptr;
        // Skipping the square leaves found one short, so the size check below rejects the target.
        if (cell == nullptr) {
            continue;
        }
        // The link is made for an occupied cell as well, since the highlight looks at the square
        // already lying there.
        if (auto* look = square->GetComponent<BlockSpriteChangeController>()) {
            look->linkedCell = Engine::Handle<BoardCellView>(cell);
        }
        // A cell without a model counts as not free.
        if (const std::optional<BoardCell> model = cell->GetCellModel(); model && model->IsFree()) {
            found.emplace_back(cell);
        }
    }
    // For example, three squares with one above an occupied cell give two entries, and the target
    // is abandoned.
    if (found.size() < _squares.size()) {
        AbandonTargetCells();
        return;
    }
    // Handles are compared in order, so small finger moves over the same cells raise no events and
    // do not rebuild the preview.
    if (found == _targetCells) {
        return;
    }
    UpdateTargetCells(std::move(found));
}

void BlockView::UpdateTargetCells(std::vector<Engine::Handle<BoardCellView>> newTargetCells) {
    // Must come before the assignment, because RaisePositionChanged reports whatever _targetCells
    // holds at that moment.
    RaisePositionChanged(false);
    _targetCells = std::move(newTargetCells);
    Engine::Sprite shown;
    if (const std::vector<Engine::GameObject*> squares = GetSquares(); !squares.empty()) {
        if (const auto* renderer = squares.front()->GetComponent<Engine::SpriteRenderer>()) {
            shown = renderer->GetSprite();
        }
    }
    if (_onTargetCellsUpdated) {
        const TargetCellsUpdatedAction action = _onTargetCellsUpdated;
        action(GetTargetCells(), shown);
    }
}

// Does nothing when there is no target, so dragging outside the board does not repeat the report
// on every step.
void BlockView::AbandonTargetCells() {
    if (_targetCells.empty()) {
        return;
    }
    RaisePositionChanged(false);
    _targetCells.clear();
}

void BlockView::RaisePositionChanged(bool isBlockPlaced) {
    if (_onPositionChanged) {
        const PositionChangedAction action = _onPositionChanged;
        action(GetTargetCells(), isBlockPlaced);
    }
}

// Each square copies the highlight state of the square in its linked cell. It takes the highlight
// when that one is highlighted, and gives it up when that one is not highlighted or the cell has
// no such square.
void BlockView::TryToHighlightSquareBlocks() {
    for (Engine::GameObject* square : GetSquares()) {
        auto* own = square->GetComponent<BlockSpriteChangeController>();
        if (own == nullptr) {
            continue;
        }
        // The square already in the cell under this one (a preview or a placed square).
        BlockSpriteChangeController* other = nullptr;
        if (const BoardCellView* linked = own->linkedCell.Get()) {
            if (Engine::GameObject* first = linked->GetFirstChild()) {
                other = first->GetComponent<BlockSpriteChangeController>();
            }
        }
        if (other != nullptr && !own->isHighlighted) {
            // A square that is about to be destroyed may still show the highlight while it
            // animates away; it must not pass it on.
            if (other->isHighlighted && !other->aboutToBeDestroyed) {
                own->Highlight();
            }
        } else if (other != nullptr && other->isHighlighted) {
            // Both highlighted: stays.
        } else if (own->isHighlighted) {
            own->StartUnhighlightRoutine();
        }
    }
}

void BlockView::UnhighlightSquares() {
    for (Engine::GameObject* square : GetSquares()) {
        if (auto* look = square->GetComponent<BlockSpriteChangeController>()) {
            // The link goes too, or the next drag could read a cell from the previous hold.
            look->linkedCell.Reset();
            if (look->isHighlighted) {
                look->StartUnhighlightRoutine();
            }
        }
    }
}

void BlockView::ReturnToInitialPosition() {
    _liftUpdate.Cancel();
    // Reported while _targetCells still holds the old cells, so listeners know which ones to
    // restore.
    RaisePositionChanged(false);
    // Forgotten, so a release that comes after the flight back cannot place the block, and
    // the squares lose the picture of a line they are no longer over.
    _targetCells.clear();
    UnhighlightSquares();

    // The touch point stands in when no anchor position was recorded, so it has to be read before
    // the reset below ends the hold.
    std::optional<Engine::Vector3> destination = _parentPosition ? _parentPosition : InitialMouseDownPosition;
    InitialMouseDownPosition.reset();
    if (destination) {
        // An anchor at (2, -6, 0) with a local position of (0, 0, -1) gives (2, -6, -1).
        if (LocalPosition) {
            *destination = *destination + *LocalPosition;
        }
        Engine::Transform* transform = GetTransform();
        _moveTween = SetTargetPosition(transform, *destination, FrontLevelZPosition, BlockMovementAnimationTime);
        // The shrinking takes 0.025 s against 0.125 s for the flight, so the block has its pool
        // size after a fifth of the way.
        _zoomTween = SetTargetScale(transform, BlockScaleInPool, BlockMoveUpAnimationTime);
    }
    // The handlers run even when there was no destination to fly to. The list is copied because a
    // handler may add to it.
    const auto handlers = _onReturnedToPool;
    for (const auto& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

// --- placement -------------------------------------------------------------------------

void BlockView::OnPlacedOnBoard(const CellViews& targetCells) {
    // Set first, so that touches, drags and focus changes leave the block alone while its squares
    // fly.
    _isPlacing = true;
    _liftUpdate.Cancel();
    InitialMouseDownPosition.reset();
    const std::vector<Engine::GameObject*> squares = GetSquares();
    // Squares and cells are paired by index; whatever is left over in the longer list is not
    // touched.
    const std::size_t count = std::min(squares.size(), targetCells.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* cell = dynamic_cast<BoardCellView*>(targetCells[i]);
        // The cast also yields null for a cell that was destroyed, and its square is then skipped.
        if (cell == nullptr) {
            continue;
        }
        const Engine::Vector3 at = cell->GetTransform()->GetPosition();
        // The squares fly at z -50, in front of the board, and settle at z -10.
        SetTargetPosition(squares[i]->GetTransform(), {at.x, at.y, TargetSquaresZPositionOnBoard}, FrontLevelZPosition,
                          BlockMovementAnimationTime);
        // From here the square belongs to the cell's object and no longer to the block, so it can
        // outlive this view.
        cell->AddChildSquare(squares[i]->GetComponent<Square>());
    }
    // The delay equals the flight time, so the finish is reported when the squares are due on
    // their cells.
    _placementFinish = Engine::CallLater(this, BlockMovementAnimationTime, [this] { FinishBlockPlacement(); });
}

void BlockView::FinishBlockPlacement() {
    if (_onPlacementFinished) {
        // The handler may destroy this view; nothing of it is touched afterwards.
        const PlacementFinishedAction action = _onPlacementFinished;
        action(this);
    }
}

} // namespace BlockPuzzle

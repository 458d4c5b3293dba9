/*
 * Draws a square board of cells and runs the shows that fill, highlight and clear their squares.
 * DrawBoard has to come first: it fills _cells row by row from the top, so a cell's index is row *
 * size + column, and a cell that could not be made stays a null handle, which GetCell reports as
 * null. The clears and the start-of-game show share ScheduleClearing, which turns an order and a
 * list of cells into one delay per cell. Those delays are handed to the cells at once, and each
 * cell runs its own animation.
 */
#include "game/presentation/Board/BoardView.h"

#include "Plinth/Debug.h"
#include "Plinth/Utilities/SpriteLayout/SpriteHorizontalLayout.h"
#include "Plinth/Utilities/SpriteLayout/SpriteLayoutElement.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Layout/ScreenGeometry.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/rules/Board.h"
#include "game/rules/ISoundPlayer.h"
#include "game/rules/Utils.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>
#include <set>
#include <string>

namespace BlockPuzzle {

using Plinth::Utilities::SpriteTransformHelper;

namespace {

// The indices 0 to count - 1 in order. A negative count gives an empty list; without the clamp the
// cast to size_t would ask for a huge vector.
std::vector<int> AllCells(int count) {
    std::vector<int> cells(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        cells[static_cast<std::size_t>(i)] = i;
    }
    return cells;
}

} // namespace

// --- drawing ---------------------------------------------------------------------------

void BoardView::DrawBoard(int size) {
    // A size of zero or less returns before anything is touched, so the board already drawn stays
    // as it is.
    if (size <= 0) {
        return;
    }
    // A second drawing (the play state after the tutorial) starts from an empty board. The old
    // cells leave the board at once: the skin listeners find a cell's corner by its place
    // among the board's children at the end of this frame.
    for (const Engine::Handle<BoardCellView>& old : _cells) {
        if (BoardCellView* cell = old.Get()) {
            cell->GetGameObject()->SetParent(nullptr, true);
            Engine::Destroy(cell->GetGameObject());
        }
    }
    _cells.clear();
    _size = size;

    const float c = CellSize;
    // Column and row k hold the upper left of the four middle cells on an even board: for size 8,
    // k is 3, so the column offsets below run from -3 to 4 cells.
    const int k = size / 2 - 1;
    const Engine::Sprite central = Utils::LoadDeviceSpecificSpriteResource("BoardCells/central.png");
    float w = SpriteTransformHelper::WorldWidth(central);
    // The width is a divisor in the cell scale below, so a picture without width counts as 1 wide.
    if (w <= 0.0f) {
        w = 1.0f;
    }
    auto* layout = GetGameObject()->GetComponent<Plinth::Utilities::SpriteHorizontalLayout>();
    if (layout != nullptr) {
        layout->Size = c;
        // The two half-cell shifts that the placing loop adds: Offset moves rows up, NormalOffset
        // moves columns left. With size 8 and c = 1, column 0 goes from -3 to -3.5 and column 7
        // from 4 to 3.5, which centres the board.
        layout->Offset = c / 2.0f;
        layout->NormalOffset = -c / 2.0f;
    }

    // Sized before the loop so that a cell the template fails to make leaves a null handle in its
    // slot and the later cells keep their indices.
    _cells.resize(static_cast<std::size_t>(size * size));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            Engine::GameObject* object = BoardCellTemplate ? BoardCellTemplate(GetGameObject()) : nullptr;
            if (object == nullptr) {
                continue;
            }
            Engine::Transform* transform = object->GetTransform();
            // Scales the cell so that the central picture becomes c wide: a picture 2 wide with c
            // = 0.5 gets scale 0.25. The corner cells use the same scale, so their pictures need
            // the same width as the central one.
            transform->SetLocalScale({c / w, c / w, transform->GetLocalScale().z});
            if (auto* element = object->GetComponent<Plinth::Utilities::SpriteLayoutElement>()) {
                element->Offset = {static_cast<float>(column - k) * c, static_cast<float>(k - row) * c};
            }
            if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>()) {
                renderer->SetSprite(IsCornerCell(column, row, size)
                                        ? GetBoardCellSpriteByCellPosition(column, row, size, false)
                                        : central);
            }
            if (auto* collider = object->GetComponent<Engine::BoxCollider>()) {
                // The collider is measured before scaling, so a side of w becomes c in the world
                // and neighbouring cells' colliders meet without gaps.
                collider->SetSize({w, w, collider->GetSize().z});
            }
            _cells[static_cast<std::size_t>(row * size + column)] = Engine::Handle<BoardCellView>(
                object->GetComponent<BoardCellView>());
        }
    }

    if (layout != nullptr) {
        // The cells' places around the board's origin, (column - k - 0.5) c across and
        // (k + 0.5 - row) c up: centred for an even size. Then the layout lets them be.
        // Counted from where the board is: a second drawing finds it already moved to its
        // place, and the move below then carries nothing.
        const Engine::Vector3 origin = GetTransform()->GetPosition();
        for (const Engine::Handle<BoardCellView>& handle : _cells) {
            BoardCellView* cell = handle.Get();
            auto* element = cell != nullptr ? cell->GetGameObject()->GetComponent<Plinth::Utilities::SpriteLayoutElement>()
                                            : nullptr;
            if (element == nullptr) {
                continue;
            }
            Engine::Transform* transform = cell->GetTransform();
            transform->SetPosition({origin.x + element->Offset.x + layout->NormalOffset,
                                    origin.y + element->Offset.y + layout->Offset, transform->GetPosition().z});
        }
        layout->SetEnabled(false);
    }

    if (auto* background = GetGameObject()->GetComponent<Engine::SpriteRenderer>()) {
        const float side = c * static_cast<float>(size) + BorderOffset;
        background->SetDrawMode(Engine::SpriteDrawMode::Sliced);
        background->SetSize({side, side});
    }

    YPosition += ScreenGeometry::GetBottomSafeAreaInset() / 2.0f;
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 position = transform->GetPosition();
    transform->SetPosition({position.x, YPosition, position.z});
    // Taken after the move, so RestoreInitialPosition brings the board back to the place this
    // drawing gave it, safe area shift included.
    InitialPosition = transform->GetPosition();

    // Until this loop has run a cell has no square template from the board and its default square
    // size, so squares should be created only after the drawing is done.
    for (const Engine::Handle<BoardCellView>& handle : _cells) {
        if (BoardCellView* cell = handle.Get()) {
            cell->BlockSquareTemplate = BlockSquareTemplate;
            cell->BlockSquareSize = c;
        }
    }
}

// The one way from an index to a cell. It gives null for an index off the board, a cell that was
// never made and one that has since been destroyed, so callers check the result.
BoardCellView* BoardView::GetCell(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) {
        return nullptr;
    }
    return _cells[static_cast<std::size_t>(index)].Get();
}

// True where an outer column meets an outer row: for size 8, the indices 0, 7, 56 and 63.
bool BoardView::IsCornerCell(int column, int row, int size) {
    return (column == 0 || column == size - 1) && (row == 0 || row == size - 1);
}

// Row 0 is the top row. A corner picture that can't be loaded is replaced by the central one of
// the same set, so a highlighted cell never falls back to a plain picture. The result can still be
// empty when the central picture is missing too.
Engine::Sprite BoardView::GetBoardCellSpriteByCellPosition(int column, int row, int size, bool highlight) {
    std::string name = "central";
    if (column == 0 && row == 0) {
        name = "top_left";
    } else if (column == 0 && row == size - 1) {
        name = "bottom_left";
    } else if (column == size - 1 && row == 0) {
        name = "top_right";
    } else if (column == size - 1 && row == size - 1) {
        name = "bottom_right";
    }
    const std::string prefix = highlight ? "tutorial_" : "";
    if (Engine::Sprite sprite = Utils::LoadDeviceSpecificSpriteResource("BoardCells/" + prefix + name)) {
        return sprite;
    }
    return Utils::LoadDeviceSpecificSpriteResource("BoardCells/" + prefix + "central");
}

// A missing cell gives the zero vector, which a caller can't tell from a cell lying at the world
// origin.
Engine::Vector3 BoardView::GetCellPositionByIndex(int index) const {
    const BoardCellView* cell = GetCell(index);
    return cell != nullptr ? cell->GetTransform()->GetPosition() : Engine::Vector3{};
}

void BoardView::RestoreInitialPosition() { GetTransform()->SetPosition(InitialPosition); }

// --- squares ---------------------------------------------------------------------------

void BoardView::ClearAllCells() {
    for (const Engine::Handle<BoardCellView>& handle : _cells) {
        if (BoardCellView* cell = handle.Get()) {
            cell->RemoveAllSquares();
        }
    }
}

// Repaints and highlights the squares of the given cells, visiting them in index order through a
// sorted copy. It goes over the live child objects, not the listed squares, so a square still
// playing its destroy animation is repainted as well.
void BoardView::SetSquaresSprite(const std::vector<int>& cellIndices, const Engine::Sprite& squareSprite) {
    std::vector<int> ordered = cellIndices;
    std::sort(ordered.begin(), ordered.end());
    for (int index : ordered) {
        BoardCellView* cell = GetCell(index);
        if (cell == nullptr) {
            continue;
        }
        for (Engine::GameObject* child : cell->GetLiveChildren()) {
            auto* renderer = child->GetComponent<Engine::SpriteRenderer>();
            if (renderer == nullptr) {
                continue;
            }
            // An empty sprite keeps each square's own picture; the highlight below still happens.
            if (squareSprite != nullptr) {
                renderer->SetSprite(squareSprite);
            }
            if (auto* look = child->GetComponent<BlockSpriteChangeController>()) {
                look->Highlight();
            }
        }
    }
}

// Undoes SetSquaresSprite by taking the picture back from the cell's model. The model has one
// picture per cell, so every live child of the cell gets that one; without a model the children's
// renderers get an empty sprite.
void BoardView::RestoreSquaresSprite(const std::vector<int>& cellIndices) {
    for (int index : cellIndices) {
        BoardCellView* cell = GetCell(index);
        if (cell == nullptr) {
            continue;
        }
        const std::optional<BoardCell> model = cell->GetCellModel();
        const Engine::Sprite sprite = model ? model->GetSquareSprite() : Engine::Sprite{};
        for (Engine::GameObject* child : cell->GetLiveChildren()) {
            if (auto* renderer = child->GetComponent<Engine::SpriteRenderer>()) {
                renderer->SetSprite(sprite);
            }
            if (auto* look = child->GetComponent<BlockSpriteChangeController>()) {
                look->StartUnhighlightRoutine();
            }
        }
    }
}

void BoardView::DestroyPreviewSquares(const std::vector<IBoardCellView*>& targetCells) {
    for (IBoardCellView* target : targetCells) {
        // A null entry or another kind of cell view fails the cast and is skipped. Each entry
        // removes one preview square, so a cell listed twice loses up to two.
        if (auto* cell = dynamic_cast<BoardCellView*>(target)) {
            cell->RemovePreviewSquare();
        }
    }
}

// --- clearing --------------------------------------------------------------------------

std::vector<BoardView::ClearStep> BoardView::ScheduleClearing(ClearOrder order, const std::vector<int>& cellIndices,
                                                             float animationTime, float additionalDelay) const {
    std::vector<ClearStep> steps;
    if (cellIndices.empty()) {
        return steps;
    }
    // The walks over the board; each counts its own steps. Only the two-sided order has two:
    // from the first cell up to the middle and from the last cell down to it.
    const int count = GetCellsCount();
    std::vector<std::vector<int>> walks;
    switch (order) {
    case ClearOrder::Forward:
        walks.push_back(AllCells(count));
        break;
    case ClearOrder::Reversed:
        walks.push_back(AllCells(count));
        std::reverse(walks.back().begin(), walks.back().end());
        break;
    case ClearOrder::TwoSides: {
        std::vector<int> fromStart;
        std::vector<int> fromEnd;
        // The upper half runs forward and the lower half backward, so both walks end at the
        // middle. With 64 cells they are 0 to 31 and 63 down to 32.
        for (int i = 0; i < count / 2; ++i) {
            fromStart.push_back(i);
        }
        for (int i = count - 1; i >= count / 2; --i) {
            fromEnd.push_back(i);
        }
        walks.push_back(std::move(fromStart));
        walks.push_back(std::move(fromEnd));
        break;
    }
    case ClearOrder::Center:
        walks.push_back(GetCenterSpiralOrder(_size));
        break;
    }
    const std::set<int> listed(cellIndices.begin(), cellIndices.end());
    // The empty list has returned above, so this never divides by zero. The size counts repeated
    // and off-board indices too, though they earn no step of their own: cells 2, 2, 5 over 0.3 get
    // steps of 0.1 and end at 0.2.
    const float step = animationTime / static_cast<float>(cellIndices.size());
    for (const std::vector<int>& walk : walks) {
        int k = 0;
        for (int index : walk) {
            if (listed.count(index) == 0) {
                continue; // not listed: no step used
            }
            // Counted before use, so the first cell waits one full step and, in a single walk over
            // distinct board cells, the last one starts exactly at additionalDelay +
            // animationTime.
            ++k;
            steps.push_back({index, additionalDelay + static_cast<float>(k) * step});
        }
    }
    return steps;
}

// Shared by the four public clears, which differ only in order and flight type. The delay is when
// a cell's squares begin to shrink, so the last animation ends later than animationTime.
void BoardView::ClearInOrder(ClearOrder order, const std::vector<int>& cellIndices, float animationTime,
                             float additionalDelay, SquareDestroyAnimationType type) {
    for (const ClearStep& step : ScheduleClearing(order, cellIndices, animationTime, additionalDelay)) {
        if (BoardCellView* cell = GetCell(step.Cell)) {
            cell->RemoveAllSquaresWithAnimation(step.Delay, type);
        }
    }
}

void BoardView::ClearCells(const std::vector<int>& cellIndices, float animationTime, float additionalDelay) {
    ClearInOrder(ClearOrder::Forward, cellIndices, animationTime, additionalDelay,
                 SquareDestroyAnimationType::FlyToTheTop);
}

void BoardView::ClearCellsReversed(const std::vector<int>& cellIndices, float animationTime, float additionalDelay) {
    ClearInOrder(ClearOrder::Reversed, cellIndices, animationTime, additionalDelay,
                 SquareDestroyAnimationType::FlyToTheSides);
}

void BoardView::ClearCellsFromTwoSides(const std::vector<int>& cellIndices, float animationTime,
                                       float additionalDelay) {
    ClearInOrder(ClearOrder::TwoSides, cellIndices, animationTime, additionalDelay,
                 SquareDestroyAnimationType::FlyRandomly);
}

void BoardView::ClearCellsFromCenter(const Board& /*board*/, const std::vector<int>& cellIndices,
                                     float animationTime, float additionalDelay) {
    ClearInOrder(ClearOrder::Center, cellIndices, animationTime, additionalDelay,
                 SquareDestroyAnimationType::FlyRandomly);
}

// Lists the cells in a spiral growing out of the middle. For size 8 it starts 27, 28, 36, 35, 34,
// 26, 18, 19 and ends at 56 after covering the whole board.
std::vector<int> BoardView::GetCenterSpiralOrder(int size) {
    std::vector<int> order;
    if (size <= 0) {
        return order;
    }
    // The upper left of the four middle cells on an even board: for size 8, 32 - 4 - 1 = 27, which
    // is row 3, column 3.
    const int start = size * size / 2 - size / 2 - 1;
    int row = start / size;
    int column = start % size;
    std::vector<bool> visited(static_cast<std::size_t>(size * size), false);
    auto inside = [size](int r, int c) { return r >= 0 && r < size && c >= 0 && c < size; };
    auto visit = [&](int r, int c) {
        // The bounds test has to come first, because an outside position has no valid slot in
        // `visited`.
        if (inside(r, c) && !visited[static_cast<std::size_t>(r * size + c)]) {
            visited[static_cast<std::size_t>(r * size + c)] = true;
            order.push_back(r * size + c);
        }
    };
    visit(row, column);
    // Clockwise: right, down, left, up; legs of 1, 1, 2, 2, 3, 3, ...
    constexpr int RowStep[] = {0, 1, 0, -1};
    constexpr int ColumnStep[] = {1, 0, -1, 0};
    for (int leg = 0;; ++leg) {
        // A leg that ends off the board means the outermost ring is done. For size 8 the last leg
        // goes left from the bottom right corner, passes column 0 and ends at column -1; its
        // outside step is ignored by `visit`.
        if (!inside(row, column)) {
            break;
        }
        // Two legs share each length: legs 0 and 1 take one step, legs 2 and 3 take two, so every
        // pair of turns moves the spiral one cell further out.
        const int length = leg / 2 + 1;
        const int direction = leg % 4;
        for (int i = 0; i < length; ++i) {
            row += RowStep[direction];
            column += ColumnStep[direction];
            visit(row, column);
        }
    }
    return order;
}

// --- shows -----------------------------------------------------------------------------

void BoardView::ShowGameStartAnimation(const Board& /*board*/, GameStartAnimationType animationType,
                                       const std::vector<Engine::Sprite>& squareSprites, float animationTime,
                                       float delay) {
    const int count = GetCellsCount();
    // One sprite per cell is required, matched by index. An undrawn board is refused in the same
    // way, and nothing has been created yet at this point.
    if (count == 0 || static_cast<int>(squareSprites.size()) != count) {
        Plinth::Debug::LogError("ShowGameStartAnimation: squareSprites list is invalid!");
        return;
    }
    // The show's squares lie over what the cells hold (a restored game) and take only
    // themselves away.
    for (int i = 0; i < count; ++i) {
        if (BoardCellView* cell = GetCell(i)) {
            cell->CreateShowSquare(squareSprites[static_cast<std::size_t>(i)]);
        }
    }
    const std::vector<int> all = AllCells(count);
    std::vector<ClearStep> steps;
    SquareDestroyAnimationType type = SquareDestroyAnimationType::FlyToTheTop;
    switch (animationType) {
    case GameStartAnimationType::StartFromBottom:
        // A single walk takes one step per cell, so with half the time the last cell starts at
        // delay + animationTime / 2, leaving the rest for the squares to fly off.
        steps = ScheduleClearing(ClearOrder::Reversed, all, animationTime / 2.0f, delay);
        type = SquareDestroyAnimationType::FlyToTheSides;
        break;
    case GameStartAnimationType::StartFromTopAndBottom:
        // Each of the two walks covers half the cells, so the full time ends with the others.
        steps = ScheduleClearing(ClearOrder::TwoSides, all, animationTime, delay);
        type = SquareDestroyAnimationType::FlyRandomly;
        break;
    case GameStartAnimationType::StartFromCenter:
        steps = ScheduleClearing(ClearOrder::Center, all, animationTime / 2.0f, delay);
        type = SquareDestroyAnimationType::FlyRandomly;
        break;
    default:
        steps = ScheduleClearing(ClearOrder::Forward, all, animationTime / 2.0f, delay);
        break;
    }
    for (const ClearStep& step : steps) {
        if (BoardCellView* cell = GetCell(step.Cell)) {
            cell->RemoveShowSquaresWithAnimation(step.Delay, type);
        }
    }
    // The pointer is copied now, so the sound goes to the player set at this call even if
    // SoundPlayer changes during the delay. It plays one step before the first square starts to
    // leave.
    ISoundPlayer* sounds = SoundPlayer;
    Engine::CallLater(this, delay, [sounds] {
        if (sounds != nullptr) {
            sounds->PlaySound(Sound::GameStarted1);
        }
    });
}

// Fades the occupied cells during the first half of `time` and clears them from the top during the
// second. With a time of 2 and four occupied cells, the clears start at 1.25, 1.5, 1.75 and 2
// seconds.
void BoardView::ShowEndOfGameAnimation(float time) {
    const float half = time / 2.0f;
    std::vector<int> listed;
    for (int i = 0; i < GetCellsCount(); ++i) {
        BoardCellView* cell = GetCell(i);
        if (cell == nullptr) {
            continue;
        }
        const std::optional<BoardCell> model = cell->GetCellModel();
        if (model && !model->IsFree()) {
            cell->MakeSquareTransparent(half);
            // The list is fixed here, before the fade, so a cell filled while the fade runs is not
            // cleared by this show.
            listed.push_back(i);
        }
    }
    Engine::CallLater(this, half, [this, listed, half] {
        if (SoundPlayer != nullptr) {
            SoundPlayer->PlaySound(Sound::GameStarted1);
        }
        // The first half has already passed when this runs, so no extra delay is added. With no
        // occupied cells this does nothing, though the sound has still played.
        ClearCells(listed, half, 0.0f);
    });
}

} // namespace BlockPuzzle

/*
 * Lays out the three block slots of the pool and builds, finds, animates and removes the blocks in
 * them. Setup places and sizes the slots; CreateBlockView then puts each new block into the first
 * free one. Which slots are taken is not stored: GetBlockView reads it from the children of each
 * anchor, so a destroyed block frees its slot without further bookkeeping. The delayed animations
 * keep handles to the blocks and look them up again when they run, because a block may be gone by
 * then.
 */
#include "game/presentation/Blocks/BlockPoolView.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Blocks/BlockView.h"
#include "game/presentation/Layout/ScreenGeometry.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/rules/Utils.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <string>

namespace BlockPuzzle {

using Plinth::Utilities::SpriteTransformHelper;

namespace {

// Sliced drawing stretches the middle of the picture to the size while its borders keep their
// width. A missing object or renderer is skipped.
void SetSlicedSize(Engine::GameObject* object, Engine::Vector2 size) {
    if (object == nullptr) {
        return;
    }
    if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetDrawMode(Engine::SpriteDrawMode::Sliced);
        renderer->SetSize(size);
    }
}

// Changes the world x alone; height and depth stay as the scene set them.
void MoveToX(Engine::GameObject* object, float x) {
    if (object == nullptr) {
        return;
    }
    Engine::Transform* transform = object->GetTransform();
    const Engine::Vector3 at = transform->GetPosition();
    transform->SetPosition({x, at.y, at.z});
}

} // namespace

// --- layout ----------------------------------------------------------------------------

float BlockPoolView::GetBlockPoolHeight() const { return BlockSquareSize * InitialBlockScale.y * 5.0f; }

// Meant to run once: YPosition is adjusted in place, so a second call would lower and raise it
// again from the new value.
void BlockPoolView::Setup() {
    const float h = GetBlockPoolHeight();
    // Used both as the slot width and as the distance between slots, so the three slots touch edge
    // to edge.
    const float slot = ScreenGeometry::RoundToHundredths(Width / WidthToSlotRatio);
    YPosition -= h / HeightToDropRatio;
    // Phones keep their blocks clear of the home indicator with twice the inset.
    const float inset = ScreenGeometry::GetBottomSafeAreaInset();
    // With an inset of 0.3, a tablet's pool rises by 0.3 and a phone's by 0.6.
    YPosition += Engine::Application::GetDeviceClass() == Engine::DeviceClass::Tablet ? inset : 2.0f * inset;

    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 at = transform->GetPosition();
    transform->SetPosition({at.x, YPosition, at.z});
    InitialPosition = transform->GetPosition();

    // The side slots are placed around world x = 0; the middle anchor is not moved here.
    MoveToX(LeftBlockAnchor.Get(), -slot);
    MoveToX(RightBlockAnchor.Get(), slot);
    for (Engine::GameObject* anchor : {LeftBlockAnchor.Get(), MiddleBlockAnchor.Get(), RightBlockAnchor.Get()}) {
        SetSlicedSize(anchor, {slot, h});
    }
    if (Engine::GameObject* border = BlockPoolBorder.Get()) {
        // The small step in z keeps the border from lying at exactly the pool's depth.
        border->GetTransform()->SetPosition({InitialPosition.x, InitialPosition.y, InitialPosition.z - 0.01f});
        // Spans all three slots, from the unrounded slot width, and stands 2 percent taller than
        // they do.
        SetSlicedSize(border, {Width / WidthToSlotRatio * 3.0f, h * 1.02f});
    }
}

// An even number of columns has no middle column, so the block needs a shift to look centred. The
// first row's length counts as the width, and an empty scheme needs no shift.
bool BlockPoolView::IsHorizontalBlockPositionOffsetNeeded(const SquaresGrid& shrunkSquaresScheme) {
    return !shrunkSquaresScheme.empty() && shrunkSquaresScheme.front().size() % 2 == 0;
}

// The same test for rows. An empty scheme has zero rows, which counts as even.
bool BlockPoolView::IsVerticalBlockPositionOffsetNeeded(const SquaresGrid& shrunkSquaresScheme) {
    return shrunkSquaresScheme.size() % 2 == 0;
}

// --- blocks ----------------------------------------------------------------------------

BlockView* BlockPoolView::GetBlockView(const Engine::GameObject* anchor) {
    if (anchor == nullptr) {
        return nullptr;
    }
    // The first live child with a BlockView is the slot's block; other children do not make the
    // slot taken.
    for (Engine::GameObject* child : anchor->GetChildren()) {
        if (!child->GetHandle().IsValid()) {
            continue; // destroyed this frame: the slot is free already
        }
        if (auto* view = child->GetComponent<BlockView>()) {
            return view;
        }
    }
    return nullptr;
}

// Lists the blocks from left to right and leaves out empty slots, so an index in the result is not
// a slot number.
std::vector<BlockView*> BlockPoolView::GetBlockViews() const {
    std::vector<BlockView*> views;
    for (Engine::GameObject* anchor : {LeftBlockAnchor.Get(), MiddleBlockAnchor.Get(), RightBlockAnchor.Get()}) {
        if (BlockView* view = GetBlockView(anchor)) {
            views.push_back(view);
        }
    }
    return views;
}

// Returns null when an anchor is missing, when all three slots are taken or when the object cannot
// be created. The squares are laid out first, in the block's own space, and the block is then put
// into its slot.
IBlockView* BlockPoolView::CreateBlockView(Shape shape, const Engine::Sprite& sprite, const SquaresGrid& squaresScheme,
                                           const SquaresGrid& shrunkSquaresScheme) {
    Engine::GameObject* left = LeftBlockAnchor.Get();
    Engine::GameObject* middle = MiddleBlockAnchor.Get();
    Engine::GameObject* right = RightBlockAnchor.Get();
    if (left == nullptr || middle == nullptr || right == nullptr) {
        return nullptr;
    }
    Engine::GameObject* anchor = nullptr;
    // Slots fill in the order middle, left, right.
    for (Engine::GameObject* candidate : {middle, left, right}) {
        if (GetBlockView(candidate) == nullptr) {
            anchor = candidate;
            break;
        }
    }
    if (anchor == nullptr) {
        return nullptr;
    }

    const float b = BlockSquareSize;
    float w = SpriteTransformHelper::WorldWidth(sprite);
    // The width is a divisor below, so a sprite without one counts as one unit wide.
    if (w <= 0.0f) {
        w = 1.0f;
    }
    Engine::GameObject* object = Engine::GameObject::Create(std::string(Utils::GetShapeName(shape)));
    if (object == nullptr) {
        return nullptr;
    }
    auto* view = object->AddComponent<BlockView>();
    view->SoundPlayer = SoundPlayer;
    view->BlockScaleInPool = InitialBlockScale;

    // The configured schemes may sit anywhere in their 5 by 5 grid (the shipped ones sit in
    // its top-left corner). The squares are laid out as if the shape were centred in it,
    // columns from ceil((5 - w) / 2) and rows from floor((5 - h) / 2): the half-square
    // offsets of even sizes below then centre the block in its slot.
    int firstRow = 5;
    // The first and last values start the wrong way round, 5 and -1, so that the first filled cell
    // sets both. A last value still at -1 means the scheme has no filled cell.
    int lastRow = -1;
    int firstColumn = 5;
    int lastColumn = -1;
    for (int i = 0; i < 5 && i < static_cast<int>(squaresScheme.size()); ++i) {
        const auto& row = squaresScheme[static_cast<std::size_t>(i)];
        for (int j = 0; j < 5 && j < static_cast<int>(row.size()); ++j) {
            if (row[static_cast<std::size_t>(j)]) {
                firstRow = std::min(firstRow, i);
                lastRow = std::max(lastRow, i);
                firstColumn = std::min(firstColumn, j);
                lastColumn = std::max(lastColumn, j);
            }
        }
    }
    // A 2 by 2 shape in the top-left corner gets a row shift of (5 - 2) / 2 = 1 and a column shift
    // of (5 - 2 + 1) / 2 = 2, so it fills rows 1 and 2 and columns 2 and 3.
    const int rowShift = lastRow < 0 ? 0 : (5 - (lastRow - firstRow + 1)) / 2 - firstRow;
    const int columnShift = lastColumn < 0 ? 0 : (5 - (lastColumn - firstColumn + 1) + 1) / 2 - firstColumn;
    for (int i = 0; i < 5 && i < static_cast<int>(squaresScheme.size()); ++i) {
        const auto& row = squaresScheme[static_cast<std::size_t>(i)];
        for (int j = 0; j < 5 && j < static_cast<int>(row.size()); ++j) {
            if (!row[static_cast<std::size_t>(j)]) {
                continue;
            }
            Engine::GameObject* square = BlockSquareTemplate ? BlockSquareTemplate(object) : nullptr;
            // Without a template, or when it yields nothing, this cell is left out and the rest of
            // the block is still built.
            if (square == nullptr) {
                continue;
            }
            const float column = static_cast<float>(j + columnShift);
            const float line = static_cast<float>(i + rowShift);
            Engine::Transform* t = square->GetTransform();
            t->SetLocalPosition({-2.0f * b + column * b, 2.0f * b - line * b, 0.0f});
            // Makes the picture one square wide: a width of 0.64 and a square of 0.32 give a scale
            // of 0.5. Height uses the same factor, which keeps the proportions.
            t->SetLocalScale({b / w, b / w, t->GetLocalScale().z});
            view->AddSquare(square);
        }
    }

    const bool evenColumns = IsHorizontalBlockPositionOffsetNeeded(shrunkSquaresScheme);
    const bool evenRows = IsVerticalBlockPositionOffsetNeeded(shrunkSquaresScheme);
    object->SetParent(anchor, false);
    Engine::Transform* transform = object->GetTransform();
    // In an even-sized shape the middle lies half a square right of and above the origin. At a
    // pool scale of one half that is a quarter of a square in the slot, which this offset takes
    // back.
    transform->SetLocalPosition(BlockPositionInPool + Engine::Vector3{evenColumns ? -0.25f * b : 0.0f,
                                                                      evenRows ? -0.25f * b : 0.0f, 0.0f});
    transform->SetLocalScale(InitialBlockScale);

    auto* collider = object->AddComponent<Engine::BoxCollider>();
    // Covers the whole 5 by 5 grid whatever the shape, so a single square is as easy to grab as a
    // long bar.
    collider->SetSize({5.0f * b, 5.0f * b, 1.0f});
    const float shift = b / BlockSquareSizeToBlockColliderCenterRatio;
    // Moves the touch area towards the side on which an even-sized shape lies.
    collider->SetCenter({evenColumns ? shift : 0.0f, evenRows ? shift : 0.0f, 0.0f});

    view->SetParentAndLocalPositions();
    view->SetSprite(sprite);
    // The skin's look from the first drawn frame on (it needs the square's own picture first).
    for (Engine::GameObject* square : view->GetSquares()) {
        if (auto* look = square->GetComponent<BlockSpriteChangeController>()) {
            look->ShowCurrentSkin();
        }
    }
    return view;
}

void BlockPoolView::DestroyBlockView(IBlockView* blockView) {
    // The cast gives null for a null pointer or another kind of view, and then nothing happens.
    if (auto* view = dynamic_cast<BlockView*>(blockView)) {
        Engine::Destroy(view->GetGameObject());
    }
}

// Destroys every child of the slots, with or without a BlockView, unlike the methods that go
// through GetBlockViews.
void BlockPoolView::Clear() {
    for (Engine::GameObject* anchor : {LeftBlockAnchor.Get(), MiddleBlockAnchor.Get(), RightBlockAnchor.Get()}) {
        if (anchor == nullptr) {
            continue;
        }
        for (Engine::GameObject* child : anchor->GetChildren()) {
            Engine::Destroy(child);
        }
    }
}

void BlockPoolView::ClearWithAnimation(float animationTime, float delay) {
    std::vector<Engine::Handle<Engine::GameObject>> blocks;
    // The blocks are picked now and not after the delay, so one created in the meantime is left
    // alone.
    for (BlockView* view : GetBlockViews()) {
        blocks.push_back(view->GetGameObject()->GetHandle());
    }
    Engine::CallLater(this, delay, [blocks, animationTime] {
        for (const Engine::Handle<Engine::GameObject>& handle : blocks) {
            Engine::GameObject* block = handle.Get();
            if (block == nullptr) {
                continue;
            }
            // The block keeps its slot until it has shrunk and is destroyed. With a delay of 0.2
            // and a time of 0.3, CreateBlockView can reuse the slot after about 0.5.
            Tween::Scale(block->GetTransform(), 0.0f, animationTime)
                .SetEase(Tween::Ease::Linear)
                .OnComplete([handle] { Engine::Destroy(handle.Get()); });
        }
    });
}

void BlockPoolView::ShowGameStartAnimation(float animationTime, float delay) {
    const std::vector<BlockView*> views = GetBlockViews();
    if (views.empty()) {
        return;
    }
    // Must be read before the loop sets the scales to zero. The first block's scale serves for
    // all, as CreateBlockView gives each the same one.
    const Engine::Vector3 finalScale = views.front()->GetTransform()->GetLocalScale();
    std::vector<Engine::Handle<Engine::GameObject>> blocks;
    for (BlockView* view : views) {
        // Done at once and not after the delay, so that the blocks do not show at full size while
        // waiting.
        view->GetTransform()->SetLocalScale({});
        blocks.push_back(view->GetGameObject()->GetHandle());
    }
    Engine::CallLater(this, delay, [blocks, finalScale, animationTime] {
        for (const Engine::Handle<Engine::GameObject>& handle : blocks) {
            if (Engine::GameObject* block = handle.Get()) {
                Tween::Scale(block->GetTransform(), finalScale, animationTime).SetEase(Tween::Ease::Linear);
            }
        }
    });
}

void BlockPoolView::UpdateBlocksState() {
    for (BlockView* view : GetBlockViews()) {
        view->UpdateBlockState();
    }
}

// Reaches only the blocks in the slots at this moment; blocks created later need another call.
void BlockPoolView::SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                                    std::function<void()> onBlockReturnedToPool) {
    for (BlockView* view : GetBlockViews()) {
        view->AddOnBlockSelected(onBlockSelected);
        view->AddOnBlockReturnedToPool(onBlockReturnedToPool);
    }
}

// Gives a world position. The block's own position is preferred because even-sized shapes sit off
// the slot's centre; an empty slot gives the anchor's position, and a missing anchor the default
// vector.
Engine::Vector3 BlockPoolView::GetMiddleBlockPosition() const {
    const Engine::GameObject* middle = MiddleBlockAnchor.Get();
    if (middle == nullptr) {
        return {};
    }
    if (BlockView* view = GetBlockView(middle)) {
        return view->GetTransform()->GetPosition();
    }
    return middle->GetTransform()->GetPosition();
}

} // namespace BlockPuzzle

/*
 * Shows one board cell and the squares lying in it: it builds squares from a template, scales them
 * to the cell and removes them at once or with an animation. Placed and preview squares are
 * tracked in _childSquares, while show squares have their own list so that they can be removed
 * separately. Both lists hold handles, so an entry may outlive its square and has to be checked on
 * use. Removing everything walks the object's live children instead of the lists, which also
 * catches children that are in neither. The animated removals meet in PlaySquareDestroyAnimation.
 */
#include "game/presentation/Board/BoardCellView.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Board/Square.h"
#include "game/presentation/Effects/ParticleSystemController.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/presentation/Skins/CellSpriteChangeController.h"
#include "game/presentation/Skins/SkinListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace BlockPuzzle {

using Plinth::Utilities::SpriteTransformHelper;

// Empty while no getter is set; a dragged block then treats the cell as not free.
std::optional<BoardCell> BoardCellView::GetCellModel() const {
    if (!_onGetCellModel) {
        return std::nullopt;
    }
    return _onGetCellModel();
}

void BoardCellView::OnFill(const Engine::Sprite& sprite) {
    if (_onFillAction) {
        _onFillAction(sprite);
    }
}

void BoardCellView::AddChildSquare(Square* square) {
    if (square == nullptr) {
        return;
    }
    // With true the square keeps its world position, so one that is just flying in from a block
    // does not jump when its parent changes.
    square->GetGameObject()->SetParent(GetGameObject(), true);
    _childSquares.emplace_back(square);
}

// Builds a square but does not record it: the caller decides which list it goes into. Returns null
// when there is no template or the template yields no object.
Square* BoardCellView::MakeSquare(const Engine::Sprite& sprite, bool isPreview) {
    Engine::GameObject* object = BlockSquareTemplate ? BlockSquareTemplate(nullptr) : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    Square* square = object->GetComponent<Square>();
    if (square == nullptr) {
        square = object->AddComponent<Square>();
    }
    square->IsPreview = isPreview;

    // Sized while it has no parent, so the world size is exactly one cell.
    float w = SpriteTransformHelper::WorldWidth(sprite);
    // A sprite without a width would lead to a division by zero below; 1 stands in for it.
    if (w <= 0.0f) {
        w = 1.0f;
    }
    Engine::Transform* transform = object->GetTransform();
    const Engine::Vector3 scale = transform->GetLocalScale();
    // With a cell size of 0.8 and a sprite 1.6 wide, the scale is 0.5. The width sets both x and
    // y, so the picture keeps its proportions.
    transform->SetLocalScale({BlockSquareSize / w, BlockSquareSize / w, scale.z});
    object->SetParent(GetGameObject(), true);
    // Clearing the local position centres the square on the cell. The depth is then set in world
    // space, so it does not depend on the cell's own z.
    transform->SetLocalPosition({});
    const Engine::Vector3 world = transform->GetPosition();
    transform->SetPosition({world.x, world.y, SquareZPosition});

    if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSprite(sprite);
        if (isPreview) {
            Engine::Color color = renderer->GetColor();
            // Just the alpha changes; the tint that came with the template stays.
            color.a = PreviewSquareAlpha;
            renderer->SetColor(color);
        }
    }
    // The skin's look from the first drawn frame on, not one frame late.
    if (auto* look = object->GetComponent<BlockSpriteChangeController>()) {
        look->ShowCurrentSkin();
    }
    return square;
}

// Recorded in _childSquares, where RemovePreviewSquare and MakeSquareTransparent look for squares.
void BoardCellView::CreateChildSquare(const Engine::Sprite& sprite, bool isPreview) {
    if (Square* square = MakeSquare(sprite, isPreview)) {
        _childSquares.emplace_back(square);
    }
}

// Kept out of _childSquares, so GetChildSquares does not return it and fading passes it by.
void BoardCellView::CreateShowSquare(const Engine::Sprite& sprite) {
    if (Square* square = MakeSquare(sprite, false)) {
        _showSquares.push_back(square->GetGameObject()->GetHandle());
    }
}

void BoardCellView::RemoveShowSquaresWithAnimation(float delay, SquareDestroyAnimationType animationType) {
    // The list is emptied before the animations start, so a second call does not animate the same
    // squares again.
    const std::vector<Engine::Handle<Engine::GameObject>> squares = std::move(_showSquares);
    _showSquares.clear();
    for (const Engine::Handle<Engine::GameObject>& handle : squares) {
        if (Engine::GameObject* square = handle.Get()) {
            if (auto* look = square->GetComponent<BlockSpriteChangeController>()) {
                // A dragged block does not take the highlight from a square with this flag,
                // although the square stays a child of the cell until its animation ends.
                look->aboutToBeDestroyed = true;
            }
            PlaySquareDestroyAnimation(square, delay, animationType);
        }
    }
}

void BoardCellView::SetSprite(const Engine::Sprite& sprite) {
    // An empty sprite leaves both the picture and the highlight state as they are.
    if (sprite == nullptr) {
        return;
    }
    if (auto* renderer = GetGameObject()->GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
    // The highlighted pictures carry the "tutorial_" prefix; the skin keeps them visible.
    if (auto* skin = GetGameObject()->GetComponent<CellSpriteChangeController>()) {
        // rfind with position 0 tests the start of the name alone: "tutorial_a" matches,
        // "a_tutorial_" does not.
        skin->SetHighlighted(Engine::SpriteName(sprite).rfind("tutorial_", 0) == 0);
    }
}

// Removes the first living preview square and leaves placed squares alone. With no preview there
// is nothing to do.
void BoardCellView::RemovePreviewSquare() {
    for (auto it = _childSquares.begin(); it != _childSquares.end(); ++it) {
        Square* square = it->Get();
        if (square != nullptr && square->IsPreview) {
            Engine::GameObject* object = square->GetGameObject();
            // Erasing invalidates the iterator, so the object is fetched beforehand and the loop
            // ends with the return.
            _childSquares.erase(it);
            Engine::Destroy(object);
            return;
        }
    }
}

void BoardCellView::RemoveAllSquares() {
    _childSquares.clear();
    _showSquares.clear();
    // GetLiveChildren returns a separate list, so destroying children does not disturb the loop.
    for (Engine::GameObject* child : GetLiveChildren()) {
        Engine::Destroy(child);
    }
}

void BoardCellView::RemoveAllSquaresWithAnimation(float delay, SquareDestroyAnimationType animationType) {
    // The lists are emptied at once although the squares remain visible for a while, so a square
    // placed meanwhile is tracked apart from those leaving.
    _childSquares.clear();
    _showSquares.clear();
    for (Engine::GameObject* child : GetLiveChildren()) {
        if (auto* look = child->GetComponent<BlockSpriteChangeController>()) {
            look->aboutToBeDestroyed = true;
        }
        PlaySquareDestroyAnimation(child, delay, animationType);
    }
}

void BoardCellView::MakeSquareTransparent(float time) {
    for (Square* square : GetChildSquares()) {
        auto* renderer = square->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        if (renderer == nullptr) {
            continue;
        }
        // The fade may outlast the renderer, so the completion goes through a handle. It writes
        // the exact final alpha unless another tween, such as a newer fade, is running on the
        // renderer.
        const Engine::Handle<Engine::SpriteRenderer> handle(renderer);
        Tween::Fade(renderer, SquareFinalAlpha, time).OnComplete([handle] {
            Engine::SpriteRenderer* r = handle.Get();
            if (r != nullptr && !Tween::IsTweening(Tween::TargetKey(r))) {
                Engine::Color color = r->GetColor();
                color.a = SquareFinalAlpha;
                r->SetColor(color);
            }
        });
    }
}

std::vector<Square*> BoardCellView::GetChildSquares() const {
    std::vector<Square*> squares;
    for (const Engine::Handle<Square>& handle : _childSquares) {
        if (Square* square = handle.Get()) {
            squares.push_back(square);
        }
    }
    return squares;
}

// A child destroyed earlier in this frame is passed over, so the result can be a square that was
// added after it.
Engine::GameObject* BoardCellView::GetFirstChild() const {
    for (Engine::GameObject* child : GetGameObject()->GetChildren()) {
        if (child->GetHandle().IsValid()) {
            return child;
        }
    }
    return nullptr;
}

std::vector<Engine::GameObject*> BoardCellView::GetLiveChildren() const {
    // A destroyed child stays in the list until the end of the frame; it is gone already.
    std::vector<Engine::GameObject*> children;
    for (Engine::GameObject* child : GetGameObject()->GetChildren()) {
        if (child->GetHandle().IsValid()) {
            children.push_back(child);
        }
    }
    return children;
}

void BoardCellView::Start() {
    // The controller may not exist yet; PlayBurst asks for it again when this handle is empty.
    _particleSystemController = Engine::Handle<ParticleSystemController>(ParticleSystemController::Instance());
}

void BoardCellView::PlayBurst(Engine::GameObject* square, SquareDestroyAnimationType animationType, GameSkin skin) {
    ParticleSystemController* particles = _particleSystemController.Get();
    if (particles == nullptr) {
        // A square can go before the cell's first frame (the board drawn this frame).
        particles = ParticleSystemController::Instance();
        _particleSystemController = Engine::Handle<ParticleSystemController>(particles);
    }
    // Without a controller the burst is left out, and the caller still shrinks and removes the
    // square.
    if (particles == nullptr) {
        return;
    }
    // Any type other than the two named here gets the plain bubbles.
    const Engine::ParticleEmitParams& set = animationType == SquareDestroyAnimationType::FlyRandomly
                                                ? particles->GetEmitBubblesRandomly()
                                            : animationType == SquareDestroyAnimationType::FlyToTheSides
                                                ? particles->GetEmitBubblesToTheSides()
                                                : particles->GetEmitBubbles();
    // The colour of the square's own picture: a square in a clearing line shows the line
    // highlight by now.
    Engine::Sprite sprite;
    if (const auto* look = square->GetComponent<BlockSpriteChangeController>(); look != nullptr && look->bubbleBlock) {
        sprite = look->bubbleBlock;
    } else if (const auto* renderer = square->GetComponent<Engine::SpriteRenderer>()) {
        sprite = renderer->GetSprite();
    }
    particles->PlaySquareBurst(square->GetTransform()->GetPosition(), skin, set, Engine::SpriteName(sprite));
}

void BoardCellView::PlaySquareDestroyAnimation(Engine::GameObject* square, float delay,
                                               SquareDestroyAnimationType animationType) {
    if (square == nullptr) {
        return;
    }
    // Read now and not after the delay, so a skin change in between does not alter the burst of
    // squares already on their way out.
    const GameSkin skin = SkinListener::GetCurrentSkin();
    // The square may be destroyed during the delay or the tweens, so each later step looks it up
    // again through this handle.
    const Engine::Handle<Engine::GameObject> handle = square->GetHandle();
    Engine::CallLater(this, delay, [this, handle, animationType, skin] {
        Engine::GameObject* object = handle.Get();
        if (object == nullptr) {
            return;
        }
        // Comes before the shrinking, while the square still stands at full size where the burst
        // should appear.
        PlayBurst(object, animationType, skin);
        Engine::Transform* transform = object->GetTransform();
        // Shrinking and turning run side by side for the same time; a square at 30 degrees ends at
        // 210 with no size.
        Tween::Scale(transform, 0.0f, SquareDestroyAnimationTime).OnComplete([handle] {
            Engine::GameObject* o = handle.Get();
            if (o != nullptr && !Tween::IsTweening(Tween::TargetKey(o))) {
                o->GetTransform()->SetLocalScale({});
            }
        });
        Tween::LocalRotate(transform, transform->GetLocalRotation() + 180.0f, SquareDestroyAnimationTime)
            .OnComplete([handle] {
                Engine::GameObject* o = handle.Get();
                if (o == nullptr || Tween::IsTweening(Tween::TargetKey(o))) {
                    // A later clearing of the same square is still turning it; it removes it.
                    return;
                }
                // Removal waits a little after the turn and needs just the handle, not the cell.
                Engine::CallLater(DelayBeforeDestroyingSquare, [handle] { Engine::Destroy(handle.Get()); });
            });
    });
}

} // namespace BlockPuzzle

/*
 * Builds the tutorial's hand object and wraps that in a callable which reads the board's cell size
 * on each call, so later hands follow a changed board.
 */
#include "game/presentation/Tutorial/HandPointerTemplate.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"
#include "game/presentation/Board/BoardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace BlockPuzzle::HandPointerTemplate {

Engine::GameObject* CreateHandPointer(float cellSize) {
    Engine::GameObject* hand = Engine::GameObject::Create("TutorialHandPointer");
    if (hand == nullptr) {
        return nullptr;
    }
    // The hand is returned switched off; whoever receives it must activate it.
    hand->SetActive(false);
    auto* renderer = hand->AddComponent<Engine::SpriteRenderer>();
    const Engine::Sprite sprite = Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath("Tutorial/hand"));
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(SortingOrder);
    // A missing sprite or a zero PixelsPerUnit gives height 0, which the next step turns into
    // scale 1 instead of a division by zero.
    const float pictureHeight =
        sprite && sprite->PixelsPerUnit > 0.0f ? sprite->Region.height / sprite->PixelsPerUnit : 0.0f;
    // A picture 2 units tall on cells of 1 unit gets 1.5 / 2 = 0.75.
    const float scale = pictureHeight > 0.0f ? HeightInCells * cellSize / pictureHeight : 1.0f;
    hand->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    return hand;
}

std::function<Engine::GameObject*()> MakeTemplate(Engine::Handle<BoardView> board) {
    return [board] {
        const BoardView* view = board.Get();
        return CreateHandPointer(view != nullptr ? view->CellSize : 1.0f);
    };
}

} // namespace BlockPuzzle::HandPointerTemplate

/*
 * Builds board cells and block squares on demand: each maker returns a callable that creates one
 * object under the given parent, adds its components and hands it back, or returns null when the
 * object can't be created. The renderer is added before the look controller, which is then given a
 * handle to it.
 */
#include "game/presentation/Board/BoardTemplates.h"

#include "Plinth/Utilities/SpriteLayout/SpriteLayoutElement.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"
#include "game/presentation/Board/BoardCellView.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/Board/Square.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/presentation/Skins/CellSpriteChangeController.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SpriteRenderer.h"

#include <string>

namespace BlockPuzzle::BoardTemplates {

namespace {

// Joins the Wood skin's prefix and the field name and looks the picture up under that common path.
// `field` must not be null, since it is appended to a std::string.
Engine::Sprite WoodSquare(const char* field) {
    return Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath(std::string(Art::SpritePaths::WoodSkin) + field));
}

} // namespace

ObjectTemplate MakeBoardCellTemplate() {
    return [](Engine::GameObject* parent) -> Engine::GameObject* {
        Engine::GameObject* cell = Engine::GameObject::Create("BoardCell", parent);
        if (cell == nullptr) {
            return nullptr;
        }
        cell->SetLayer(Engine::LayerMask::DefineLayer(BoardView::BoardCellLayerName));
        auto* renderer = cell->AddComponent<Engine::SpriteRenderer>();
        cell->AddComponent<Engine::BoxCollider>();
        cell->AddComponent<BoardCellView>();
        cell->AddComponent<Plinth::Utilities::SpriteLayoutElement>();
        auto* look = cell->AddComponent<CellSpriteChangeController>();
        look->spriteRenderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
        return cell;
    };
}

ObjectTemplate MakeBlockSquareTemplate() {
    // Both pictures are looked up once, when the template is made, and captured by value. Squares
    // built later reuse this result, so a picture that could not be found at this moment is not
    // looked for again.
    const Engine::Sprite woodPhone = WoodSquare("woodBlockPhone");
    const Engine::Sprite woodTablet = WoodSquare("woodBlockTablet");
    return [woodPhone, woodTablet](Engine::GameObject* parent) -> Engine::GameObject* {
        Engine::GameObject* square = Engine::GameObject::Create("Square", parent);
        if (square == nullptr) {
            return nullptr;
        }
        auto* renderer = square->AddComponent<Engine::SpriteRenderer>();
        square->AddComponent<Square>();
        auto* look = square->AddComponent<BlockSpriteChangeController>();
        look->spriteRenderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
        look->woodBlockPhone = woodPhone;
        look->woodBlockTablet = woodTablet;
        return square;
    };
}

} // namespace BlockPuzzle::BoardTemplates

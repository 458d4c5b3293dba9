/*
 * Gives a board cell its picture and decides whether its renderer draws. Start settles visibility
 * at once and leaves the picture to a routine that finds the cell's place, subscribes and shows
 * the current pack. Later skin changes arrive through OnSkinChanged. A highlight overrides both
 * decisions: it keeps the renderer on and the picture as it is.
 */
#include "game/presentation/Skins/CellSpriteChangeController.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace BlockPuzzle {

// Indexes run row by row, eight to a row: the last row starts at 7 * 8 = 56 and ends at 56 + 7 =
// 63.
SkinPack::Element CellSpriteChangeController::ElementForCellIndex(int index) {
    switch (index) {
    case 0:
        return SkinPack::Element::BoardTopLeft;
    case 7:
        return SkinPack::Element::BoardTopRight;
    case 56:
        return SkinPack::Element::BoardBotLeft;
    case 63:
        return SkinPack::Element::BoardBotRight;
    default:
        return SkinPack::Element::BoardCell;
    }
}

void CellSpriteChangeController::Start() {
    EnableRendererForSkin();
    StartRoutine(StartAtEndOfFrame());
}

Engine::Routine CellSpriteChangeController::StartAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    // A cell without a parent keeps 0 and so takes the top left picture.
    int index = 0;
    if (const Engine::GameObject* board = GetGameObject()->GetParent()) {
        const auto& cells = board->GetChildren();
        index = static_cast<int>(std::find(cells.begin(), cells.end(), GetGameObject()) - cells.begin());
    }
    elementTag = ElementForCellIndex(index);
    // Comes after elementTag is set, so no skin change can show the picture of the wrong place.
    Subscribe();
    if (const SkinPack* pack = GetCurrentPack()) {
        Show(*pack);
    }
}

void CellSpriteChangeController::OnSkinChanged(const SkinPack& pack) {
    EnableRendererForSkin();
    Show(pack);
}

void CellSpriteChangeController::SetHighlighted(bool highlighted) {
    _highlighted = highlighted;
    EnableRendererForSkin();
}

void CellSpriteChangeController::EnableRendererForSkin() const {
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetEnabled(_highlighted || GetCurrentSkin() == GameSkin::Bubbles);
    }
}

void CellSpriteChangeController::Show(const SkinPack& pack) const {
    // A highlighted cell keeps its bright picture: the tutorial lights its gap in the frame
    // the board is drawn, before this first look, and a skin change must not put out a hint.
    if (_highlighted) {
        return;
    }
    if (targetImage.IsSet()) {
        targetImage.SetSprite(pack.GetSprite(elementTag));
    } else if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetSprite(pack.GetSprite(elementTag));
    }
}

} // namespace BlockPuzzle

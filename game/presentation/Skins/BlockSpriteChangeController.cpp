/*
 * Keeps the square's resting picture in defaultSprite and puts either that or the line highlight
 * on the image, or on the renderer when no image is set. ShowCurrentSkin records the square's own
 * picture first, and each skin change then works out the resting picture again. Highlight and
 * Unhighlight meet in isHighlighted, which the delayed highlight reads after its wait.
 */
#include "game/presentation/Skins/BlockSpriteChangeController.h"

#include "platform/engine/Application.h"

namespace BlockPuzzle {

void BlockSpriteChangeController::ShowCurrentSkin() {
    if (_started) {
        return;
    }
    _started = true;
    // Must come before OnSkinChanged below: with Wood that call can replace the renderer's
    // picture, and the coloured one would be lost.
    if (const Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        bubbleBlock = renderer->GetSprite();
    }
    Subscribe();
    if (const SkinPack* pack = GetCurrentPack()) {
        OnSkinChanged(*pack);
    }
}

void BlockSpriteChangeController::OnSkinChanged(const SkinPack& /*pack*/) {
    if (GetCurrentSkin() == GameSkin::Wood) {
        defaultSprite =
            Engine::Application::GetDeviceClass() == Engine::DeviceClass::Phone ? woodBlockPhone : woodBlockTablet;
    } else {
        defaultSprite = bubbleBlock;
    }
    ShowWhereShowing(defaultSprite);
}

void BlockSpriteChangeController::ShowWhereShowing(const Engine::Sprite& sprite) const {
    if (targetImage.IsSet()) {
        // A square with no picture stays blank through a skin change; defaultSprite still takes
        // the new look.
        if (targetImage.GetSprite() != nullptr) {
            targetImage.SetSprite(sprite);
        }
    } else if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        if (renderer->GetSprite() != nullptr) {
            renderer->SetSprite(sprite);
        }
    }
}

void BlockSpriteChangeController::Highlight() {
    isHighlighted = true;
    StartHighlightRoutine();
}

void BlockSpriteChangeController::Unhighlight() { StartUnhighlightRoutine(); }

void BlockSpriteChangeController::StartHighlightRoutine() { StartRoutine(HighlightRoutine()); }

void BlockSpriteChangeController::StartUnhighlightRoutine() { StartRoutine(UnhighlightRoutine()); }

Engine::Routine BlockSpriteChangeController::HighlightRoutine() {
    co_await Engine::NextFrame();
    if (!isHighlighted) {
        co_return;
    }
    const SkinPack* pack = GetCurrentPack();
    const Engine::Sprite highlight = pack != nullptr ? pack->GetSprite(SkinPack::Element::CompleteLineHighlight) : nullptr;
    // Without a pack or a highlight picture the square keeps its look, while isHighlighted stays
    // true until the next unhighlight.
    if (highlight == nullptr) {
        co_return;
    }
    if (targetImage.IsSet()) {
        targetImage.SetSprite(highlight);
    } else if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->SetSprite(highlight);
    }
}

Engine::Routine BlockSpriteChangeController::UnhighlightRoutine() {
    // Only the first unhighlight after a highlight restores the picture; repeats change nothing.
    if (isHighlighted) {
        isHighlighted = false;
        ShowWhereShowing(defaultSprite);
    }
    co_await Engine::NextFrame();
}

} // namespace BlockPuzzle

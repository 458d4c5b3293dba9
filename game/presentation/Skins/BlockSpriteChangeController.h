#pragma once
// A block square's look: with Wood every square shows the wooden picture, with Bubbles
// its own coloured picture (remembered when it starts); and the line highlight, the
// skin's picture of a square in a line about to clear. The highlight waits a frame and
// the unhighlight does not, so an unhighlight in the same frame wins.
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinTarget.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SpriteRenderer.h"

namespace BlockPuzzle {

class BoardCellView;

class BlockSpriteChangeController : public SkinListener {
public:
    SkinImage targetImage;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Sprite woodBlockPhone;
    Engine::Sprite woodBlockTablet;
    /// The square's own picture, taken from its renderer when it starts.
    Engine::Sprite bubbleBlock;
    bool isHighlighted = false;
    /// The picture of the current skin that the square shows when not highlighted.
    Engine::Sprite defaultSprite;
    /// The board cell last found under the square while its block is dragged.
    Engine::Handle<BoardCellView> linkedCell;
    /// Set when its cell is being cleared: it lends its highlight to no dragged block.
    bool aboutToBeDestroyed = false;

    /// Marks the square highlighted and starts the highlight routine.
    void Highlight();
    /// Starts the unhighlight routine.
    void Unhighlight();
    void StartHighlightRoutine();
    void StartUnhighlightRoutine();

    /// What Start does, for a creator that wants the skin applied before the first frame is
    /// drawn (call after the renderer got its picture). Runs once; later calls do nothing.
    void ShowCurrentSkin();

protected:
    void Start() override { ShowCurrentSkin(); }
    void OnSkinChanged(const SkinPack& pack) override;

private:
    Engine::Routine HighlightRoutine();
    Engine::Routine UnhighlightRoutine();
    /// Shows `sprite` on the image when set, else on the renderer, only where a picture shows.
    void ShowWhereShowing(const Engine::Sprite& sprite) const;

    bool _started = false;
};

} // namespace BlockPuzzle

#pragma once
// A board cell's picture: shown only with the Bubbles skin (with Wood the board's own
// background carries the cells). The picture follows the cell's place among the board's
// children: the four corners of an 8 by 8 board take the corner pictures.
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinTarget.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SpriteRenderer.h"

namespace BlockPuzzle {

class CellSpriteChangeController : public SkinListener {
public:
    SkinImage targetImage;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    SkinPack::Element elementTag = SkinPack::Element::BoardCell;

    /// The element of the cell at `index` among the board's children.
    static SkinPack::Element ElementForCellIndex(int index);

    /// A highlighted cell (the hint, the tutorial) shows its picture in every skin: with
    /// Wood the picture is otherwise hidden, and so would be the hint.
    void SetHighlighted(bool highlighted);

protected:
    void Start() override;
    void OnSkinChanged(const SkinPack& pack) override;

private:
    // The board's cells are all in place only once the frame that drew the board is over.
    Engine::Routine StartAtEndOfFrame();
    void EnableRendererForSkin() const;
    void Show(const SkinPack& pack) const;

    bool _highlighted = false;
};

} // namespace BlockPuzzle

#pragma once
// One board cell on screen: the squares that lie on it (placed, previewed or shown by the
// start-of-game show) and their animations, the particle burst of a destroyed square
// included. The cell's controller binds the cell model through the two delegates; the view
// never holds the model. The cell's own picture (a sprite renderer on the same object) is
// restyled by its CellSpriteChangeController; the bursts come from the scene's
// ParticleSystemController, taken when the cell starts. Main thread only.
//
// Squares are children of the cell object. ChildSquares lists the squares created for or
// dropped on the cell in the order they arrived; a square marked for destruction leaves the
// list at once but stays a child until its destroy animation is over.
#include "game/presentation/Board/SquareDestroyAnimationType.h"
#include "game/presentation/Board/ObjectTemplate.h"
#include "game/presentation/Skins/GameSkin.h"
#include "game/rules/IBoardCellView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace BlockPuzzle {

class ParticleSystemController;
class Square;

class BoardCellView : public Engine::Component, public IBoardCellView {
public:
    static constexpr float SquareZPosition = -10.0f;
    static constexpr float PreviewSquareAlpha = 0.5f;
    static constexpr float SquareFinalAlpha = 0.25f;
    static constexpr float SquareDestroyAnimationTime = 0.2f;
    static constexpr float DelayBeforeDestroyingSquare = 1.0f;

    /// Set by the board view when it draws the board.
    ObjectTemplate BlockSquareTemplate;
    /// World side of a square in the cell (the board's cell size).
    float BlockSquareSize = 1.0f;

    // IBoardCellView
    void SetOnFillAction(FillAction action) override { _onFillAction = std::move(action); }
    void SetOnGetCellModel(CellModelGetter getter) override { _onGetCellModel = std::move(getter); }
    std::optional<BoardCell> GetCellModel() const override;
    /// Copies the square template into the cell, BlockSquareSize wide, at the squares' depth;
    /// a preview is half transparent. Nothing when the template gives no object.
    void CreateChildSquare(const Engine::Sprite& sprite, bool isPreview) override;
    void SetSprite(const Engine::Sprite& sprite) override;

    /// A block's square landed: raises the fill delegate.
    void OnFill(const Engine::Sprite& sprite);
    /// The square becomes a child of the cell, keeping its world position, turn and size.
    void AddChildSquare(Square* square);
    /// Takes the first preview square out of the list and destroys it.
    void RemovePreviewSquare();
    /// Empties the list and destroys every child object at once.
    void RemoveAllSquares();
    /// Empties the list; every child shrinks and turns away after `delay` seconds (with its
    /// burst) and is removed a second later.
    void RemoveAllSquaresWithAnimation(float delay, SquareDestroyAnimationType animationType);
    /// Every listed square fades to SquareFinalAlpha over `time`.
    void MakeSquareTransparent(float time);

    // The start-of-game show's squares lie over the cell's own squares (a restored game's)
    // without joining them, and leave without taking them along.
    /// A square of the show, in front of the cell's squares; not listed in ChildSquares.
    void CreateShowSquare(const Engine::Sprite& sprite);
    /// The show's squares shrink and turn away after `delay` seconds, as in
    /// RemoveAllSquaresWithAnimation; the cell's own squares stay.
    void RemoveShowSquaresWithAnimation(float delay, SquareDestroyAnimationType animationType);

    /// The listed squares that still exist, in arrival order.
    std::vector<Square*> GetChildSquares() const;
    /// The cell's first child object that is not destroyed, or null.
    Engine::GameObject* GetFirstChild() const;
    /// The child objects that are not destroyed, in order.
    std::vector<Engine::GameObject*> GetLiveChildren() const;

    /// The destroy animation of one square after `delay` seconds; the skin is the one in use
    /// now.
    void PlaySquareDestroyAnimation(Engine::GameObject* square, float delay, SquareDestroyAnimationType animationType);

protected:
    void Start() override;

private:
    /// A copy of the square template in the cell, sized, placed and showing `sprite`.
    Square* MakeSquare(const Engine::Sprite& sprite, bool isPreview);
    /// The burst of `square`, which is about to shrink away.
    void PlayBurst(Engine::GameObject* square, SquareDestroyAnimationType animationType, GameSkin skin);

    Engine::Handle<ParticleSystemController> _particleSystemController;
    FillAction _onFillAction;
    CellModelGetter _onGetCellModel;
    std::vector<Engine::Handle<Square>> _childSquares;
    std::vector<Engine::Handle<Engine::GameObject>> _showSquares;
};

} // namespace BlockPuzzle

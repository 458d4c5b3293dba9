#pragma once
// What the pool controller needs of the pool's view: three anchors filled middle, left,
// right, block views built from a shape's scheme, and the pool's animations. The
// presentation's pool view implements it. Main thread only; the view animates after a call
// returns.
#include "game/rules/Shape.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <functional>

namespace BlockPuzzle {

class IBlockView;

class IBlockPoolView {
public:
    virtual ~IBlockPoolView() = default;

    /// Lays the pool out under the board.
    virtual void Setup() = 0;
    /// A block view in the first free anchor (middle, left, right), one square per true
    /// entry of the 5 by 5 `squaresScheme`; null when no anchor is free or missing. Owned
    /// by the pool view; alive until DestroyBlockView, Clear or ClearWithAnimation.
    virtual IBlockView* CreateBlockView(Shape shape, const Engine::Sprite& sprite,
                                        const SquaresGrid& squaresScheme,
                                        const SquaresGrid& shrunkSquaresScheme) = 0;
    /// Destroys one block view (a placed block). Called from that view's own
    /// placement-finished delegate, so the view must stay usable until the call returns
    /// (the engine's Destroy frees it at the end of the frame).
    virtual void DestroyBlockView(IBlockView* blockView) = 0;
    /// Destroys every block view at once.
    virtual void Clear() = 0;
    /// Every block view shrinks to nothing over `animationTime` after `delay` and is destroyed.
    virtual void ClearWithAnimation(float animationTime, float delay) = 0;
    /// The block views grow from nothing over `animationTime` after `delay`.
    virtual void ShowGameStartAnimation(float animationTime, float delay) = 0;
    /// Each block view shows itself as placeable or greyed.
    virtual void UpdateBlocksState() = 0;
    /// Adds the two handlers to the block views now in the pool.
    virtual void SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                                 std::function<void()> onBlockReturnedToPool) = 0;
    /// World position of the middle block, or of the middle anchor when it is empty.
    virtual Engine::Vector3 GetMiddleBlockPosition() const = 0;
};

} // namespace BlockPuzzle

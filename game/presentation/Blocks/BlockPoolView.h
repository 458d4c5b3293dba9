#pragma once
// The pool on screen: three slots under the board, each an anchor that holds at most one
// block view, and a frame around them. It builds a block's view from its shape's scheme,
// lays the slots out for the board's width, and plays the pool's appear and clear
// animations. It knows nothing of the rules. Main thread only.
//
// An anchor is free when it holds no block object that still exists (a block destroyed in
// this frame no longer counts), so a refill may follow a placement within the same frame.
#include "game/presentation/Board/ObjectTemplate.h"
#include "game/rules/IBlockPoolView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace BlockPuzzle {

class BlockView;
class ISoundPlayer;

class BlockPoolView : public Engine::Component, public IBlockPoolView {
public:
    /// The pool's width over one slot's width.
    static constexpr float WidthToSlotRatio = 3.025f;
    /// The pool drops by its height over this from the y the layout gives it.
    static constexpr float HeightToDropRatio = 2.1f;

    /// The square object (Square, sprite renderer, BlockSpriteChangeController) copied for
    /// every square of a block.
    ObjectTemplate BlockSquareTemplate;
    /// The three slots, each with a sprite renderer for its background; an anchor's block is
    /// its child.
    Engine::Handle<Engine::GameObject> LeftBlockAnchor;
    Engine::Handle<Engine::GameObject> MiddleBlockAnchor;
    Engine::Handle<Engine::GameObject> RightBlockAnchor;
    /// The frame around the slots (sprite renderer); optional.
    Engine::Handle<Engine::GameObject> BlockPoolBorder;
    /// Handed to every block view; may be null. Not owned.
    ISoundPlayer* SoundPlayer = nullptr;

    /// The pool's position after the last Setup.
    Engine::Vector3 InitialPosition;
    /// Side of one square at full scale (the board's cell size), the pool's width (the
    /// board's) and its y before Setup corrects it; set by the layout.
    float BlockSquareSize = 1.0f;
    float Width = 0.0f;
    float YPosition = 0.0f;
    /// A block's local position under its anchor, and a new block's scale.
    Engine::Vector3 BlockPositionInPool{0.0f, 0.0f, -1.0f};
    Engine::Vector3 InitialBlockScale{0.4f, 0.4f, 1.0f};
    float BlockSquareSizeToBlockColliderCenterRatio = 1.5f;

    // IBlockPoolView
    void Setup() override;
    IBlockView* CreateBlockView(Shape shape, const Engine::Sprite& sprite, const SquaresGrid& squaresScheme,
                                const SquaresGrid& shrunkSquaresScheme) override;
    void DestroyBlockView(IBlockView* blockView) override;
    void Clear() override;
    void ClearWithAnimation(float animationTime, float delay) override;
    void ShowGameStartAnimation(float animationTime, float delay) override;
    void UpdateBlocksState() override;
    void SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                         std::function<void()> onBlockReturnedToPool) override;
    Engine::Vector3 GetMiddleBlockPosition() const override;

    /// The blocks of the left, middle and right anchor, in that order, skipping free ones.
    std::vector<BlockView*> GetBlockViews() const;
    /// The block an anchor holds, or null.
    static BlockView* GetBlockView(const Engine::GameObject* anchor);
    /// BlockSquareSize × InitialBlockScale.y × 5.
    float GetBlockPoolHeight() const;
    /// The trimmed scheme's first row has an even length / it has an even number of rows.
    static bool IsHorizontalBlockPositionOffsetNeeded(const SquaresGrid& shrunkSquaresScheme);
    static bool IsVerticalBlockPositionOffsetNeeded(const SquaresGrid& shrunkSquaresScheme);
};

} // namespace BlockPuzzle

#pragma once
// What the game controller needs of the game view: the board and pool views, laid out for
// the board's size. The presentation's game view controller implements it. Main thread only.
namespace BlockPuzzle {

class IBlockPoolView;
class IBoardView;

class IGameView {
public:
    virtual ~IGameView() = default;

    /// Lays out the board (`boardSize` by `boardSize` cells) and the pool under it.
    virtual void Initialize(int boardSize) = 0;
    /// The views, alive as long as the game scene; may be null.
    virtual IBoardView* GetBoardView() = 0;
    virtual IBlockPoolView* GetBlockPoolView() = 0;
};

} // namespace BlockPuzzle

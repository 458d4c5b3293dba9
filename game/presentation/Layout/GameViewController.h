#pragma once
// Fits the board and the pool between the header at the top of the screen and the footer
// banner at the bottom, on any screen shape: it picks the cell size and hands sizes and
// heights to the board and pool views before they are drawn. The game session calls
// Initialize once per game scene, before it builds the board and pool controllers;
// Initialize reserves the banner's full height whether or not a banner shows.
// RepositionGameView re-places both views for the banner actually visible; nothing is
// resized then. World units of the game camera, y up. Single scene instance; main thread.
#include "Plinth/SingletonComponent.h"
#include "game/rules/IGameView.h"
#include "platform/engine/Handle.h"

#include <functional>

namespace BlockPuzzle {

class BlockPoolView;
class BoardView;

class GameViewController : public Plinth::SingletonComponent<GameViewController>, public IGameView {
public:
    /// The game area is 98 % of the space between header and banner.
    static constexpr float GameAreaShrinkPercentage = 0.02f;
    /// The board takes at most 75 % of the game area's height.
    static constexpr float GameAreaPercentageForTheBoard = 0.75f;
    /// The board takes at most 97 % of the visible world width.
    static constexpr float BoardVerticalMarginsSizeInPercents = 0.03f;

    /// The world y of the header's bottom edge, as the screen canvas measures it. Empty:
    /// the top of the screen (no header).
    std::function<float()> HeaderBottomYPositionGetter;
    /// The world y of the footer banner's top edge: with false for the banner's full height
    /// whether or not it shows, with true for the banner actually visible. Empty: the usable
    /// bottom edge (SpriteTransformHelper::Down) for both.
    std::function<float(bool getSizeOfVisibleBanner)> BannerTopYPositionGetter;

    void SetBoardView(BoardView* boardView);
    void SetBlockPoolView(BlockPoolView* blockPoolView);
    BoardView* GetBoardViewComponent() const { return _boardView.Get(); }
    BlockPoolView* GetBlockPoolViewComponent() const { return _blockPoolView.Get(); }

    // IGameView
    /// The first layout: the cell size, the board's CellSize, Width and YPosition and the
    /// pool's BlockSquareSize, Width and YPosition.
    void Initialize(int boardSize) override;
    IBoardView* GetBoardView() override;
    IBlockPoolView* GetBlockPoolView() override;

    /// A later vertical re-layout for the banner actually visible: the board moves at once,
    /// the pool lays itself out again and its blocks fly back to their anchors' new places.
    void RepositionGameView();

    float CalculateGameAreaHeight(float bannerTopY) const;
    float GetBoardHorMargin(float gameAreaHeight) const;
    float GetBoardYPos(float margin) const;

    float GetHeaderBottomYPosition() const { return _headerBottomYPosition; }
    float GetBannerTopYPosition() const { return _bannerTopYPosition; }
    float GetGameAreaHeightInUnits() const { return _gameAreaHeightInUnits; }
    float GetBlockPoolHeight() const { return _blockPoolHeight; }
    float GetScreenWidthInUnits() const { return _screenWidthInUnits; }
    /// The board width the placement formulas use (it never grows after a reposition).
    float GetBoardWidth() const { return _boardWidth; }
    float GetBoardHorizontalMarginSize() const { return _boardHorizontalMarginSize; }

private:
    float ReadHeaderBottom() const;
    float ReadBannerTop(bool getSizeOfVisibleBanner) const;

    Engine::Handle<BoardView> _boardView;
    Engine::Handle<BlockPoolView> _blockPoolView;
    float _headerBottomYPosition = 0.0f;
    float _bannerTopYPosition = 0.0f;
    float _gameAreaHeightInUnits = 0.0f;
    float _blockPoolHeight = 0.0f;
    float _screenWidthInUnits = 0.0f;
    float _boardWidth = 0.0f;
    float _boardHorizontalMarginSize = 0.0f;
};

} // namespace BlockPuzzle

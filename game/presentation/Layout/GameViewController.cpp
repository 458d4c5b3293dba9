/*
 * Stacks header, margin, board, margin and pool downwards within one vertical budget and keeps the
 * numbers of the last layout in member fields. Initialize fills these fields; RepositionGameView
 * reads only the banner edge anew and reuses the header edge, pool height and board width, so it
 * needs an earlier Initialize. The three layout formulas read those fields as well as their
 * argument, which makes the order of the assignments part of the result.
 */
#include "game/presentation/Layout/GameViewController.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Blocks/BlockPoolView.h"
#include "game/presentation/Blocks/BlockView.h"
#include "game/presentation/Board/BoardView.h"
#include "game/presentation/Layout/ScreenGeometry.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace BlockPuzzle {

using Plinth::Utilities::SpriteTransformHelper;

void GameViewController::SetBoardView(BoardView* boardView) { _boardView = Engine::Handle<BoardView>(boardView); }

void GameViewController::SetBlockPoolView(BlockPoolView* blockPoolView) {
    _blockPoolView = Engine::Handle<BlockPoolView>(blockPoolView);
}

IBoardView* GameViewController::GetBoardView() { return _boardView.Get(); }

IBlockPoolView* GameViewController::GetBlockPoolView() { return _blockPoolView.Get(); }

float GameViewController::ReadHeaderBottom() const {
    return HeaderBottomYPositionGetter ? HeaderBottomYPositionGetter() : SpriteTransformHelper::Up();
}

float GameViewController::ReadBannerTop(bool getSizeOfVisibleBanner) const {
    return BannerTopYPositionGetter ? BannerTopYPositionGetter(getSizeOfVisibleBanner) : SpriteTransformHelper::Down();
}

// Adding absolute values gives the distance between the edges only while the header is above y = 0
// and the banner below it: 4 and -4.5 give 8.5, and 98 % of that is 8.33.
float GameViewController::CalculateGameAreaHeight(float bannerTopY) const {
    return (std::fabs(bannerTopY) + std::fabs(_headerBottomYPosition)) * (1.0f - GameAreaShrinkPercentage);
}

float GameViewController::GetBoardHorMargin(float gameAreaHeight) const {
    return (gameAreaHeight - _boardWidth - _blockPoolHeight) / 2.0f;
}

// The result is the board's centre, hence the extra half width below the margin.
float GameViewController::GetBoardYPos(float margin) const {
    return _headerBottomYPosition - margin - _boardWidth / 2.0f;
}

void GameViewController::Initialize(int boardSize) {
    if (boardSize <= 0) {
        return;
    }
    _headerBottomYPosition = ReadHeaderBottom();
    _bannerTopYPosition = ReadBannerTop(false);
    _gameAreaHeightInUnits = CalculateGameAreaHeight(_bannerTopYPosition);
    _screenWidthInUnits = SpriteTransformHelper::WorldSizeWidth();
    // The tighter limit wins: a game area of 8.33 allows 6.25 and a screen 5 wide allows 4.85, so
    // the board gets 4.85. Eight cells would then be 0.60625 each, rounded to 0.61.
    _boardWidth = std::min(GameAreaPercentageForTheBoard * _gameAreaHeightInUnits,
                           (1.0f - BoardVerticalMarginsSizeInPercents) * _screenWidthInUnits);
    const float cellSize = ScreenGeometry::RoundToHundredths(_boardWidth / static_cast<float>(boardSize));

    BoardView* board = _boardView.Get();
    BlockPoolView* pool = _blockPoolView.Get();
    const float drawnWidth = cellSize * static_cast<float>(boardSize) + BoardView::BorderOffset;
    if (board != nullptr) {
        board->CellSize = cellSize;
        board->Width = drawnWidth;
    }
    if (pool != nullptr) {
        pool->BlockSquareSize = cellSize;
        pool->Width = drawnWidth;
        // The margin depends on this height, so it has to be read before GetBoardHorMargin runs.
        _blockPoolHeight = pool->GetBlockPoolHeight();
    } else {
        _blockPoolHeight = 0.0f;
    }
    _boardHorizontalMarginSize = GetBoardHorMargin(_gameAreaHeightInUnits);
    // The layout works with the unrounded width; the board is drawn at the rounded cells.
    const float boardY = GetBoardYPos(_boardHorizontalMarginSize);
    if (board != nullptr) {
        board->YPosition = boardY;
    }
    if (pool != nullptr) {
        // One margin below the board's bottom edge. With the header at 4, a game area of 8.33, a
        // board of 4.85 and a pool 2 high, the margin is 0.74, the board's centre 0.835 and this
        // -2.33.
        pool->YPosition = boardY - _boardWidth / 2.0f - _boardHorizontalMarginSize;
    }
}

void GameViewController::RepositionGameView() {
    BoardView* board = _boardView.Get();
    if (board == nullptr) {
        return;
    }
    _bannerTopYPosition = ReadBannerTop(true);
    _gameAreaHeightInUnits = CalculateGameAreaHeight(_bannerTopYPosition);
    // Never raised again: a board drawn wider is placed as if it were this wide.
    _boardWidth = std::min(_boardWidth, GameAreaPercentageForTheBoard * _gameAreaHeightInUnits);
    _boardHorizontalMarginSize = GetBoardHorMargin(_gameAreaHeightInUnits);

    board->YPosition = GetBoardYPos(_boardHorizontalMarginSize);
    Engine::Transform* transform = board->GetTransform();
    const Engine::Vector3 at = transform->GetPosition();
    transform->SetPosition({at.x, board->YPosition, at.z});

    BlockPoolView* pool = _blockPoolView.Get();
    if (pool == nullptr) {
        return;
    }
    pool->YPosition = board->YPosition - _boardWidth / 2.0f - _boardHorizontalMarginSize;
    // Setup comes before the loop because the blocks are sent to their anchors' positions, which
    // must already be the new ones. A block without a parent is left alone.
    pool->Setup();
    for (BlockView* block : pool->GetBlockViews()) {
        if (const Engine::Transform* anchor = block->GetTransform()->GetParent()) {
            block->SetParentPosition(anchor->GetPosition());
        }
    }
}

} // namespace BlockPuzzle

#pragma once
// One entry of the configuration's block data: a shape, the picture of its squares and its
// 5 by 5 scheme (row-major from the configuration's 25 values).
#include "game/rules/Shape.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Sprite.h"

namespace BlockPuzzle {

struct BlockData {
    BlockPuzzle::Shape Shape = BlockPuzzle::Shape::Invalid;
    Engine::Sprite SquareSprite;
    SquaresGrid SquaresScheme;
};

} // namespace BlockPuzzle

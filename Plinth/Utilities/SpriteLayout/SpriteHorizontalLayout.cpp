/*
 * Lays children out in a row: the axis runs down the world's height and the normal extent from
 * left to right.
 */
#include "Plinth/Utilities/SpriteLayout/SpriteHorizontalLayout.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"

namespace Plinth::Utilities {

// Min is where Anchor 0 lies, here the top, not the smaller coordinate.
float SpriteHorizontalLayout::WorldMin() const { return SpriteTransformHelper::Up(); }

float SpriteHorizontalLayout::WorldMax() const { return SpriteTransformHelper::Down(); }

float SpriteHorizontalLayout::WorldNormalMin() const { return SpriteTransformHelper::Left(); }

float SpriteHorizontalLayout::WorldNormalMax() const { return SpriteTransformHelper::Right(); }

// InvertContentSize swaps the sides here and in GetSpriteNormalSize alike; changing one alone
// would use the same side for both.
float SpriteHorizontalLayout::GetSpriteSize(const Engine::Sprite& sprite) const {
    return InvertContentSize ? SpriteTransformHelper::WorldWidth(sprite) : SpriteTransformHelper::WorldHeight(sprite);
}

float SpriteHorizontalLayout::GetSpriteNormalSize(const Engine::Sprite& sprite) const {
    return InvertContentSize ? SpriteTransformHelper::WorldHeight(sprite) : SpriteTransformHelper::WorldWidth(sprite);
}

Engine::Vector2 SpriteHorizontalLayout::ConvertToSpritePosition(float position, float normalPosition) const {
    // The normal coordinate becomes x, the axis coordinate y.
    return {normalPosition, position};
}

} // namespace Plinth::Utilities

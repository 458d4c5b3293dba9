/*
 * Maps the axis layout's terms onto a column: the position across the line is world x, the normal
 * position world y. Edges are asked for on each call, so camera and banner changes reach the next
 * one.
 */
#include "Plinth/Utilities/SpriteLayout/SpriteVerticalLayout.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"

namespace Plinth::Utilities {

float SpriteVerticalLayout::WorldMin() const { return SpriteTransformHelper::Left(); }

float SpriteVerticalLayout::WorldMax() const { return SpriteTransformHelper::Right(); }

float SpriteVerticalLayout::WorldNormalMin() const { return SpriteTransformHelper::Down(); }

float SpriteVerticalLayout::WorldNormalMax() const { return SpriteTransformHelper::Up(); }

float SpriteVerticalLayout::GetSpriteSize(const Engine::Sprite& sprite) const {
    // Must swap together with GetSpriteNormalSize: a 2 by 3 sprite, inverted, is 3 across and 2
    // along.
    return InvertContentSize ? SpriteTransformHelper::WorldHeight(sprite) : SpriteTransformHelper::WorldWidth(sprite);
}

float SpriteVerticalLayout::GetSpriteNormalSize(const Engine::Sprite& sprite) const {
    return InvertContentSize ? SpriteTransformHelper::WorldWidth(sprite) : SpriteTransformHelper::WorldHeight(sprite);
}

Engine::Vector2 SpriteVerticalLayout::ConvertToSpritePosition(float position, float normalPosition) const {
    return {position, normalPosition};
}

} // namespace Plinth::Utilities

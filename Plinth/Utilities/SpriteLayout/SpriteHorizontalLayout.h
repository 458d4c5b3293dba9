#pragma once
// A row of sprites: the line runs across the world at Anchor from the top edge (0) to the
// usable bottom edge (1), and the children follow one another from left to right. Main
// thread only.
#include "Plinth/Utilities/SpriteLayout/SpriteAxisLayout.h"

namespace Plinth::Utilities {

class SpriteHorizontalLayout : public SpriteAxisLayout {
public:
    /// Swaps a sprite's width and height in the two size operations (a sprite drawn turned).
    bool InvertContentSize = false;

    /// Up and Down.
    float WorldMin() const override;
    float WorldMax() const override;
    /// Left and Right.
    float WorldNormalMin() const override;
    float WorldNormalMax() const override;
    /// World height (width when inverted).
    float GetSpriteSize(const Engine::Sprite& sprite) const override;
    /// World width (height when inverted).
    float GetSpriteNormalSize(const Engine::Sprite& sprite) const override;
    /// (normalPosition, position).
    Engine::Vector2 ConvertToSpritePosition(float position, float normalPosition) const override;
};

} // namespace Plinth::Utilities

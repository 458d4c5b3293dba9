#pragma once
// A column of sprites: the line runs up the world at Anchor from the left edge (0) to the
// right edge (1), and the children follow one another from the usable bottom edge up.
// Main thread only.
#include "Plinth/Utilities/SpriteLayout/SpriteAxisLayout.h"

namespace Plinth::Utilities {

class SpriteVerticalLayout : public SpriteAxisLayout {
public:
    /// Swaps a sprite's width and height in the two size operations (a sprite drawn turned).
    bool InvertContentSize = false;

    /// Left and Right.
    float WorldMin() const override;
    float WorldMax() const override;
    /// Down and Up.
    float WorldNormalMin() const override;
    float WorldNormalMax() const override;
    /// World width (height when inverted).
    float GetSpriteSize(const Engine::Sprite& sprite) const override;
    /// World height (width when inverted).
    float GetSpriteNormalSize(const Engine::Sprite& sprite) const override;
    /// (position, normalPosition).
    Engine::Vector2 ConvertToSpritePosition(float position, float normalPosition) const override;
};

} // namespace Plinth::Utilities

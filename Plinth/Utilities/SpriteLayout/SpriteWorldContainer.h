#pragma once
// The inputs of SpriteLayoutUtility::GetPositions, gathered from a layout: the world
// extents, the element size from the first child's sprite, the alignment and the layout's
// own mapping from axis and normal coordinates to a world point.
#include "Plinth/Utilities/SpriteLayout/SpriteAxisLayout.h"
#include "platform/engine/Math.h"

#include <functional>

namespace Plinth::Utilities {

struct SpriteWorldContainer {
    float Anchor = 0.0f;                ///< where the line lies between WorldMin and WorldMax
    float ContentPivot = 0.0f;          ///< which point of a child sits on the line
    float WorldMin = 0.0f;              ///< the world's extent across the line
    float WorldMax = 0.0f;
    float ElementSize = 0.0f;           ///< a child's size across the line, world units
    float ElementNormalSize = 0.0f;     ///< a child's length along the line, world units
    float NormalStartPos = 0.0f;        ///< the extent the children are placed in
    float NormalEndPos = 0.0f;
    SpriteAxisLayout::Alignment ContentNormalAlignment = SpriteAxisLayout::Alignment::Centre;
    bool UseMaximumFreeSpace = false;
    /// (axis coordinate, normal coordinate) to a world point; must be set.
    std::function<Engine::Vector2(float position, float normalPosition)> ConvertToWorldPosition;
};

} // namespace Plinth::Utilities

#pragma once
// The placement of the sprite layouts: where n children of equal size go along an extent,
// given their weights. Pure computation.
#include "platform/engine/Math.h"

#include <vector>

namespace Plinth::Utilities {

struct SpriteWorldContainer;

class SpriteLayoutUtility {
public:
    /// One world position per weight (none for no weights). Weight i is how many element
    /// lengths child i + 1 starts after child i. With free space the content is aligned by
    /// ContentNormalAlignment (and, with UseMaximumFreeSpace, weights below 1 grow into it);
    /// without, the steps are squeezed so the last child's far edge meets the end.
    static std::vector<Engine::Vector2> GetPositions(std::vector<float> weights,
                                                     const SpriteWorldContainer& container);
};

} // namespace Plinth::Utilities

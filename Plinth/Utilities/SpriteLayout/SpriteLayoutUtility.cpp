#include "Plinth/Utilities/SpriteLayout/SpriteLayoutUtility.h"

#include "Plinth/Utilities/SpriteLayout/SpriteWorldContainer.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Plinth::Utilities {

namespace {

// Equal within float noise: a millionth of the larger value, or a few of the smallest floats.
bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// The normal coordinate of each child: `first`, then one element length times the weight
// before it (times `factor`) further on each.
std::vector<Engine::Vector2> Place(const std::vector<float>& weights, const SpriteWorldContainer& container,
                                   float axis, float first, float factor) {
    const float e = container.ElementNormalSize;
    std::vector<Engine::Vector2> positions;
    positions.reserve(weights.size());
    float steps = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (i > 0) {
            steps += weights[i - 1];
        }
        positions.push_back(container.ConvertToWorldPosition(axis, first + factor * e * steps));
    }
    return positions;
}

} // namespace

std::vector<Engine::Vector2> SpriteLayoutUtility::GetPositions(std::vector<float> weights,
                                                              const SpriteWorldContainer& container) {
    const std::size_t n = weights.size();
    if (n == 0) {
        return {};
    }
    using Alignment = SpriteAxisLayout::Alignment;
    const float e = container.ElementNormalSize;
    const float start = container.NormalStartPos;
    const float end = container.NormalEndPos;
    const float span = std::fabs(end - start);
    // From the first child's near edge to the last one's far edge; the last weight spaces
    // no further child, so it does not count.
    float steps = 0.0f;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        steps += weights[i];
    }
    const float need = e * steps + e;
    const float axis = SpriteTransformHelper::WorldPos(container.Anchor, container.ContentPivot, container.WorldMin,
                                                       container.WorldMax, container.ElementSize);

    if (span > need) {
        float content = need;
        std::size_t below = 0;
        float fullSteps = 0.0f;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            below += weights[i] < 1.0f ? 1 : 0;
            fullSteps += std::max(1.0f, weights[i]);
        }
        if (container.UseMaximumFreeSpace && n > 1 && below > 0) {
            const float full = e * fullSteps + e;
            if (Approximately(full, need)) {
                content = need;
            } else if (full < span) {
                for (std::size_t i = 0; i + 1 < n; ++i) {
                    weights[i] = std::max(1.0f, weights[i]);
                }
                content = full;
            } else {
                const float grow = (span - need) / static_cast<float>(below) / e;
                float grownSteps = 0.0f;
                for (std::size_t i = 0; i + 1 < n; ++i) {
                    if (weights[i] < 1.0f) {
                        weights[i] = std::min(weights[i] + grow, 1.0f);
                    }
                    grownSteps += weights[i];
                }
                // The span, unless a weight stopped at 1 short of its share: then the content
                // is shorter, and aligning it as if it filled the span would put it off centre
                // (or short of the right end).
                content = std::min(span, e * grownSteps + e);
            }
        }
        float first = start + e / 2.0f;
        switch (container.ContentNormalAlignment) {
        case Alignment::Left:
            break;
        case Alignment::Centre:
            first += (span - content) / 2.0f;
            break;
        case Alignment::Right:
            first = end + e / 2.0f - content;
            break;
        }
        return Place(weights, container, axis, first, 1.0f);
    }

    if (n > 1) {
        // Too short: the steps shrink so the last child's far edge meets the end.
        const float factor = Approximately(need, e) ? 1.0f : (span - e) / (need - e);
        return Place(weights, container, axis, start + e / 2.0f, factor);
    }

    float only = (start + end) / 2.0f;
    switch (container.ContentNormalAlignment) {
    case Alignment::Left:
        only = start + e / 2.0f;
        break;
    case Alignment::Centre:
        break;
    case Alignment::Right:
        only = end - e / 2.0f;
        break;
    }
    return {container.ConvertToWorldPosition(axis, only)};
}

} // namespace Plinth::Utilities

#pragma once
// Easing curves: a tween's linear progress in [0, 1] mapped to the fraction of the way
// from its start value to its end value. Every curve gives 0 at 0 and 1 at 1; the back
// curves overshoot outside [0, 1] in between.
#include <cstdint>

namespace Tween {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad, ///< the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

/// The eased fraction at linear progress `t` (values outside [0, 1] are clamped first).
float Evaluate(Ease ease, float t);

} // namespace Tween

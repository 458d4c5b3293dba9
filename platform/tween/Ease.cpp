/*
 * Computes each curve from a clamped progress value in closed form, with no state. The power
 * curves share three helpers that take the exponent, while the back curves are cubics written out
 * in place.
 */
#include "platform/tween/Ease.h"

#include <algorithm>

namespace Tween {

namespace {
// The usual overshoot of the back curves (about 10 %).
constexpr float BackOvershoot = 1.70158f;
// A larger overshoot, about 2.595, for the two half-length parts of InOutBack.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float In(float t, int n) { return Power(t, n); }
float Out(float t, int n) {
    // 1 - (1 - t)^n, with the sign handled for odd and even n alike.
    return 1.0f - Power(1.0f - t, n);
}
// Two half-size curves meeting at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(float t, int n) {
    if (t < 0.5f) {
        return 0.5f * Power(2.0f * t, n);
    }
    return 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}
} // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return In(t, 2);
    case Ease::OutQuad:
        return Out(t, 2);
    case Ease::InOutQuad:
        return InOut(t, 2);
    case Ease::InCubic:
        return In(t, 3);
    case Ease::OutCubic:
        return Out(t, 3);
    case Ease::InOutCubic:
        return InOut(t, 3);
    case Ease::InQuart:
        return In(t, 4);
    case Ease::OutQuart:
        return Out(t, 4);
    case Ease::InOutQuart:
        return InOut(t, 4);
    case Ease::InBack:
        // Negative at first, as the subtracted term outweighs the other: t = 0.5 gives about
        // -0.088.
        return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
    case Ease::OutBack: {
        // Shifted to run from -1 to 0, which mirrors InBack so the overshoot comes near the end,
        // above 1.
        const float u = t - 1.0f;
        return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
    }
    case Ease::InOutBack: {
        const float s = BackOvershootInOut;
        float u = 2.0f * t;
        if (u < 1.0f) {
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    }
    // Reached only by a value that is no enumerator; it is treated as linear.
    return t;
}

} // namespace Tween

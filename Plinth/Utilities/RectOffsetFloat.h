/*
 * Plain value type for four edge margins with their sums per axis, usable in constant expressions.
 */
#pragma once
// Margins of a rectangle in floating-point units.
namespace Plinth::Utilities {

struct RectOffsetFloat {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr RectOffsetFloat() = default;
    // The order is left, right, top, bottom, not clockwise: (1, 2, 3, 4) gives Horizontal() 3 and
    // Vertical() 7.
    constexpr RectOffsetFloat(float left_, float right_, float top_, float bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_) {}

    constexpr float Vertical() const { return top + bottom; }
    constexpr float Horizontal() const { return left + right; }
    constexpr bool operator==(const RectOffsetFloat&) const = default;
};

} // namespace Plinth::Utilities

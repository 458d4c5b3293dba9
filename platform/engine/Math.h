/*
 * Plain float value types for vectors, colours and rectangles, with vector arithmetic that returns
 * new values and leaves its operands alone. Equality compares members exactly, with no tolerance
 * for rounding. Rectangles are a corner plus a size, so the two free functions first work out edge
 * coordinates and turn them back into a size at the end.
 */
#pragma once
// Small value types shared by the engine and everything above it.
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // `s` must be non-zero for a finite result.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Not explicit, because the operators below return braced lists that convert through it.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vector2 never turns into a Vector3 with z = 0 unnoticed.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Linear colour with channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque unless told otherwise: a default Color equals Black(), not Clear().
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    // The low edges belong to the rectangle and the high edges do not, so a point on the border
    // between two adjoining rectangles hits just one of them. With x = 0 and width = 10, p.x = 0
    // is inside and p.x = 10 is outside. A zero width or height contains no point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
};

/// The part two rectangles share; empty (zero width or height) when they do not meet.
inline Rect Intersect(Rect a, Rect b) {
    // The overlap runs from the later start to the earlier end. Spans 0..10 and 6..20 give x0 = 6
    // and x1 = 10, so the width is 4.
    const float x0 = a.x > b.x ? a.x : b.x;
    const float y0 = a.y > b.y ? a.y : b.y;
    const float x1 = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
    const float y1 = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
    // Without a meeting the end lies before the start: spans 0..5 and 8..12 give x0 = 8 and x1 =
    // 5. The clamp makes that width 0 instead of -3, while x stays 8.
    return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
}

/// The smallest axis-aligned rectangle holding the `count` points (at least one).
inline Rect BoundsOf(const Vector2* points, int count) {
    // Starting from the first point rather than from zero keeps the origin out of the bounds; it
    // also means points[0] is read whatever `count` is.
    float minX = points[0].x;
    float maxX = points[0].x;
    float minY = points[0].y;
    float maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minX = points[i].x < minX ? points[i].x : minX;
        maxX = points[i].x > maxX ? points[i].x : maxX;
        minY = points[i].y < minY ? points[i].y : minY;
        maxY = points[i].y > maxY ? points[i].y : maxY;
    }
    // Points (2, 5) and (-1, 3) give {-1, 3, 3, 2}. A single point gives a zero-sized rectangle,
    // for which Contains is false even at that point.
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Engine

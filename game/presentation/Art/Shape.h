#pragma once
// The painter's small vector toolkit: shapes as signed distance functions in texture
// pixels (x right, y down, the centre of pixel (i, j) at (i + 0.5, j + 0.5)); negative
// inside, positive outside, about one unit per pixel near the edge, so the coverage of a
// pixel is clamp(0.5 - distance). Each shape carries its bounds so that a fill only visits
// the pixels it may touch. Angles are degrees, clockwise on the picture (0 points right,
// 90 down). Shapes are cheap values; combining copies the parts.
#include "platform/engine/Math.h"

#include <functional>
#include <vector>

namespace BlockPuzzle::Art {

using Engine::Vector2;

/// An axis-aligned box in pixels, [X0, X1) x [Y0, Y1).
struct Box {
    float X0 = 0.0f;
    float Y0 = 0.0f;
    float X1 = 0.0f;
    float Y1 = 0.0f;

    static Box FromSize(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }
    static Box Around(Vector2 centre, float halfWidth, float halfHeight) {
        return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
    }
    float Width() const { return X1 - X0; }
    float Height() const { return Y1 - Y0; }
    Vector2 Centre() const { return {(X0 + X1) * 0.5f, (Y0 + Y1) * 0.5f}; }
    bool IsEmpty() const { return X1 <= X0 || Y1 <= Y0; }
    Box Expanded(float by) const { return {X0 - by, Y0 - by, X1 + by, Y1 + by}; }
    Box Inset(float by) const { return Expanded(-by); }
    Box Moved(Vector2 by) const { return {X0 + by.x, Y0 + by.y, X1 + by.x, Y1 + by.y}; }
    Box United(const Box& other) const;
    Box Intersected(const Box& other) const;
};

class Shape {
public:
    using DistanceFunction = std::function<float(Vector2)>;

    Shape() = default;
    Shape(DistanceFunction distance, Box bounds) : _distance(std::move(distance)), _bounds(bounds) {}

    /// Signed distance to the edge in pixels (negative inside). An empty shape is far outside.
    float Distance(Vector2 p) const { return _distance ? _distance(p) : 1e9f; }
    /// The pixels the shape can cover (distance <= 0.5).
    const Box& Bounds() const { return _bounds; }
    bool IsEmpty() const { return !_distance || _bounds.IsEmpty(); }

    /// The outward unit normal at `p`, from the distance's gradient.
    Vector2 Normal(Vector2 p) const;

private:
    DistanceFunction _distance;
    Box _bounds;
};

// Primitives.
Shape Circle(Vector2 centre, float radius);
/// An ellipse; the distance is approximate away from the edge, exact enough for shading.
Shape Ellipse(Vector2 centre, Vector2 radii);
Shape RoundedRect(const Box& box, float radius);
/// Corner radii clockwise from the top-left.
Shape RoundedRect(const Box& box, float topLeft, float topRight, float bottomRight, float bottomLeft);
/// A segment with round ends of `radius`.
Shape Capsule(Vector2 from, Vector2 to, float radius);
/// A closed polygon (either winding).
Shape Polygon(std::vector<Vector2> points);
/// A stroke of `width` along the arc of `radius` from `fromDegrees` clockwise to
/// `toDegrees`, with round ends.
Shape Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float width);
/// A stroke along connected segments, round joints and ends.
Shape Polyline(const std::vector<Vector2>& points, float width);
/// Many strokes at once (one min over all segments, quicker than a tree of unions).
struct Segment {
    Vector2 From;
    Vector2 To;
};
Shape Strokes(std::vector<Segment> segments, float width);
/// A star of `points` tips between the two radii, the first tip straight up.
Shape Star(Vector2 centre, int points, float outerRadius, float innerRadius);
/// Everything below (y greater than) the wave y = baseY + amplitude * sin(2 pi x / wavelength
/// + phase), within `bounds`.
Shape BelowWave(float baseY, float amplitude, float wavelength, float phase, const Box& bounds);
/// A heart of `size` width centred on `centre`.
Shape Heart(Vector2 centre, float size);

// Combinations.
Shape Union(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
/// `a` with `b` cut out.
Shape Subtract(const Shape& a, const Shape& b);
/// A union whose seam is rounded over about `radius` pixels.
Shape SmoothUnion(const Shape& a, const Shape& b, float radius);
/// Grown by `amount` (negative shrinks; corners round as they grow).
Shape Grow(const Shape& shape, float amount);
/// The band of `width` centred on the edge.
Shape Outline(const Shape& shape, float width);
Shape Translate(const Shape& shape, Vector2 by);
Shape Rotate(const Shape& shape, Vector2 centre, float degrees);
Shape Scale(const Shape& shape, Vector2 centre, float factor);

} // namespace BlockPuzzle::Art

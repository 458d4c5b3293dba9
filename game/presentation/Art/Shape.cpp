/*
 * Builds shapes as signed distance functions, negative inside and positive outside, each paired
 * with a box that tells the raster which pixels to visit. Basic shapes compute the distance from
 * their geometry; the combining functions capture copies of their operands and merge or adjust the
 * distances, so shapes nest freely. Moving, turning and scaling work backwards, by mapping the
 * sample point into the original shape's frame. Distances are in pixels and some are estimates,
 * exact enough near the edge for anti-aliasing. Most boxes carry a margin of one pixel, because
 * the soft edge reaches half a pixel outside the shape.
 */
#include "game/presentation/Art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace BlockPuzzle::Art {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Projects p onto the line and clamps to the ends. From (0, 0) to (10, 0), the point (13, 4) gives
// h = 1.3, clamped to 1, and so distance 5 from the far end. A segment of no length keeps h at 0
// and measures from a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    const float lengthSquared = Dot(ba, ba);
    const float h = lengthSquared > 0.0f ? std::clamp(Dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}

Box PointsBounds(const std::vector<Vector2>& points) {
    if (points.empty()) {
        return {};
    }
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vector2& p : points) {
        box.X0 = std::min(box.X0, p.x);
        box.Y0 = std::min(box.Y0, p.y);
        box.X1 = std::max(box.X1, p.x);
        box.Y1 = std::max(box.Y1, p.y);
    }
    return box;
}

} // namespace

// An empty side is ignored, since its corners would otherwise stretch the result towards a place
// where nothing is drawn.
Box Box::United(const Box& other) const {
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    return {std::min(X0, other.X0), std::min(Y0, other.Y0), std::max(X1, other.X1), std::max(Y1, other.Y1)};
}

// Boxes that do not overlap give an X1 below X0 or a Y1 below Y0; this is left as it is, so
// callers have to test for emptiness.
Box Box::Intersected(const Box& other) const {
    return {std::max(X0, other.X0), std::max(Y0, other.Y0), std::min(X1, other.X1), std::min(Y1, other.Y1)};
}

// Takes the gradient of the distance from samples half a pixel to either side, which points
// outwards, the way the distance grows. Where the differences cancel, as at a circle's centre, it
// returns a zero vector rather than divide by almost nothing.
Vector2 Shape::Normal(Vector2 p) const {
    constexpr float Step = 0.5f;
    const float dx = Distance({p.x + Step, p.y}) - Distance({p.x - Step, p.y});
    const float dy = Distance({p.x, p.y + Step}) - Distance({p.x, p.y - Step});
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-6f) {
        return {0.0f, 0.0f};
    }
    return {dx / length, dy / length};
}

Shape Circle(Vector2 centre, float radius) {
    return Shape([centre, radius](Vector2 p) { return Length(p - centre) - radius; },
                 Box::Around(centre, radius, radius).Expanded(1.0f));
}

Shape Ellipse(Vector2 centre, Vector2 radii) {
    // The radii become divisors below, so they are kept above zero.
    const float rx = std::max(radii.x, 0.01f);
    const float ry = std::max(radii.y, 0.01f);
    return Shape(
        [centre, rx, ry](Vector2 p) {
            // The first-order estimate: the implicit value over its gradient's length.
            const Vector2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
            const float k0 = std::sqrt(q.x * q.x + q.y * q.y);
            const Vector2 g{q.x / rx, q.y / ry};
            const float k1 = std::sqrt(g.x * g.x + g.y * g.y);
            // At the centre the gradient vanishes and the formula would be 0 / 0; the nearest edge
            // is the shorter radius away.
            if (k1 < 1e-6f) {
                return -std::min(rx, ry);
            }
            // k0 is 1 on the edge. With radii 10 and 5, a point 12 to the right of the centre has
            // k0 = 1.2 and k1 = 0.12, giving 1.2 * 0.2 / 0.12 = 2.
            return k0 * (k0 - 1.0f) / k1;
        },
        Box::Around(centre, rx, ry).Expanded(1.0f));
}

Shape RoundedRect(const Box& box, float radius) { return RoundedRect(box, radius, radius, radius, radius); }

Shape RoundedRect(const Box& box, float topLeft, float topRight, float bottomRight, float bottomLeft) {
    const Vector2 centre = box.Centre();
    const Vector2 half{box.Width() * 0.5f, box.Height() * 0.5f};
    // No corner may exceed half the shorter side, or neighbouring arcs would overlap: in a 20 by
    // 10 box a radius of 8 becomes 5.
    const float limit = std::min(half.x, half.y);
    const float tl = std::clamp(topLeft, 0.0f, limit);
    const float tr = std::clamp(topRight, 0.0f, limit);
    const float br = std::clamp(bottomRight, 0.0f, limit);
    const float bl = std::clamp(bottomLeft, 0.0f, limit);
    return Shape(
        [centre, half, tl, tr, br, bl](Vector2 p) {
            const Vector2 d = p - centre;
            // The quadrant of p picks its corner's radius; y grows downwards, so a negative d.y
            // means the top.
            const float r = d.x < 0.0f ? (d.y < 0.0f ? tl : bl) : (d.y < 0.0f ? tr : br);
            // Measured from the inner box whose corners are the arc centres. In a 20 by 10 box
            // with radius 2, a point 13 right of the centre gives q = (5, -3), so the result is 5
            // + 0 - 2 = 3.
            const Vector2 q{std::abs(d.x) - half.x + r, std::abs(d.y) - half.y + r};
            const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        box.Expanded(1.0f));
}

Shape Capsule(Vector2 from, Vector2 to, float radius) {
    const Box bounds = PointsBounds({from, to}).Expanded(radius + 1.0f);
    return Shape([from, to, radius](Vector2 p) { return SegmentDistance(p, from, to) - radius; }, bounds);
}

Shape Polygon(std::vector<Vector2> points) {
    const Box bounds = PointsBounds(points).Expanded(1.0f);
    // Per edge: its start, its vector and the inverse of its squared length, so the
    // per-pixel loop needs no division and only one square root.
    struct Edge {
        Vector2 From;
        // Leads to the previous corner, not the next; neither the distance nor the crossing test
        // depends on the direction.
        Vector2 Along;
        float InverseLengthSquared;
    };
    std::vector<Edge> edges;
    // Fewer than three points enclose nothing: the edge list stays empty and the distance is large
    // everywhere, so nothing is painted.
    if (points.size() >= 3) {
        // j trails i by one and starts at the last point, which closes the ring.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 along = points[j] - points[i];
            const float lengthSquared = Dot(along, along);
            edges.push_back({points[i], along, lengthSquared > 0.0f ? 1.0f / lengthSquared : 0.0f});
        }
    }
    return Shape(
        [edges = std::move(edges)](Vector2 p) {
            if (edges.empty()) {
                return 1e9f;
            }
            float distanceSquared = 1e18f;
            bool inside = false;
            for (const Edge& e : edges) {
                const Vector2 pa = p - e.From;
                const float h = std::clamp(Dot(pa, e.Along) * e.InverseLengthSquared, 0.0f, 1.0f);
                const Vector2 d = pa - e.Along * h;
                distanceSquared = std::min(distanceSquared, Dot(d, d));
                // Even-odd crossing test on a ray towards +x.
                const float ay = e.From.y;
                const float by = e.From.y + e.Along.y;
                // The first test fails for a horizontal edge, so the division by Along.y never
                // meets zero. Comparing with > on both ends counts a corner lying exactly on the
                // ray once for a line passing through it.
                if ((ay > p.y) != (by > p.y) && p.x < e.Along.x * (p.y - ay) / e.Along.y + e.From.x) {
                    inside = !inside;
                }
            }
            const float d = std::sqrt(distanceSquared);
            return inside ? -d : d;
        },
        bounds);
}

Shape Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    float from = fromDegrees * Pi / 180.0f;
    float to = toDegrees * Pi / 180.0f;
    // The ends are sorted, so 350 to 10 draws the long way from 10 to 350. To cross the zero
    // direction, pass 350 to 370 or -10 to 10.
    if (to < from) {
        std::swap(from, to);
    }
    const float half = width * 0.5f;
    const Vector2 start{centre.x + std::cos(from) * radius, centre.y + std::sin(from) * radius};
    const Vector2 end{centre.x + std::cos(to) * radius, centre.y + std::sin(to) * radius};
    return Shape(
        [centre, radius, from, to, half, start, end](Vector2 p) {
            const Vector2 d = p - centre;
            float angle = std::atan2(d.y, d.x);
            // Bring the angle into [from, from + 2 pi).
            while (angle < from) {
                angle += 2.0f * Pi;
            }
            while (angle >= from + 2.0f * Pi) {
                angle -= 2.0f * Pi;
            }
            if (angle <= to) {
                return std::abs(Length(d) - radius) - half;
            }
            // Beyond the span the nearer end point counts, which gives the arc round caps.
            return std::min(Length(p - start), Length(p - end)) - half;
        },
        Box::Around(centre, radius + half, radius + half).Expanded(1.0f));
}

Shape Polyline(const std::vector<Vector2>& points, float width) {
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back({points[i - 1], points[i]});
    }
    // One point makes no pair, so a segment of no length stands in and draws a dot; an empty list
    // draws nothing.
    if (points.size() == 1) {
        segments.push_back({points[0], points[0]});
    }
    return Strokes(std::move(segments), width);
}

Shape Strokes(std::vector<Segment> segments, float width) {
    Box bounds;
    for (const Segment& s : segments) {
        bounds = bounds.United(PointsBounds({s.From, s.To}));
    }
    // A single point stroke has an empty box; the expansion below gives it its size.
    if (!segments.empty() && bounds.IsEmpty()) {
        bounds = PointsBounds({segments[0].From, segments[0].To});
        for (const Segment& s : segments) {
            bounds.X0 = std::min({bounds.X0, s.From.x, s.To.x});
            bounds.Y0 = std::min({bounds.Y0, s.From.y, s.To.y});
            bounds.X1 = std::max({bounds.X1, s.From.x, s.To.x});
            bounds.Y1 = std::max({bounds.Y1, s.From.y, s.To.y});
        }
    }
    const float half = width * 0.5f;
    return Shape(
        [segments = std::move(segments), half](Vector2 p) {
            float best = 1e9f;
            for (const Segment& s : segments) {
                // The nearest segment wins, so strokes merge where they meet, with round joints
                // and ends.
                best = std::min(best, SegmentDistance(p, s.From, s.To));
            }
            return best - half;
        },
        bounds.Expanded(half + 1.0f));
}

Shape Star(Vector2 centre, int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    const int count = std::max(points, 2) * 2;
    for (int i = 0; i < count; ++i) {
        // Starts at the top, as -90 degrees points up with y down, and alternates outer and inner
        // corners. Five points give ten corners, 36 degrees apart.
        const float angle = -Pi / 2.0f + static_cast<float>(i) * Pi / static_cast<float>(count / 2);
        const float r = (i % 2 == 0) ? outerRadius : innerRadius;
        corners.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
    }
    return Polygon(std::move(corners));
}

Shape BelowWave(float baseY, float amplitude, float wavelength, float phase, const Box& bounds) {
    const float k = 2.0f * Pi / std::max(wavelength, 1.0f);
    const Shape region(
        [baseY, amplitude, k, phase](Vector2 p) {
            const float curve = baseY + amplitude * std::sin(k * p.x + phase);
            const float slope = amplitude * k * std::cos(k * p.x + phase);
            // Positive above the curve and negative below it, where y is larger. Dividing by the
            // slope's length turns the vertical gap into an approximate perpendicular one: at
            // slope 1, a gap of 10 counts as about 7.1.
            return (curve - p.y) / std::sqrt(1.0f + slope * slope);
        },
        bounds);
    // The rectangle is 2 pixels larger than bounds, so its own soft edge falls outside the visited
    // box and the water keeps full coverage up to the sides.
    return Intersect(region, RoundedRect(bounds.Expanded(2.0f), 0.0f));
}

Shape Heart(Vector2 centre, float size) {
    // For size 100: two circles of radius 27, set 22 to either side and 12 up, over a triangle
    // from 4 above the centre to its tip 45 below. The smooth union rounds the notches where they
    // join.
    const float r = size * 0.27f;
    const Vector2 left{centre.x - size * 0.22f, centre.y - size * 0.12f};
    const Vector2 right{centre.x + size * 0.22f, centre.y - size * 0.12f};
    const Shape lobes = Union(Circle(left, r), Circle(right, r));
    const Shape tip = Polygon({{centre.x - size * 0.47f, centre.y - size * 0.04f},
                               {centre.x + size * 0.47f, centre.y - size * 0.04f},
                               {centre.x, centre.y + size * 0.45f}});
    return SmoothUnion(lobes, tip, size * 0.05f);
}

Shape Union(const Shape& a, const Shape& b) {
    return Shape([a, b](Vector2 p) { return std::min(a.Distance(p), b.Distance(p)); },
                 a.Bounds().United(b.Bounds()));
}

Shape Intersect(const Shape& a, const Shape& b) {
    // A point is inside only if both distances are negative, so the larger one decides.
    return Shape([a, b](Vector2 p) { return std::max(a.Distance(p), b.Distance(p)); },
                 a.Bounds().Intersected(b.Bounds()));
}

Shape Subtract(const Shape& a, const Shape& b) {
    // Negating b's distance swaps its inside and outside. Cutting cannot enlarge a, so a's box
    // still holds the result.
    return Shape([a, b](Vector2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, a.Bounds());
}

Shape SmoothUnion(const Shape& a, const Shape& b, float radius) {
    const float k = std::max(radius, 0.001f);
    return Shape(
        [a, b, k](Vector2 p) {
            const float da = a.Distance(p);
            const float db = b.Distance(p);
            // h runs from 0, where b is nearer by k or more, to 1, where a is. Between them the
            // distance is lowered, most where both are equal: with k = 8 by 8 * 0.25 = 2 pixels,
            // which fills the crease. k is a divisor, hence its lower limit.
            const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
            return db + (da - db) * h - k * h * (1.0f - h);
        },
        a.Bounds().United(b.Bounds()).Expanded(k));
}

// A negative amount shrinks the shape; the box then stays as it was, merely larger than needed.
Shape Grow(const Shape& shape, float amount) {
    return Shape([shape, amount](Vector2 p) { return shape.Distance(p) - amount; },
                 shape.Bounds().Expanded(std::max(amount, 0.0f)));
}

Shape Outline(const Shape& shape, float width) {
    // The band is centred on the edge: a width of 4 covers 2 pixels inside and 2 outside.
    const float half = width * 0.5f;
    return Shape([shape, half](Vector2 p) { return std::abs(shape.Distance(p)) - half; },
                 shape.Bounds().Expanded(half));
}

Shape Translate(const Shape& shape, Vector2 by) {
    return Shape([shape, by](Vector2 p) { return shape.Distance(p - by); }, shape.Bounds().Moved(by));
}

Shape Rotate(const Shape& shape, Vector2 centre, float degrees) {
    const float angle = degrees * Pi / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Bounds: the rotated corners of the original box.
    const Box b = shape.Bounds();
    std::vector<Vector2> corners;
    for (Vector2 corner : {Vector2{b.X0, b.Y0}, Vector2{b.X1, b.Y0}, Vector2{b.X1, b.Y1}, Vector2{b.X0, b.Y1}}) {
        const Vector2 d = corner - centre;
        // With y down, positive degrees turn clockwise on the picture: at 90, a corner to the
        // right of the centre moves below it.
        corners.push_back({centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c});
    }
    return Shape(
        [shape, centre, c, s](Vector2 p) {
            // Rotate the sample point back into the shape's own frame.
            const Vector2 d = p - centre;
            return shape.Distance({centre.x + d.x * c + d.y * s, centre.y - d.x * s + d.y * c});
        },
        PointsBounds(corners).Expanded(1.0f));
}

Shape Scale(const Shape& shape, Vector2 centre, float factor) {
    const float f = std::max(factor, 0.001f);
    const Box b = shape.Bounds();
    const Box scaled{centre.x + (b.X0 - centre.x) * f, centre.y + (b.Y0 - centre.y) * f,
                     centre.x + (b.X1 - centre.x) * f, centre.y + (b.Y1 - centre.y) * f};
    // The distance found in the original's frame is multiplied by f to be in pixels again,
    // otherwise the soft edge would widen or narrow with the scale. A circle of radius 10 at
    // factor 2, sampled 24 from its centre, gives (12 - 10) * 2 = 4.
    return Shape([shape, centre, f](Vector2 p) { return shape.Distance(centre + (p - centre) / f) * f; }, scaled);
}

} // namespace BlockPuzzle::Art

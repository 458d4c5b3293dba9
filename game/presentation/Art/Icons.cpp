/*
 * Builds the interface icons as shapes without painting them, so colour and effects are left to
 * the caller. Each function lays out its icon in a unit square, which Frame maps to the requested
 * origin and size, and joins or cuts simple shapes there. Details such as ticks, dots and holes
 * are cut out, so the background shows through them. No state is kept between calls.
 */
#include "game/presentation/Art/Icons.h"

#include <cmath>
#include <numbers>

namespace BlockPuzzle::Art::Icons {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Points of the icon's own unit square, scaled into place.
struct Frame {
    // The field order matters, because the functions fill them as origin, then size. With origin
    // 10, 20 and size 50, the point 0.5, 0.5 becomes 35, 45 and the length 0.1 becomes 5. Lengths
    // are scaled but not shifted; using a point where a length belongs would add the origin.
    Vector2 Origin;
    float Size;
    Vector2 operator()(float x, float y) const { return {Origin.x + x * Size, Origin.y + y * Size}; }
    float operator()(float length) const { return length * Size; }
    Box Rect(float x0, float y0, float x1, float y1) const {
        return {Origin.x + x0 * Size, Origin.y + y0 * Size, Origin.x + x1 * Size, Origin.y + y1 * Size};
    }
};

Shape Slash(const Frame& f) { return Capsule(f(0.16f, 0.16f), f(0.84f, 0.84f), f(0.055f)); }

} // namespace

Shape Gear(Vector2 origin, float size) {
    const Frame f{origin, size};
    const Vector2 c = f(0.5f, 0.5f);
    Shape gear = Circle(c, f(0.29f));
    for (int i = 0; i < 8; ++i) {
        // One tooth is built at the top and turned from there in steps of 45 degrees. Its inner
        // edge lies within the wheel's radius of 0.29, so no gap opens between them.
        const Shape tooth = RoundedRect(Box::Around({c.x, c.y - f(0.33f)}, f(0.085f), f(0.085f)), f(0.03f));
        gear = Union(gear, Rotate(tooth, c, static_cast<float>(i) * 45.0f));
    }
    // The hub is cut after the teeth are joined, so it goes through the finished shape.
    return Subtract(gear, Circle(c, f(0.12f)));
}

Shape Replay(Vector2 origin, float size) {
    const Frame f{origin, size};
    const Vector2 c = f(0.5f, 0.52f);
    const float radius = f(0.26f);
    constexpr float endDegrees = 295.0f;
    const Shape ring = Arc(c, radius, 20.0f, endDegrees, f(0.11f));
    // The arrow head at the open end, pointing on along the turn (clockwise).
    const float a = endDegrees * Pi / 180.0f;
    // The end of the arc, its outward direction and the clockwise direction all come from the same
    // angle, so changing endDegrees moves and turns the arrow head with the ring. At 295 degrees
    // the end is near 0.61, 0.28 and the arrow points right and down into the 85 degree gap.
    const Vector2 at{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
    const Vector2 outward{std::cos(a), std::sin(a)};
    const Vector2 along{-std::sin(a), std::cos(a)};
    const Shape head = Polygon({at + outward * f(0.15f), at + along * f(0.17f), at - outward * f(0.15f)});
    return Union(ring, Grow(head, f(0.015f)));
}

Shape Speaker(Vector2 origin, float size, bool on) {
    const Frame f{origin, size};
    const Shape box = RoundedRect(f.Rect(0.14f, 0.37f, 0.32f, 0.63f), f(0.03f));
    const Shape cone = Grow(Polygon({f(0.28f, 0.38f), f(0.5f, 0.18f), f(0.5f, 0.82f), f(0.28f, 0.62f)}), f(0.02f));
    Shape speaker = Union(box, cone);
    if (on) {
        // Both waves are centred on the cone's front at 0.5, 0.5 and open to the right, as angle 0
        // points that way. The muted icon puts a cross in their place.
        speaker = Union(speaker, Arc(f(0.5f, 0.5f), f(0.13f), -50.0f, 50.0f, f(0.07f)));
        speaker = Union(speaker, Arc(f(0.5f, 0.5f), f(0.28f), -52.0f, 52.0f, f(0.07f)));
        return speaker;
    }
    const Shape x = Union(Capsule(f(0.62f, 0.38f), f(0.86f, 0.62f), f(0.04f)),
                          Capsule(f(0.86f, 0.38f), f(0.62f, 0.62f), f(0.04f)));
    return Union(speaker, x);
}

Shape Music(Vector2 origin, float size, bool on) {
    const Frame f{origin, size};
    const Shape headLeft = Rotate(Ellipse(f(0.3f, 0.72f), {f(0.11f), f(0.08f)}), f(0.3f, 0.72f), -20.0f);
    const Shape headRight = Rotate(Ellipse(f(0.7f, 0.64f), {f(0.11f), f(0.08f)}), f(0.7f, 0.64f), -20.0f);
    const Shape stemLeft = RoundedRect(f.Rect(0.36f, 0.24f, 0.42f, 0.72f), f(0.02f));
    const Shape stemRight = RoundedRect(f.Rect(0.76f, 0.16f, 0.82f, 0.64f), f(0.02f));
    const Shape beam = Polygon({f(0.36f, 0.24f), f(0.82f, 0.14f), f(0.82f, 0.27f), f(0.36f, 0.37f)});
    Shape note = Union(Union(Union(headLeft, headRight), Union(stemLeft, stemRight)), beam);
    if (!on) {
        // A wider band of 0.1 is removed before the slash of 0.055 is added. The clear strip of
        // 0.045 on both sides keeps the slash readable, since note and slash end up as one shape.
        note = Union(Subtract(note, Capsule(f(0.16f, 0.16f), f(0.84f, 0.84f), f(0.1f))), Slash(f));
    }
    return note;
}

Shape Podium(Vector2 origin, float size) {
    const Frame f{origin, size};
    const Shape left = RoundedRect(f.Rect(0.14f, 0.46f, 0.38f, 0.84f), f(0.03f));
    const Shape middle = RoundedRect(f.Rect(0.38f, 0.26f, 0.62f, 0.84f), f(0.03f));
    const Shape right = RoundedRect(f.Rect(0.62f, 0.56f, 0.86f, 0.84f), f(0.03f));
    // The star's centre is at 0.14 with an outer radius of 0.1, so it ends at 0.24, just above the
    // middle step at 0.26.
    const Shape star = Star(f(0.5f, 0.14f), 5, f(0.1f), f(0.045f));
    return Union(Union(left, Union(middle, right)), star);
}

Shape Palette(Vector2 origin, float size) {
    const Frame f{origin, size};
    Shape board = Ellipse(f(0.5f, 0.52f), {f(0.38f), f(0.32f)});
    board = Subtract(board, Circle(f(0.62f, 0.68f), f(0.075f)));
    for (Vector2 at : {f(0.3f, 0.42f), f(0.45f, 0.32f), f(0.63f, 0.36f), f(0.33f, 0.62f)}) {
        board = Subtract(board, Circle(at, f(0.06f)));
    }
    return board;
}

Shape Play(Vector2 origin, float size) {
    const Frame f{origin, size};
    // The triangle's box is centred at 0.56, but its centre of mass is at about 0.49, so the icon
    // looks balanced in its square.
    return Grow(Polygon({f(0.34f, 0.22f), f(0.78f, 0.5f), f(0.34f, 0.78f)}), f(0.04f));
}

Shape Shield(Vector2 origin, float size) {
    const Frame f{origin, size};
    const Shape shield = Grow(Polygon({f(0.5f, 0.14f), f(0.8f, 0.25f), f(0.76f, 0.58f), f(0.5f, 0.86f),
                                       f(0.24f, 0.58f), f(0.2f, 0.25f)}),
                              f(0.03f));
    // The tick is a hole, not a second colour, so it stays visible in a shield of one flat colour.
    const Shape tick = Polyline({f(0.36f, 0.5f), f(0.47f, 0.61f), f(0.66f, 0.38f)}, f(0.08f));
    return Subtract(shield, tick);
}

Shape Envelope(Vector2 origin, float size) {
    const Frame f{origin, size};
    const Shape body = RoundedRect(f.Rect(0.14f, 0.26f, 0.86f, 0.74f), f(0.06f));
    const Shape fold = Polyline({f(0.2f, 0.32f), f(0.5f, 0.55f), f(0.8f, 0.32f)}, f(0.06f));
    return Subtract(body, fold);
}

Shape Grid(Vector2 origin, float size) {
    const Frame f{origin, size};
    Shape grid;
    for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the division the row: index 1 is the top right tile,
        // index 2 the bottom left. Tiles of 0.3 at 0.16 and 0.54 leave a gap of 0.08 and equal
        // margins of 0.16.
        const float x = (i % 2 == 0) ? 0.16f : 0.54f;
        const float y = (i / 2 == 0) ? 0.16f : 0.54f;
        const Shape tile = RoundedRect(f.Rect(x, y, x + 0.3f, y + 0.3f), f(0.07f));
        // The first tile replaces the default shape instead of being joined to it, so the result
        // does not depend on what an empty Shape means in a union.
        grid = i == 0 ? tile : Union(grid, tile);
    }
    return grid;
}

Shape Cross(Vector2 origin, float size) {
    const Frame f{origin, size};
    return Union(Capsule(f(0.28f, 0.28f), f(0.72f, 0.72f), f(0.08f)), Capsule(f(0.72f, 0.28f), f(0.28f, 0.72f), f(0.08f)));
}

Shape Crown(Vector2 origin, float size) {
    const Frame f{origin, size};
    // Growing the body by 0.025 takes its lower edge from 0.72 to 0.745, slightly over the band
    // that starts at 0.74, so the two parts meet.
    const Shape body = Grow(Polygon({f(0.16f, 0.34f), f(0.34f, 0.5f), f(0.5f, 0.26f), f(0.66f, 0.5f), f(0.84f, 0.34f),
                                     f(0.78f, 0.72f), f(0.22f, 0.72f)}),
                            f(0.025f));
    const Shape band = RoundedRect(f.Rect(0.2f, 0.74f, 0.8f, 0.84f), f(0.03f));
    Shape crown = Union(body, band);
    for (Vector2 at : {f(0.16f, 0.3f), f(0.5f, 0.21f), f(0.84f, 0.3f)}) {
        crown = Union(crown, Circle(at, f(0.055f)));
    }
    return crown;
}

Shape Chat(Vector2 origin, float size, bool handset) {
    const Frame f{origin, size};
    // The tail's two upper corners lie inside the ellipse, so it joins the bubble without a gap.
    const Shape bubble = Union(Ellipse(f(0.5f, 0.46f), {f(0.36f), f(0.3f)}),
                               Polygon({f(0.24f, 0.62f), f(0.4f, 0.72f), f(0.16f, 0.88f)}));
    if (!handset) {
        Shape dots = Circle(f(0.33f, 0.46f), f(0.055f));
        dots = Union(dots, Circle(f(0.5f, 0.46f), f(0.055f)));
        dots = Union(dots, Circle(f(0.67f, 0.46f), f(0.055f)));
        return Subtract(bubble, dots);
    }
    // The two circles sit near the ends of the arc, at 200 and 100 degrees, and form the ear and
    // mouth pieces of the handset.
    const Shape phone = Union(Arc(f(0.5f, 0.44f), f(0.16f), 100.0f, 200.0f, f(0.09f)),
                              Union(Circle(f(0.36f, 0.33f), f(0.065f)), Circle(f(0.47f, 0.6f), f(0.065f))));
    return Subtract(bubble, phone);
}

Shape Video(Vector2 origin, float size) {
    const Frame f{origin, size};
    const Shape body = RoundedRect(f.Rect(0.12f, 0.3f, 0.64f, 0.7f), f(0.08f));
    // The growth of 0.02 moves the lens's left edge from 0.66 to 0.64, exactly where the camera
    // body ends. Change them together.
    const Shape lens = Grow(Polygon({f(0.66f, 0.46f), f(0.86f, 0.32f), f(0.86f, 0.68f), f(0.66f, 0.54f)}), f(0.02f));
    const Shape play = Polygon({f(0.3f, 0.4f), f(0.48f, 0.5f), f(0.3f, 0.6f)});
    return Subtract(Union(body, lens), play);
}

Shape Trophy(Vector2 origin, float size) {
    const Frame f{origin, size};
    // The rectangle's top at 0.16 slices the circle flat and leaves a bowl down to 0.54. The stem
    // starts at 0.5, inside the bowl, so they overlap.
    const Shape cup = Intersect(Circle(f(0.5f, 0.2f), f(0.34f)), RoundedRect(f.Rect(0.16f, 0.16f, 0.84f, 0.9f), 0.0f));
    const Shape handles = Union(Arc(f(0.22f, 0.34f), f(0.1f), 90.0f, 270.0f, f(0.05f)),
                                Arc(f(0.78f, 0.34f), f(0.1f), -90.0f, 90.0f, f(0.05f)));
    const Shape stem = RoundedRect(f.Rect(0.45f, 0.5f, 0.55f, 0.72f), f(0.02f));
    const Shape base = RoundedRect(f.Rect(0.3f, 0.72f, 0.7f, 0.84f), f(0.03f));
    return Union(Union(cup, handles), Union(stem, base));
}

} // namespace BlockPuzzle::Art::Icons

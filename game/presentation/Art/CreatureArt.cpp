/*
 * Draws the characters and scenery from simple shapes at fixed pixel positions, with y growing
 * downwards. Small helpers paint a shaded body part, an eye, a smile and cheeks, and the animal
 * functions combine them. Painting runs from back to front: limbs and tails first, then the body
 * that hides their roots, and the face on top. PaintScoreAnimal picks one of five private painters
 * by score, and one crab routine serves both the score animal and the scenery. Moving a body means
 * moving its face as well wherever the coordinates are written out as plain numbers.
 */
#include "game/presentation/Art/CreatureArt.h"

#include "game/presentation/Art/Palette.h"

#include <cmath>
#include <numbers>

namespace BlockPuzzle::Art {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A glossy body part: shadowed, shaded from the top-left, outlined.
void PaintPart(Raster& r, const Shape& shape, Rgba color, float outline = 3.0f) {
    // Shading follows the bounding box, and its shorter side sets the reach. A part of 100 by 60
    // gets its highlight at 35, 18 from the box corner, a gradient radius of 54 and a bevel of
    // 7.2, so thin parts are not swamped by their bevel.
    const Box b = shape.Bounds();
    const float size = std::min(b.Width(), b.Height());
    r.Fill(shape, RadialGradient({b.X0 + b.Width() * 0.35f, b.Y0 + b.Height() * 0.3f}, size * 0.9f,
                                 {{0.0f, color.Lighter(0.3f)}, {0.6f, color}, {1.0f, color.Darker(0.22f)}}));
    r.Bevel(shape, size * 0.12f, 0.25f, 0.3f);
    // The outline is in plain pixels and does not grow with the part, which is why small parts
    // pass a thinner one. Zero or less leaves it out.
    if (outline > 0.0f) {
        r.Fill(Outline(shape, outline), color.Darker(0.6f), Blend::Over, 0.85f);
    }
}

void PaintEye(Raster& r, Vector2 c, float radius, Vector2 look = {0.15f, 0.1f}) {
    const Shape white = Ellipse(c, {radius * 0.85f, radius});
    r.Fill(white, Rgba::White());
    r.Fill(Outline(white, radius * 0.12f), Palette::Ink, Blend::Over, 0.9f);
    // The look is a fraction of the eye radius. With 17 and the default look the pupil moves 2.55
    // right and 1.7 down. Nothing clips the pupil: it is 0.55 wide inside a white of 0.85, so a
    // sideways look beyond 0.3 would cross the rim.
    const Vector2 pupil{c.x + look.x * radius, c.y + look.y * radius};
    r.Fill(Circle(pupil, radius * 0.55f), Palette::Ink);
    r.Fill(Circle({pupil.x - radius * 0.2f, pupil.y - radius * 0.22f}, radius * 0.2f), Rgba::White());
}

// The point given is the centre of the circle, not of the mouth. Angles run clockwise from the
// right, so 25 to 155 degrees is the lower part, and the mouth hangs one radius below the point.
void PaintSmile(Raster& r, Vector2 c, float radius, float width) {
    r.Fill(Arc(c, radius, 25.0f, 155.0f, width), Palette::Ink);
}

void PaintCheeks(Raster& r, Vector2 left, Vector2 right, float radius) {
    for (Vector2 at : {left, right}) {
        // A shadow without offset serves as a soft blush, since nothing is drawn over it to hide
        // the middle.
        r.SoftShadow(Ellipse(at, {radius, radius * 0.65f}), {}, radius * 0.35f, Rgba::Hex(0xFF6F91, 0.55f));
    }
}

Raster PufferFish() {
    Raster r(ScoreAnimalSize, ScoreAnimalSize);
    const Vector2 c{96.0f, 100.0f};
    const Rgba body = Rgba::Hex(0xFFCB3D);
    // Fins and spikes behind the body.
    for (float side : {-1.0f, 1.0f}) {
        const Shape fin = Rotate(Ellipse({c.x + side * 64.0f, c.y + 12.0f}, {20.0f, 12.0f}), {c.x + side * 64.0f, c.y + 12.0f},
                                 side * 25.0f);
        PaintPart(r, fin, Rgba::Hex(0xFF9F2E));
    }
    // Twelve points are 30 degrees apart, so 15 degrees turns the star by half a step. The spikes
    // reach 78 and their valleys 56, while the head's radius is 62, so the head hides the valleys
    // and 16 pixels of each tip stick out.
    const Shape spikes = Rotate(Star(c, 12, 78.0f, 56.0f), c, 15.0f);
    r.Fill(spikes, Rgba::Hex(0xE8A21F));
    r.Fill(Outline(spikes, 2.5f), Rgba::Hex(0x7A4A10), Blend::Over, 0.7f);
    const Shape head = Circle(c, 62.0f);
    r.SoftShadow(head, {0.0f, 5.0f}, 5.0f, Rgba::Black(0.3f));
    PaintPart(r, head, body);
    r.Fill(Ellipse({c.x, c.y + 30.0f}, {40.0f, 22.0f}), Rgba::Hex(0xFFF2C2), Blend::Atop, 0.8f);
    PaintEye(r, {c.x - 24.0f, c.y - 14.0f}, 17.0f);
    PaintEye(r, {c.x + 24.0f, c.y - 14.0f}, 17.0f);
    PaintCheeks(r, {c.x - 40.0f, c.y + 12.0f}, {c.x + 40.0f, c.y + 12.0f}, 11.0f);
    const Shape mouth = Ellipse({c.x, c.y + 20.0f}, {9.0f, 8.0f});
    r.Fill(mouth, Rgba::Hex(0xC2413D));
    r.Fill(Outline(mouth, 3.0f), Palette::Ink);
    return r;
}

// Every position and body measure is multiplied by the scale, but the outline widths stay fixed in
// pixels. The centre is near the middle of the shell, with claws above it and legs below. The
// front flag changes just the face: cheeks and a wide smile, or a narrower smile alone.
void DrawCrab(Raster& r, Vector2 c, float scale, bool front) {
    const Rgba shell = Rgba::Hex(0xF2553C);
    const float k = scale;
    // Legs.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            // The side mirrors the leg and the index moves it outwards: at scale 1 the legs start
            // 26, 37 and 48 pixels from the centre.
            const float x = c.x + side * (26.0f + static_cast<float>(i) * 11.0f) * k;
            const Shape leg = Polyline({{x, c.y + 8.0f * k},
                                        {x + side * 14.0f * k, c.y + 22.0f * k},
                                        {x + side * 12.0f * k, c.y + 34.0f * k}},
                                       7.0f * k);
            r.Fill(leg, shell.Darker(0.15f));
            r.Fill(Outline(leg, 2.0f), shell.Darker(0.6f), Blend::Over, 0.7f);
        }
    }
    // Arms and claws, raised.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 elbow{c.x + side * 50.0f * k, c.y - 6.0f * k};
        const Vector2 hand{c.x + side * 58.0f * k, c.y - 34.0f * k};
        const Shape arm = Polyline({{c.x + side * 34.0f * k, c.y}, elbow, hand}, 9.0f * k);
        r.Fill(arm, shell.Darker(0.1f));
        r.Fill(Outline(arm, 2.0f), shell.Darker(0.6f), Blend::Over, 0.7f);
        // The wedge has its point at the hand and its far corners more than 22 units away, beyond
        // the claw's radius of 17, so it cuts right through the rim and leaves an open pincer.
        const Shape claw = Subtract(Circle(hand, 17.0f * k),
                                    Polygon({hand, {hand.x + side * 6.0f * k, hand.y - 22.0f * k},
                                             {hand.x + side * 22.0f * k, hand.y - 10.0f * k}}));
        PaintPart(r, claw, shell, 2.5f);
    }
    // Eyes on stalks.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 top{c.x + side * 15.0f * k, c.y - 34.0f * k};
        r.Fill(Capsule({c.x + side * 12.0f * k, c.y - 10.0f * k}, top, 4.0f * k), shell.Darker(0.2f));
        PaintEye(r, top, 10.0f * k, {0.0f, 0.1f});
    }
    // The body is painted after the limbs so that it covers the starts of the arms and the eye
    // stalks, which lie inside this ellipse.
    const Shape body = Ellipse({c.x, c.y + 4.0f * k}, {42.0f * k, 27.0f * k});
    r.SoftShadow(body, {0.0f, 4.0f * k}, 4.0f * k, Rgba::Black(0.3f));
    PaintPart(r, body, shell);
    if (front) {
        PaintCheeks(r, {c.x - 24.0f * k, c.y + 10.0f * k}, {c.x + 24.0f * k, c.y + 10.0f * k}, 8.0f * k);
        PaintSmile(r, {c.x, c.y + 2.0f * k}, 14.0f * k, 4.0f * k);
    } else {
        PaintSmile(r, {c.x, c.y + 4.0f * k}, 10.0f * k, 3.5f * k);
    }
}

Raster Crab() {
    Raster r(ScoreAnimalSize, ScoreAnimalSize);
    DrawCrab(r, {96.0f, 104.0f}, 1.35f, true);
    return r;
}

Raster Octopus() {
    Raster r(ScoreAnimalSize, ScoreAnimalSize);
    const Rgba skin = Rgba::Hex(0xB36BE0);
    const Vector2 c{96.0f, 78.0f};
    for (int i = 0; i < 5; ++i) {
        const float x = 48.0f + static_cast<float>(i) * 24.0f;
        // Neighbouring tentacles bend opposite ways, as the sign flips with the index. They start
        // at x 48, 72, 96, 120 and 144, evenly around the middle of the picture.
        const float sway = (i % 2 == 0) ? 8.0f : -8.0f;
        const Shape tentacle = Polyline({{x, 100.0f}, {x + sway, 130.0f}, {x - sway * 0.5f, 158.0f}, {x + sway, 170.0f}}, 17.0f);
        PaintPart(r, tentacle, skin.Darker(0.05f), 2.5f);
        for (int j = 0; j < 2; ++j) {
            r.Fill(Circle({x + sway * 0.4f, 132.0f + static_cast<float>(j) * 18.0f}, 3.2f), Rgba::Hex(0xF2C6FF));
        }
    }
    // The dome and the skirt are joined before painting, so they share one shading and one
    // outline. The skirt reaches down to 112 and hides the tentacle tops at 100, so the head has
    // to follow them.
    const Shape head = Union(Ellipse(c, {60.0f, 56.0f}), RoundedRect({38.0f, 80.0f, 154.0f, 112.0f}, 16.0f));
    r.SoftShadow(head, {0.0f, 5.0f}, 5.0f, Rgba::Black(0.3f));
    PaintPart(r, head, skin);
    for (Vector2 spot : {Vector2{70.0f, 50.0f}, Vector2{122.0f, 44.0f}, Vector2{134.0f, 66.0f}}) {
        r.Fill(Circle(spot, 5.0f), skin.Lighter(0.35f), Blend::Atop);
    }
    PaintEye(r, {72.0f, 84.0f}, 16.0f);
    PaintEye(r, {120.0f, 84.0f}, 16.0f);
    PaintCheeks(r, {56.0f, 104.0f}, {136.0f, 104.0f}, 10.0f);
    PaintSmile(r, {96.0f, 98.0f}, 11.0f, 4.0f);
    return r;
}

Raster Whale() {
    Raster r(ScoreAnimalSize, ScoreAnimalSize);
    const Rgba skin = Rgba::Hex(0x3D8FE8);
    // The spout.
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        // The middle drop has radius 8 at height 30. For the outer two the absolute side makes
        // them smaller and higher: radius 6 at height 26.
        const Shape drop = Circle({96.0f + side * 16.0f, 30.0f - std::abs(side) * 4.0f}, 8.0f - std::abs(side) * 2.0f);
        r.Fill(drop, Rgba::Hex(0xBFEAFF));
        r.Fill(Outline(drop, 2.0f), Rgba::Hex(0x2D6FB8), Blend::Over, 0.6f);
    }
    // The stem's rounded end reaches 61, while the body's top is at 58, so the body painted later
    // hides the join.
    r.Fill(Capsule({96.0f, 56.0f}, {96.0f, 40.0f}, 5.0f), Rgba::Hex(0xBFEAFF));
    const Shape tail = Union(Rotate(Ellipse({160.0f, 66.0f}, {20.0f, 10.0f}), {160.0f, 66.0f}, -40.0f),
                             Rotate(Ellipse({172.0f, 88.0f}, {20.0f, 10.0f}), {172.0f, 88.0f}, 20.0f));
    PaintPart(r, tail, skin.Darker(0.08f));
    const Shape body = Ellipse({90.0f, 112.0f}, {74.0f, 54.0f});
    r.SoftShadow(body, {0.0f, 5.0f}, 5.0f, Rgba::Black(0.3f));
    PaintPart(r, body, skin);
    // Cutting the belly with the body keeps it inside the outline even if one of the two ellipses
    // is resized.
    const Shape belly = Intersect(Ellipse({90.0f, 136.0f}, {60.0f, 28.0f}), body);
    r.Fill(belly, Rgba::Hex(0xDDF3FF), Blend::Atop);
    for (int i = 0; i < 4; ++i) {
        r.Fill(Capsule({62.0f + static_cast<float>(i) * 18.0f, 134.0f}, {62.0f + static_cast<float>(i) * 18.0f, 148.0f}, 1.5f),
               Rgba::Hex(0x9CC8E8), Blend::Atop);
    }
    PaintEye(r, {66.0f, 102.0f}, 14.0f);
    PaintEye(r, {110.0f, 102.0f}, 14.0f);
    PaintCheeks(r, {50.0f, 120.0f}, {126.0f, 120.0f}, 10.0f);
    PaintSmile(r, {88.0f, 114.0f}, 12.0f, 4.0f);
    return r;
}

Raster Starfish() {
    Raster r(ScoreAnimalSize, ScoreAnimalSize);
    const Vector2 c{96.0f, 102.0f};
    const Shape star = Grow(Star(c, 5, 74.0f, 34.0f), 8.0f);
    r.SoftShadow(star, {0.0f, 5.0f}, 5.0f, Rgba::Black(0.3f));
    PaintPart(r, star, Rgba::Hex(0xFF8A5C));
    for (int i = 0; i < 5; ++i) {
        // Angles start straight up and advance by 72 degrees, so the spots run along the arms.
        // Each arm gets two, at 44 and 58 pixels from the centre; on the top arm they land at 96,
        // 58 and 96, 44.
        const float a = -Pi / 2.0f + static_cast<float>(i) * 2.0f * Pi / 5.0f;
        for (int j = 1; j <= 2; ++j) {
            const float d = 30.0f + static_cast<float>(j) * 14.0f;
            r.Fill(Circle({c.x + std::cos(a) * d, c.y + std::sin(a) * d}, 3.5f), Rgba::Hex(0xFFD2B8), Blend::Atop);
        }
    }
    PaintEye(r, {c.x - 16.0f, c.y - 6.0f}, 13.0f);
    PaintEye(r, {c.x + 16.0f, c.y - 6.0f}, 13.0f);
    PaintCheeks(r, {c.x - 28.0f, c.y + 14.0f}, {c.x + 28.0f, c.y + 14.0f}, 8.0f);
    PaintSmile(r, {c.x, c.y + 8.0f}, 11.0f, 4.0f);
    // Sparkles: this one is brilliant.
    for (Vector2 at : {Vector2{34.0f, 36.0f}, Vector2{160.0f, 150.0f}, Vector2{168.0f, 40.0f}}) {
        r.Fill(Star(at, 4, 14.0f, 3.0f), Rgba::Hex(0xFFF6B0));
    }
    return r;
}

} // namespace

// Scores are matched exactly, not by range. 30 has no case of its own and reaches the puffer fish
// through the default, as does a score such as 90.
Raster PaintScoreAnimal(int score) {
    switch (score) {
    case 60:
        return Crab();
    case 100:
        return Octopus();
    case 150:
        return Whale();
    case 200:
        return Starfish();
    default:
        return PufferFish();
    }
}

Raster PaintHand() {
    constexpr int S = 128;
    Raster r(S, S);
    const Rgba glove = Rgba::Hex(0xFFFFFF);
    const Rgba line = Rgba::Hex(0x4A4A5A);
    const Shape finger = Capsule({46.0f, 18.0f}, {46.0f, 70.0f}, 12.0f);
    const Shape fist = RoundedRect({34.0f, 56.0f, 104.0f, 112.0f}, 22.0f);
    const Shape thumb = Capsule({34.0f, 84.0f}, {22.0f, 66.0f}, 11.0f);
    const Shape cuff = RoundedRect({44.0f, 106.0f, 100.0f, 124.0f}, 6.0f);
    // Finger, fist and thumb are blended into one shape so that the gradient, bevel and outline
    // run over them without seams. HandTip depends on this finger: 46 / 128 is 0.36, and 0.93
    // measured upwards is about 9 pixels below the top edge, just inside the tip. Move both
    // together.
    const Shape hand = SmoothUnion(SmoothUnion(finger, fist, 6.0f), thumb, 4.0f);
    // Hand and cuff cast one joint shadow. Separate shadows would let the hand darken the cuff
    // beneath it.
    r.SoftShadow(Union(hand, cuff), {4.0f, 5.0f}, 5.0f, Rgba::Black(0.35f));
    r.Fill(cuff, Rgba::Hex(0xE6E8F0));
    r.Fill(Outline(cuff, 3.0f), line);
    r.Fill(hand, LinearGradient({0.0f, 10.0f}, {0.0f, 118.0f}, {{0.0f, glove}, {1.0f, Rgba::Hex(0xDDE1EC)}}));
    r.Bevel(hand, 8.0f, 0.2f, 0.2f);
    r.Fill(Outline(hand, 3.5f), line);
    // Knuckles of the folded fingers.
    for (int i = 0; i < 2; ++i) {
        const float x = 64.0f + static_cast<float>(i) * 16.0f;
        r.Fill(Capsule({x, 62.0f}, {x, 76.0f}, 1.6f), line, Blend::Over, 0.8f);
    }
    return r;
}

Raster PaintCrab() {
    Raster r(160, 112);
    // At scale 1 a claw reaches 58 + 17 = 75 pixels from the centre at 80, so the crab fits the
    // width of 160 with room for its outline.
    DrawCrab(r, {80.0f, 62.0f}, 1.0f, false);
    return r;
}

Raster PaintBeachBall() {
    constexpr int S = 96;
    Raster r(S, S);
    const Vector2 c{48.0f, 47.0f};
    const float radius = 42.0f;
    const Shape ball = Circle(c, radius);
    r.SoftShadow(ball, {0.0f, 4.0f}, 4.0f, Rgba::Black(0.3f));
    r.Fill(ball, Rgba::White());
    const Rgba colors[3] = {Rgba::Hex(0xF0443A), Rgba::Hex(0x2F8CF0), Rgba::Hex(0xFFC83A)};
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.0f * Pi / 3.0f - Pi / 2.0f;
        const float spread = Pi / 5.5f;
        // A coloured slice covers about 33 degrees to either side of its direction, roughly 65 in
        // total, which leaves white gaps of about 55 degrees between the three. The outer corners
        // lie at 60 and 70, past the radius of 42, so the cut with the ball gives a round edge.
        const Shape slice = Polygon({c, {c.x + std::cos(a - spread) * 60.0f, c.y + std::sin(a - spread) * 60.0f},
                                     {c.x + std::cos(a) * 70.0f, c.y + std::sin(a) * 70.0f},
                                     {c.x + std::cos(a + spread) * 60.0f, c.y + std::sin(a + spread) * 60.0f}});
        r.Fill(Intersect(slice, ball), colors[i]);
    }
    r.Fill(Circle(c, 8.0f), Rgba::White());
    // Light and shade come after the slices and the white hub, so they run evenly over both. The
    // middle stop is fully clear and lets the plain colours show.
    r.Fill(ball, RadialGradient({c.x - 14.0f, c.y - 16.0f}, radius * 1.4f,
                                {{0.0f, Rgba::White(0.35f)}, {0.5f, Rgba::White(0.0f)}, {1.0f, Rgba::Black(0.3f)}}),
           Blend::Atop);
    r.Fill(Ellipse({c.x - 12.0f, c.y - 22.0f}, {14.0f, 7.0f}), Rgba::White(0.6f), Blend::Atop);
    r.Fill(Outline(ball, 2.5f), Rgba::Hex(0x5A3A2A), Blend::Over, 0.6f);
    return r;
}

Raster PaintCloud() {
    Raster r(192, 96);
    Shape cloud = RoundedRect({20.0f, 48.0f, 172.0f, 84.0f}, 18.0f);
    for (auto [x, y, radius] : {std::tuple{52.0f, 52.0f, 28.0f}, std::tuple{92.0f, 40.0f, 34.0f},
                                std::tuple{134.0f, 50.0f, 28.0f}, std::tuple{160.0f, 64.0f, 18.0f}}) {
        // Puffs are merged into one growing shape before anything is painted. Filling them one by
        // one would show their overlaps and restart the gradient in each puff.
        cloud = SmoothUnion(cloud, Circle({x, y}, radius), 6.0f);
    }
    r.SoftShadow(cloud, {0.0f, 4.0f}, 6.0f, Rgba::Hex(0x3C7AB4, 0.25f));
    r.Fill(cloud, LinearGradient({0.0f, 8.0f}, {0.0f, 86.0f}, {{0.0f, Rgba::White()}, {1.0f, Rgba::Hex(0xDCEBF8)}}));
    return r;
}

} // namespace BlockPuzzle::Art

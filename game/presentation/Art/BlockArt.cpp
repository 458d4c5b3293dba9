/*
 * Paints the block squares in two styles, bubble and wood, from shapes and gradients. The public
 * functions choose colours, shine and glow; PaintBubble and PaintWoodBlock lay the coats from back
 * to front, so the order of the calls is part of the picture. Measures are fractions of the size,
 * which keeps the proportions at any resolution, and y grows downwards.
 */
#include "game/presentation/Art/BlockArt.h"

#include "game/presentation/Art/Palette.h"

namespace BlockPuzzle::Art {

namespace {

struct BubbleLook {
    Rgba Body;
    float Shine = 0.75f;   ///< opacity of the top gloss
    bool Sparkle = false;  ///< a star glint for the highlight
};

Raster PaintBubble(const BubbleLook& look, int size) {
    Raster r(size, size);
    const float s = static_cast<float>(size);
    // The centre lies slightly above the middle to leave room for the shadow. At size 100 the
    // radius is 44.5 and the bubble spans 4.5 to 93.5 in height; the shadow, 3.5 lower, reaches 97
    // before its blur.
    const Vector2 c{s * 0.5f, s * 0.49f};
    const float radius = s * 0.445f;
    const Shape body = Circle(c, radius);

    r.SoftShadow(body, {0.0f, s * 0.035f}, s * 0.035f, Rgba::Black(0.38f));
    // The gradient starts up and left of the centre, about half a radius away. The near rim
    // therefore stays light, while the far rim, 1.5 radii off, reaches the darkest stop at 1.45.
    r.Fill(body, RadialGradient({c.x - radius * 0.32f, c.y - radius * 0.38f}, radius * 1.45f,
                                {{0.0f, look.Body.Lighter(0.42f)},
                                 {0.45f, look.Body.Lighter(0.08f)},
                                 {0.8f, look.Body},
                                 {1.0f, look.Body.Darker(0.38f)}}));
    r.Bevel(body, radius * 0.3f, 0.18f, 0.32f);
    // Light that comes back through the bottom of the bubble.
    const Shape crescent = Subtract(Circle(c, radius * 0.9f), Circle({c.x, c.y - radius * 0.16f}, radius * 0.92f));
    r.Fill(crescent, look.Body.Lighter(0.6f), Blend::Atop, 0.45f);
    // The window reflection on top.
    const Shape gloss = Ellipse({c.x - radius * 0.04f, c.y - radius * 0.47f}, {radius * 0.62f, radius * 0.34f});
    r.Fill(gloss,
           LinearGradient({0.0f, c.y - radius * 0.82f}, {0.0f, c.y - radius * 0.12f},
                          {{0.0f, Rgba::White(look.Shine)}, {1.0f, Rgba::White(0.0f)}}),
           Blend::Atop);
    r.Fill(Circle({c.x - radius * 0.45f, c.y - radius * 0.3f}, radius * 0.1f), Rgba::White(0.85f), Blend::Atop);
    r.Fill(Circle({c.x - radius * 0.28f, c.y - radius * 0.52f}, radius * 0.05f), Rgba::White(0.7f), Blend::Atop);
    r.Fill(Outline(body, s * 0.018f), look.Body.Darker(0.55f), Blend::Over, 0.45f);
    if (look.Sparkle) {
        const Vector2 at{c.x + radius * 0.42f, c.y - radius * 0.42f};
        r.SoftShadow(Circle(at, radius * 0.12f), {}, radius * 0.16f, Rgba::White(0.8f));
        r.Fill(Star(at, 4, radius * 0.34f, radius * 0.07f), Rgba::White());
    }
    return r;
}

struct WoodBlockLook {
    Rgba Light;
    Rgba Dark;
    std::uint32_t Seed = 11;
    float Glow = 0.0f; ///< strength of a golden glow around the block
};

Raster PaintWoodBlock(const WoodBlockLook& look, int size) {
    Raster r(size, size);
    const float s = static_cast<float>(size);
    // At size 100 the block covers 4 to 96 across and 3 to 95 down; the wider gap of 5 below is
    // for the shadow.
    const Box box = Box::FromSize(s * 0.04f, s * 0.03f, s * 0.92f, s * 0.92f);
    const float corner = s * 0.14f;
    const Shape body = RoundedRect(box, corner);

    // Painted before shadow and wood, and without an offset, so only an even rim of it shows
    // around the block.
    if (look.Glow > 0.0f) {
        r.SoftShadow(body, {}, s * 0.05f, Palette::WoodGlow.WithAlpha(look.Glow));
    }
    r.SoftShadow(body, {0.0f, s * 0.035f}, s * 0.03f, Rgba::Black(0.42f));
    WoodDef wood;
    wood.Light = look.Light;
    wood.Dark = look.Dark;
    wood.RingSpacing = s * 0.13f;
    wood.GrainAngle = -7.0f;
    wood.Seed = look.Seed;
    wood.Knot = 1.6f;
    wood.KnotAt = {s * 0.68f, s * 0.62f};
    r.Fill(body, Wood(wood));
    // Light falls from above: a little brighter at the top, darker at the bottom.
    r.Fill(body,
           LinearGradient({0.0f, box.Y0}, {0.0f, box.Y1},
                          {{0.0f, Rgba::White(0.16f)}, {0.5f, Rgba::White(0.0f)}, {1.0f, Rgba::Black(0.16f)}}),
           Blend::Atop);
    r.Bevel(body, s * 0.1f, 0.6f, 0.55f);
    // The line where the chamfer meets the face.
    r.Fill(Outline(Grow(body, -s * 0.1f), s * 0.016f), look.Dark.Darker(0.35f), Blend::Atop, 0.25f);
    r.Fill(Outline(body, s * 0.02f), look.Dark.Darker(0.55f), Blend::Over, 0.6f);
    return r;
}

} // namespace

Raster PaintBubbleSquare(Rgba color, int size) { return PaintBubble({color, 0.75f, false}, size); }

Raster PaintBubbleHighlightSquare(int size) {
    return PaintBubble({Rgba::Hex(0xFFD24A), 0.9f, true}, size);
}

Raster PaintWoodSquare(int size, std::uint32_t seed) {
    return PaintWoodBlock({Palette::WoodLight, Palette::WoodDark, seed, 0.0f}, size);
}

// The glint goes on after the whole block, so no shading dulls it. At size 100 the star is centred
// at (72, 26) with points 16 long, which keeps it inside the block.
Raster PaintWoodHighlightSquare(int size) {
    Raster r = PaintWoodBlock({Rgba::Hex(0xFFE27A), Rgba::Hex(0xF2A838), 23, 1.0f}, size);
    const float s = static_cast<float>(size);
    const Vector2 at{s * 0.72f, s * 0.26f};
    r.SoftShadow(Circle(at, s * 0.05f), {}, s * 0.08f, Rgba::White(0.7f), Blend::Over);
    r.Fill(Star(at, 4, s * 0.16f, s * 0.032f), Rgba::White(0.95f));
    return r;
}

} // namespace BlockPuzzle::Art

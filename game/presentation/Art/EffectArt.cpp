/*
 * Paints the small burst particles, the score bubble and the two praise signs. Each function
 * builds its shapes, lays them on its own Raster from back to front and returns it, sharing no
 * state with the others. Wooden pictures use the same steps of grain, bevel and dark outline, with
 * their own seeds and ring spacing.
 */
#include "game/presentation/Art/EffectArt.h"

#include "game/presentation/Art/Palette.h"

namespace BlockPuzzle::Art {

Raster PaintBubbleParticle() {
    constexpr int S = 48;
    Raster r(S, S);
    const Shape bubble = Circle({24.0f, 24.0f}, 21.0f);
    // Opacity rises from 0.2 in the middle to 0.95 at the rim, so the bubble looks hollow. It is
    // painted in white alone, which lets a tint colour it fully.
    r.Fill(bubble, RadialGradient({24.0f, 24.0f}, 21.0f,
                                  {{0.0f, Rgba::White(0.2f)}, {0.75f, Rgba::White(0.45f)}, {1.0f, Rgba::White(0.95f)}}));
    r.Fill(Ellipse({17.0f, 15.0f}, {6.0f, 4.0f}), Rgba::White(0.95f));
    r.Fill(Circle({31.0f, 32.0f}, 2.0f), Rgba::White(0.7f));
    return r;
}

Raster PaintSplinter(int variant) {
    Raster r(48, 24);
    std::vector<Vector2> points;
    // The remainder picks the outline, but the seed below uses the whole variant. Variant 3
    // therefore has the outline of 0 with grain seed 73 instead of 70.
    switch (variant % 3) {
    case 0:
        points = {{3.0f, 14.0f}, {20.0f, 6.0f}, {45.0f, 9.0f}, {30.0f, 15.0f}, {12.0f, 19.0f}};
        break;
    case 1:
        points = {{2.0f, 10.0f}, {26.0f, 5.0f}, {46.0f, 13.0f}, {24.0f, 18.0f}};
        break;
    default:
        points = {{6.0f, 8.0f}, {40.0f, 4.0f}, {44.0f, 12.0f}, {34.0f, 20.0f}, {10.0f, 17.0f}};
        break;
    }
    const Shape splinter = Polygon(points);
    WoodDef wood;
    wood.Light = Palette::WoodLight;
    wood.Dark = Palette::WoodDark;
    wood.RingSpacing = 4.0f;
    wood.Seed = 70u + static_cast<std::uint32_t>(variant);
    r.Fill(splinter, Wood(wood));
    r.Bevel(splinter, 3.0f, 0.4f, 0.4f);
    r.Fill(Outline(splinter, 1.5f), Palette::WoodDeep, Blend::Over, 0.7f);
    return r;
}

Raster PaintWoodChip() {
    Raster r(32, 32);
    // The square has a side of 20, so even its unrounded corners are about 14 pixels from the
    // centre. Turned by any angle it stays inside the 32 pixel picture.
    const Shape chip = Rotate(RoundedRect({6.0f, 6.0f, 26.0f, 26.0f}, 4.0f), {16.0f, 16.0f}, 15.0f);
    WoodDef wood;
    wood.Light = Palette::WoodLight;
    wood.Dark = Palette::WoodMid;
    wood.RingSpacing = 5.0f;
    wood.Seed = 80u;
    r.Fill(chip, Wood(wood));
    r.Bevel(chip, 4.0f, 0.5f, 0.45f);
    r.Fill(Outline(chip, 1.5f), Palette::WoodDeep, Blend::Over, 0.7f);
    return r;
}

Raster PaintDust() {
    Raster r(32, 32);
    // The blurred shadow is the whole picture. With no solid fill on top there is no hard edge.
    r.SoftShadow(Circle({16.0f, 16.0f}, 7.0f), {}, 8.0f, Rgba::White(0.9f));
    return r;
}

Raster PaintSparkle() {
    Raster r(32, 32);
    r.SoftShadow(Circle({16.0f, 16.0f}, 3.0f), {}, 5.0f, Rgba::White(0.8f));
    r.Fill(Star({16.0f, 16.0f}, 4, 15.0f, 3.0f), Rgba::White());
    return r;
}

Raster PaintScoreBubble() {
    constexpr int S = ScoreBubbleSize;
    Raster r(S, S);
    const Vector2 c{S * 0.5f, S * 0.5f};
    const float radius = S * 0.46f;
    const Shape bubble = Circle(c, radius);
    // The gradient's centre is shifted up and left by about a third of the radius. The near rim
    // lies at about 0.57 of its reach and stays faint, while the far rim passes the last stop, so
    // the glow gathers at the lower right.
    r.Fill(bubble, RadialGradient({c.x - radius * 0.2f, c.y - radius * 0.25f}, radius * 1.2f,
                                  {{0.0f, Rgba::Hex(0xE8FBFF, 0.3f)},
                                   {0.7f, Rgba::Hex(0x9FE3FF, 0.35f)},
                                   {0.95f, Rgba::Hex(0x6FCBFF, 0.75f)},
                                   {1.0f, Rgba::Hex(0xFFFFFF, 0.9f)}}));
    r.Fill(Outline(bubble, 4.0f), Rgba::White(0.9f));
    // Angles run clockwise from the right, so this strong glint sits at the upper left and the
    // weaker arc below lies opposite, at the lower right. The dot continues the glint near 250
    // degrees.
    r.Fill(Arc(c, radius * 0.82f, 200.0f, 250.0f, radius * 0.09f), Rgba::White(0.85f));
    r.Fill(Circle({c.x - radius * 0.26f, c.y - radius * 0.72f}, radius * 0.05f), Rgba::White(0.85f));
    r.Fill(Arc(c, radius * 0.86f, 20.0f, 60.0f, radius * 0.04f), Rgba::White(0.5f));
    return r;
}

Raster PaintWoodSign() {
    constexpr int W = 160;
    constexpr int H = 112;
    Raster r(W, H);
    // The board spans 6 to 154 across and 6 to 102 down. The 10 pixels left at the bottom make
    // room for the shadow, which is shifted down by 6.
    const Shape board = RoundedRect(Box::FromSize(6.0f, 6.0f, W - 12.0f, H - 16.0f), 20.0f);
    r.SoftShadow(board, {0.0f, 6.0f}, 6.0f, Rgba::Black(0.45f));
    WoodDef wood;
    wood.Light = Palette::WoodLight;
    wood.Dark = Palette::WoodMid;
    wood.RingSpacing = 12.0f;
    wood.Seed = 90u;
    r.Fill(board, Wood(wood));
    r.Bevel(board, 10.0f, 0.55f, 0.5f);
    r.Fill(Outline(Grow(board, -10.0f), 2.0f), Palette::WoodDark, Blend::Atop, 0.5f);
    r.Fill(Outline(board, 2.5f), Palette::WoodDeep, Blend::Over, 0.8f);
    // Nails in the corners.
    for (Vector2 at : {Vector2{22.0f, 22.0f}, Vector2{W - 22.0f, 22.0f}, Vector2{22.0f, H - 32.0f}, Vector2{W - 22.0f, H - 32.0f}}) {
        r.Fill(Circle(at, 4.0f), RadialGradient({at.x - 1.5f, at.y - 1.5f}, 5.0f,
                                                {{0.0f, Rgba::Hex(0xE8E8E8)}, {1.0f, Rgba::Hex(0x707070)}}));
    }
    return r;
}

Raster PaintBubblesSign() {
    constexpr int W = 160;
    constexpr int H = 112;
    Raster r(W, H);
    const Shape badge = RoundedRect(Box::FromSize(6.0f, 6.0f, W - 12.0f, H - 16.0f), 44.0f);
    r.SoftShadow(badge, {0.0f, 5.0f}, 6.0f, Palette::SeaDeep.WithAlpha(0.45f));
    r.Fill(badge, LinearGradient({0.0f, 6.0f}, {0.0f, H - 10.0f}, {{0.0f, Palette::SeaTop}, {1.0f, Palette::SeaDeep}}));
    r.Bevel(badge, 10.0f, 0.45f, 0.3f);
    r.Fill(Outline(Grow(badge, -2.0f), 4.0f), Rgba::White(0.9f), Blend::Atop);
    return r;
}

} // namespace BlockPuzzle::Art

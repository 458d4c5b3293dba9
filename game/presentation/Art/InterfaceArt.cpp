/*
 * Paints the interface pictures in code, one function per picture, with no state kept between
 * calls. Each public painter makes a Raster of fixed or requested size, lays shapes on it from
 * back to front, usually shadow, body, bevel and then highlights, and returns it by value. The
 * order of the fills is therefore the stacking order, and moving one changes what covers what. The
 * skin picks between seeded wood grain and sea-coloured gradients, while sizes mostly follow from
 * the picture's own width or height. Several pictures are sliced by the caller, so their corner
 * sizes and margins belong together with the border constants in InterfaceArt.h.
 */
#include "game/presentation/Art/InterfaceArt.h"

#include "game/presentation/Art/BlockArt.h"
#include "game/presentation/Art/Icons.h"
#include "game/presentation/Art/Noise.h"
#include "game/presentation/Art/Palette.h"

#include <cmath>
#include <numbers>

namespace BlockPuzzle::Art {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Tests only for Wood, so a further SkinStyle value would get the Bubbles ink here. InkShadow,
// PaintHeader and PaintPanel fall through in the same way.
Rgba Ink(SkinStyle style) { return style == SkinStyle::Wood ? Palette::WoodText : Palette::BubbleText; }
Rgba InkShadow(SkinStyle style) {
    return style == SkinStyle::Wood ? Palette::WoodDeep.Darker(0.3f).WithAlpha(0.7f)
                                    : Palette::SeaDeep.Darker(0.3f).WithAlpha(0.55f);
}

// Sets only the fields listed here and leaves the grain angle, fibres and knot at WoodDef's
// defaults. Callers that need another tone overwrite Light and Dark on the returned copy, as the
// header and the outer panel do.
WoodDef PlankWood(std::uint32_t seed, float spacing) {
    WoodDef wood;
    wood.Light = Palette::WoodMid;
    wood.Dark = Palette::WoodDark;
    wood.RingSpacing = spacing;
    wood.Waviness = 1.0f;
    wood.Seed = seed;
    return wood;
}

// A glossy coloured body with a bevel, the common face of the buttons.
void PaintButtonFace(Raster& r, SkinStyle style, const Shape& face, Rgba color) {
    // Offsets, bevel and grain spacing are fractions of the face's height, so one routine serves
    // circles and pills. A large pill face is 90 high, which gives a shadow dropped by 5.4 and a
    // bevel of 10.8.
    const Box b = face.Bounds();
    r.SoftShadow(face, {0.0f, b.Height() * 0.06f}, b.Height() * 0.05f, Rgba::Black(0.35f));
    if (style == SkinStyle::Wood) {
        // Painted wood: the grain shows faintly through the colour.
        WoodDef wood = PlankWood(31, b.Height() * 0.14f);
        // Both tones come from the button's colour and lie close together, replacing the plank
        // browns. The seed is fixed at 31, so wooden buttons of the same height share one grain
        // pattern.
        wood.Light = color.Lighter(0.07f);
        wood.Dark = color.Darker(0.07f);
        r.Fill(face, Wood(wood));
    } else {
        r.Fill(face, LinearGradient({0.0f, b.Y0}, {0.0f, b.Y1},
                                    {{0.0f, color.Lighter(0.3f)}, {0.55f, color}, {1.0f, color.Darker(0.25f)}}));
    }
    r.Bevel(face, b.Height() * 0.12f, 0.45f, 0.4f);
    if (style == SkinStyle::Bubbles) {
        // The gloss is the face shrunk by 7% of its height and cut to the top 45%, so it follows
        // the button's outline but stays clear of the rim. It goes on after the bevel, which would
        // otherwise be drawn over it.
        const Shape gloss = Intersect(Grow(face, -b.Height() * 0.07f),
                                      RoundedRect({b.X0, b.Y0, b.X1, b.Y0 + b.Height() * 0.45f}, 0.0f));
        r.Fill(gloss, LinearGradient({0.0f, b.Y0}, {0.0f, b.Y0 + b.Height() * 0.45f},
                                     {{0.0f, Rgba::White(0.45f)}, {1.0f, Rgba::White(0.05f)}}),
               Blend::Atop);
    }
    // The rim comes last so that neither bevel nor gloss covers it. Its width is a fixed 2 pixels
    // and does not grow with the button.
    r.Fill(Outline(face, 2.0f), color.Darker(0.5f), Blend::Over, 0.6f);
}

} // namespace

// The caller supplies the shape builder, which must not be empty, because calling an empty
// std::function throws. The shape is filled twice: first with flat ink, then with a faint
// darkening towards the bottom, so the ink colour itself needs no gradient of its own.
Raster PaintIcon(SkinStyle style, const IconShape& icon, int size) {
    Raster r(size, size);
    const float s = static_cast<float>(size);
    // The margins leave room for the shadow, with a little more below than above. At size 96 the
    // icon's square starts at (5.76, 4.8) with side 84.48, leaving 6.72 pixels under it for a
    // shadow dropped by 3.36.
    const Shape shape = icon({s * 0.06f, s * 0.05f}, s * 0.88f);
    r.SoftShadow(shape, {0.0f, s * 0.035f}, s * 0.025f, InkShadow(style));
    r.Fill(shape, Ink(style));
    r.Fill(shape, LinearGradient({0.0f, 0.0f}, {0.0f, s}, {{0.0f, Rgba::White(0.0f)}, {1.0f, Rgba::Black(0.12f)}}),
           Blend::Atop);
    return r;
}

Raster PaintColoredIcon(const IconShape& icon, Rgba color, int size) {
    Raster r(size, size);
    const float s = static_cast<float>(size);
    // Keep this placement equal to the one in PaintIcon, so that an icon sits at the same spot in
    // both kinds of picture.
    const Shape shape = icon({s * 0.06f, s * 0.05f}, s * 0.88f);
    r.SoftShadow(shape, {0.0f, s * 0.03f}, s * 0.025f, Rgba::Black(0.35f));
    r.Fill(shape, LinearGradient({0.0f, 0.0f}, {0.0f, s}, {{0.0f, color.Lighter(0.3f)}, {1.0f, color.Darker(0.15f)}}));
    r.Bevel(shape, s * 0.05f, 0.4f, 0.3f);
    return r;
}

// The Wood branch returns early; the code after it paints the sea. Both run back to front on the
// same 216 by 384 raster.
Raster PaintBackground(SkinStyle style) {
    // Stretched over the screen: soft is fine for a background, and quick to paint.
    constexpr int W = 216;
    constexpr int H = 384;
    Raster r(W, H);
    const float w = static_cast<float>(W);
    const float h = static_cast<float>(H);
    if (style == SkinStyle::Wood) {
        // Vertical planks of a table top.
        constexpr int planks = 4;
        // Four planks of 54 pixels fill the width of 216 exactly. Changing W or the count keeps
        // them fitting, but the seams and ring spacing are in fixed pixels and do not follow.
        const float plank = w / planks;
        for (int i = 0; i < planks; ++i) {
            const Box box = Box::FromSize(static_cast<float>(i) * plank, 0.0f, plank, h);
            WoodDef wood;
            wood.Light = Palette::WoodTableLight;
            wood.Dark = Palette::WoodTableDark;
            wood.RingSpacing = 7.5f;
            // Near 90 degrees the grain runs down the picture and the rings pass from side to
            // side. The small tilt alternates, and the seed changes from plank to plank, so that
            // neighbours don't look like one continuous board.
            wood.GrainAngle = 90.0f + (i % 2 == 0 ? 1.5f : -1.0f);
            wood.Seed = 40u + static_cast<std::uint32_t>(i);
            const Shape shape = RoundedRect(box, 0.0f);
            r.Fill(shape, Wood(wood));
            // A dark gap and a thin light edge beside it mark the seam. They lie inside the
            // plank's own left side, so the next plank, painted later, cannot cover them.
            r.Fill(RoundedRect({box.X0, 0.0f, box.X0 + 2.0f, h}, 0.0f), Rgba::Black(0.45f));
            r.Fill(RoundedRect({box.X0 + 2.0f, 0.0f, box.X0 + 3.5f, h}, 0.0f), Rgba::White(0.08f));
        }
        // A warm light in the middle, darker corners.
        r.FillAll(RadialGradient({w * 0.5f, h * 0.42f}, h * 0.75f,
                                 {{0.0f, Rgba::Hex(0xFFD9A0, 0.16f)}, {0.5f, Rgba::Black(0.0f)}, {1.0f, Rgba::Black(0.4f)}},
                                 1.4f));
        return r;
    }
    // Sky over the sea, sun rays, and the sandy shore at the bottom.
    r.FillAll(LinearGradient({0.0f, 0.0f}, {0.0f, h},
                             {{0.0f, Rgba::Hex(0x8FE3FF)}, {0.35f, Palette::SeaTop}, {0.7f, Palette::SeaMid},
                              {1.0f, Palette::SeaDeep}}));
    for (int i = 0; i < 5; ++i) {
        const float x = w * (0.1f + 0.22f * static_cast<float>(i));
        // The rays start 4 pixels above the picture so their top edge is never seen. They widen
        // from 16 to 37 pixels, lean right, and their gradient reaches zero at h * 0.8, where the
        // polygon ends, so no lower edge shows.
        const Shape ray = Polygon({{x - 6.0f, -4.0f}, {x + 10.0f, -4.0f}, {x + 52.0f, h * 0.8f}, {x + 15.0f, h * 0.8f}});
        r.Fill(ray, LinearGradient({0.0f, 0.0f}, {0.0f, h * 0.8f}, {{0.0f, Rgba::White(0.16f)}, {1.0f, Rgba::White(0.0f)}}));
    }
    // Drifting bubbles.
    for (int i = 0; i < 14; ++i) {
        // The second argument works as a channel number: 1, 2 and 3 give unrelated values for
        // position and radius from one seed. The bubbles look scattered yet land in the same
        // places on each run, with radii from 2 up to 9 and centres between 15% and 85% of the
        // height.
        const float x = HashNoise(i, 1, 77u) * w;
        const float y = h * (0.15f + 0.7f * HashNoise(i, 2, 77u));
        const float radius = 2.0f + 7.0f * HashNoise(i, 3, 77u);
        const Shape bubble = Circle({x, y}, radius);
        r.Fill(bubble, Rgba::White(0.1f));
        r.Fill(Outline(bubble, 1.2f), Rgba::White(0.35f));
        r.Fill(Circle({x - radius * 0.4f, y - radius * 0.4f}, radius * 0.25f), Rgba::White(0.5f));
    }
    // The shore.
    const Shape sand = BelowWave(h * 0.9f, 6.0f, w * 0.9f, 0.0f, {0.0f, h * 0.85f, w, h});
    // The foam is the sand's own shape raised by 4 pixels. It must be painted before the sand,
    // which then covers everything but a strip along the top.
    r.Fill(Translate(sand, {0.0f, -4.0f}), Rgba::White(0.55f));
    r.Fill(sand, LinearGradient({0.0f, h * 0.88f}, {0.0f, h},
                                {{0.0f, Palette::Sand}, {1.0f, Palette::Sand.Darker(0.12f)}}));
    return r;
}

Raster PaintHeader(SkinStyle style) {
    constexpr int W = 128;
    constexpr int H = 96;
    Raster r(W, H);
    const float w = static_cast<float>(W);
    const float h = static_cast<float>(H);
    // The bar reaches 20 pixels past the left, right and top, so the upper corners fall outside
    // the picture and only the lower edge is seen. The 8 free pixels below it hold the shadow.
    const Shape bar = RoundedRect({-20.0f, -20.0f, w + 20.0f, h - 8.0f}, 28.0f);
    r.SoftShadow(bar, {0.0f, 3.0f}, 4.0f, Rgba::Black(0.35f));
    if (style == SkinStyle::Wood) {
        WoodDef wood = PlankWood(51, 12.0f);
        wood.Light = Palette::WoodDark;
        wood.Dark = Palette::WoodDeep;
        r.Fill(bar, Wood(wood));
        r.Bevel(bar, 8.0f, 0.3f, 0.45f);
    } else {
        r.Fill(bar, LinearGradient({0.0f, 0.0f}, {0.0f, h}, {{0.0f, Palette::SeaDeep.WithAlpha(0.85f)},
                                                            {1.0f, Palette::SeaMid.WithAlpha(0.85f)}}));
        r.Fill(Outline(Translate(bar, {0.0f, -2.0f}), 3.0f), Rgba::White(0.5f), Blend::Atop);
    }
    return r;
}

Raster PaintScorePill(SkinStyle style) {
    constexpr int W = 128;
    constexpr int H = 68;
    Raster r(W, H);
    // PaintTimerBar uses the same inset of 3 and radius of 28, and both pictures are sliced with
    // PillBorder, so a change to the ends here concerns that constant and the bar as well.
    const Shape pill = RoundedRect(Box::FromSize(3.0f, 3.0f, W - 6.0f, H - 6.0f), 28.0f);
    if (style == SkinStyle::Wood) {
        r.Fill(pill, Palette::WoodDeep.Darker(0.25f), Blend::Over, 0.75f);
        r.InnerShadow(pill, {0.0f, 4.0f}, 3.0f, Rgba::Black(0.5f));
        r.InnerShadow(pill, {0.0f, -2.0f}, 2.0f, Palette::WoodLight.WithAlpha(0.35f));
    } else {
        r.Fill(pill, Palette::PanelNavy.WithAlpha(0.45f));
        r.InnerShadow(pill, {0.0f, 3.0f}, 3.0f, Rgba::Black(0.3f));
        r.Fill(Outline(Grow(pill, -1.5f), 2.0f), Rgba::White(0.4f), Blend::Atop);
    }
    return r;
}

Raster PaintRoundButton(SkinStyle style, Rgba color) {
    constexpr int S = 112;
    Raster r(S, S);
    // The centre sits slightly above the middle to leave room for the shadow. With S = 112 the
    // circle spans about 5.6 to 99.7 from top to bottom.
    const Shape face = Circle({S * 0.5f, S * 0.47f}, S * 0.42f);
    PaintButtonFace(r, style, face, color);
    return r;
}

Raster PaintPillButton(SkinStyle style, Rgba color, bool large) {
    const int w = large ? 200 : 160;
    const int h = large ? 104 : 96;
    Raster r(w, h);
    // The insets take 5 pixels from each side, 4 from the top and 10 from the bottom, where the
    // shadow falls. A large button gets a face of 190 by 90 with radius 40.5, and a small one 150
    // by 82 with radius 36.9.
    const Shape face = RoundedRect(Box::FromSize(5.0f, 4.0f, static_cast<float>(w) - 10.0f, static_cast<float>(h) - 14.0f),
                                   (static_cast<float>(h) - 14.0f) * 0.45f);
    PaintButtonFace(r, style, face, color);
    return r;
}

Raster PaintCloseButton(SkinStyle style) {
    constexpr int S = 112;
    Raster r(S, S);
    const Shape face = Circle({S * 0.5f, S * 0.47f}, S * 0.42f);
    PaintButtonFace(r, style, face, style == SkinStyle::Wood ? Rgba::Hex(0xC0502E) : Rgba::Hex(0xF0504A));
    // The cross's square is centred on the face, not on the picture: 0.17 + 0.6 / 2 = 0.47, the
    // circle's centre height. Move both together.
    const Shape cross = Icons::Cross({S * 0.2f, S * 0.17f}, S * 0.6f);
    r.SoftShadow(cross, {0.0f, 2.0f}, 2.0f, Rgba::Black(0.4f));
    r.Fill(cross, Rgba::White());
    return r;
}

Raster PaintPanel(SkinStyle style, bool result) {
    constexpr int S = 160;
    Raster r(S, S);
    const float s = static_cast<float>(S);
    // With an inset of 8 and a radius of 40 the rounded corner ends 48 pixels from the left,
    // within PanelBorder's 56. A larger radius or inset needs a larger border, or slicing would
    // stretch part of the curve.
    const Shape panel = RoundedRect(Box::FromSize(8.0f, 6.0f, s - 16.0f, s - 18.0f), 40.0f);
    r.SoftShadow(panel, {0.0f, 6.0f}, 6.0f, Rgba::Black(0.4f));
    if (style == SkinStyle::Wood) {
        // For wood, `result` changes only the seeds, so the two panels differ in grain but not in
        // tone. Frame and inner face use different seeds too, which keeps the grain from running
        // on across the step between them.
        WoodDef wood = PlankWood(result ? 61u : 63u, 11.0f);
        wood.Light = Palette::WoodDark;
        wood.Dark = Palette::WoodDeep;
        r.Fill(panel, Wood(wood));
        r.Bevel(panel, 9.0f, 0.4f, 0.45f);
        const Shape inner = Grow(panel, -16.0f);
        WoodDef face = PlankWood(result ? 65u : 67u, 13.0f);
        r.Fill(inner, Wood(face));
        r.InnerShadow(inner, {0.0f, 4.0f}, 4.0f, Rgba::Black(0.35f));
    } else {
        const Rgba top = result ? Rgba::Hex(0xFFFFFF) : Rgba::Hex(0xF2FBFF);
        const Rgba bottom = result ? Rgba::Hex(0xD8F1FF) : Rgba::Hex(0xC6E9FB);
        r.Fill(panel, LinearGradient({0.0f, 0.0f}, {0.0f, s}, {{0.0f, top}, {1.0f, bottom}}));
        r.Fill(Outline(Grow(panel, -3.0f), 5.0f), Palette::SeaMid, Blend::Atop, 0.85f);
        r.Bevel(panel, 8.0f, 0.3f, 0.2f);
    }
    return r;
}

Raster PaintWhite() {
    // A single flat colour looks the same at any stretch, so a few pixels are enough.
    Raster r(8, 8);
    r.FillAll(Solid(Rgba::White()));
    return r;
}

Raster PaintGlow() {
    constexpr int S = 192;
    Raster r(S, S);
    const Vector2 c{S * 0.5f, S * 0.5f};
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 30.0f;
        // Twelve rays 30 degrees apart close the circle. The far corners lie about 95.4 pixels
        // from the centre, inside the half-width of 96, so no ray is cut off at any angle.
        const Shape ray = Rotate(Polygon({{c.x - 4.0f, c.y}, {c.x + 4.0f, c.y}, {c.x + 16.0f, 2.0f}, {c.x - 16.0f, 2.0f}}),
                                 c, angle);
        r.Fill(ray, RadialGradient(c, S * 0.5f, {{0.0f, Rgba::Hex(0xFFF3B0, 0.8f)}, {1.0f, Rgba::Hex(0xFFD24A, 0.0f)}}));
    }
    // The gradient ends at 86.4 pixels while the circle goes on to 96. Past the last stop the
    // colour stays fully transparent, so the circle's edge leaves no visible line.
    r.Fill(Circle(c, S * 0.5f), RadialGradient(c, S * 0.45f, {{0.0f, Rgba::White(0.9f)}, {0.35f, Rgba::Hex(0xFFE680, 0.5f)},
                                                                {1.0f, Rgba::Hex(0xFFD24A, 0.0f)}}));
    return r;
}

Raster PaintNewBestBadge() {
    constexpr int S = 160;
    Raster r(S, S);
    const float s = static_cast<float>(S);
    const Vector2 c{s * 0.5f, s * 0.56f};
    // Ribbons behind the medal.
    for (float side : {-1.0f, 1.0f}) {
        // `side` mirrors the x offsets about the medal's centre, so one list of points gives both
        // ribbons. The lowest point is at 89.6 + 68.8 = 158.4, just inside the 160-pixel picture.
        const Shape ribbon = Polygon({{c.x + side * s * 0.08f, c.y}, {c.x + side * s * 0.3f, c.y + s * 0.04f},
                                      {c.x + side * s * 0.34f, c.y + s * 0.42f}, {c.x + side * s * 0.24f, c.y + s * 0.36f},
                                      {c.x + side * s * 0.16f, c.y + s * 0.43f}});
        r.SoftShadow(ribbon, {0.0f, 2.0f}, 2.0f, Rgba::Black(0.3f));
        r.Fill(ribbon, side < 0.0f ? Rgba::Hex(0xE5484D) : Rgba::Hex(0xD13B40));
    }
    const Shape medal = Circle(c, s * 0.3f);
    r.SoftShadow(medal, {0.0f, 4.0f}, 4.0f, Rgba::Black(0.35f));
    // The gradient's centre is moved up and left to look like a light from there. The far edge of
    // the medal is about 73 pixels from it, beyond the radius of 67.2, and so keeps the darkest
    // gold.
    r.Fill(medal, RadialGradient({c.x - s * 0.1f, c.y - s * 0.12f}, s * 0.42f,
                                 {{0.0f, Rgba::Hex(0xFFF1A8)}, {0.5f, Palette::Gold}, {1.0f, Rgba::Hex(0xD08A12)}}));
    r.Bevel(medal, s * 0.05f, 0.5f, 0.4f);
    const Shape inner = Circle(c, s * 0.22f);
    r.Fill(Outline(inner, 2.5f), Rgba::Hex(0xC07A10), Blend::Atop, 0.8f);
    const Shape star = Star(c, 5, s * 0.15f, s * 0.065f);
    r.Fill(star, Rgba::Hex(0xFFF6D0));
    r.Bevel(star, 3.0f, 0.3f, 0.35f);
    // The crown's square begins at the top of the picture and is 64 high, while the medal starts
    // at 41.6. They overlap, so the crown has to be painted after the medal to sit on it.
    const Shape crown = Icons::Crown({c.x - s * 0.2f, s * 0.0f}, s * 0.4f);
    r.SoftShadow(crown, {0.0f, 2.0f}, 2.0f, Rgba::Black(0.35f));
    r.Fill(crown, LinearGradient({0.0f, 0.0f}, {0.0f, s * 0.34f}, {{0.0f, Rgba::Hex(0xFFF0A0)}, {1.0f, Rgba::Hex(0xF0A81C)}}));
    r.Bevel(crown, 3.0f, 0.5f, 0.35f);
    return r;
}

Raster PaintSeaWave() {
    constexpr int W = 256;
    constexpr int H = 160;
    Raster r(W, H);
    const float w = static_cast<float>(W);
    const float h = static_cast<float>(H);
    const Box area{0.0f, 0.0f, w, h};
    r.Fill(BelowWave(26.0f, 9.0f, w * 0.5f, 1.4f, area), Palette::SeaTop.WithAlpha(0.7f));
    const Shape front = BelowWave(38.0f, 9.0f, w * 0.5f, 0.0f, area);
    r.Fill(front, LinearGradient({0.0f, 28.0f}, {0.0f, h}, {{0.0f, Palette::SeaTop}, {1.0f, Palette::SeaDeep}}));
    // The foam along the crest only.
    r.Fill(Intersect(Outline(front, 4.0f), RoundedRect({-4.0f, 0.0f, w + 4.0f, 60.0f}, 0.0f)), Rgba::White(0.8f),
           Blend::Atop);
    return r;
}

Raster PaintTimerBar(bool fill) {
    constexpr int W = 128;
    constexpr int H = 64;
    Raster r(W, H);
    // Frame and fill are built from the same shape, so the two pictures line up when laid over
    // each other. Change the geometry for both at once.
    const Shape bar = RoundedRect(Box::FromSize(3.0f, 3.0f, W - 6.0f, H - 6.0f), 28.0f);
    if (fill) {
        r.Fill(bar, LinearGradient({0.0f, 0.0f}, {0.0f, static_cast<float>(H)},
                                   {{0.0f, Rgba::Hex(0x9BF06A)}, {1.0f, Rgba::Hex(0x3DB83A)}}));
        r.Bevel(bar, 8.0f, 0.45f, 0.3f);
    } else {
        r.Fill(bar, Rgba::Black(0.35f));
        r.InnerShadow(bar, {0.0f, 3.0f}, 3.0f, Rgba::Black(0.4f));
        r.Fill(Outline(bar, 3.0f), Rgba::White(0.85f));
    }
    return r;
}

Raster PaintSplash(bool tablet) {
    const int W = tablet ? 288 : 216;
    const int H = 384;
    Raster r(W, H);
    const float w = static_cast<float>(W);
    const float h = static_cast<float>(H);
    r.FillAll(LinearGradient({0.0f, 0.0f}, {0.0f, h}, {{0.0f, Rgba::Hex(0x8FE3FF)}, {1.0f, Palette::SeaDeep}}));
    r.FillAll(RadialGradient({w * 0.5f, h * 0.42f}, h * 0.5f, {{0.0f, Rgba::White(0.35f)}, {1.0f, Rgba::White(0.0f)}}));
    // A small arrangement of blocks: the game's mark.
    const float cell = w * 0.14f;
    const Vector2 origin{w * 0.5f - cell * 1.5f, h * 0.42f - cell * 1.5f};
    // Numbers index `colors`, and 0 means an empty cell. The black at index 0 only keeps the
    // numbering aligned and is skipped before it could be painted.
    const int layout[3][3] = {{1, 0, 2}, {1, 1, 2}, {3, 3, 2}};
    const Rgba colors[4] = {Rgba::Black(), Rgba::Bytes(242, 129, 52), Rgba::Bytes(208, 56, 87), Rgba::Bytes(89, 140, 52)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int index = layout[row][column];
            if (index == 0) {
                continue;
            }
            const Box box = Box::FromSize(origin.x + static_cast<float>(column) * cell + 2.0f,
                                          origin.y + static_cast<float>(row) * cell + 2.0f, cell - 4.0f, cell - 4.0f);
            const Shape square = RoundedRect(box, cell * 0.18f);
            const Rgba color = colors[index];
            r.SoftShadow(square, {0.0f, 3.0f}, 3.0f, Rgba::Black(0.3f));
            r.Fill(square, LinearGradient({0.0f, box.Y0}, {0.0f, box.Y1}, {{0.0f, color.Lighter(0.3f)}, {1.0f, color.Darker(0.1f)}}));
            r.Bevel(square, cell * 0.12f, 0.5f, 0.4f);
            r.Fill(Ellipse({box.Centre().x, box.Y0 + box.Height() * 0.28f}, {box.Width() * 0.3f, box.Height() * 0.14f}),
                   Rgba::White(0.35f), Blend::Atop);
        }
    }
    return r;
}

Raster PaintPalmLeaf() {
    constexpr int W = 160;
    constexpr int H = 72;
    Raster r(W, H);
    // A leaf from its stem at the left to its tip at the right, with notched fronds.
    std::vector<Vector2> outline;
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float x = 6.0f + t * 150.0f;
        // The sine brings the width to zero at stem and tip, where the upper and lower runs meet,
        // and the last factor slims the tip half. At t = 0.5 the upper half-width is 26 * 0.85 =
        // 22.1.
        const float width = std::sin(t * Pi) * 26.0f * (1.0f - 0.3f * t);
        // Odd points are pulled in to 70% of the width, which makes the saw-tooth fronds. The
        // return run uses the same rule, so the notches match on both sides.
        const float notch = (i % 2 == 0) ? 1.0f : 0.7f;
        outline.push_back({x, 36.0f - width * notch + t * 8.0f});
    }
    // Runs back from tip to stem so that the points go round the leaf in one loop. Going forwards
    // again would make the polygon cross itself.
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        const float x = 6.0f + t * 150.0f;
        const float width = std::sin(t * Pi) * 22.0f * (1.0f - 0.3f * t);
        const float notch = (i % 2 == 0) ? 1.0f : 0.7f;
        outline.push_back({x, 36.0f + width * notch + t * 8.0f});
    }
    const Shape leaf = Polygon(outline);
    r.SoftShadow(leaf, {0.0f, 3.0f}, 3.0f, Rgba::Black(0.3f));
    r.Fill(leaf, LinearGradient({0.0f, 10.0f}, {0.0f, 62.0f}, {{0.0f, Rgba::Hex(0x7CD957)}, {1.0f, Rgba::Hex(0x2F8F3A)}}));
    // The vein drops by 8 pixels from stem to tip, the same slope as the `t * 8` term in the
    // outline. Change both together or the vein leaves the middle of the leaf.
    r.Fill(Polyline({{4.0f, 36.0f}, {80.0f, 40.0f}, {156.0f, 44.0f}}, 3.0f), Rgba::Hex(0x2A6B2A), Blend::Over, 0.8f);
    return r;
}

} // namespace BlockPuzzle::Art

/*
 * Paints the cell, board and pool pictures by layering fills, shadows and outlines on a new
 * Raster, which is then returned. The public painters pick sizes and colours, while private
 * helpers hold what they share: one cell outline, one grain setup for recessed wood, one slot
 * outline and one routine for wooden frames. Layers go from back to front, so the order of the
 * calls decides what stays visible. Grain seeds are fixed numbers, so a picture depends only on
 * its arguments and the constants.
 */
#include "game/presentation/Art/BoardArt.h"

#include "game/presentation/Art/Palette.h"

namespace BlockPuzzle::Art {

namespace {

// Every measure is a fraction of the size, so a cell keeps its look at other resolutions. At 96
// pixels the inset is 3.36, the normal radius 14.4 and the outer radius 28.8. At most one corner
// gets the larger radius; None leaves all four at the normal one.
Shape CellShape(CellCorner corner, float size) {
    const float inset = size * 0.035f;
    const Box box = Box::FromSize(inset, inset, size - 2.0f * inset, size - 2.0f * inset);
    const float r = size * 0.15f;
    const float outer = size * 0.3f;
    return RoundedRect(box, corner == CellCorner::TopLeft ? outer : r, corner == CellCorner::TopRight ? outer : r,
                       corner == CellCorner::BottomRight ? outer : r, corner == CellCorner::BottomLeft ? outer : r);
}

// Callers may replace the colours afterwards, but the ring spacing comes from the scale: 1.0 gives
// 16 pixels and the pool slot's 0.8 gives 12.8.
WoodDef BoardWood(float scale, std::uint32_t seed) {
    WoodDef wood;
    wood.Light = Palette::WoodMid;
    wood.Dark = Palette::WoodDark;
    wood.RingSpacing = 16.0f * scale;
    wood.Waviness = 1.0f;
    wood.GrainAngle = 2.0f;
    wood.Seed = seed;
    return wood;
}

// A wooden frame ring with a bevel, between `outer` and `inner`.
void PaintWoodFrame(Raster& r, const Shape& outer, const Shape& inner, std::uint32_t seed) {
    // The grain goes on the ring alone, so whatever was painted inside the frame is kept. The
    // bevel follows the outer shape, not the ring, because the inner edge gets its own dark line.
    const Shape ring = Subtract(outer, inner);
    WoodDef wood;
    wood.Light = Palette::WoodDark;
    wood.Dark = Palette::WoodDeep;
    wood.RingSpacing = 9.0f;
    wood.Seed = seed;
    r.Fill(ring, Wood(wood));
    r.Bevel(outer, 6.0f, 0.45f, 0.45f);
    // The inner edge of the frame falls into the board: lit on the far side.
    r.Fill(Outline(inner, 2.0f), Palette::WoodDeep.Darker(0.4f), Blend::Over, 0.55f);
}

} // namespace

Raster PaintCell(CellLook look, CellCorner corner, int size) {
    Raster r(size, size);
    const float s = static_cast<float>(size);
    const Shape cell = CellShape(corner, s);
    switch (look) {
    case CellLook::Bubbles:
        r.Fill(cell, LinearGradient({0.0f, 0.0f}, {0.0f, s},
                                    {{0.0f, Palette::PanelNavy.WithAlpha(0.42f)},
                                     {1.0f, Palette::PanelNavy.WithAlpha(0.28f)}}));
        // The downward offset darkens the upper edge and the upward one lights the lower edge,
        // which makes the cell read as a hollow instead of a raised tile.
        r.InnerShadow(cell, {0.0f, s * 0.05f}, s * 0.05f, Rgba::Black(0.32f));
        r.InnerShadow(cell, {0.0f, -s * 0.03f}, s * 0.03f, Rgba::White(0.16f));
        break;
    case CellLook::Wood: {
        // Dividing by 96 ties the ring spacing to the picture: 16 pixels at size 96 and 8 at size
        // 48, so the grain looks the same once scaled.
        WoodDef wood = BoardWood(s / 96.0f, 5);
        wood.Light = Palette::WoodMid.Darker(0.12f);
        wood.Dark = Palette::WoodDark.Darker(0.12f);
        r.Fill(cell, Wood(wood));
        r.InnerShadow(cell, {s * 0.02f, s * 0.05f}, s * 0.05f, Rgba::Black(0.45f));
        r.InnerShadow(cell, {0.0f, -s * 0.025f}, s * 0.025f, Palette::WoodLight.WithAlpha(0.35f));
        break;
    }
    case CellLook::Hint:
        // The glow is laid down first, with no offset, so that the opaque fill covers its middle
        // and leaves just a halo around the cell.
        r.SoftShadow(cell, {}, s * 0.03f, Palette::HintCyan.WithAlpha(0.9f));
        r.Fill(cell, RadialGradient({s * 0.5f, s * 0.45f}, s * 0.62f,
                                    {{0.0f, Rgba::Hex(0xE8FFFF)}, {0.55f, Palette::HintCyan}, {1.0f, Rgba::Hex(0x2BB6EA)}}));
        r.InnerShadow(cell, {0.0f, -s * 0.04f}, s * 0.05f, Rgba::White(0.55f));
        r.Fill(Outline(Grow(cell, -s * 0.02f), s * 0.035f), Rgba::White(0.95f), Blend::Atop);
        break;
    }
    return r;
}

Raster PaintWoodBoard() {
    constexpr int cells = 8;
    // The frame is doubled before the cast, so its half pixel is not lost: 29 + 40 * 8 gives a
    // side of 349.
    const int size = static_cast<int>(BoardFrame * 2.0f) + WoodBoardCell * cells;
    Raster r(size, size);
    const float s = static_cast<float>(size);
    const Shape outer = RoundedRect(Box::FromSize(0.0f, 0.0f, s, s), BoardFrame);
    // The opening starts at 13.5, one pixel before the cells at 14.5, and ends at 335.5, one pixel
    // after them, so the frame does not touch the grid.
    const Shape inner = RoundedRect(Box::FromSize(BoardFrame - 1.0f, BoardFrame - 1.0f, s - 2.0f * BoardFrame + 2.0f,
                                                  s - 2.0f * BoardFrame + 2.0f),
                                    4.0f);
    r.Fill(inner, Wood(BoardWood(1.0f, 3)));
    r.Fill(inner, LinearGradient({0.0f, 0.0f}, {0.0f, s}, {{0.0f, Rgba::White(0.08f)}, {1.0f, Rgba::Black(0.1f)}}),
           Blend::Atop);
    // The carved grid, one soft recess per cell.
    const float c = static_cast<float>(WoodBoardCell);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const float x = BoardFrame + static_cast<float>(column) * c;
            const float y = BoardFrame + static_cast<float>(row) * c;
            // Two pixels are left free on each side of a recess, so neighbours are parted by a 4
            // pixel ridge. The first one spans 16.5 to 52.5 and the next begins at 56.5.
            const Shape cell = RoundedRect(Box::FromSize(x + 2.0f, y + 2.0f, c - 4.0f, c - 4.0f), 6.0f);
            r.Fill(cell, Palette::WoodDeep, Blend::Atop, 0.16f);
            r.InnerShadow(cell, {1.0f, 3.0f}, 2.5f, Rgba::Black(0.42f));
            r.InnerShadow(cell, {0.0f, -2.0f}, 1.5f, Palette::WoodLight.WithAlpha(0.4f));
        }
    }
    // The frame comes last so that its dark inner line lies over the finished tray.
    PaintWoodFrame(r, outer, inner, 9);
    return r;
}

Raster PaintBubblesBoard() {
    // The side is 29 + 35 = 64 pixels: a BoardFrame border on both sides of a 35 pixel middle that
    // is stretched to fit.
    const int size = static_cast<int>(BoardFrame * 2.0f) + 35;
    Raster r(size, size);
    const float s = static_cast<float>(size);
    const Shape panel = RoundedRect(Box::FromSize(0.0f, 0.0f, s, s), BoardFrame);
    r.Fill(panel, Palette::PanelNavy.WithAlpha(0.35f));
    r.Fill(Outline(Grow(panel, -2.0f), 3.0f), Rgba::White(0.45f));
    return r;
}

Raster PaintWoodBoardBorder() {
    const int size = static_cast<int>(BoardFrame * 2.0f) + 35;
    Raster r(size, size);
    const float s = static_cast<float>(size);
    const Shape outer = RoundedRect(Box::FromSize(0.0f, 0.0f, s, s), BoardFrame);
    const Shape inner = RoundedRect(Box::FromSize(BoardFrame - 1.0f, BoardFrame - 1.0f, s - 2.0f * BoardFrame + 2.0f,
                                                  s - 2.0f * BoardFrame + 2.0f),
                                    4.0f);
    PaintWoodFrame(r, outer, inner, 13);
    return r;
}

Raster PaintBubblesBoardBorder() {
    const int size = static_cast<int>(BoardFrame * 2.0f) + 35;
    Raster r(size, size);
    const float s = static_cast<float>(size);
    // The inset of 3 is also taken off the radius, 14.5 - 3 = 11.5, so this line curves around the
    // same corner centres as the panel.
    const Shape frame = Outline(RoundedRect(Box::FromSize(3.0f, 3.0f, s - 6.0f, s - 6.0f), BoardFrame - 3.0f), 4.0f);
    r.SoftShadow(frame, {0.0f, 1.5f}, 2.0f, Palette::SeaDeep.WithAlpha(0.5f));
    r.Fill(frame, Rgba::White(0.85f));
    return r;
}

namespace {

// The sign of the side picks the rounder end: -1 gives 20 on both left corners and 10 on the
// right, 1 the reverse, and 0 gives 10 everywhere.
Shape SlotShape(int side, float size) {
    const float round = 20.0f;
    const float flat = 10.0f;
    const Box box = Box::FromSize(3.0f, 3.0f, size - 6.0f, size - 6.0f);
    const float left = side < 0 ? round : flat;
    const float right = side > 0 ? round : flat;
    return RoundedRect(box, left, right, right, left);
}

constexpr int SlotPictureSize = static_cast<int>(PoolSlotBorder * 2.0f) + 20;

} // namespace

Raster PaintWoodPoolSlot(int side) {
    Raster r(SlotPictureSize, SlotPictureSize);
    const Shape slot = SlotShape(side, static_cast<float>(SlotPictureSize));
    WoodDef wood = BoardWood(0.8f, 17);
    wood.Light = Palette::WoodDark;
    wood.Dark = Palette::WoodDeep;
    r.Fill(slot, Wood(wood), Blend::Over, 0.55f);
    r.InnerShadow(slot, {1.0f, 4.0f}, 4.0f, Rgba::Black(0.4f));
    r.InnerShadow(slot, {0.0f, -2.0f}, 2.0f, Palette::WoodLight.WithAlpha(0.3f));
    return r;
}

Raster PaintBubblesPoolSlot(int side) {
    Raster r(SlotPictureSize, SlotPictureSize);
    const Shape slot = SlotShape(side, static_cast<float>(SlotPictureSize));
    r.Fill(slot, Palette::PanelNavy.WithAlpha(0.22f));
    r.InnerShadow(slot, {0.0f, 3.0f}, 3.0f, Rgba::Black(0.2f));
    r.Fill(Outline(Grow(slot, -1.5f), 2.0f), Rgba::White(0.3f), Blend::Atop);
    return r;
}

Raster PaintWoodPoolBorder() {
    Raster r(SlotPictureSize, SlotPictureSize);
    const float s = static_cast<float>(SlotPictureSize);
    const Shape outer = RoundedRect(Box::FromSize(1.0f, 1.0f, s - 2.0f, s - 2.0f), 20.0f);
    // The ring is 8 pixels wide. Its curves end at 1 + 20 = 21 and 9 + 13 = 22, within
    // PoolSlotBorder, so slicing does not stretch the corners.
    const Shape inner = RoundedRect(Box::FromSize(9.0f, 9.0f, s - 18.0f, s - 18.0f), 13.0f);
    PaintWoodFrame(r, outer, inner, 21);
    return r;
}

Raster PaintBubblesPoolBorder() {
    Raster r(SlotPictureSize, SlotPictureSize);
    const float s = static_cast<float>(SlotPictureSize);
    const Shape frame = Outline(RoundedRect(Box::FromSize(4.0f, 4.0f, s - 8.0f, s - 8.0f), 18.0f), 3.5f);
    r.Fill(frame, Rgba::White(0.7f));
    return r;
}

} // namespace BlockPuzzle::Art

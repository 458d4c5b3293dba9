/*
 * Checks the painter by filling small rasters with shapes and reading pixels back, either as float
 * colours or from the finished texture. Shapes are also probed directly through their signed
 * distance, negative inside and positive outside. Together the cases pin down coverage, blending,
 * shape combination, colour bleeding and sprite scale.
 */
#include "game/presentation/Art/Raster.h"

#include <gtest/gtest.h>

namespace {

using namespace BlockPuzzle::Art;

TEST(RasterTest, EdgesAreAntiAliasedByCoverage) {
    Raster r(20, 20);
    r.Fill(Circle({10.0f, 10.0f}, 5.2f), Rgba::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(r.GetPixel(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(r.GetPixel(0, 0).a, 0.0f);
    // The pixel centre (15.5, 10.5) lies 0.32 outside the radius: partly covered.
    const float edge = r.GetPixel(15, 10).a;
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
    EXPECT_FLOAT_EQ(r.GetPixel(10, 10).r, 1.0f);
}

TEST(RasterTest, AtopPaintsOnlyOverWhatIsThereAndKeepsItsAlpha) {
    Raster r(20, 20);
    r.Fill(RoundedRect({0.0f, 0.0f, 10.0f, 20.0f}, 0.0f), Rgba::Hex(0x0000FF, 0.5f));
    r.Fill(RoundedRect({0.0f, 0.0f, 20.0f, 20.0f}, 0.0f), Rgba::Hex(0xFFFFFF), Blend::Atop);
    // Red is the telling channel: it goes from 0 in the blue to 1 in the white, while blue is 1 in
    // both. It reads 1 and not 0.5, so colour comes back unmultiplied by alpha.
    EXPECT_NEAR(r.GetPixel(5, 5).a, 0.5f, 1e-5f);
    EXPECT_NEAR(r.GetPixel(5, 5).b, 1.0f, 1e-5f);
    EXPECT_NEAR(r.GetPixel(5, 5).r, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(r.GetPixel(15, 5).a, 0.0f);
}

TEST(RasterTest, ShapesCombineAndCarryTheirBounds) {
    const Shape ring = Subtract(Circle({10.0f, 10.0f}, 8.0f), Circle({10.0f, 10.0f}, 4.0f));
    // Distances from the centre are 6, 0 and 9: between the radii 4 and 8, in the hole, and beyond
    // the outer edge.
    EXPECT_LT(ring.Distance({10.0f, 4.0f}), 0.0f);
    EXPECT_GT(ring.Distance({10.0f, 10.0f}), 0.0f);
    EXPECT_GT(ring.Distance({10.0f, 19.0f}), 0.0f);
    const Box b = Union(Circle({0.0f, 0.0f}, 1.0f), Circle({10.0f, 0.0f}, 1.0f)).Bounds();
    // The exact extent is -1 to 11; the inequalities also accept looser bounds, but not ones that
    // would clip the shape.
    EXPECT_LE(b.X0, -1.0f);
    EXPECT_GE(b.X1, 11.0f);
    // A rounded corner cuts the box's corner, not its sides.
    const Shape box = RoundedRect({0.0f, 0.0f, 20.0f, 20.0f}, 6.0f);
    // The corner arc is centred on (6, 6), about 7.8 from this point and so beyond the radius of
    // 6. The second point, halfway down the left side, is inside by 0.5.
    EXPECT_GT(box.Distance({0.5f, 0.5f}), 0.0f);
    EXPECT_LT(box.Distance({0.5f, 10.0f}), 0.0f);
}

TEST(RasterTest, TheTextureBleedsColourIntoClearEdgesAndKeepsAlpha) {
    Raster r(8, 8);
    r.Fill(RoundedRect({0.0f, 0.0f, 4.0f, 8.0f}, 0.0f), Rgba::Hex(0x20C040));
    const auto texture = r.ToTexture();
    // Row 3 of an 8-pixel-wide texture: column 1 is inside the painted left half, column 4 is the
    // first clear one.
    const std::uint32_t painted = texture->Pixels[static_cast<std::size_t>(3 * 8 + 1)];
    const std::uint32_t beside = texture->Pixels[static_cast<std::size_t>(3 * 8 + 4)];
    EXPECT_EQ(painted, 0x20C040FFu);
    // Clear, but carrying the neighbour's colour, so filtering does not darken the edge.
    EXPECT_EQ(beside & 0xFFu, 0u);
    EXPECT_EQ(beside >> 8, 0x20C040u);
    // Only painted pixels lend their colour: the next one over stays fully clear.
    EXPECT_EQ(texture->Pixels[static_cast<std::size_t>(3 * 8 + 5)], 0u);
    const std::uint32_t far = texture->Pixels[static_cast<std::size_t>(3 * 8 + 7)];
    EXPECT_EQ(far, 0u);
}

TEST(RasterTest, SpritesUseTheGamesPixelsPerUnit) {
    Raster r(200, 100);
    const Engine::Sprite sprite = MakeSprite(r, {"panel", {0.5f, 0.5f}, {10, 10, 10, 10}});
    EXPECT_EQ(sprite->Name, "panel");
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit, 100.0f);
    // 200 pixels at 100 per unit make 2 world units.
    EXPECT_FLOAT_EQ(sprite->Region.width / sprite->PixelsPerUnit, 2.0f);
    EXPECT_FLOAT_EQ(sprite->Border.Left, 10.0f);
}

} // namespace

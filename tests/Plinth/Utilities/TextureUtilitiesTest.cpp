// Sprites from textures, resizing with each filter, bilinear scaling and pasting.
#include "Plinth/Utilities/Texture2DHelper.h"
#include "Plinth/Utilities/TextureExtensions.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using Plinth::Utilities::ImageFilterMode;
using Plinth::Utilities::Texture2DHelper;
using Plinth::Utilities::TextureExtensions;

// Red rises with the column (60 a column) and green with the row; opaque.
Engine::TextureData Gradient(int width, int height) {
    Engine::TextureData texture;
    texture.Width = width;
    texture.Height = height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Red fills the top byte, green the next, and the low byte is the opaque alpha. A
            // channel fits its byte up to column or row 4, where it is 240; tests that read
            // colours have to stay within that.
            texture.Pixels.push_back((static_cast<std::uint32_t>(column * 60) << 24) |
                                     (static_cast<std::uint32_t>(row * 60) << 16) | 0xFFu);
        }
    }
    return texture;
}

// The shift is on an unsigned value, so only the top byte is left and no mask is needed; green has
// red above it and does need one.
int Red(std::uint32_t rgba) { return static_cast<int>(rgba >> 24); }
int Green(std::uint32_t rgba) { return static_cast<int>((rgba >> 16) & 0xFFu); }

TEST(TextureUtilitiesTest, ASpriteCoversItsWholeTextureAroundItsCentre) {
    auto texture = std::make_shared<Engine::TextureData>(Gradient(6, 4));
    const Engine::Sprite sprite = TextureExtensions::ToSprite(texture);
    ASSERT_NE(sprite, nullptr);
    // This compares shared pointers, so the sprite must hold the very same texture object, not an
    // equal copy.
    EXPECT_EQ(sprite->Texture, texture);
    EXPECT_FLOAT_EQ(sprite->Region.width, 6.0f);
    EXPECT_FLOAT_EQ(sprite->Region.height, 4.0f);
    EXPECT_FLOAT_EQ(sprite->Pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->Pivot.y, 0.5f);
    EXPECT_EQ(TextureExtensions::ToSprite(nullptr), nullptr);
}

TEST(TextureUtilitiesTest, ResizingTakesEachTargetPixelByItsFilter) {
    const Engine::TextureData source = Gradient(4, 4);
    // Half size: target pixels sit over source columns and rows 0 and 2.
    const auto nearest = TextureExtensions::ResizeTexture(source, ImageFilterMode::Nearest, 0.5f);
    ASSERT_EQ(nearest->Width, 2);
    ASSERT_EQ(nearest->Height, 2);
    // Pixels are stored row by row, so in a source 4 wide the index is row * 4 + column: row 2
    // with columns 0 and 2 gives 8 and 10.
    EXPECT_EQ(nearest->Pixels, (std::vector<std::uint32_t>{source.Pixels[0], source.Pixels[2], source.Pixels[8],
                                                           source.Pixels[10]}));
    // Averaging: the first pixel sees only column 0; the last the columns and rows 1 and 2.
    const auto average = TextureExtensions::ResizeTexture(source, ImageFilterMode::Average, 0.5f);
    EXPECT_EQ(average->Pixels[0], source.Pixels[0]);
    // Columns 1 and 2 hold 60 and 120, which average to 90; the rows give green the same value.
    EXPECT_EQ(Red(average->Pixels[3]), 90);
    EXPECT_EQ(Green(average->Pixels[3]), 90);
    // One and a half times: the second column lies two thirds of the way from 0 to 1.
    const auto bilinear = TextureExtensions::ResizeTexture(source, ImageFilterMode::Biliner, 1.5f);
    ASSERT_EQ(bilinear->Width, 6);
    // Target column 1 maps to 1 / 1.5 = 0.667 in the source, and 0.667 * 60 = 40. Index 6 below is
    // the first pixel of the second row, so it tests the same step downwards.
    EXPECT_EQ(Red(bilinear->Pixels[1]), 40);
    EXPECT_EQ(Green(bilinear->Pixels[6]), 40);
    // Column 5 maps to 3.33, past the last source column, so it takes column 3 at 3 * 60 = 180.
    EXPECT_EQ(Red(bilinear->Pixels[5]), 180) << "the last column stays inside the source";

    // A value outside the named filters still gives a 2 by 2 result, with all four pixels left at
    // 0.
    const auto unknown = TextureExtensions::ResizeTexture(source, static_cast<ImageFilterMode>(7), 0.5f);
    EXPECT_EQ(unknown->Pixels, std::vector<std::uint32_t>(4, 0u));
}

TEST(TextureUtilitiesTest, ResizedSizesRoundHalvesToEvenAndBadInputGivesNothing) {
    EXPECT_EQ(TextureExtensions::ResizeTexture(Gradient(3, 5), ImageFilterMode::Nearest, 0.5f)->Width, 2);  // 1.5
    // 2.5 is the telling case: rounding halves upwards would give 3, while 1.5 becomes 2 either
    // way.
    EXPECT_EQ(TextureExtensions::ResizeTexture(Gradient(3, 5), ImageFilterMode::Nearest, 0.5f)->Height, 2); // 2.5
    // Bad input gives a texture without pixels, not a null pointer, so the result can be
    // dereferenced.
    EXPECT_TRUE(TextureExtensions::ResizeTexture(Gradient(4, 4), ImageFilterMode::Nearest, 0.0f)->Pixels.empty());
    EXPECT_TRUE(TextureExtensions::ResizeTexture(Engine::TextureData{}, ImageFilterMode::Biliner, 2.0f)->Pixels.empty());
}

TEST(TextureUtilitiesTest, ScalingSamplesBetweenTexelCentres) {
    Engine::TextureData source;
    source.Width = 2;
    source.Height = 1;
    source.Pixels = {0x000000FFu, 0xFFFFFFFFu};
    const auto scaled = Texture2DHelper::ScaleTexture(source, 4, 1);
    ASSERT_EQ(scaled->Pixels.size(), 4u);
    EXPECT_EQ(Red(scaled->Pixels[0]), 0);
    EXPECT_EQ(Red(scaled->Pixels[1]), 0);
    // Target pixel 2 samples at 2 / 4 = 0.5 of the width, midway between the texel centres at 0.25
    // and 0.75, so black and white mix to 127.5, rounded to 128. Pixel 1 samples exactly on the
    // first centre and stays black.
    EXPECT_EQ(Red(scaled->Pixels[2]), 128);
    EXPECT_EQ(Red(scaled->Pixels[3]), 255);
    EXPECT_TRUE(Texture2DHelper::ScaleTexture(source, 0, 3)->Pixels.empty());
}

TEST(TextureUtilitiesTest, APartIsPastedFromTheLowerLeftCornerAndOnlyWhenItFits) {
    Engine::TextureData base;
    base.Width = 3;
    base.Height = 3;
    base.Pixels.assign(9, 0u);
    Engine::TextureData part;
    part.Width = 1;
    part.Height = 2;
    part.Pixels = {0xAAAAAAFFu, 0xBBBBBBFFu}; // upper, lower
    ASSERT_TRUE(Texture2DHelper::ReplaceTexturePart(base, part, 1, 0));
    // The y of 0 means the bottom row, which is stored last: the lower pixel goes to 2 * 3 + 1 = 7
    // and the upper one to 4.
    EXPECT_EQ(base.Pixels, (std::vector<std::uint32_t>{0, 0, 0, 0, 0xAAAAAAFFu, 0, 0, 0xBBBBBBFFu, 0}));

    const std::vector<std::uint32_t> before = base.Pixels;
    Engine::ScopedLogMute mute;
    // A part 2 high placed at y 2 would need 4 rows of the 3. It is refused whole, not clipped, so
    // the copy taken above must still match.
    EXPECT_FALSE(Texture2DHelper::ReplaceTexturePart(base, part, 1, 2));
    EXPECT_FALSE(Texture2DHelper::ReplaceTexturePart(base, part, -1, 0));
    EXPECT_EQ(base.Pixels, before);
}

} // namespace

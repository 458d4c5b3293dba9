// Pictures as file bytes in memory: a PNG round trip, and the inputs that are refused
// before anything is decoded.
#include "platform/engine/ImageConversion.h"

#include "platform/engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Engine::ImageConversion;

// Checks the path from pixels to PNG bytes and back, and the guards at both ends of it. `Picture`
// makes the pixels the encoding tests start from. A refusal shows as an empty string from the
// encoder, a null pointer from the decoder and an empty optional from the file reader.
Engine::TextureData Picture(int width, int height) {
    Engine::TextureData picture;
    picture.Width = width;
    picture.Height = height;
    for (int i = 0; i < width * height; ++i) {
        // Pixel 0 is 0x01020300, coloured but with alpha 0, so a round trip that drops the colour
        // of transparent pixels fails the comparison.
        picture.Pixels.push_back(0x01020300u * static_cast<std::uint32_t>(i + 1) | static_cast<std::uint32_t>(i * 37 & 0xFF));
    }
    return picture;
}

TEST(ImageConversionTest, APngRoundTripKeepsEveryPixelAndItsTransparency) {
    const Engine::TextureData picture = Picture(5, 3);
    const std::string png = EncodeToPng(picture);
    ASSERT_FALSE(png.empty());
    const auto decoded = LoadImage(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width, 5);
    EXPECT_EQ(decoded->Height, 3);
    EXPECT_EQ(decoded->Pixels, picture.Pixels);
}

TEST(ImageConversionTest, WhatIsNeitherPngNorJpegOrIsBrokenIsRefused) {
    const std::string png = EncodeToPng(Picture(2, 2));
    Engine::ScopedLogMute mute;
    // The explicit lengths keep the zero bytes, where a plain C string would end. The eight bytes
    // cut from `png` are its signature alone.
    for (const std::string& bytes : {std::string(), std::string("hello"), std::string("BM\x36\0\0\0", 6),
                                     std::string("GIF89a\x01\0\x01\0", 10), png.substr(0, 8),
                                     std::string("\xFF\xD8\xFF\xE0 not really", 15)}) {
        EXPECT_EQ(LoadImage(bytes), nullptr) << bytes.size() << " bytes";
    }
    // A valid PNG at the front, padded with zeros to one byte past the bound: `replace` swaps
    // equal lengths, so the total stays.
    EXPECT_EQ(LoadImage(std::string(MaxImageBytes + 1, '\0').replace(0, png.size(), png)), nullptr);
    EXPECT_TRUE(EncodeToPng(Engine::TextureData{}).empty());
    Engine::TextureData shortOfPixels = Picture(2, 2);
    shortOfPixels.Pixels.pop_back();
    EXPECT_TRUE(EncodeToPng(shortOfPixels).empty());
}

TEST(ImageConversionTest, OnlyRegularFilesWithinTheBoundAreRead) {
    BpTest::TempFolder folder("bp-image");
    std::ofstream(folder / "small.bin") << "abc";
    std::filesystem::create_directory(folder / "folder");
    std::ofstream(folder / "huge.bin").close();
    std::filesystem::resize_file(folder / "huge.bin", MaxImageBytes + 1); // sparse: nothing written
    EXPECT_EQ(ReadImageFile(folder / "small.bin"), std::string("abc"));
    Engine::ScopedLogMute mute;
    EXPECT_FALSE(ReadImageFile(folder / "folder").has_value());
    EXPECT_FALSE(ReadImageFile(folder / "missing.png").has_value());
    EXPECT_FALSE(ReadImageFile(folder / "huge.bin").has_value());
    EXPECT_FALSE(ReadImageFile("").has_value());
}

} // namespace

// What the SDL device draws straight onto its frame instead of through SDL's software
// renderer gives the renderer's pixels: a plain colour (a one-pixel picture stretched) is
// the renderer's tinted copy to the bit, an opaque picture at its own size is cut at the
// screen's edges where the renderer would cut it, and a sliced picture drawn steadily
// (from its scaled, tinted copies) looks as on its first frame (drawn by the renderer).
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/Internal/SdlDirect.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"
#include "../DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr int ScreenWidth = 270;
constexpr int ScreenHeight = 480;

// Raster order: x from the left, y from the top.
std::uint32_t PixelAt(const TextureData& frame, int x, int y) {
    return frame.Pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width) +
                           static_cast<std::size_t>(x));
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)) > tolerance) {
            return false;
        }
    }
    return true;
}

// A picture whose every pixel differs from its neighbours, opaque.
Sprite PatternSprite(int w, int h, float pixelsPerUnit) {
    Sprite sprite = BpTest::SolidSprite(0u, w, h, pixelsPerUnit);
    auto texture = std::make_shared<TextureData>(*sprite->Texture);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto r = static_cast<std::uint32_t>(x * 5);
            const auto g = static_cast<std::uint32_t>(y * 5);
            const auto b = static_cast<std::uint32_t>((x + y) * 2);
            texture->Pixels[static_cast<std::size_t>(y * w + x)] = (r << 24) | (g << 16) | (b << 8) | 0xFFu;
        }
    }
    auto asset = std::make_shared<SpriteAsset>(*sprite);
    asset->Texture = std::move(texture);
    return asset;
}

// The colours of the nine parts, from the top-left.
constexpr std::uint32_t PartColors[3][3] = {{0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu},
                                            {0xFFFF00FFu, 0xFF00FFFFu, 0x00FFFFFFu},
                                            {0x804020FFu, 0x208040FFu, 0x402080FFu}};
constexpr std::uint32_t Background = 0x336699FFu; // the camera's clear colour

// 30 × 30 with borders of 10: each of the nine parts one flat colour.
Sprite NinePartSprite() {
    const auto& Colors = PartColors;
    Sprite sprite = BpTest::SolidSprite(0u, 30, 30);
    auto texture = std::make_shared<TextureData>(*sprite->Texture);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            texture->Pixels[static_cast<std::size_t>(y * 30 + x)] = Colors[y / 10][x / 10];
        }
    }
    auto asset = std::make_shared<SpriteAsset>(*sprite);
    asset->Texture = std::move(texture);
    asset->Border = {10.0f, 10.0f, 10.0f, 10.0f};
    return asset;
}

class SdlDirectDrawTest : public ::testing::Test {
protected:
    SdlDirectDrawTest()
        : _engine([](EngineContextDef& def) {
              def.DeviceName = "sdl";
              def.DeviceSettings.Offscreen = true;
              def.DeviceSettings.Width = ScreenWidth;
              def.DeviceSettings.Height = ScreenHeight;
          }) {
        // 48 pixels per unit; world (0, 0) is raster (135, 240).
        BpTest::AddCamera(5.0f, {0.2f, 0.4f, 0.6f, 1.0f}); // Background
        // Canvas units are pixels.
        _canvas = UiFactory::CreateCanvas("Canvas", 0, {ScreenWidth, ScreenHeight}, 0.0f);
    }

    SdlDevice& Device() { return static_cast<SdlDevice&>(_engine.Context().GetDevice()); }
    /// The next frame, drawn even when nothing changed (the device skips a frame equal to the last).
    std::shared_ptr<TextureData> Frame() {
        Device().Invalidate();
        _engine.Step();
        auto frame = Device().CaptureFrame();
        EXPECT_TRUE(frame);
        return frame;
    }
    /// An image over the raster rectangle at (x, y) from the top-left.
    Image* Place(Image* image, int x, int y, int w, int h) {
        RectTransform* r = image->GetRectTransform();
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(ScreenHeight - y)});
        r->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
        return image;
    }

    BpTest::EngineTestContext _engine;
    Canvas* _canvas = nullptr;
};

TEST_F(SdlDirectDrawTest, APlainColourIsTheRenderersTintedCopyToTheBit) {
    // Side by side over the same background: on the left a plain colour (the one-pixel
    // white picture, filled), on the right a 2 × 2 white picture tinted alike, which the
    // first frame at its size draws through the renderer.
    const Color colors[] = {{0.0f, 0.0f, 0.0f, 0.25f}, {0.0f, 0.0f, 0.0f, 0.4f},  {0.98f, 0.98f, 0.97f, 1.0f},
                            {0.23f, 0.16f, 0.12f, 0.5f}, {1.0f, 0.5f, 0.1f, 0.02f}, {0.7f, 0.2f, 0.9f, 0.99f}};
    const Sprite white = BpTest::SolidSprite(0xFFFFFFFFu, 2, 2);
    int y = 10;
    for (const Color& c : colors) {
        Place(UiFactory::CreateImage(_canvas->GetGameObject(), "Plain", c), 10, y, 100, 30);
        Place(UiFactory::CreateImage(_canvas->GetGameObject(), "Tinted", white, c), 140, y, 100, 30);
        y += 40;
    }
    // Over a picture too, not only over the clear colour: the colour's share plus the
    // share of each pixel under it, rounded down as SDL rounds.
    const Sprite under = PatternSprite(48, 48, 48.0f);
    BpTest::AddSprite("world", under, {0.0f, -1.875f, 0.0f}); // raster (111, 306) to (159, 354)
    Place(UiFactory::CreateImage(_canvas->GetGameObject(), "Plain over", Color{0.1f, 0.2f, 0.3f, 0.6f}), 111, 306, 48,
          48);
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    for (int row = 0; row < static_cast<int>(std::size(colors)); ++row) {
        for (int dy = 0; dy < 30; dy += 7) {
            for (int dx = 0; dx < 100; dx += 9) {
                const int py = 10 + 40 * row + dy;
                ASSERT_EQ(PixelAt(*frame, 10 + dx, py), PixelAt(*frame, 140 + dx, py))
                    << std::hex << "colour " << row << " at " << dx << ", " << dy;
            }
        }
    }
    constexpr std::uint32_t Alpha = 153;               // 0.6
    constexpr std::uint32_t Rgb[3] = {26u, 51u, 77u}; // 0.1, 0.2, 0.3
    for (int y = 0; y < 48; y += 5) {
        for (int x = 0; x < 48; x += 3) {
            const std::uint32_t below = under->Texture->Pixels[static_cast<std::size_t>(y * 48 + x)];
            std::uint32_t expected = 0xFFu;
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = 24 - 8 * channel;
                const std::uint32_t d = (below >> shift) & 0xFFu;
                expected |= (Rgb[channel] * Alpha / 255u + (255u - Alpha) * d / 255u) << shift;
            }
            ASSERT_EQ(PixelAt(*frame, 111 + x, 306 + y), expected) << std::hex << below << " at " << x << ", " << y;
        }
    }
}

TEST_F(SdlDirectDrawTest, AnOpaquePictureAtItsOwnSizeIsCutAtEveryEdgeOfTheScreen) {
    // 48 × 48 at its own size, reaching 9 and 12 pixels past the left and top edges, and as
    // far past the right and bottom ones.
    const Sprite pattern = PatternSprite(48, 48, 48.0f);
    BpTest::AddSprite("top-left", pattern, {-2.5f, 4.75f, 0.0f});     // raster (-9, -12)
    BpTest::AddSprite("bottom-right", pattern, {2.5f, -4.75f, 0.0f}); // raster (231, 444)
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    const auto& pixels = pattern->Texture->Pixels;
    for (int y = 0; y < 48 - 12; ++y) {
        for (int x = 0; x < 48 - 9; ++x) {
            ASSERT_EQ(PixelAt(*frame, x, y), pixels[static_cast<std::size_t>((y + 12) * 48 + x + 9)]) << x << ", " << y;
        }
    }
    for (int y = 444; y < ScreenHeight; ++y) {
        for (int x = 231; x < ScreenWidth; ++x) {
            ASSERT_EQ(PixelAt(*frame, x, y), pixels[static_cast<std::size_t>((y - 444) * 48 + x - 231)]) << x << ", " << y;
        }
    }
}

TEST_F(SdlDirectDrawTest, ASlicedPictureDrawnSteadilyLooksAsOnItsFirstFrameAtEachSizeAndTint) {
    struct Case {
        const char* Name;
        int Width;
        int Height;
        Color Tint;
    };
    const Case cases[] = {
        {"wide", 120, 70, Color::White()},
        {"wide, pressed", 120, 70, {0.78431374f, 0.78431374f, 0.78431374f, 1.0f}},
        {"tall, pressed", 60, 150, {0.78431374f, 0.78431374f, 0.78431374f, 1.0f}},
        {"faded", 90, 90, {1.0f, 1.0f, 1.0f, 0.6f}},
    };
    Image* image = Place(UiFactory::CreateImage(_canvas->GetGameObject(), "Panel", NinePartSprite()), 40, 50, 10, 10);
    image->SetType(ImageType::Sliced);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Place(image, 40, 50, c.Width, c.Height);
        image->SetColor(c.Tint);
        const auto first = Frame();
        Frame();
        const auto steady = Frame(); // from the copies made at the second request
        ASSERT_TRUE(first && steady);
        // Within every part, away from its edges, where the renderer and the copy both show
        // the part's own colour; the corners keep their 10 pixels.
        const int xs[4] = {40, 50, 40 + c.Width - 10, 40 + c.Width};
        const int ys[4] = {50, 60, 50 + c.Height - 10, 50 + c.Height};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                for (int y = ys[row] + 2; y < ys[row + 1] - 2; ++y) {
                    for (int x = xs[column] + 2; x < xs[column + 1] - 2; ++x) {
                        ASSERT_TRUE(Near(PixelAt(*first, x, y), PixelAt(*steady, x, y), 2))
                            << std::hex << PixelAt(*first, x, y) << " then " << PixelAt(*steady, x, y) << " at "
                            << std::dec << x << ", " << y;
                    }
                }
            }
        }
        // Each part's colour times the tint, over the background by the tint's alpha.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const std::uint32_t part = PartColors[row][column];
                const float tint[3] = {c.Tint.r, c.Tint.g, c.Tint.b};
                std::uint32_t expected = 0xFFu;
                for (int channel = 0; channel < 3; ++channel) {
                    const int shift = 24 - 8 * channel;
                    const float color = static_cast<float>((part >> shift) & 0xFFu) * tint[channel];
                    const float under = static_cast<float>((Background >> shift) & 0xFFu);
                    expected |= static_cast<std::uint32_t>(color * c.Tint.a + under * (1.0f - c.Tint.a)) << shift;
                }
                const int x = (xs[column] + xs[column + 1]) / 2;
                const int y = (ys[row] + ys[row + 1]) / 2;
                EXPECT_TRUE(Near(PixelAt(*steady, x, y), expected, 3))
                    << std::hex << PixelAt(*steady, x, y) << " for " << expected << " in part " << row << ", " << column;
            }
        }
        EXPECT_EQ(PixelAt(*steady, 39, 49), PixelAt(*first, 39, 49)) << "outside it";
    }
    EXPECT_EQ(Device().GetUploadCount(), 0u) << "the steady picture is drawn from its copies alone";
}

} // namespace

namespace {

SDL_Surface* Surface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// Every alpha from clear to opaque in turn, over colours that differ in every channel.
void FillPattern(SDL_Surface* surface, std::uint32_t seed, bool opaque) {
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < surface->w * surface->h; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint32_t rgb = seed >> 8;
        const auto alpha = static_cast<std::uint32_t>(i % 9 == 0 ? 0 : (i % 9 == 1 ? 255 : (i * 37) % 256));
        pixels[i] = ((opaque ? 255u : alpha) << 24) | rgb;
    }
}

} // namespace

// A translucent picture that is not run-length encoded is blended by the device's own rows,
// with the pixels SDL gives the same picture run-length encoded, cut the same way at the
// frame's edges and clip rectangle.
TEST(SdlDirectBlitTest, ABlendedCopyIsSdlsRunLengthBlendToTheBitAndCutTheSameWay) {
    struct Case {
        const char* Name;
        SDL_Rect At;
        SDL_Rect Clip;
    };
    const Case cases[] = {
        {"inside", {5, 7, 0, 0}, {0, 0, 64, 48}},
        {"over the left and top edges", {-9, -4, 0, 0}, {0, 0, 64, 48}},
        {"over the right and bottom edges", {40, 30, 0, 0}, {0, 0, 64, 48}},
        {"cut by a clip rectangle", {3, 2, 0, 0}, {10, 6, 21, 17}},
    };
    SDL_Surface* picture = Surface(37, 29);
    SDL_Surface* encoded = Surface(37, 29);
    FillPattern(picture, 7u, false);
    SDL_BlitSurface(picture, nullptr, encoded, nullptr); // a copy: both start blending nothing
    std::memcpy(encoded->pixels, picture->pixels, static_cast<std::size_t>(picture->pitch) * picture->h);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(encoded, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(encoded, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SDL_Surface* ours = Surface(64, 48);
        SDL_Surface* sdls = Surface(64, 48);
        FillPattern(ours, 11u, true);
        FillPattern(sdls, 11u, true);
        SDL_SetClipRect(ours, &c.Clip);
        SDL_SetClipRect(sdls, &c.Clip);
        SDL_Rect ourAt = c.At;
        SDL_Rect sdlAt = c.At;
        ASSERT_EQ(SdlDetail::Blit(picture, nullptr, ours, &ourAt), 0);
        ASSERT_EQ(SDL_BlitSurface(encoded, nullptr, sdls, &sdlAt), 0);
        EXPECT_EQ(ourAt.x, sdlAt.x);
        EXPECT_EQ(ourAt.y, sdlAt.y);
        EXPECT_EQ(ourAt.w, sdlAt.w);
        EXPECT_EQ(ourAt.h, sdlAt.h);
        EXPECT_EQ(std::memcmp(ours->pixels, sdls->pixels, static_cast<std::size_t>(ours->pitch) * ours->h), 0);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(encoded);
}

namespace {

// SDL's colour and alpha modulation of one 0xRRGGBBAA pixel, as 0xAARRGGBB.
std::uint32_t Tinted(std::uint32_t rgba, std::uint32_t tint) {
    std::uint32_t channels[4];
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i;
        channels[i] = ((rgba >> shift) & 0xFFu) * ((tint >> shift) & 0xFFu) / 255u;
    }
    return (channels[3] << 24) | (channels[0] << 16) | (channels[1] << 8) | channels[2];
}

} // namespace

// A region of one colour drawn at another size is filled, with no scaled copy in memory:
// the pixels are those of the copy the device would otherwise make (scaled by SDL from the
// region alone, tinted, then blitted), whatever the frame's format, its alpha, its place
// over the frame's edges or clip rectangle.
TEST(SdlDirectBlitTest, AOneColourRegionFilledIsItsScaledCopyBlittedToTheBit) {
    struct Case {
        const char* Name;
        std::uint32_t Color; ///< the region's, 0xRRGGBBAA
        std::uint32_t Tint;  ///< 0xRRGGBBAA
        SDL_Rect At;
        SDL_Rect Clip;
    };
    const Case cases[] = {
        {"opaque", 0x8A5A3CFFu, 0xFFFFFFFFu, {3, 4, 41, 27}, {0, 0, 64, 48}},
        {"a dim, tinted", 0xFFFFFFFFu, 0x00000038u, {-5, -3, 80, 60}, {0, 0, 64, 48}},
        {"translucent, tinted", 0x40C0E080u, 0x2978CCFFu, {30, 20, 57, 31}, {0, 0, 64, 48}},
        {"faded to nothing", 0xFFFFFFFFu, 0xFFFFFF00u, {0, 0, 64, 48}, {0, 0, 64, 48}},
        {"cut by a clip rectangle", 0x20A040C0u, 0xFFFFFFFFu, {2, 2, 50, 40}, {10, 6, 21, 17}},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (format == SDL_PIXELFORMAT_RGB888 ? ", window format" : ""));
            // 12 × 12 of changing colours around a 4 × 4 middle of the case's colour.
            std::vector<std::uint32_t> texture(144);
            std::uint32_t seed = 3u;
            for (int i = 0; i < 144; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const bool middle = i / 12 >= 4 && i / 12 < 8 && i % 12 >= 4 && i % 12 < 8;
                texture[static_cast<std::size_t>(i)] = middle ? c.Color : (seed | 0x3Fu);
            }
            // The copy, made as the device makes it.
            SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(texture.data(), 12, 12, 32, 48,
                                                                      SDL_PIXELFORMAT_RGBA8888);
            SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, c.At.w, c.At.h, 32, SDL_PIXELFORMAT_RGBA8888);
            SDL_Rect middle{4, 4, 4, 4};
            ASSERT_EQ(SDL_SoftStretchLinear(picture, &middle, scaled, nullptr), 0);
            SDL_Surface* copy = Surface(c.At.w, c.At.h);
            bool opaque = true;
            for (int i = 0; i < c.At.w * c.At.h; ++i) {
                const std::uint32_t pixel = Tinted(static_cast<std::uint32_t*>(scaled->pixels)[i], c.Tint);
                static_cast<std::uint32_t*>(copy->pixels)[i] = pixel;
                opaque = opaque && (pixel >> 24) == 0xFFu;
            }
            SDL_SetSurfaceBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

            SDL_Surface* copied = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format);
            SDL_Surface* filled = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format);
            SDL_Surface* under = Surface(64, 48);
            FillPattern(under, 11u, true);
            SDL_BlitSurface(under, nullptr, copied, nullptr);
            SDL_BlitSurface(under, nullptr, filled, nullptr);
            SDL_SetClipRect(copied, &c.Clip);
            SDL_SetClipRect(filled, &c.Clip);
            SDL_Rect at = c.At;
            ASSERT_EQ(SdlDetail::Blit(copy, nullptr, copied, &at), 0);
            ASSERT_TRUE(SdlDetail::FillAsBlit(filled, c.At, Tinted(c.Color, c.Tint)));
            EXPECT_EQ(std::memcmp(copied->pixels, filled->pixels, static_cast<std::size_t>(copied->pitch) * 48), 0);
            for (SDL_Surface* s : {picture, scaled, copy, copied, filled, under}) {
                SDL_FreeSurface(s);
            }
        }
    }
}

/*
 * Paints filled shapes into a grid of premultiplied float pixels and turns the result into a
 * texture and a sprite. The drawing methods hand a sampling lambda to Visit, which clips the box
 * to the picture and picks the VisitAs loop for the blend mode; that loop asks the lambda for
 * colour and alpha at a pixel's centre, and Put mixes them in. Drawing calls build on the pixels
 * left by earlier ones, so their order matters: Bevel and InnerShadow show only where something
 * was painted before.
 */
#include "game/presentation/Art/Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BlockPuzzle::Art {

namespace {

// Turns a signed distance in pixels (negative inside) into an anti-aliased ramp one pixel wide:
// -0.5 gives 1, the edge itself 0.5, and 0.5 or more gives 0.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
std::uint32_t ToByte(float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); }

} // namespace

// The pixel count uses the clamped members, which works because _width and _height are declared
// before _pixels.
Raster::Raster(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

namespace {

// One pixel of paint, `alpha` already including coverage; the mode is fixed per loop so
// the branch on it leaves the inner loop.
template <Blend Mode>
inline void Put(float& r, float& g, float& b, float& da, const Rgba& color, float alpha) {
    const float a = Clamp01(alpha * color.a);
    if (a <= 0.0f) {
        return;
    }
    if constexpr (Mode == Blend::Over) {
        // The destination is already premultiplied, so only the new colour is multiplied by a:
        // white at 0.5 over an empty pixel stores 0.5 in the channels and in alpha.
        r = color.r * a + r * (1.0f - a);
        g = color.g * a + g * (1.0f - a);
        b = color.b * a + b * (1.0f - a);
        da = a + da * (1.0f - a);
    } else if constexpr (Mode == Blend::Atop) {
        // The extra factor da keeps the new colour within the existing alpha, which is not
        // touched.
        r = color.r * a * da + r * (1.0f - a);
        g = color.g * a * da + g * (1.0f - a);
        b = color.b * a * da + b * (1.0f - a);
    } else if constexpr (Mode == Blend::Erase) {
        r *= 1.0f - a;
        g *= 1.0f - a;
        b *= 1.0f - a;
        da *= 1.0f - a;
    } else {
        // Alpha grows first because the colour limits below use its new value.
        da = std::max(da, std::min(da + a, 1.0f));
        // Premultiplied colour may not exceed its alpha.
        r = std::min(std::min(r + color.r * a, 1.0f), da);
        g = std::min(std::min(g + color.g * a, 1.0f), da);
        b = std::min(std::min(b + color.b * a, 1.0f), da);
    }
}

} // namespace

template <Blend Mode, class CoverageAndColor>
void Raster::VisitAs(int x0, int y0, int x1, int y1, CoverageAndColor& sample) {
    for (int y = y0; y < y1; ++y) {
        Pixel* row = &_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width)];
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            Pixel& dst = row[x];
            if constexpr (Mode == Blend::Atop) {
                // An empty pixel has nothing to paint atop, so the sample is not even computed.
                if (dst.a <= 0.0f) {
                    continue;
                }
            }
            Rgba color;
            const float alpha = sample(Engine::Vector2{static_cast<float>(x) + 0.5f, py}, color);
            if (alpha > 0.0f) {
                Put<Mode>(dst.r, dst.g, dst.b, dst.a, color, alpha);
            }
        }
    }
}

template <class CoverageAndColor>
void Raster::Visit(const Box& bounds, Blend blend, CoverageAndColor&& sample) {
    const Box clipped = bounds.Intersected(Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    // Rounds outwards so that partly covered pixels are visited: 2.3 to 5.1 gives x0 = 2 and an
    // exclusive x1 = 6.
    const int x0 = std::max(0, static_cast<int>(std::floor(clipped.X0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(clipped.Y0)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(clipped.X1)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(clipped.Y1)));
    switch (blend) {
    case Blend::Over:
        VisitAs<Blend::Over>(x0, y0, x1, y1, sample);
        break;
    case Blend::Atop:
        VisitAs<Blend::Atop>(x0, y0, x1, y1, sample);
        break;
    case Blend::Erase:
        VisitAs<Blend::Erase>(x0, y0, x1, y1, sample);
        break;
    case Blend::Add:
        VisitAs<Blend::Add>(x0, y0, x1, y1, sample);
        break;
    }
}

void Raster::Fill(const Shape& shape, const Paint& paint, Blend blend, float opacity) {
    // Calling an empty std::function throws, hence the test on paint.
    if (shape.IsEmpty() || !paint) {
        return;
    }
    Visit(shape.Bounds(), blend, [&](Engine::Vector2 p, Rgba& color) {
        const float coverage = Coverage(shape.Distance(p));
        // The box also holds pixels outside the shape; leaving here avoids running the paint for
        // them.
        if (coverage <= 0.0f) {
            return 0.0f;
        }
        color = paint(p);
        return coverage * opacity;
    });
}

void Raster::Fill(const Shape& shape, Rgba color, Blend blend, float opacity) {
    if (shape.IsEmpty()) {
        return;
    }
    Visit(shape.Bounds(), blend, [&](Engine::Vector2 p, Rgba& out) {
        out = color;
        return Coverage(shape.Distance(p)) * opacity;
    });
}

void Raster::FillAll(const Paint& paint, Blend blend) {
    if (!paint) {
        return;
    }
    Visit(Bounds(), blend, [&](Engine::Vector2 p, Rgba& color) {
        color = paint(p);
        return 1.0f;
    });
}

void Raster::SoftShadow(const Shape& shape, Engine::Vector2 offset, float softness, Rgba color, Blend blend) {
    if (shape.IsEmpty()) {
        return;
    }
    // SmoothStep divides by 2 * s, so s must stay above zero. The shadow is full s pixels inside
    // the moved edge, half on it and gone s pixels outside, which is why the box grows too.
    const float s = std::max(softness, 0.5f);
    Visit(shape.Bounds().Moved(offset).Expanded(s + 1.0f), blend, [&](Engine::Vector2 p, Rgba& out) {
        out = color;
        return 1.0f - SmoothStep(-s, s, shape.Distance(p - offset));
    });
}

void Raster::Bevel(const Shape& shape, float width, float highlight, float shade, Engine::Vector2 light) {
    if (shape.IsEmpty() || width <= 0.0f) {
        return;
    }
    Visit(shape.Bounds(), Blend::Atop, [&](Engine::Vector2 p, Rgba& out) {
        const float d = shape.Distance(p);
        const float coverage = Coverage(d);
        // Only the band from the edge to width pixels in is shaded; Normal, which takes four
        // Distance calls, runs just for that band.
        if (coverage <= 0.0f || d < -width) {
            return 0.0f;
        }
        // 1 at the edge and 0 at width pixels in, then squared for a quicker fall-off: with width
        // 4 and d = -1, depth is 0.75 and its square about 0.56.
        const float depth = 1.0f - Clamp01(-d / width);
        const Engine::Vector2 n = shape.Normal(p);
        // The normal points outwards, so an edge turned to the light gives a positive value. Where
        // Normal finds no direction this is 0 and nothing is painted.
        const float facing = n.x * light.x + n.y * light.y;
        const float strength = facing * depth * depth;
        if (strength >= 0.0f) {
            out = Rgba::White();
            return strength * highlight * coverage;
        }
        out = Rgba::Black();
        return -strength * shade * coverage;
    });
}

void Raster::InnerShadow(const Shape& shape, Engine::Vector2 offset, float softness, Rgba color) {
    if (shape.IsEmpty()) {
        return;
    }
    const float s = std::max(softness, 0.5f);
    Visit(shape.Bounds(), Blend::Atop, [&](Engine::Vector2 p, Rgba& out) {
        const float coverage = Coverage(shape.Distance(p));
        if (coverage <= 0.0f) {
            return 0.0f;
        }
        // Dark where the moved shape is absent: near the edge that faces the offset.
        out = color;
        // Sampling at p - offset tests the moved shape: an offset of (0, 4) moves it down, so the
        // strip just inside the top edge darkens. Coverage keeps the shadow within the unmoved
        // shape.
        return SmoothStep(-s, s, shape.Distance(p - offset)) * coverage;
    });
}

Rgba Raster::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Rgba::Black(0.0f);
    }
    const Pixel& p = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    if (p.a <= 0.0f) {
        return Rgba::Black(0.0f);
    }
    // Undoes the premultiplication; the test above keeps zero from being the divisor.
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::shared_ptr<const Engine::TextureData> Raster::ToTexture() const {
    auto texture = std::make_shared<Engine::TextureData>();
    texture->Width = _width;
    texture->Height = _height;
    std::vector<std::uint32_t>& pixels = texture->Pixels;
    pixels.resize(_pixels.size());
    bool anyClear = false;
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Pixel& p = _pixels[i];
        const std::uint32_t a = ToByte(p.a);
        // Tested after rounding, so an alpha below half a step of 255 counts as clear too.
        if (a == 0) {
            pixels[i] = 0;
            anyClear = true;
            continue;
        }
        const float inverse = 1.0f / p.a;
        pixels[i] = (ToByte(p.r * inverse) << 24) | (ToByte(p.g * inverse) << 16) | (ToByte(p.b * inverse) << 8) | a;
    }
    if (!anyClear) {
        return texture;
    }
    // Clear pixels beside painted ones take a painted neighbour's colour (alpha stays 0),
    // so that filtering at the edges blends towards the right colour instead of black.
    // In place: a painted pixel (alpha above 0) never changes, and a bled one keeps alpha 0,
    // so every pixel still reads its neighbours as painted.
    const std::size_t w = static_cast<std::size_t>(_width);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
            if ((pixels[i] & 0xFFu) != 0) {
                continue;
            }
            // At the picture's border i itself stands in for the missing neighbour; its alpha is
            // 0, so the search passes over it.
            const std::size_t neighbours[4] = {x > 0 ? i - 1 : i, x + 1 < _width ? i + 1 : i, y > 0 ? i - w : i,
                                               y + 1 < _height ? i + w : i};
            for (std::size_t j : neighbours) {
                if ((pixels[j] & 0xFFu) != 0) {
                    pixels[i] = pixels[j] & 0xFFFFFF00u;
                    break;
                }
            }
        }
    }
    return texture;
}

Engine::Sprite MakeSprite(std::shared_ptr<const Engine::TextureData> texture, const SpriteDef& def) {
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    sprite->Name = def.Name;
    if (texture) {
        sprite->Region = {0.0f, 0.0f, static_cast<float>(texture->Width), static_cast<float>(texture->Height)};
    }
    // The move empties texture, so its size has to be read before this.
    sprite->Texture = std::move(texture);
    sprite->Pivot = def.Pivot;
    sprite->PixelsPerUnit = PixelsPerUnit;
    sprite->Border = def.Border;
    return sprite;
}

// Each call converts the raster anew; to put several sprites on one texture, call ToTexture once
// and use the overload above.
Engine::Sprite MakeSprite(const Raster& raster, const SpriteDef& def) { return MakeSprite(raster.ToTexture(), def); }

} // namespace BlockPuzzle::Art

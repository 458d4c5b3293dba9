#pragma once
// A picture being painted: premultiplied float RGBA pixels, row-major from the top-left.
// Everything is drawn by filling shapes (Shape.h) with paints (Paint.h); edges are
// anti-aliased by the distance to the shape's edge. A finished raster becomes the
// engine's texture and sprite. Not thread-safe; each painter owns its raster.
#include "game/presentation/Art/Paint.h"
#include "game/presentation/Art/Rgba.h"
#include "game/presentation/Art/Shape.h"
#include "platform/engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace BlockPuzzle::Art {

enum class Blend {
    Over,  ///< the usual painting over what is there
    Atop,  ///< over, but only where something is already painted (keeps the alpha)
    Erase, ///< removes what is there by the paint's alpha
    Add,   ///< adds light (glows), keeps within the painted alpha plus the new
};

/// Where the light comes from, as a unit direction on the picture (y down): the top-left.
inline constexpr Engine::Vector2 TopLeftLight{-0.55f, -0.835f};

class Raster {
public:
    Raster(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Box Bounds() const { return {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Fills `shape` with `paint`, `opacity` times the paint's alpha.
    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over, float opacity = 1.0f);
    void Fill(const Shape& shape, Rgba color, Blend blend = Blend::Over, float opacity = 1.0f);
    /// Fills the whole picture.
    void FillAll(const Paint& paint, Blend blend = Blend::Over);

    /// A soft copy of `shape` moved by `offset`, its edge spread over `softness` pixels on
    /// each side: drop shadows and glows.
    void SoftShadow(const Shape& shape, Engine::Vector2 offset, float softness, Rgba color,
                    Blend blend = Blend::Over);
    /// Shading inside `shape` from its edge: lit where the edge faces `light`, shaded where it
    /// faces away, fading out `width` pixels in. Painted atop what is there.
    void Bevel(const Shape& shape, float width, float highlight, float shade,
               Engine::Vector2 light = TopLeftLight);
    /// A shadow cast inside `shape` by its own edge, as if the shape were a hollow: recessed
    /// cells and slots. `offset` moves the casting edge.
    void InnerShadow(const Shape& shape, Engine::Vector2 offset, float softness, Rgba color);

    /// The pixel at (x, y), straight alpha (for tests and tools).
    Rgba GetPixel(int x, int y) const;

    /// The pixels as the engine's texture (0xRRGGBBAA, straight alpha). Fully transparent
    /// pixels take the colour of their painted neighbours, so that filtering at the edges
    /// does not darken them.
    std::shared_ptr<const Engine::TextureData> ToTexture() const;

private:
    struct Pixel {
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        float a = 0.0f;
    };

    template <class CoverageAndColor>
    void Visit(const Box& bounds, Blend blend, CoverageAndColor&& sample);
    template <Blend Mode, class CoverageAndColor>
    void VisitAs(int x0, int y0, int x1, int y1, CoverageAndColor& sample);

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

/// One pixels-per-unit value for every picture of the game: the layout reads sprite widths.
inline constexpr float PixelsPerUnit = 100.0f;

struct SpriteDef {
    std::string Name;                   ///< the asset name, e.g. "blue_square"
    Engine::Vector2 Pivot{0.5f, 0.5f};
    Engine::SpriteBorder Border;        ///< nine-slice borders in pixels, zero for none
};

/// A sprite over the whole texture, at `PixelsPerUnit`.
Engine::Sprite MakeSprite(std::shared_ptr<const Engine::TextureData> texture, const SpriteDef& def);
Engine::Sprite MakeSprite(const Raster& raster, const SpriteDef& def);

} // namespace BlockPuzzle::Art

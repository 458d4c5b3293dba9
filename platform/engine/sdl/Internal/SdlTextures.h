#pragma once
// The SDL device's uploads: SDL textures made from a TextureData the first time a quad uses
// it and freed once every owner of the TextureData is gone. Keyed by address; the weak
// reference tells a live texture from a new one that took a freed one's address.
//
// A texture is uploaded to the software renderer once per way it is drawn: copied at its own size,
// stretched or turned, and tinted, so one texture never switches SDL's blitter back and
// forth. A copy at its own size, untinted (most of a frame), skips the renderer:
// it is blitted from a run-length-encoded surface straight onto the frame's surface, which
// skips transparent runs and copies opaque ones whole; the renderer's own textures are
// never run-length encoded when they have alpha, and blend every pixel several times slower.
// A tinted copy at its own size is blitted from a surface with the tint already applied;
// the last few tints of each texture are kept (a steady tint costs nothing after its first
// frame; a fade makes one surface per frame while it runs). A picture drawn at a steady
// size other than its own, with a steady tint, is blitted from a copy scaled (and tinted)
// once (and blended by the device's own rows, not run-length encoded, since such copies
// are panels and backgrounds with little to skip): the nine parts of a sliced panel or
// button, pressed or not, cost plain copies;
// the upload that drew only the first frame at that size is given up once the copy
// exists; a region of one colour (a dim, a panel's flat middle) needs no copy at all and is
// filled with the copy's pixels. A one-pixel picture stretched over whole pixels is filled
// as a plain colour (SdlFill), and a quad of alpha 0 or of a fully transparent picture is
// skipped. Copies are made from the picture's pixels as they come, with no converted
// picture kept beside.
#include "platform/engine/DrawList.h"
#include "platform/engine/sdl/SdlDevice.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::SdlDetail {

enum class TextureUse : std::uint8_t { Plain, Stretched, Tinted };

class SdlTextures {
public:
    /// `frame`: the frame's surface for direct copies, or null.
    explicit SdlTextures(SDL_Surface* frame) : _frame(frame) {}
    ~SdlTextures() { Clear(); }
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    /// The upload of `texture` for `use`, made now when needed; null (logged once per
    /// texture) when it cannot be made. `opaque` tells whether every pixel is fully opaque.
    SDL_Texture* Get(SDL_Renderer* renderer, const std::shared_ptr<const TextureData>& texture, TextureUse use,
                     bool& opaque);
    /// The run-length-encoded surface of `texture` for direct copies; null when it cannot be made.
    SDL_Surface* GetSurface(const std::shared_ptr<const TextureData>& texture);
    /// The same with every pixel multiplied by `tint` (0xRRGGBBAA).
    SDL_Surface* GetTintedSurface(const std::shared_ptr<const TextureData>& texture, std::uint32_t tint);
    /// A copy of `source` (a region of `texture`) scaled once to `width` x `height` and
    /// multiplied by `tint` (0xRRGGBBAA), for pictures drawn at a steady size other than
    /// their own. Null on the first request of a size and tint (a size seen once, as in a
    /// zoom or a fade, is not worth a copy) or when it cannot be made. A region of one
    /// colour gets no copy (a dim behind a popup would otherwise hold one of the screen's
    /// size): null too, with `uniform` set and `argb` the copy's colour (0xAARRGGBB), to be
    /// filled with FillAsBlit.
    SDL_Surface* GetScaledSurface(const std::shared_ptr<const TextureData>& texture, const SDL_Rect& source,
                                  int width, int height, std::uint32_t tint, bool& uniform, std::uint32_t& argb);
    /// True when every pixel of `texture` is fully transparent (it draws nothing).
    bool IsClear(const std::shared_ptr<const TextureData>& texture);
    /// True (once) when a picture was drawn since the last call with its stand-in, the
    /// nearest-pixel stretch of a size seen for the first time: the same frame drawn again
    /// shows it from its smooth scaled copy, so such a frame is not final.
    bool TakeStandInDrawn() { return std::exchange(_standInDrawn, false); }
    /// The frame's surface, or null.
    SDL_Surface* GetFrameSurface() const { return _frame; }
    /// Points direct copies at a new frame surface (the frame was remade).
    void SetFrameSurface(SDL_Surface* frame) { _frame = frame; }
    /// Counts a drawn frame (frames skipped as already on screen do not count).
    void BeginFrame() {
        ++_drawnFrames;
        _bigDrawn = 0;
    }
    /// After a drawn frame: lets go of the large scaled copies (a full-screen picture) that
    /// the frame did not draw, such as the splash once the game shows. Each holds megabytes,
    /// and the next screen's copy is made a frame later, so two are never held at once.
    void EndFrame();
    /// Frees the uploads whose textures are gone, and those of pictures not drawn in the
    /// last SdlDevice::UnusedPictureFrames drawn frames (a skin no longer shown, a finished
    /// effect); such a picture is converted again if it comes back. An upload for the
    /// renderer that the picture no longer draws with (a zoom that ended) goes the same way.
    void Purge();
    /// Frees every upload (the renderer is going away).
    void Clear();
    /// Pictures that hold an upload or a surface now.
    std::size_t GetCount() const;
    /// Uploads to the renderer held now (a picture drawn only from its own copies has none).
    std::size_t GetUploadCount() const;

private:
    static constexpr std::size_t TintsKept = 4;
    struct TintedSurface {
        std::uint32_t Tint = 0;
        SDL_Surface* Surface = nullptr;
        std::uint64_t LastUse = 0;
    };
    // Enough for the nine pieces of a sliced picture at a few sizes or tints (a button
    // normal and pressed, panels of two sizes), and a few sizes of a square.
    static constexpr std::size_t ScaledKept = 36;
    struct ScaledSurface {
        SDL_Rect Source{};
        int Width = 0;
        int Height = 0;
        std::uint32_t Tint = 0xFFFFFFFFu;
        SDL_Surface* Surface = nullptr; ///< null until the size was asked for twice
        std::uint64_t LastUse = 0;
        std::uint64_t DrawnIn = 0; ///< the drawn frame that last drew it
        bool Uniform = false;      ///< one colour, `Color`: filled, never copied
        std::uint32_t Color = 0;   ///< 0xAARRGGBB, tinted
        bool IsBig() const { return static_cast<std::int64_t>(Width) * Height >= BigCopyPixels; }
    };
    // A copy of this many pixels or more (half a megabyte) is large.
    static constexpr std::int64_t BigCopyPixels = 128 * 1024;
    struct Entry {
        std::weak_ptr<const TextureData> Owner;
        std::array<SDL_Texture*, 3> Uses{}; ///< by TextureUse; null until first needed
        std::array<std::uint64_t, 3> UsedIn{}; ///< the drawn frame that last drew with each upload
        SDL_Surface* Surface = nullptr;     ///< for direct copies offscreen; null until first needed
        std::array<TintedSurface, TintsKept> Tinted{}; ///< for tinted direct copies, the latest tints
        std::array<ScaledSurface, ScaledKept> Scaled{}; ///< for scaled direct copies, the latest sizes
        bool Opaque = false;
        bool Clear = false;                 ///< every pixel fully transparent
        bool Failed = false;                ///< bad pixels or a failed upload; logged once
        std::uint64_t LastDrawn = 0;        ///< the drawn frame that last used it
    };
    Entry* Find(const std::shared_ptr<const TextureData>& texture);
    SDL_Surface* MakeSurface(const TextureData& texture, Entry& entry, std::uint32_t tint);
    static bool IsUniform(const TextureData& texture, const SDL_Rect& source, std::uint32_t& rgba);
    SDL_Surface* MakeScaledSurface(const TextureData& texture, const SDL_Rect& source, int width, int height,
                                   std::uint32_t tint);
    SDL_Texture* Upload(SDL_Renderer* renderer, const TextureData& texture, Entry& entry, TextureUse use);
    void Free(Entry& entry);
    void DropScaled(ScaledSurface& scaled);
    static void FreeUpload(Entry& entry, TextureUse use);

    std::unordered_map<const TextureData*, Entry> _entries;
    std::uint64_t _uses = 0;             ///< counts tinted copies, to find the oldest tint
    std::uint64_t _drawnFrames = 0;
    bool _standInDrawn = false;
    std::size_t _bigHeld = 0;  ///< large scaled copies held
    std::size_t _bigDrawn = 0; ///< of them, drawn in the current frame
    SDL_Surface* _frame; ///< not owned
};

/// Draws `frame`'s quads (the frame is already cleared) with `renderer`.
void DrawQuads(SDL_Renderer* renderer, SdlTextures& textures, const DrawList& frame);

} // namespace Engine::SdlDetail

#pragma once
// Texts with SDL2_ttf and the DejaVu Sans faces (regular, bold, oblique, bold oblique): each
// face is opened from its file per pixel size, keeping the last few sizes open, so measuring
// and drawing rich texts of mixed sizes does not reload glyphs at every size change. The
// font library reads from the file only the tables and glyphs it needs: a face is never
// held whole in memory (over a megabyte each, most of it glyphs no text here uses). A missing oblique or bold face is stood in for by a face
// we have with SDL2_ttf's synthetic style (logged once). Glyphs are rendered blended
// (anti-aliased).
#include "platform/engine/DrawList.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::SdlDetail {

class SdlText {
public:
    /// Starts the font library and looks for the regular face; IsAvailable() stays false
    /// (logged) when either fails.
    SdlText();
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool IsAvailable() const { return _initialized && _faces[0].Exists; }
    /// The pixels of `request`, white; null for an empty text or without fonts.
    std::shared_ptr<const TextureData> Render(const TextRequest& request);
    bool GetMetrics(int pixelSize, FontStyle style, FontMetrics& out);
    bool Measure(std::string_view text, int pixelSize, FontStyle style, int& width);
    /// The runs drawn in their colours over transparent pixels; null without fonts or for
    /// an empty picture.
    std::shared_ptr<const TextureData> RenderRuns(const TextRunsRequest& request);

    /// Fonts kept open at once (a face at a size each).
    static constexpr std::size_t MaxOpenFonts = 16;

private:
    struct Face {
        std::string Path;    ///< the font file
        bool Exists = false; ///< the file can be read
        bool Looked = false; ///< the file was looked for (a miss is logged once)
    };
    struct OpenFont {
        FontStyle Style = FontStyle::Normal;
        int PixelSize = 0;
        TTF_Font* Font = nullptr;
        std::uint64_t LastUse = 0;
    };

    /// The font for `style` at `pixelSize` (clamped to at least 1), opened when needed; null
    /// without fonts. Valid until the next call.
    TTF_Font* Font(FontStyle style, int pixelSize);
    const Face& LoadFace(FontStyle style);

    bool _initialized = false;
    std::array<Face, 4> _faces;   ///< by FontStyle
    std::vector<OpenFont> _open;  ///< at most MaxOpenFonts
    std::uint64_t _useCounter = 0;
};

} // namespace Engine::SdlDetail

/*
 * Draws text with SDL_ttf into 32-bit RGBA pixels and measures it, using font files looked up in
 * one system folder. Every request passes through Font, which keeps a limited set of open fonts by
 * style and size, and asks LoadFace which files exist so that a missing style can be imitated.
 * Render draws one text in white, while RenderRuns lays several coloured runs onto one canvas. The
 * open fonts are shared between calls, so a setting made on one, such as alignment or underline,
 * stays until it is set again.
 */
#include "platform/engine/sdl/Internal/SdlText.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace Engine::SdlDetail {

namespace {
// fonts-dejavu-core has the regular and bold faces, fonts-dejavu-extra the oblique ones.
constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";
// Indexed by IndexOf, so the order must match the numbering of FontStyle: regular, bold, oblique,
// bold oblique.
constexpr const char* FontFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};
// A stray size must not ask the font library for gigabytes.
constexpr int MaxPixelSize = 1024;

// The mask keeps any value within the four entries.
std::size_t IndexOf(FontStyle style) { return static_cast<std::size_t>(style) & 3u; }
bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldItalic; }

// Pixels are 0xRRGGBBAA, so shift 24 is red, 16 green, 8 blue and 0 alpha.
std::uint8_t Channel(std::uint32_t rgba, int shift) { return static_cast<std::uint8_t>((rgba >> shift) & 0xFFu); }

// `coverage` (0..1) of `rgba` laid over the pixel, straight (not premultiplied) alpha.
void BlendOver(std::uint32_t& pixel, std::uint32_t rgba, float coverage) {
    const float sourceAlpha = coverage * static_cast<float>(Channel(rgba, 0)) / 255.0f;
    // Leaving here also keeps outAlpha above zero, which mix divides by.
    if (sourceAlpha <= 0.0f) {
        return;
    }
    // White at coverage 128/255 over an empty pixel gives outAlpha 128/255 and, after the
    // division, full white again: 0xFFFFFF80. Over opaque black outAlpha is 1 and each colour
    // channel becomes 128: 0x808080FF.
    const float destAlpha = static_cast<float>(Channel(pixel, 0)) / 255.0f;
    const float outAlpha = sourceAlpha + destAlpha * (1.0f - sourceAlpha);
    auto mix = [&](int shift) {
        const float s = static_cast<float>(Channel(rgba, shift));
        const float d = static_cast<float>(Channel(pixel, shift));
        const float v = (s * sourceAlpha + d * destAlpha * (1.0f - sourceAlpha)) / outAlpha;
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    const auto alpha = static_cast<std::uint32_t>(std::clamp(std::lround(outAlpha * 255.0f), 0L, 255L));
    pixel = mix(24) << 24 | mix(16) << 16 | mix(8) << 8 | alpha;
}
} // namespace

SdlText::SdlText() {
    if (TTF_Init() != 0) {
        WriteLog(LogType::Warning, std::string("The font library cannot start; texts are not drawn: ") + TTF_GetError(),
                 "device");
        return;
    }
    _initialized = true;
    // Looks for the regular face at once, so that a missing one is logged at start and not at the
    // first text.
    LoadFace(FontStyle::Normal);
}

SdlText::~SdlText() {
    // Fonts must be closed while the library is still running, so this comes before TTF_Quit,
    // which in turn is called only to match a successful TTF_Init.
    for (OpenFont& open : _open) {
        TTF_CloseFont(open.Font);
    }
    _open.clear();
    if (_initialized) {
        TTF_Quit();
    }
}

const SdlText::Face& SdlText::LoadFace(FontStyle style) {
    Face& face = _faces[IndexOf(style)];
    if (face.Looked) {
        return face;
    }
    // Set before the outcome is known, so a missing file is looked for and logged once, not at
    // every text.
    face.Looked = true;
    face.Path = std::string(FontFolder) + FontFiles[IndexOf(style)];
    const std::string& path = face.Path;
    // Only looked for here: each size opens the file on its own, read on demand.
    std::ifstream file(path, std::ios::binary);
    // An empty file opens without error but has nothing to peek at, so it counts as missing.
    face.Exists = file && file.peek() != std::ifstream::traits_type::eof();
    if (!face.Exists) {
        if (style == FontStyle::Normal) {
            WriteLog(LogType::Error,
                     "Cannot read the font \"" + path + "\" (install fonts-dejavu-core); texts are not drawn", "device");
        } else {
            WriteLog(LogType::Warning,
                     "Cannot read the font \"" + path +
                         "\" (install fonts-dejavu-core and fonts-dejavu-extra); its style is imitated",
                     "device");
        }
    }
    return face;
}

// The returned font stays owned by this object and may be closed by a later call that needs its
// place, so callers use it at once and do not keep it. Null when no font can be had.
TTF_Font* SdlText::Font(FontStyle style, int pixelSize) {
    if (!IsAvailable()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    ++_useCounter;
    // Matched by the style asked for, not by the face that stands in for it, so an imitated bold
    // has its own entry and never changes the regular font's style.
    for (OpenFont& open : _open) {
        if (open.Style == style && open.PixelSize == pixelSize) {
            open.LastUse = _useCounter;
            return open.Font;
        }
    }
    // The face of the style, else the nearest one we have with the rest made up.
    FontStyle faceStyle = style;
    // Without the bold oblique file, BoldItalic takes the bold face and slants it; without the
    // bold file too, it takes the regular face with both effects imitated. A missing Bold or
    // Italic goes straight to the regular face.
    if (!LoadFace(faceStyle).Exists && style == FontStyle::BoldItalic) {
        faceStyle = FontStyle::Bold;
    }
    if (!LoadFace(faceStyle).Exists) {
        faceStyle = FontStyle::Normal;
    }
    int synthetic = TTF_STYLE_NORMAL;
    if (IsBold(style) && !IsBold(faceStyle)) {
        synthetic |= TTF_STYLE_BOLD;
    }
    if (IsItalic(style) && !IsItalic(faceStyle)) {
        synthetic |= TTF_STYLE_ITALIC;
    }
    const Face& face = LoadFace(faceStyle);
    TTF_Font* font = TTF_OpenFont(face.Path.c_str(), pixelSize);
    if (font == nullptr) {
        WriteLog(LogType::Error, std::string("Cannot open a DejaVu font at size ") + std::to_string(pixelSize) + ": " +
                                     TTF_GetError(),
                 "device");
        return nullptr;
    }
    TTF_SetFontStyle(font, synthetic);
    // Makes room by closing the font unused for longest. This follows the opening, so a failed
    // open costs no cached font.
    if (_open.size() >= MaxOpenFonts) {
        auto oldest = std::min_element(_open.begin(), _open.end(),
                                       [](const OpenFont& a, const OpenFont& b) { return a.LastUse < b.LastUse; });
        TTF_CloseFont(oldest->Font);
        _open.erase(oldest);
    }
    _open.push_back({style, pixelSize, font, _useCounter});
    return font;
}

bool SdlText::GetMetrics(int pixelSize, FontStyle style, FontMetrics& out) {
    TTF_Font* font = Font(style, pixelSize);
    if (font == nullptr) {
        return false;
    }
    out.Ascent = TTF_FontAscent(font);
    // SDL_ttf gives the descent as a negative offset from the baseline; here it is a distance, so
    // -5 becomes 5.
    out.Descent = -TTF_FontDescent(font);
    out.LineSkip = TTF_FontLineSkip(font);
    return true;
}

bool SdlText::Measure(std::string_view text, int pixelSize, FontStyle style, int& width) {
    TTF_Font* font = Font(style, pixelSize);
    if (font == nullptr) {
        return false;
    }
    if (text.empty()) {
        width = 0;
        return true;
    }
    // A string_view need not end in NUL, which SDL_ttf relies on.
    const std::string terminated(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, terminated.c_str(), &w, &h) != 0) {
        return false;
    }
    width = w;
    return true;
}

std::shared_ptr<const TextureData> SdlText::Render(const TextRequest& request) {
    if (request.Text.empty() || request.Text.find_first_not_of("\n") == std::string::npos) {
        return nullptr;
    }
    TTF_Font* font = Font(request.Style, request.PixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    // The alignment stays with the cached font, so it is set anew for each text and not left as
    // the previous one had it.
    switch (request.Alignment) {
    case TextAlignment::Left:
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
        break;
    case TextAlignment::Center:
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        break;
    case TextAlignment::Right:
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT);
        break;
    }
    // Wrapped with no width: lines break only at '\n'.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, request.Text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (rendered == nullptr) {
        WriteLog(LogType::Warning, std::string("A text could not be drawn: ") + TTF_GetError(), "device");
        return nullptr;
    }
    auto texture = std::make_shared<TextureData>();
    texture->Width = rendered->w;
    texture->Height = rendered->h;
    texture->Pixels.resize(static_cast<std::size_t>(rendered->w) * static_cast<std::size_t>(rendered->h));
    // The source rows may be padded; the target's are packed at four bytes a pixel, matching the
    // size given to Pixels.
    const int status = SDL_ConvertPixels(rendered->w, rendered->h, rendered->format->format, rendered->pixels,
                                         rendered->pitch, SDL_PIXELFORMAT_RGBA8888, texture->Pixels.data(),
                                         rendered->w * 4);
    SDL_FreeSurface(rendered);
    if (status != 0) {
        return nullptr;
    }
    return texture;
}

// Starts from a fully transparent canvas and lays the runs on in order, later ones over earlier
// ones. A run whose font cannot be had fails the whole request, while one that cannot be rendered
// is skipped; no runs at all give an empty canvas, not null.
std::shared_ptr<const TextureData> SdlText::RenderRuns(const TextRunsRequest& request) {
    if (!IsAvailable() || request.Width <= 0 || request.Height <= 0) {
        return nullptr;
    }
    auto texture = std::make_shared<TextureData>();
    texture->Width = request.Width;
    texture->Height = request.Height;
    texture->Pixels.assign(static_cast<std::size_t>(request.Width) * static_cast<std::size_t>(request.Height), 0u);
    for (const TextRun& run : request.Runs) {
        if (run.Text.empty() || Channel(run.Rgba, 0) == 0) {
            continue;
        }
        TTF_Font* font = Font(run.Style, run.PixelSize);
        if (font == nullptr) {
            return nullptr;
        }
        // Keeps the imitated bold or italic bits, so that only the underline is switched for this
        // run.
        const int style = TTF_GetFontStyle(font);
        TTF_SetFontStyle(font, run.Underline ? (style | TTF_STYLE_UNDERLINE) : (style & ~TTF_STYLE_UNDERLINE));
        // White glyphs give the coverage; the run's colour is laid on while copying.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.Text.c_str(), SDL_Color{255, 255, 255, 255});
        // The font is shared through the cache: an underline left on would show up in later texts.
        TTF_SetFontStyle(font, style & ~TTF_STYLE_UNDERLINE);
        if (rendered == nullptr) {
            continue; // e.g. a run of zero width
        }
        SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? rendered
                                : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb == nullptr) {
            SDL_FreeSurface(rendered);
            continue;
        }
        // The surface's top row is the font's ascent above the baseline.
        const int top = run.Baseline - TTF_FontAscent(font);
        const int left = run.X;
        // Starts past the rows above the canvas: with baseline 12 and ascent 15, top is -3 and y
        // begins at 3. This keeps top + y from going negative before the cast below; columns are
        // cut the same way.
        for (int y = std::max(0, -top); y < argb->h && top + y < request.Height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            std::uint32_t* out = texture->Pixels.data() + static_cast<std::size_t>(top + y) * request.Width;
            for (int x = std::max(0, -left); x < argb->w && left + x < request.Width; ++x) {
                const std::uint32_t coverage = row[x] >> 24;
                if (coverage != 0) {
                    BlendOver(out[left + x], run.Rgba, static_cast<float>(coverage) / 255.0f);
                }
            }
        }
        // Without a conversion both names point to one surface, which must be freed once.
        if (argb != rendered) {
            SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(rendered);
    }
    return texture;
}

} // namespace Engine::SdlDetail

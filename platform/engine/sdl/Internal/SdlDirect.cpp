#include "platform/engine/sdl/Internal/SdlDirect.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Engine::SdlDetail {

namespace {
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));
std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

bool Plain(SDL_Surface* surface) { return surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface); }

} // namespace

bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t rgba) {
    if (surface == nullptr || !Plain(surface)) {
        return false;
    }
    const std::uint32_t a = rgba & 0xFFu;
    SDL_Rect clipped;
    if (a == 0 || !SDL_IntersectRect(&area, &surface->clip_rect, &clipped)) {
        return true;
    }
    const std::uint32_t r = rgba >> 24;
    const std::uint32_t g = (rgba >> 16) & 0xFFu;
    const std::uint32_t b = (rgba >> 8) & 0xFFu;
    if (a == 0xFFu) {
        const std::uint32_t pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
        for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
            std::uint32_t* row = Row(surface, y) + clipped.x;
            std::fill(row, row + clipped.w, pixel);
        }
        return true;
    }
    // Each channel in 16 bits: red and blue of a pixel, then alpha and green. A product of
    // two channels fits, and (x + 1 + (x >> 8)) >> 8 is x / 255 rounded down for every such
    // product. Four pixels at a time in the compiler's vectors; the rest one by one.
    const std::uint16_t keep = static_cast<std::uint16_t>(255u - a);
    const std::uint32_t addRb = ((r * a / 255u) << 16) | (b * a / 255u);
    const std::uint32_t addAg = (a << 16) | (g * a / 255u);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        std::uint32_t* row = Row(surface, y) + clipped.x;
        int x = 0;
        for (; x + 4 <= clipped.w; x += 4) {
            Pixels4 p;
            std::memcpy(&p, row + x, sizeof p);
            Lanes8 rb = reinterpret_cast<Lanes8>(p & 0x00FF00FFu) * keep;
            Lanes8 ag = reinterpret_cast<Lanes8>((p >> 8) & 0x00FF00FFu) * keep;
            rb = (rb + 1 + (rb >> 8)) >> 8;
            ag = (ag + 1 + (ag >> 8)) >> 8;
            const Pixels4 out = ((reinterpret_cast<Pixels4>(ag) + addAg) << 8) | (reinterpret_cast<Pixels4>(rb) + addRb);
            std::memcpy(row + x, &out, sizeof out);
        }
        for (; x < clipped.w; ++x) {
            const std::uint32_t p = row[x];
            std::uint32_t rb = (p & 0x00FF00FFu) * keep;
            std::uint32_t ag = ((p >> 8) & 0x00FF00FFu) * keep;
            rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            ag = ((ag + 0x00010001u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            row[x] = ((ag + addAg) << 8) | (rb + addRb);
        }
    }
    return true;
}

namespace {

// One row of `count` source pixels over the frame's: a transparent one leaves the frame's,
// an opaque one replaces it, any other is mixed channel by channel as d + (s - d) * a / 256
// in SDL's packed arithmetic (red with blue, then green), opaque after: SDL's own result
// for a run-length-encoded picture, to the bit.
// Also built for AVX2, picked when the processor has it: its 32-bit multiply is one
// instruction, where SSE2 needs four.
__attribute__((target_clones("avx2", "default"))) void BlendRow(const std::uint32_t* from, std::uint32_t* to,
                                                                 int count) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Pixels4 s;
        Pixels4 d;
        std::memcpy(&s, from + x, sizeof s);
        std::memcpy(&d, to + x, sizeof d);
        const Pixels4 a = s >> 24;
        const Pixels4 s1 = s & 0x00FF00FFu;
        const Pixels4 d1 = d & 0x00FF00FFu;
        const Pixels4 rb = (d1 + (((s1 - d1) * a) >> 8)) & 0x00FF00FFu;
        const Pixels4 s2 = s & 0x0000FF00u;
        const Pixels4 d2 = d & 0x0000FF00u;
        const Pixels4 gr = (d2 + (((s2 - d2) * a) >> 8)) & 0x0000FF00u;
        const Pixels4 mixed = rb | gr | 0xFF000000u;
        const Pixels4 clear = reinterpret_cast<Pixels4>(a == 0u);
        const Pixels4 opaque = reinterpret_cast<Pixels4>(a == 0xFFu);
        const Pixels4 out = (d & clear) | (s & opaque) | (mixed & ~(clear | opaque));
        std::memcpy(to + x, &out, sizeof out);
    }
    for (; x < count; ++x) {
        const std::uint32_t s = from[x];
        const std::uint32_t a = s >> 24;
        if (a == 0u) {
            continue;
        }
        if (a == 0xFFu) {
            to[x] = s;
            continue;
        }
        const std::uint32_t d = to[x];
        const std::uint32_t d1 = d & 0x00FF00FFu;
        const std::uint32_t rb = (d1 + (((s & 0x00FF00FFu) - d1) * a >> 8)) & 0x00FF00FFu;
        const std::uint32_t d2 = d & 0x0000FF00u;
        const std::uint32_t gr = (d2 + (((s & 0x0000FF00u) - d2) * a >> 8)) & 0x0000FF00u;
        to[x] = rb | gr | 0xFF000000u;
    }
}

} // namespace

namespace {

// A window's frame in another format is blended by SDL's own blitter, which works pixel by
// pixel: a strip of the colour blitted down the area gives what the whole picture would.
bool FillBySdl(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t argb) {
    constexpr int StripRows = 16;
    if (area.w <= 0 || area.h <= 0) {
        return true;
    }
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, area.w, std::min(area.h, StripRows), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (strip == nullptr) {
        return false;
    }
    for (int y = 0; y < strip->h; ++y) {
        std::uint32_t* row = Row(strip, y);
        std::fill(row, row + strip->w, argb);
    }
    SDL_SetSurfaceBlendMode(strip, (argb >> 24) == 0xFFu ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    bool drawn = true;
    for (int y = 0; y < area.h && drawn; y += strip->h) {
        SDL_Rect from{0, 0, area.w, std::min(strip->h, area.h - y)};
        SDL_Rect at{area.x, area.y + y, from.w, from.h};
        drawn = SDL_BlitSurface(strip, &from, surface, &at) == 0;
    }
    SDL_FreeSurface(strip);
    return drawn;
}

} // namespace

bool FillAsBlit(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t argb) {
    if (surface == nullptr) {
        return false;
    }
    if (!Plain(surface)) {
        return FillBySdl(surface, area, argb);
    }
    const std::uint32_t a = argb >> 24;
    SDL_Rect clipped;
    if (a == 0 || !SDL_IntersectRect(&area, &surface->clip_rect, &clipped)) {
        return true;
    }
    if (a == 0xFFu) {
        for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
            std::uint32_t* row = Row(surface, y) + clipped.x;
            std::fill(row, row + clipped.w, argb);
        }
        return true;
    }
    // The same rows Blit blends, from a short run of the colour instead of a whole picture.
    constexpr int Run = 64;
    std::uint32_t run[Run];
    std::fill(run, run + Run, argb);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        std::uint32_t* row = Row(surface, y) + clipped.x;
        for (int x = 0; x < clipped.w; x += Run) {
            BlendRow(run, row + x, std::min(Run, clipped.w - x));
        }
    }
    return true;
}

int Blit(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to, SDL_Rect* at) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 alpha = 0;
    // Copied, or blended when the source is not run-length encoded (SDL's own blend of
    // such a picture is slower and rounds otherwise).
    if (from == nullptr || to == nullptr || at == nullptr || !Plain(from) || !Plain(to) ||
        SDL_GetSurfaceBlendMode(from, &mode) != 0 ||
        (mode != SDL_BLENDMODE_NONE && (mode != SDL_BLENDMODE_BLEND || (from->flags & SDL_RLEACCEL) != 0 ||
                                        SDL_HasSurfaceRLE(from) || from->pixels == nullptr)) ||
        SDL_GetSurfaceColorMod(from, &r, &g, &b) != 0 || (r & g & b) != 0xFFu ||
        SDL_GetSurfaceAlphaMod(from, &alpha) != 0 || alpha != 0xFFu) {
        return SDL_BlitSurface(from, fromRect, to, at);
    }
    const bool blend = mode == SDL_BLENDMODE_BLEND;
    // SDL's clipping: to the source's bounds, then to the target's clip rectangle.
    int sx = fromRect != nullptr ? fromRect->x : 0;
    int sy = fromRect != nullptr ? fromRect->y : 0;
    int w = fromRect != nullptr ? fromRect->w : from->w;
    int h = fromRect != nullptr ? fromRect->h : from->h;
    if (sx < 0) {
        w += sx;
        at->x -= sx;
        sx = 0;
    }
    w = std::min(w, from->w - sx);
    if (sy < 0) {
        h += sy;
        at->y -= sy;
        sy = 0;
    }
    h = std::min(h, from->h - sy);
    const SDL_Rect& clip = to->clip_rect;
    if (const int d = clip.x - at->x; d > 0) {
        w -= d;
        at->x += d;
        sx += d;
    }
    if (const int d = at->x + w - clip.x - clip.w; d > 0) {
        w -= d;
    }
    if (const int d = clip.y - at->y; d > 0) {
        h -= d;
        at->y += d;
        sy += d;
    }
    if (const int d = at->y + h - clip.y - clip.h; d > 0) {
        h -= d;
    }
    at->w = std::max(w, 0);
    at->h = std::max(h, 0);
    for (int y = 0; y < h && w > 0; ++y) {
        if (blend) {
            BlendRow(Row(from, sy + y) + sx, Row(to, at->y + y) + at->x, w);
        } else {
            std::memcpy(Row(to, at->y + y) + at->x, Row(from, sy + y) + sx, static_cast<std::size_t>(w) * 4u);
        }
    }
    return 0;
}

} // namespace Engine::SdlDetail

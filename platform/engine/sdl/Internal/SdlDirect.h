#pragma once
// Drawing straight onto the frame's surface (ARGB8888), where SDL's own way is slow. A
// one-pixel picture stretched over an area (a dim background, a blocker, a panel's plain
// colour) is a fill: the software renderer would scale it and blend every pixel through
// its general blitter, several times slower. The blend gives SDL's own result to the bit:
// the colour premultiplied by its alpha, plus each channel of the frame's pixel (alpha
// included) times 255 - alpha, divided by 255 and rounded down. Opaque fills and copies
// are plain row fills and copies: SDL's own write past the cache, which costs several
// times more on a frame that is read again right after.
#include <SDL.h>

#include <cstdint>

namespace Engine::SdlDetail {

/// `rgba` (0xRRGGBBAA) over `area` of `surface`, within the surface's clip rectangle:
/// copied when opaque, blended otherwise, nothing at alpha 0. False (nothing drawn) for a
/// surface that is not ARGB8888 or cannot be locked.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t rgba);

/// What Blit gives for a picture of the one colour `argb` (0xAARRGGBB) over `area` (not run-
/// length encoded; copied when opaque, blended otherwise), with no such picture in memory:
/// filled, or blended by Blit's rows, within the surface's clip rectangle. A surface that
/// is not ARGB8888 gets SDL's blit of a strip of the colour, row after row. False when
/// nothing could be drawn.
bool FillAsBlit(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t argb);

/// SDL_BlitSurface's result (clipped the same way, `at` updated the same way), with a
/// source without modulation, both surfaces ARGB8888, drawn row by row: copied when it
/// blends with nothing (SDL_BLENDMODE_NONE), blended four pixels at a time when it blends
/// (SDL_BLENDMODE_BLEND) and is not run-length encoded, with the result SDL gives the same
/// picture run-length encoded. Null `fromRect`: the whole source. 0 on success.
int Blit(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to, SDL_Rect* at);

} // namespace Engine::SdlDetail

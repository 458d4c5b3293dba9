#include "platform/engine/sdl/Internal/SdlTextures.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/FrameGeometry.h"
#include "platform/engine/sdl/Internal/SdlDirect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::SdlDetail {

void SdlTextures::FreeUpload(Entry& entry, TextureUse use) {
    SDL_Texture*& t = entry.Uses[static_cast<std::size_t>(use)];
    if (t != nullptr) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
}

void SdlTextures::Free(Entry& entry) {
    for (const TextureUse use : {TextureUse::Plain, TextureUse::Stretched, TextureUse::Tinted}) {
        FreeUpload(entry, use);
    }
    if (entry.Surface != nullptr) {
        SDL_FreeSurface(entry.Surface);
        entry.Surface = nullptr;
    }
    for (TintedSurface& t : entry.Tinted) {
        if (t.Surface != nullptr) {
            SDL_FreeSurface(t.Surface);
            t.Surface = nullptr;
        }
    }
    for (ScaledSurface& t : entry.Scaled) {
        DropScaled(t);
        t = ScaledSurface{};
    }
}

void SdlTextures::DropScaled(ScaledSurface& scaled) {
    if (scaled.Surface == nullptr) {
        return;
    }
    SDL_FreeSurface(scaled.Surface);
    scaled.Surface = nullptr;
    if (scaled.IsBig()) {
        --_bigHeld;
    }
}

void SdlTextures::EndFrame() {
    if (_bigHeld <= _bigDrawn) {
        return; // every large copy held was drawn: nothing to look for
    }
    for (auto& [key, entry] : _entries) {
        for (ScaledSurface& t : entry.Scaled) {
            if (t.Surface != nullptr && t.IsBig() && t.DrawnIn != _drawnFrames) {
                DropScaled(t); // made again, once, if the picture comes back at this size
            }
        }
    }
}

namespace {

// One row of 0xRRGGBBAA pixels to the frame's own order (ARGB), so drawing never converts;
// `tint` (0xRRGGBBAA) multiplies every channel as SDL's colour and alpha modulation do.
// `from` and `to` may be the same row.
void ConvertRow(const std::uint32_t* from, std::uint32_t* to, std::size_t count, std::uint32_t tint) {
    if (tint == 0xFFFFFFFFu) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t rgba = from[i];
            to[i] = (rgba >> 8) | (rgba << 24);
        }
        return;
    }
    const std::uint32_t tr = tint >> 24;
    const std::uint32_t tg = (tint >> 16) & 0xFFu;
    const std::uint32_t tb = (tint >> 8) & 0xFFu;
    const std::uint32_t ta = tint & 0xFFu;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = from[i];
        const std::uint32_t r = (p >> 24) * tr / 255u;
        const std::uint32_t g = ((p >> 16) & 0xFFu) * tg / 255u;
        const std::uint32_t b = ((p >> 8) & 0xFFu) * tb / 255u;
        const std::uint32_t a = (p & 0xFFu) * ta / 255u;
        to[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// Pixels converted per step of an upload: the renderer keeps its own copy, so a whole
// converted picture beside it would only raise the peak.
constexpr std::size_t UploadChunkPixels = 16 * 1024;

} // namespace

SDL_Surface* SdlTextures::MakeSurface(const TextureData& texture, Entry& entry, std::uint32_t tint) {
    const int w = texture.Width;
    const int h = texture.Height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        WriteLog(LogType::Error, "Cannot make a surface of " + std::to_string(w) + " x " + std::to_string(h) + ": " +
                                     SDL_GetError(), "device");
        entry.Failed = true;
        return nullptr;
    }
    for (int y = 0; y < h; ++y) {
        ConvertRow(texture.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), Row(surface, y),
                   static_cast<std::size_t>(w), tint);
    }
    const bool opaque = entry.Opaque && (tint & 0xFFu) == 0xFFu;
    SDL_SetSurfaceBlendMode(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface, 1);
    return surface;
}

SDL_Texture* SdlTextures::Upload(SDL_Renderer* renderer, const TextureData& texture, Entry& entry, TextureUse use) {
    const int w = texture.Width;
    const int h = texture.Height;
    const bool opaque = entry.Opaque;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    bool uploaded = t != nullptr;
    // A few rows at a time, converted on the way.
    const int rowsPerChunk = std::max(1, static_cast<int>(UploadChunkPixels / static_cast<std::size_t>(std::max(w, 1))));
    std::vector<std::uint32_t> chunk(static_cast<std::size_t>(std::min(rowsPerChunk, h)) * static_cast<std::size_t>(w));
    for (int y = 0; uploaded && y < h; y += rowsPerChunk) {
        const int rows = std::min(rowsPerChunk, h - y);
        const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(w);
        ConvertRow(texture.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), chunk.data(), count,
                   0xFFFFFFFFu);
        const SDL_Rect area{0, y, w, rows};
        uploaded = SDL_UpdateTexture(t, &area, chunk.data(), w * 4) == 0;
    }
    if (!uploaded) {
        WriteLog(LogType::Error,
                 "Cannot upload a texture of " + std::to_string(w) + " x " + std::to_string(h) + ": " + SDL_GetError(),
                 "device");
        if (t != nullptr) {
            SDL_DestroyTexture(t);
        }
        entry.Failed = true;
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest); // linear costs too much in software
    // An opaque picture is copied without blending (much faster in software); a tinted one
    // may be faded, so it always blends.
    SDL_SetTextureBlendMode(t, opaque && use != TextureUse::Tinted ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    entry.Uses[static_cast<std::size_t>(use)] = t;
    return t;
}

SdlTextures::Entry* SdlTextures::Find(const std::shared_ptr<const TextureData>& texture) {
    const TextureData* key = texture.get();
    auto found = _entries.find(key);
    if (found != _entries.end() && found->second.Owner.expired()) {
        Free(found->second); // a freed texture's address, now used by a new one
        _entries.erase(found);
        found = _entries.end();
    }
    if (found == _entries.end()) {
        Entry entry;
        entry.Owner = texture;
        if (texture->Pixels.size() != static_cast<std::size_t>(texture->Width) * static_cast<std::size_t>(texture->Height)) {
            WriteLog(LogType::Error,
                     "A texture of " + std::to_string(texture->Width) + " x " + std::to_string(texture->Height) +
                         " has " + std::to_string(texture->Pixels.size()) + " pixels; it is not drawn",
                     "device");
            entry.Failed = true;
        } else {
            entry.Opaque = std::all_of(texture->Pixels.begin(), texture->Pixels.end(),
                                       [](std::uint32_t rgba) { return (rgba & 0xFFu) == 0xFFu; });
            entry.Clear = !entry.Opaque && std::all_of(texture->Pixels.begin(), texture->Pixels.end(),
                                                       [](std::uint32_t rgba) { return (rgba & 0xFFu) == 0u; });
        }
        found = _entries.emplace(key, entry).first;
    }
    found->second.LastDrawn = _drawnFrames;
    return found->second.Failed ? nullptr : &found->second;
}

SDL_Surface* SdlTextures::GetSurface(const std::shared_ptr<const TextureData>& texture) {
    Entry* entry = Find(texture);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->Surface == nullptr) {
        entry->Surface = MakeSurface(*texture, *entry, 0xFFFFFFFFu);
    }
    return entry->Surface;
}

SDL_Surface* SdlTextures::GetTintedSurface(const std::shared_ptr<const TextureData>& texture, std::uint32_t tint) {
    Entry* entry = Find(texture);
    if (entry == nullptr) {
        return nullptr;
    }
    ++_uses;
    TintedSurface* oldest = &entry->Tinted[0];
    for (TintedSurface& t : entry->Tinted) {
        if (t.Surface != nullptr && t.Tint == tint) {
            t.LastUse = _uses;
            return t.Surface;
        }
        if (t.Surface == nullptr || t.LastUse < oldest->LastUse) {
            oldest = &t;
        }
    }
    if (oldest->Surface != nullptr) {
        SDL_FreeSurface(oldest->Surface);
        oldest->Surface = nullptr;
    }
    oldest->Surface = MakeSurface(*texture, *entry, tint);
    oldest->Tint = tint;
    oldest->LastUse = _uses;
    return oldest->Surface;
}

bool SdlTextures::IsUniform(const TextureData& texture, const SDL_Rect& source, std::uint32_t& rgba) {
    if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 || source.x + source.w > texture.Width ||
        source.y + source.h > texture.Height) {
        return false;
    }
    // SDL scales a region from its own pixels alone: one colour stays that colour.
    const std::uint32_t* pixels = texture.Pixels.data();
    const auto width = static_cast<std::size_t>(texture.Width);
    const std::uint32_t first = pixels[static_cast<std::size_t>(source.y) * width + static_cast<std::size_t>(source.x)];
    for (int y = source.y; y < source.y + source.h; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(source.x);
        if (std::any_of(row, row + source.w, [first](std::uint32_t p) { return p != first; })) {
            return false;
        }
    }
    rgba = first;
    return true;
}

bool SdlTextures::IsClear(const std::shared_ptr<const TextureData>& texture) {
    const Entry* entry = Find(texture);
    return entry != nullptr && entry->Clear;
}

SDL_Surface* SdlTextures::GetScaledSurface(const std::shared_ptr<const TextureData>& texture, const SDL_Rect& source,
                                           int width, int height, std::uint32_t tint, bool& uniform,
                                           std::uint32_t& argb) {
    uniform = false;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        return nullptr;
    }
    Entry* entry = Find(texture);
    if (entry == nullptr) {
        return nullptr;
    }
    ++_uses;
    ScaledSurface* oldest = &entry->Scaled[0];
    for (ScaledSurface& t : entry->Scaled) {
        if (t.LastUse != 0 && t.Width == width && t.Height == height && t.Tint == tint && t.Source.x == source.x &&
            t.Source.y == source.y && t.Source.w == source.w && t.Source.h == source.h) {
            t.LastUse = _uses;
            if (t.Surface == nullptr && !t.Uniform) {
                std::uint32_t rgba = 0;
                if (IsUniform(*texture, source, rgba)) {
                    t.Uniform = true;
                    ConvertRow(&rgba, &t.Color, 1, tint);
                } else {
                    t.Surface = MakeScaledSurface(*texture, source, width, height, tint);
                }
                if (t.Surface != nullptr && t.IsBig()) {
                    ++_bigHeld;
                }
                // The renderer's upload drew the picture at this size until now; kept only
                // while something else in the frame still draws with it.
                const TextureUse use = tint != 0xFFFFFFFFu ? TextureUse::Tinted : TextureUse::Stretched;
                if ((t.Surface != nullptr || t.Uniform) && entry->UsedIn[static_cast<std::size_t>(use)] != _drawnFrames) {
                    FreeUpload(*entry, use);
                }
            }
            if (t.Surface != nullptr && t.IsBig() && t.DrawnIn != _drawnFrames) {
                ++_bigDrawn;
            }
            t.DrawnIn = _drawnFrames;
            uniform = t.Uniform;
            argb = t.Color;
            return t.Surface;
        }
        if (t.LastUse < oldest->LastUse) {
            oldest = &t;
        }
    }
    // A new size: remember it, and make the copy only if it is asked for again.
    DropScaled(*oldest);
    *oldest = ScaledSurface{source, width, height, tint, nullptr, _uses};
    _standInDrawn = true;
    return nullptr;
}

SDL_Surface* SdlTextures::MakeScaledSurface(const TextureData& texture, const SDL_Rect& source, int width,
                                            int height, std::uint32_t tint) {
    // Scaled from the picture's own pixels, in their own order, straight into the copy's
    // pixels, which are then turned to the frame's order in place: the filter treats every
    // channel alike, and no converted copy of the whole picture is made on the way.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* from = nullptr;
    SDL_Surface* into = nullptr;
    if (scaled != nullptr) {
        // The picture's pixels are only read.
        from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texture.Pixels.data()), texture.Width,
                                                  texture.Height, 32, texture.Width * 4, SDL_PIXELFORMAT_RGBA8888);
        into = SDL_CreateRGBSurfaceWithFormatFrom(scaled->pixels, width, height, 32, scaled->pitch,
                                                  SDL_PIXELFORMAT_RGBA8888);
    }
    SDL_Rect area = source;
    const bool stretched = from != nullptr && into != nullptr && SDL_SoftStretchLinear(from, &area, into, nullptr) == 0;
    SDL_FreeSurface(into); // the headers only: the pixels are the picture's and the copy's
    SDL_FreeSurface(from);
    if (!stretched) {
        WriteLog(LogType::Warning, std::string("Cannot scale a picture once; it is scaled every frame: ") + SDL_GetError(),
                 "device");
        SDL_FreeSurface(scaled);
        return nullptr;
    }
    // The copy's own opacity, not the picture's: the middle of a panel with round corners
    // is opaque, and an opaque copy is copied without blending.
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = Row(scaled, y);
        ConvertRow(row, row, static_cast<std::size_t>(width), tint);
        for (int x = 0; x < width; ++x) {
            opaque = opaque && (row[x] >> 24) == 0xFFu;
        }
    }
    // Not run-length encoded: a scaled copy is a panel, a button or a background, with few
    // transparent runs to skip, and blending it four pixels at a time is several times
    // quicker than SDL's blend of the encoded runs.
    SDL_SetSurfaceBlendMode(scaled, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return scaled;
}

SDL_Texture* SdlTextures::Get(SDL_Renderer* renderer, const std::shared_ptr<const TextureData>& texture,
                              TextureUse use, bool& opaque) {
    Entry* found = Find(texture);
    if (found == nullptr) {
        return nullptr;
    }
    Entry& entry = *found;
    SDL_Texture* t = entry.Uses[static_cast<std::size_t>(use)];
    if (t == nullptr) {
        t = Upload(renderer, *texture, entry, use);
    }
    entry.UsedIn[static_cast<std::size_t>(use)] = _drawnFrames;
    opaque = entry.Opaque;
    return t;
}

void SdlTextures::Purge() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        Entry& entry = it->second;
        if (entry.Owner.expired() || _drawnFrames - entry.LastDrawn > SdlDevice::UnusedPictureFrames) {
            Free(entry);
            it = _entries.erase(it);
            continue;
        }
        for (const TextureUse use : {TextureUse::Plain, TextureUse::Stretched, TextureUse::Tinted}) {
            if (_drawnFrames - entry.UsedIn[static_cast<std::size_t>(use)] > SdlDevice::UnusedPictureFrames) {
                FreeUpload(entry, use);
            }
        }
        ++it;
    }
}

void SdlTextures::Clear() {
    for (auto& [key, entry] : _entries) {
        Free(entry);
    }
    _entries.clear();
}

std::size_t SdlTextures::GetCount() const {
    // Pictures, not copies: a picture may hold an upload and several surfaces at once.
    std::size_t count = 0;
    for (const auto& [key, entry] : _entries) {
        bool held = entry.Surface != nullptr;
        for (const SDL_Texture* t : entry.Uses) {
            held = held || t != nullptr;
        }
        for (const TintedSurface& t : entry.Tinted) {
            held = held || t.Surface != nullptr;
        }
        for (const ScaledSurface& t : entry.Scaled) {
            held = held || t.Surface != nullptr;
        }
        count += held ? 1 : 0;
    }
    return count;
}

std::size_t SdlTextures::GetUploadCount() const {
    std::size_t count = 0;
    for (const auto& [key, entry] : _entries) {
        count += static_cast<std::size_t>(std::count_if(entry.Uses.begin(), entry.Uses.end(),
                                                        [](const SDL_Texture* t) { return t != nullptr; }));
    }
    return count;
}

namespace {

// A quad over whole pixels: the rectangle the renderer would cover.
bool WholePixels(const DrawQuad& q, SDL_Rect& out) {
    const float values[4] = {q.X, q.Y, q.Width, q.Height};
    for (const float v : values) {
        if (!(std::abs(v) < 1e7f) || std::floor(v) != v) {
            return false;
        }
    }
    out = {static_cast<int>(q.X), static_cast<int>(q.Y), static_cast<int>(q.Width), static_cast<int>(q.Height)};
    return true;
}

// A one-pixel picture's colour under the quad's tint, as SDL's colour and alpha modulation make it.
std::uint32_t SolidColor(std::uint32_t pixel, const DrawQuad& q) {
    const std::uint32_t r = (pixel >> 24) * q.R / 255u;
    const std::uint32_t g = ((pixel >> 16) & 0xFFu) * q.G / 255u;
    const std::uint32_t b = ((pixel >> 8) & 0xFFu) * q.B / 255u;
    const std::uint32_t a = (pixel & 0xFFu) * q.A / 255u;
    return (r << 24) | (g << 16) | (b << 8) | a;
}

} // namespace

void DrawQuads(SDL_Renderer* renderer, SdlTextures& textures, const DrawList& frame) {
    SDL_Surface* target = textures.GetFrameSurface();
    bool queued = true; // the frame's clear may still wait in the renderer's queue
    // Direct drawing onto the frame's surface comes after what the renderer holds.
    auto direct = [&] {
        if (queued) {
            SDL_RenderFlush(renderer);
            queued = false;
        }
    };
    for (const DrawQuad& q : frame.Quads) {
        if (q.Texture == nullptr || !*q.Texture || q.A == 0) {
            continue;
        }
        const TextureData& picture = **q.Texture;
        // A plain colour (a dim background, a blocker): filled, not a one-pixel picture scaled.
        SDL_Rect area;
        if (target != nullptr && q.Angle == 0.0f && picture.Width == 1 && picture.Height == 1 &&
            picture.Pixels.size() == 1 && WholePixels(q, area)) {
            direct();
            if (BlendFill(target, area, SolidColor(picture.Pixels[0], q))) {
                continue;
            }
        }
        const PixelRect pixels = SourcePixels(q.Source, picture);
        const SDL_Rect src{pixels.X, pixels.Y, pixels.Width, pixels.Height};
        const bool turned = q.Angle != 0.0f || q.FlipX || q.FlipY;
        const bool tinted = (q.R & q.G & q.B & q.A) != 0xFF;
        const bool ownSize = !turned && q.Width == static_cast<float>(src.w) && q.Height == static_cast<float>(src.h);
        const TextureUse use = tinted ? TextureUse::Tinted : (ownSize ? TextureUse::Plain : TextureUse::Stretched);
        const std::uint32_t tint = (std::uint32_t{q.R} << 24) | (std::uint32_t{q.G} << 16) |
                                   (std::uint32_t{q.B} << 8) | q.A;
        if (textures.IsClear(*q.Texture)) {
            continue; // draws nothing
        }
        // A picture drawn steadily at another size is copied from a copy scaled once: the
        // software renderer's scaled, blended copy costs several times a plain one.
        if (target != nullptr && !turned && !ownSize) {
            const int w = static_cast<int>(std::lround(q.Width));
            const int h = static_cast<int>(std::lround(q.Height));
            bool uniform = false;
            std::uint32_t argb = 0;
            SDL_Surface* scaled = textures.GetScaledSurface(*q.Texture, src, w, h, tint, uniform, argb);
            SDL_Rect dst{static_cast<int>(std::lround(q.X)), static_cast<int>(std::lround(q.Y)), w, h};
            if (scaled != nullptr || uniform) {
                direct();
            }
            if (scaled != nullptr) {
                Blit(scaled, nullptr, target, &dst);
                continue;
            }
            if (uniform && FillAsBlit(target, dst, argb)) {
                continue;
            }
        }
        if (target != nullptr && ownSize) {
            SDL_Surface* surface =
                tinted ? textures.GetTintedSurface(*q.Texture, tint) : textures.GetSurface(*q.Texture);
            if (surface != nullptr) {
                direct();
                SDL_Rect dst{static_cast<int>(q.X), static_cast<int>(q.Y), src.w, src.h};
                SDL_Rect from = src;
                Blit(surface, &from, target, &dst);
            }
            continue;
        }
        queued = true;
        bool opaque = false;
        SDL_Texture* texture = textures.Get(renderer, *q.Texture, use, opaque);
        if (texture == nullptr) {
            continue;
        }
        if (use == TextureUse::Tinted) {
            SDL_SetTextureColorMod(texture, q.R, q.G, q.B);
            SDL_SetTextureAlphaMod(texture, q.A);
        }
        const SDL_FRect dst{q.X, q.Y, q.Width, q.Height};
        if (!turned) {
            SDL_RenderCopyF(renderer, texture, &src, &dst);
            continue;
        }
        const SDL_FPoint center{q.CenterX, q.CenterY};
        const int flip = (q.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (q.FlipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, texture, &src, &dst, q.Angle, &center, static_cast<SDL_RendererFlip>(flip));
    }
}

} // namespace Engine::SdlDetail

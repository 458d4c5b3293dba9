#include "platform/engine/sdl/Internal/SdlTextures.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/FrameGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine::SdlDetail {

void SdlTextures::Free(Entry& entry) {
    for (SDL_Texture*& t : entry.Uses) {
        if (t != nullptr) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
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
        if (t.Surface != nullptr) {
            SDL_FreeSurface(t.Surface);
        }
        t = ScaledSurface{};
    }
}

void SdlTextures::Convert(const TextureData& texture, std::uint32_t tint) {
    // To the frame's own order (ARGB), so drawing never converts.
    _scratch.resize(texture.Pixels.size());
    if (tint == 0xFFFFFFFFu) {
        for (std::size_t i = 0; i < texture.Pixels.size(); ++i) {
            const std::uint32_t rgba = texture.Pixels[i];
            _scratch[i] = (rgba >> 8) | (rgba << 24);
        }
        return;
    }
    // The same products as SDL's colour and alpha modulation.
    const std::uint32_t tr = tint >> 24;
    const std::uint32_t tg = (tint >> 16) & 0xFFu;
    const std::uint32_t tb = (tint >> 8) & 0xFFu;
    const std::uint32_t ta = tint & 0xFFu;
    for (std::size_t i = 0; i < texture.Pixels.size(); ++i) {
        const std::uint32_t p = texture.Pixels[i];
        const std::uint32_t r = (p >> 24) * tr / 255u;
        const std::uint32_t g = ((p >> 16) & 0xFFu) * tg / 255u;
        const std::uint32_t b = ((p >> 8) & 0xFFu) * tb / 255u;
        const std::uint32_t a = (p & 0xFFu) * ta / 255u;
        _scratch[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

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
    Convert(texture, tint);
    for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    _scratch.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                    static_cast<std::size_t>(w) * 4u);
    }
    const bool opaque = entry.Opaque && (tint & 0xFFu) == 0xFFu;
    SDL_SetSurfaceBlendMode(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface, 1);
    return surface;
}

SDL_Texture* SdlTextures::Upload(SDL_Renderer* renderer, const TextureData& texture, Entry& entry, TextureUse use) {
    const int w = texture.Width;
    const int h = texture.Height;
    Convert(texture);
    const bool opaque = entry.Opaque;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t == nullptr || SDL_UpdateTexture(t, nullptr, _scratch.data(), w * 4) != 0) {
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

SDL_Surface* SdlTextures::GetScaledSurface(const std::shared_ptr<const TextureData>& texture, const SDL_Rect& source,
                                           int width, int height) {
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
        if (t.LastUse != 0 && t.Width == width && t.Height == height && t.Source.x == source.x &&
            t.Source.y == source.y && t.Source.w == source.w && t.Source.h == source.h) {
            t.LastUse = _uses;
            if (t.Surface == nullptr) {
                t.Surface = MakeScaledSurface(*texture, *entry, source, width, height);
            }
            return t.Surface;
        }
        if (t.LastUse < oldest->LastUse) {
            oldest = &t;
        }
    }
    // A new size: remember it, and make the copy only if it is asked for again.
    if (oldest->Surface != nullptr) {
        SDL_FreeSurface(oldest->Surface);
    }
    *oldest = ScaledSurface{source, width, height, nullptr, _uses};
    return nullptr;
}

SDL_Surface* SdlTextures::MakeScaledSurface(const TextureData& texture, Entry& entry, const SDL_Rect& source,
                                            int width, int height) {
    SDL_Surface* full = MakeSurface(texture, entry, 0xFFFFFFFFu);
    if (full == nullptr) {
        return nullptr;
    }
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from = source;
    if (scaled == nullptr || SDL_SoftStretchLinear(full, &from, scaled, nullptr) != 0) {
        WriteLog(LogType::Warning, std::string("Cannot scale a picture once; it is scaled every frame: ") + SDL_GetError(),
                 "device");
        SDL_FreeSurface(full);
        if (scaled != nullptr) {
            SDL_FreeSurface(scaled);
        }
        return nullptr;
    }
    SDL_FreeSurface(full);
    SDL_SetSurfaceBlendMode(scaled, entry.Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(scaled, 1);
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
    opaque = entry.Opaque;
    return t;
}

void SdlTextures::Purge() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.Owner.expired() || _drawnFrames - it->second.LastDrawn > SdlDevice::UnusedPictureFrames) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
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

void DrawQuads(SDL_Renderer* renderer, SdlTextures& textures, const DrawList& frame) {
    SDL_Surface* target = textures.GetFrameSurface();
    bool queued = true; // the frame's clear may still wait in the renderer's queue
    for (const DrawQuad& q : frame.Quads) {
        if (q.Texture == nullptr || !*q.Texture) {
            continue;
        }
        const PixelRect pixels = SourcePixels(q.Source, **q.Texture);
        const SDL_Rect src{pixels.X, pixels.Y, pixels.Width, pixels.Height};
        const bool turned = q.Angle != 0.0f || q.FlipX || q.FlipY;
        const bool tinted = (q.R & q.G & q.B & q.A) != 0xFF;
        const bool ownSize = !turned && q.Width == static_cast<float>(src.w) && q.Height == static_cast<float>(src.h);
        const TextureUse use = tinted ? TextureUse::Tinted : (ownSize ? TextureUse::Plain : TextureUse::Stretched);
        // A picture drawn steadily at another size is copied from a copy scaled once: the
        // software renderer's scaled, blended copy costs several times a plain one.
        if (target != nullptr && !turned && !tinted && !ownSize) {
            const int w = static_cast<int>(std::lround(q.Width));
            const int h = static_cast<int>(std::lround(q.Height));
            if (SDL_Surface* scaled = textures.GetScaledSurface(*q.Texture, src, w, h)) {
                if (queued) {
                    SDL_RenderFlush(renderer);
                    queued = false;
                }
                SDL_Rect dst{static_cast<int>(std::lround(q.X)), static_cast<int>(std::lround(q.Y)), w, h};
                SDL_BlitSurface(scaled, nullptr, target, &dst);
                continue;
            }
        }
        if (target != nullptr && ownSize) {
            const std::uint32_t tint = (std::uint32_t{q.R} << 24) | (std::uint32_t{q.G} << 16) |
                                       (std::uint32_t{q.B} << 8) | q.A;
            SDL_Surface* surface =
                tinted ? textures.GetTintedSurface(*q.Texture, tint) : textures.GetSurface(*q.Texture);
            if (surface != nullptr) {
                if (queued) {
                    SDL_RenderFlush(renderer); // keep the order: what the renderer holds goes first
                    queued = false;
                }
                SDL_Rect dst{static_cast<int>(q.X), static_cast<int>(q.Y), src.w, src.h};
                SDL_Rect from = src;
                SDL_BlitSurface(surface, &from, target, &dst);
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

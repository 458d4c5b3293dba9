#include "platform/engine/sdl/Internal/SdlTextures.h"

#include "platform/engine/Log.h"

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
    SDL_SetTextureScaleMode(t, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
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

SDL_Texture* SdlTextures::Get(SDL_Renderer* renderer, const std::shared_ptr<const TextureData>& texture,
                              TextureUse use, bool& opaque) {
    if (!_software) {
        use = TextureUse::Tinted; // one upload, blending and tinted per quad
    }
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
        if (it->second.Owner.expired()) {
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
    std::size_t count = 0;
    for (const auto& [key, entry] : _entries) {
        for (const SDL_Texture* t : entry.Uses) {
            count += t != nullptr ? 1 : 0;
        }
        count += entry.Surface != nullptr ? 1 : 0;
        for (const TintedSurface& t : entry.Tinted) {
            count += t.Surface != nullptr ? 1 : 0;
        }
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
        const SDL_Rect src{static_cast<int>(std::lround(q.Source.x)), static_cast<int>(std::lround(q.Source.y)),
                           static_cast<int>(std::lround(q.Source.width)),
                           static_cast<int>(std::lround(q.Source.height))};
        const bool turned = q.Angle != 0.0f || q.FlipX || q.FlipY;
        const bool tinted = (q.R & q.G & q.B & q.A) != 0xFF;
        const bool ownSize = !turned && q.Width == static_cast<float>(src.w) && q.Height == static_cast<float>(src.h);
        const TextureUse use = tinted ? TextureUse::Tinted : (ownSize ? TextureUse::Plain : TextureUse::Stretched);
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
        if (use == TextureUse::Tinted || textures.SharesUploads()) {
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

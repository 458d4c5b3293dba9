#pragma once
// Colours to and from hexadecimal text and packed integers. Packed values hold red in the
// top byte, then green, blue and alpha (RRGGBBAA); ColorExtensions::ToUint is the one
// AARRGGBB form. Hex digits are always upper case.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace Plinth {

class ColorHelper {
public:
    /// One over 255, as the packed forms scale a byte to a channel.
    static constexpr float ByteScale = 0.003921569f;

    /// Each channel times 255 rounded (halves to even), not clamped, packed RRGGBBAA.
    static std::int32_t ColorToInt(Engine::Color c);
    /// The four bytes of `val`, red from the top byte, each scaled by 1/255.
    static constexpr Engine::Color IntToColor(std::int32_t val) {
        return HexToColor(static_cast<std::uint32_t>(val));
    }
    static constexpr Engine::Color HexToColor(std::uint32_t val) {
        return {static_cast<float>((val >> 24) & 0xFFu) * ByteScale,
                static_cast<float>((val >> 16) & 0xFFu) * ByteScale,
                static_cast<float>((val >> 8) & 0xFFu) * ByteScale,
                static_cast<float>(val & 0xFFu) * ByteScale};
    }

    /// "RRGGBB".
    static std::string Encode(Engine::Color c);
    static std::string EncodeColor24(Engine::Color c) { return Encode(c); }
    /// "RRGGBBAA".
    static std::string Encode32(Engine::Color c);
    static std::string EncodeColor32(Engine::Color c) { return Encode32(c); }
    /// Alpha times 255 rounded, clamped to 0..255, as two digits.
    static std::string EncodeAlpha(float a);

    /// Six digits from `offset`: red, green, blue; alpha 1. A character that is not a hex
    /// digit, or lies past the end of the text, reads as 15.
    static Engine::Color ParseColor24(std::string_view text, std::size_t offset);
    static Engine::Color ParseColor(std::string_view text, std::size_t offset) {
        return ParseColor24(text, offset);
    }
    /// Eight digits from `offset`: red, green, blue, alpha.
    static Engine::Color ParseColor32(std::string_view text, std::size_t offset);
    /// The two digits after `index` (the character at `index` is skipped) as 0..1.
    static float ParseAlpha(std::string_view text, std::size_t index);

    /// The colour with alpha replaced by `a` clamped to 0..1.
    static Engine::Color SetAlpha(Engine::Color color, float a);
};

class ColorExtensions {
public:
    /// AARRGGBB; each channel times 255 truncated toward zero, low 8 bits kept.
    static std::uint32_t ToUint(Engine::Color color);
};

} // namespace Plinth

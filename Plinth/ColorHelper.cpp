/*
 * Converts colors between float channels, packed integers and hex text. Encoding goes through
 * RoundChannel and the MathHelper formatters; parsing goes through PairAt and DigitAt. Two packed
 * layouts exist and must not be mixed: ColorToInt puts red in the top byte and alpha in the lowest
 * and rounds, while ToUint puts alpha on top and truncates.
 */
#include "Plinth/ColorHelper.h"

#include <algorithm>
#include <cmath>

#include "Plinth/MathHelper.h"

namespace Plinth {

namespace {

// Round to nearest, halves to even, as the packed forms need; NaN and values beyond the
// 32-bit range are pinned so the conversion stays defined.
std::int64_t RoundChannel(float value) {
    // 0.5 scales to 127.5 and becomes 128, the even neighbor.
    double scaled = std::nearbyint(static_cast<double>(value) * 255.0);
    if (std::isnan(scaled)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

int DigitAt(std::string_view text, std::size_t index) {
    // Past the end a null character is looked up instead, so a short text is never read out of
    // bounds.
    return MathHelper::HexToDecimal(index < text.size() ? text[index] : '\0');
}

float PairAt(std::string_view text, std::size_t index) {
    return static_cast<float>(DigitAt(text, index) * 16 + DigitAt(text, index + 1)) * ColorHelper::ByteScale;
}

} // namespace

// Opaque red gives 0xFF0000FF, a negative number as int32. A channel fills just its own byte while
// it lies within 0 to 1.
std::int32_t ColorHelper::ColorToInt(Engine::Color c) {
    auto r = static_cast<std::uint32_t>(RoundChannel(c.r));
    auto g = static_cast<std::uint32_t>(RoundChannel(c.g));
    auto b = static_cast<std::uint32_t>(RoundChannel(c.b));
    auto a = static_cast<std::uint32_t>(RoundChannel(c.a));
    return static_cast<std::int32_t>((r << 24) | (g << 16) | (b << 8) | a);
}

std::string ColorHelper::Encode(Engine::Color c) {
    // The shift drops alpha and is done unsigned so that zeros come in from the top: 0xFF0000FF
    // becomes 0x00FF0000.
    return MathHelper::DecimalToHex24(static_cast<std::int32_t>(static_cast<std::uint32_t>(ColorToInt(c)) >> 8));
}

std::string ColorHelper::Encode32(Engine::Color c) { return MathHelper::DecimalToHex32(ColorToInt(c)); }

std::string ColorHelper::EncodeAlpha(float a) {
    // Clamped to keep the result to one byte: 1.5 rounds to 382 and is written as 255.
    auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(RoundChannel(a), 0, 255));
    return MathHelper::DecimalToHex8(value);
}

Engine::Color ColorHelper::ParseColor24(std::string_view text, std::size_t offset) {
    return {PairAt(text, offset), PairAt(text, offset + 2), PairAt(text, offset + 4), 1.0f};
}

Engine::Color ColorHelper::ParseColor32(std::string_view text, std::size_t offset) {
    return {PairAt(text, offset), PairAt(text, offset + 2), PairAt(text, offset + 4),
            PairAt(text, offset + 6)};
}

float ColorHelper::ParseAlpha(std::string_view text, std::size_t index) {
    // The character at `index` itself is skipped; the two digits follow it.
    float value = static_cast<float>(DigitAt(text, index + 1) * 16 + DigitAt(text, index + 2)) / 255.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

Engine::Color ColorHelper::SetAlpha(Engine::Color color, float a) {
    // NaN is tested first because std::clamp would pass it through.
    color.a = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
    return color;
}

std::uint32_t ColorExtensions::ToUint(Engine::Color color) {
    auto byte = [](float channel) {
        double scaled = std::trunc(static_cast<double>(channel) * 255.0);
        if (std::isnan(scaled)) {
            return 0u;
        }
        auto value = static_cast<std::int64_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
        // The mask keeps a channel out of its neighbors' bits: 2.0 gives 510, stored as 254. In
        // range, 0.5 gives 127 here, not 128.
        return static_cast<std::uint32_t>(value) & 0xFFu;
    };
    return (byte(color.a) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
}

} // namespace Plinth

#pragma once
// The colours the game's pictures share, so that both skins stay consistent.
#include "game/presentation/Art/Rgba.h"

#include <array>
#include <string_view>

namespace BlockPuzzle::Art {

struct SquareColor {
    std::string_view Name; ///< the square sprite's name
    Rgba Color;            ///< its middle tone (the Bubbles burst colour)
};

/// The square pictures of the blocks: the colours the game configuration names (and the
/// Bubbles bursts know).
inline constexpr std::array<SquareColor, 8> SquareColors{{
    {"pink_square", Rgba::Bytes(208, 56, 87)},
    {"green_square", Rgba::Bytes(89, 140, 52)},
    {"orange_square", Rgba::Bytes(242, 129, 52)},
    {"blue_square", Rgba::Bytes(33, 90, 188)},
    {"turquoise_square", Rgba::Bytes(38, 152, 134)},
    {"purple_square", Rgba::Bytes(144, 78, 170)},
    {"yellow_square", Rgba::Bytes(202, 168, 36)},
    {"dark_green_square", Rgba::Bytes(4, 110, 44)},
}};

namespace Palette {
// Wood skin.
inline constexpr Rgba WoodLight = Rgba::Hex(0xF3C987);
inline constexpr Rgba WoodMid = Rgba::Hex(0xD9A05E);
inline constexpr Rgba WoodDark = Rgba::Hex(0xA8693A);
inline constexpr Rgba WoodDeep = Rgba::Hex(0x6E3F1F);
inline constexpr Rgba WoodTableLight = Rgba::Hex(0x9C6236);
inline constexpr Rgba WoodTableDark = Rgba::Hex(0x6B3D1F);
inline constexpr Rgba WoodText = Rgba::Hex(0xFFF1D6);
inline constexpr Rgba WoodGlow = Rgba::Hex(0xFFD66B);
// Bubbles skin.
inline constexpr Rgba SeaTop = Rgba::Hex(0x6FD3F7);
inline constexpr Rgba SeaMid = Rgba::Hex(0x2C9CDB);
inline constexpr Rgba SeaDeep = Rgba::Hex(0x1D5FAE);
inline constexpr Rgba Sand = Rgba::Hex(0xF4DDA4);
inline constexpr Rgba PanelNavy = Rgba::Hex(0x0E3468);
inline constexpr Rgba BubbleText = Rgba::Hex(0xFFFFFF);
inline constexpr Rgba HintCyan = Rgba::Hex(0x8CF0FF);
// Buttons.
inline constexpr Rgba ButtonOrange = Rgba::Hex(0xFF9A2E);
inline constexpr Rgba ButtonBlue = Rgba::Hex(0x2E9BFF);
inline constexpr Rgba ButtonBrown = Rgba::Hex(0xA5642F);
inline constexpr Rgba ButtonGreen = Rgba::Hex(0x4CC94F);
inline constexpr Rgba Gold = Rgba::Hex(0xFFC93C);
inline constexpr Rgba Ink = Rgba::Hex(0x3A2A1E);
} // namespace Palette

} // namespace BlockPuzzle::Art

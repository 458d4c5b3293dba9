#pragma once
// The game's two looks. GameSkinController::Skin names the same type.
#include <cstdint>

namespace BlockPuzzle {

enum class GameSkin : std::int32_t {
    Bubbles = 0,
    Wood = 1, ///< the default
};

} // namespace BlockPuzzle

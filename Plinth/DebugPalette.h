#pragma once
// The colours of debug texts, kept at this level so the framework's own status texts and
// the debug layer above (debug/DebugColor) read the same values from one place.
#include "Plinth/ColorHelper.h"
#include "platform/engine/Math.h"

namespace Plinth {

struct DebugPalette {
    static constexpr Engine::Color White = ColorHelper::HexToColor(0xFFFFFFFFu);
    static constexpr Engine::Color Yellow = ColorHelper::HexToColor(0xFFFF62FFu);
    static constexpr Engine::Color Green = ColorHelper::HexToColor(0x61FF72FFu);
    static constexpr Engine::Color Red = ColorHelper::HexToColor(0xFF7862FFu);
    static constexpr Engine::Color Cyan = ColorHelper::HexToColor(0x6CFFFDFFu);
    static constexpr Engine::Color Gray = ColorHelper::HexToColor(0xC3C3C3FFu);
    static constexpr Engine::Color Blue = ColorHelper::HexToColor(0x5698FFFFu);
    static constexpr Engine::Color YellowDark = ColorHelper::HexToColor(0x7B7200FFu);
    static constexpr Engine::Color GreenDark = ColorHelper::HexToColor(0x00961AFFu);
    static constexpr Engine::Color RedDark = ColorHelper::HexToColor(0xBA0801FFu);
    static constexpr Engine::Color CyanDark = ColorHelper::HexToColor(0x008B91FFu);
    static constexpr Engine::Color Magenta = {1.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Plinth

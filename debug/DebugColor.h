#pragma once
// The palette of debug texts. The values live in Plinth's DebugPalette, so the framework's
// own status texts below this layer use the same colours.
#include "Plinth/DebugPalette.h"
#include "platform/engine/Math.h"

namespace Plinth::Debugging {

struct DebugColor {
    static constexpr Engine::Color White = DebugPalette::White;
    static constexpr Engine::Color Yellow = DebugPalette::Yellow;
    static constexpr Engine::Color Green = DebugPalette::Green;
    static constexpr Engine::Color Red = DebugPalette::Red;
    static constexpr Engine::Color Cyan = DebugPalette::Cyan;
    static constexpr Engine::Color Gray = DebugPalette::Gray;
    static constexpr Engine::Color Blue = DebugPalette::Blue;
    static constexpr Engine::Color YellowDark = DebugPalette::YellowDark;
    static constexpr Engine::Color GreenDark = DebugPalette::GreenDark;
    static constexpr Engine::Color RedDark = DebugPalette::RedDark;
    static constexpr Engine::Color CyanDark = DebugPalette::CyanDark;
};

} // namespace Plinth::Debugging

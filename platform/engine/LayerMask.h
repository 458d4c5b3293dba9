#pragma once
// Named layers (0 to 31) and masks of them. Layers are project settings: shared by every
// engine context of the process. The built-in names are 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game defines its own (e.g. "BoardCell")
// with DefineLayer before it looks them up. Thread-safe.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
    /// Every layer but "Ignore Raycast": what ray casts and the pointer see by default.
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);

    /// The layer named `name`, defined at the first free index from 8 when new. The same
    /// name always gives the same layer. -1 (logged) for an empty name or when all are taken.
    static int DefineLayer(std::string_view name);
    /// The layer named `name`, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`, or "" when it has none or is out of range.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// The mask bit of `layer`; 0 when out of range.
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < LayerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
};

} // namespace Engine

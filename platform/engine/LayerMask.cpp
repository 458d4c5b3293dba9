/*
 * Keeps one process-wide table of 32 layer names behind a mutex and answers lookups in both
 * directions. Defining and finding share one linear search that runs under the caller's lock.
 * Masks are built from separate lookups, so the lock is taken anew for each name in the list.
 */
#include "platform/engine/LayerMask.h"

#include "platform/engine/Log.h"

#include <array>
#include <mutex>

namespace Engine {

namespace {
// The error text in DefineLayer states 24 user layers, which is 32 - 8, so it has to change
// together with this value.
constexpr int FirstUserLayer = 8;

struct LayerNames {
    // An empty string marks a layer without a name. Index 3 is spelled out to keep "Water" at 4.
    std::array<std::string, LayerMask::LayerCount> Names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

std::mutex g_mutex;
LayerNames& Names() {
    static LayerNames names;
    return names;
}

// The caller must hold g_mutex; it is not recursive, so it cannot be locked again here.
int FindLocked(std::string_view name) {
    const auto& names = Names().Names;
    for (int i = 0; i < LayerMask::LayerCount; ++i) {
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}
} // namespace

int LayerMask::DefineLayer(std::string_view name) {
    if (name.empty()) {
        WriteLog(LogType::Error, "LayerMask::DefineLayer refused: the layer name is empty");
        return -1;
    }
    std::lock_guard lock(g_mutex);
    // Search and claim share one lock, so two threads defining the same name get the same index.
    // Built-in names match too: "Water" gives 4.
    if (const int existing = FindLocked(name); existing >= 0) {
        return existing;
    }
    auto& names = Names().Names;
    for (int i = FirstUserLayer; i < LayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)].empty()) {
            names[static_cast<std::size_t>(i)] = std::string(name);
            return i;
        }
    }
    WriteLog(LogType::Error, "LayerMask::DefineLayer: no free layer for \"" + std::string(name) +
                                 "\"; all 24 user layers are taken");
    return -1;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    std::lock_guard lock(g_mutex);
    return FindLocked(name);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return {};
    }
    std::lock_guard lock(g_mutex);
    return Names().Names[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // An unknown name gives -1, which Bit turns into 0. {"Default", "UI"} gives 1 | 32 = 33.
        mask |= Bit(NameToLayer(name));
    }
    return mask;
}

} // namespace Engine

#pragma once
// The scenes of a context and the pending load.
#include "platform/engine/SceneManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct SceneRecord {
    std::string Name;
    int BuildIndex = -1;
    std::function<void()> Build;
};

struct SceneRegistry {
    std::vector<SceneRecord> Scenes;
    std::optional<std::size_t> Pending; ///< index into Scenes
    Scene Active;
    Event<const Scene&> OnLoaded;
};

} // namespace Engine

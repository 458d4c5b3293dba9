#pragma once
// Scenes, built in code. A scene is a name, a build index and a function that creates its
// objects. Loading happens at the end of the frame: every object not kept across loads
// is destroyed (OnDisable/OnDestroy as usual), then the build function runs, the scene
// becomes active and OnSceneLoaded is raised. Main thread only; the registry belongs to
// the current engine context.
#include "platform/engine/Event.h"

#include <functional>
#include <string>

namespace Engine {

struct Scene {
    std::string Name;    ///< empty before the first load
    int BuildIndex = -1; ///< -1 before the first load
    bool IsValid() const { return BuildIndex >= 0; }
    bool operator==(const Scene&) const = default;
};

class SceneManager {
public:
    /// Registers a scene. Refused (false, logged) for a name or index already used, an
    /// empty name, a negative index or an empty build function.
    static bool AddScene(std::string name, int buildIndex, std::function<void()> build);
    /// Queues the scene for the end of this frame; a later request in the same frame wins.
    /// False (logged) for an unknown scene.
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    /// The scene loaded last (Scene{} before the first load).
    static Scene GetActiveScene();
    /// Raised after a scene was built, on the main thread. Per engine context.
    static Event<const Scene&>& OnSceneLoaded();
};

} // namespace Engine

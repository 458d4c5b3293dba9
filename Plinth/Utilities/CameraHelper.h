#pragma once
// The scene's main camera, cached: looked up on first use and again whenever the cached
// camera no longer exists (a new scene brings its own). Main thread only.
namespace Engine {
class Camera;
}

namespace Plinth::Utilities {

class CameraHelper {
public:
    /// The main camera; null when the scene has none.
    static Engine::Camera* Main();
};

} // namespace Plinth::Utilities

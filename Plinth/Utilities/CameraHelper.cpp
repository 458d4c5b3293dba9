#include "Plinth/Utilities/CameraHelper.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"

namespace Plinth::Utilities {

Engine::Camera* CameraHelper::Main() {
    // A handle, not a pointer: it stops resolving once its camera is destroyed, even when a
    // new camera later takes the old one's memory.
    static Engine::Handle<Engine::Camera> cached;
    Engine::Camera* camera = cached.Get();
    if (camera == nullptr) {
        camera = Engine::Camera::GetMain();
        cached = Engine::MakeHandle(camera);
    }
    return camera;
}

} // namespace Plinth::Utilities

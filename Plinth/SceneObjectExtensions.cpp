#include "Plinth/SceneObjectExtensions.h"

namespace Plinth {

Engine::GameObject* SceneObjectExtensions::FindChildByName(Engine::GameObject* object, std::string_view name) {
    if (object == nullptr || name.empty() || object->IsDestroyed() || !object->IsActiveInHierarchy()) {
        return nullptr;
    }
    if (object->GetName() == name) {
        return object;
    }
    for (Engine::GameObject* child : object->GetChildren()) {
        if (Engine::GameObject* found = FindChildByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Plinth

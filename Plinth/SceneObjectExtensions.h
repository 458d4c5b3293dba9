#pragma once
// Lookups on scene objects. Main thread only; results are pointers for this frame only.
#include <string_view>

#include "platform/engine/GameObject.h"

namespace Plinth {

class SceneObjectExtensions {
public:
    /// The object's component of type T, adding one when it has none. Null for a null or
    /// destroyed object.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* object) {
        if (object == nullptr) {
            return nullptr;
        }
        if (T* existing = object->GetComponent<T>()) {
            return existing;
        }
        return object->AddComponent<T>();
    }

    /// The first object active in the hierarchy under `object`, `object` itself first, then
    /// depth-first in child order, whose name equals `name` exactly. Null for a null object,
    /// an empty name or no match.
    static Engine::GameObject* FindChildByName(Engine::GameObject* object, std::string_view name);
};

} // namespace Plinth

/*
 * Builds the keys that tie tweens to what they belong to. The public constructors and the handle
 * path all funnel engine objects into the Object constructor, which stores a serial for matching
 * and a weak handle for liveness; FromPointer stores a bare address instead.
 */
#include "platform/tween/TargetKey.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <cstdint>

namespace Tween {

namespace {
const Engine::GameObject* SceneObjectOf(const Engine::Object* object) {
    if (const auto* component = dynamic_cast<const Engine::Component*>(object)) {
        return component->GetGameObject();
    }
    return dynamic_cast<const Engine::GameObject*>(object);
}
} // namespace

TargetKey::TargetKey(const Engine::Object* object) {
    if (object == nullptr) {
        return;
    }
    const Engine::GameObject* owner = SceneObjectOf(object);
    _kind = Kind::SceneObject;
    // A component or GameObject yields the GameObject's serial; an object that resolves to no
    // GameObject falls back to its own.
    _value = owner != nullptr ? owner->GetSerial() : object->GetSerial();
    _guarded = true;
    _guard = Engine::Handle<Engine::Object>(const_cast<Engine::Object*>(object));
}

// The cast picks the Object constructor, and a null transform passes through it as the empty key.
TargetKey::TargetKey(const Engine::Transform* transform)
    : TargetKey(transform != nullptr ? static_cast<const Engine::Object*>(&transform->GetGameObject()) : nullptr) {}

TargetKey TargetKey::FromPointer(const void* pointer) {
    TargetKey key;
    if (pointer != nullptr) {
        key._kind = Kind::Pointer;
        key._value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
    }
    return key;
}

// A serial of 0 with no live object gives the empty, unguarded key.
TargetKey TargetKey::FromHandle(const Engine::Object* live, std::uint64_t serial) {
    if (live != nullptr) {
        return TargetKey(live);
    }
    TargetKey key;
    if (serial != 0) {
        // Gone already: a guarded key that is dead from the start, so it matches no live tween
        // and whatever is made with it never runs.
        key._kind = Kind::SceneObject;
        key._value = serial;
        key._guarded = true;
    }
    return key;
}

} // namespace Tween

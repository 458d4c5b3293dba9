#pragma once
// What a tween belongs to, for Kill and IsTweening, and what it must not outlive.
//
// An engine object is keyed by its scene object: a GameObject, its Transform and each of
// its components all name the same key, so Kill(component) ends every tween of that
// object. A key made from an engine object also carries a weak handle to that very
// object (the component itself, for a component): once it is destroyed, the tweens that
// carry it end silently at the next step, without calling back. Any other pointer is a
// plain identity key with no liveness, made on purpose with FromPointer (so a pointer to
// an engine type that is only forward-declared cannot slip in as a plain key). Main
// thread only.
#include "platform/engine/Handle.h"

#include <cstdint>

namespace Engine {
class Object;
class Transform;
} // namespace Engine

namespace Tween {

class TargetKey {
public:
    /// No key: matches nothing.
    TargetKey() = default;
    /// The object's scene object (a component's GameObject); guarded by `object` itself.
    TargetKey(const Engine::Object* object);
    /// The transform's GameObject, guarded by it.
    TargetKey(const Engine::Transform* transform);
    /// The handle's object, as above. A stale handle gives a key that matches nothing live.
    template <class T>
    TargetKey(const Engine::Handle<T>& handle) : TargetKey(FromHandle(handle.Get(), handle.GetSerial())) {}
    /// Any other pointer: an identity key without liveness. Null gives no key.
    static TargetKey FromPointer(const void* pointer);

    bool IsEmpty() const { return _kind == Kind::None; }
    /// Same key (the liveness handle is not compared).
    bool Matches(const TargetKey& other) const { return _kind != Kind::None && _kind == other._kind && _value == other._value; }
    /// False once the guarded engine object is destroyed; always true for a plain key.
    bool IsAlive() const { return !_guarded || _guard.IsValid(); }
    /// Whether the key carries a liveness handle.
    bool IsGuarded() const { return _guarded; }

private:
    enum class Kind : std::uint8_t { None, SceneObject, Pointer };

    static TargetKey FromHandle(const Engine::Object* live, std::uint64_t serial);

    Kind _kind = Kind::None;
    std::uint64_t _value = 0; ///< the GameObject's serial, or the pointer's address
    bool _guarded = false;
    Engine::Handle<Engine::Object> _guard;
};

} // namespace Tween

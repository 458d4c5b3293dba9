#pragma once
// Weak handles to engine objects. A handle is a slot index plus one (zero is null) and
// the serial the object got when it was created. Serials are never reused within the
// process, so a handle never resolves to a later object in the same slot, nor to an
// object of a later engine context. Resolve on every use; keep handles, not pointers,
// across frames. Main thread only.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class Object;

namespace Detail {
/// The live object in `slotPlusOne` with `serial` in the current engine context, or null
/// when there is none, it was destroyed (also when only marked) or no context is current.
Object* ResolveObject(std::uint32_t slotPlusOne, std::uint64_t serial);
} // namespace Detail

template <class T>
class Handle {
public:
    constexpr Handle() = default;

    /// A handle to `object` (null gives the null handle). `T` must derive from Object.
    explicit Handle(T* object) {
        if (object != nullptr) {
            _slotPlusOne = object->GetSlot() + 1;
            _serial = object->GetSerial();
        }
    }

    /// Widening conversion, e.g. Handle<MyComponent> to Handle<Component>.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _slotPlusOne(other.GetSlotPlusOne()), _serial(other.GetSerial()) {}

    /// The object, or null once it is destroyed (marked by Destroy) or its context is gone.
    T* Get() const {
        if (_slotPlusOne == 0) {
            return nullptr;
        }
        return static_cast<T*>(Detail::ResolveObject(_slotPlusOne, _serial));
    }

    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    /// Only for a handle known to be valid; check IsValid() first.
    T* operator->() const { return Get(); }

    /// Handles compare by identity, so a stale handle still equals another to the same object.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return _slotPlusOne == other.GetSlotPlusOne() && _serial == other.GetSerial();
    }

    bool IsNull() const { return _slotPlusOne == 0; }
    void Reset() { *this = Handle(); }

    std::uint32_t GetSlotPlusOne() const { return _slotPlusOne; }
    std::uint64_t GetSerial() const { return _serial; }

private:
    std::uint32_t _slotPlusOne = 0;
    std::uint64_t _serial = 0;
};

/// A handle to `object`, typed as the pointer's static type.
template <class T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

/// A callback for an event that may outlive `object`: it calls `method` while the object
/// lives and does nothing once it is destroyed.
template <class T, class U>
    requires std::is_base_of_v<U, T>
std::function<void()> CallWhileAlive(T* object, void (U::*method)()) {
    return [handle = Handle<T>(object), method] {
        if (T* live = handle.Get()) {
            (live->*method)();
        }
    };
}

/// The same for a method with parameters: `args` are copied now, and each call passes the
/// copies while the object lives.
template <class T, class U, class... Params, class... Args>
    requires std::is_base_of_v<U, T> && (sizeof...(Params) > 0) &&
             std::is_invocable_v<void (U::*)(Params...), T*, const std::decay_t<Args>&...>
std::function<void()> CallWhileAlive(T* object, void (U::*method)(Params...), Args&&... args) {
    return [handle = Handle<T>(object), method, ... bound = std::forward<Args>(args)] {
        if (T* live = handle.Get()) {
            (live->*method)(bound...);
        }
    };
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>()(h.GetSerial());
    }
};

#pragma once
// The base of everything the scene owns (GameObject and Component): a slot in the
// engine context's object table, a serial that is unique within the process, a name and
// the destroyed mark. Objects are created and freed only by the engine context.
#include "platform/engine/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class EngineContext;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The name of the object; a component answers its GameObject's name.
    virtual const std::string& GetName() const = 0;

    /// True from Destroy() on (the object is still in memory until the end-of-frame flush,
    /// but handles to it no longer resolve).
    bool IsDestroyed() const { return _destroyed; }

    /// Slot in the object table; reused after the object is freed.
    std::uint32_t GetSlot() const { return _slot; }
    /// Unique within the process; never reused.
    std::uint64_t GetSerial() const { return _serial; }
    /// Same as the serial; stable id for logs and tables.
    std::uint64_t GetInstanceId() const { return _serial; }

protected:
    Object() = default;

private:
    friend class EngineContext;
    friend class ObjectTable;
    friend class SceneGraph;
    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
    bool _destroyed = false;
};

/// Readable type name of `info`, namespaces included with "::" (e.g. "Plinth::ThreadManager").
std::string GetTypeName(const std::type_info& info);
template <class T>
std::string GetTypeName() {
    return GetTypeName(typeid(T));
}
/// The name without its namespaces (e.g. "ThreadManager").
std::string GetSimpleTypeName(const std::type_info& info);
template <class T>
std::string GetSimpleTypeName() {
    return GetSimpleTypeName(typeid(T));
}

} // namespace Engine

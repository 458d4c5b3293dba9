#pragma once
// One registered implementation per service interface, in a typed static slot. The
// start-up routine registers the native services; the static facades derive from this so
// their calls reach the registered object. Main thread only.
#include <memory>

namespace Plinth {

template <class T>
class ServiceLocator {
public:
    /// The registered implementation, or null before registration. The slot owns it; the
    /// pointer stays valid until the next SetInstance.
    static T* Instance() { return _instance.get(); }
    /// Registers `instance`; a later call replaces (and releases) the earlier one, null
    /// clears the slot.
    static void SetInstance(std::shared_ptr<T> instance) { _instance = std::move(instance); }

private:
    static inline std::shared_ptr<T> _instance;
};

} // namespace Plinth

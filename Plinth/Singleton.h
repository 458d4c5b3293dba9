#pragma once
// A plain object created on first use and kept for the whole run. T needs a parameterless
// constructor reachable from Singleton<T> (public, or befriend Singleton<T>).
namespace Plinth {

template <class T>
class Singleton {
public:
    /// Never null. The first call creates the instance; C++ makes that first call safe
    /// from any thread, though the framework makes it on the main thread.
    static T& Instance() {
        // Deliberately never deleted: the instance must stay usable by anything that runs
        // during static destruction at exit.
        static T* const instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
};

} // namespace Plinth

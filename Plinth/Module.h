#pragma once
// The base of every framework module: one engine component per module class, reached
// through the static Instance(), carrying a ModuleStatus that the start-up routine and the
// rest of the system read before using the service. `T` is the module class itself, so
// each module class has its own slot. Main thread only.
#include <stdexcept>
#include <string>

#include "Plinth/ModuleStatus.h"
#include "Plinth/TypeName.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Plinth {

template <class T>
class Module : public Engine::Component, public IModuleStatus, public IModuleStatusSetter {
public:
    /// The one instance, or null before CreateInstance and once its object was destroyed
    /// (the slot is a weak handle). A pointer for this frame only; call again next frame.
    static T* Instance() { return _instance.Get(); }

    /// Creates the module on the first call: an object "Plinth - <class name>" kept across
    /// scene loads, carrying a T. Later calls return the live instance. Null (logged by the
    /// engine) when no engine context is current.
    static T* CreateInstance() {
        if (T* existing = _instance.Get()) {
            return existing;
        }
        Engine::GameObject* object = Engine::GameObject::Create("Plinth - " + SimpleTypeName<T>());
        if (object == nullptr) {
            return nullptr;
        }
        T* created = object->template AddComponent<T>();
        if (created == nullptr) {
            return nullptr;
        }
        _instance = Engine::Handle<T>(created);
        if (Engine::Application::IsPlaying()) {
            Engine::DontDestroyOnLoad(object);
        }
        static_cast<Module*>(created)->OnInstanceCreated();
        return created;
    }

    ModuleStatus GetStatus() const override { return _status; }

    /// False: the start-up routine sets the final status. Modules that move themselves to
    /// their final status answer true.
    bool UseInternalStatus() const override { return false; }

    /// Sets the status, unless the module keeps its own: then throws std::logic_error
    /// "Cannot do SetStatusFromOutside. Module <class name> uses UseInternal Status".
    void SetStatusFromOutside(ModuleStatus status) override {
        if (UseInternalStatus()) {
            throw std::logic_error("Cannot do SetStatusFromOutside. Module " + SimpleTypeName<T>() +
                                   " uses UseInternal Status");
        }
        _status = status;
    }

    /// Status is WaitingInitialization.
    bool CanStartInitializeProcess() const { return _status == ModuleStatus::WaitingInitialization; }
    /// Status is Ready or Warning.
    bool IsReady() const { return _status == ModuleStatus::Ready || _status == ModuleStatus::Warning; }
    /// Status is neither WaitingInitialization nor Initializing.
    bool IsInitializationFinished() const {
        return _status != ModuleStatus::WaitingInitialization && _status != ModuleStatus::Initializing;
    }

protected:
    Module() = default;

    /// Runs once, right after CreateInstance made the instance.
    virtual void OnInstanceCreated() {}

    void SetStatus(ModuleStatus status) { _status = status; }

    /// For a module that makes its own instance rather than through CreateInstance.
    static void SetInstance(T* instance) { _instance = Engine::Handle<T>(instance); }

private:
    static inline Engine::Handle<T> _instance;
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
};

} // namespace Plinth

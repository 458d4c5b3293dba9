#pragma once
// The singleton base of components that live for the whole run: Instance() finds one in
// the scene or creates an object named after T's full type name ("Plinth.ThreadManager"),
// kept across scene loads. Once the application has started quitting, Instance() no
// longer finds or creates one. Derived classes put their set-up in OnAwake, which runs
// each time Instance() had to find or create the instance (not when the engine wakes the
// component), and their teardown in OnDestruction. Main thread only.
#include "Plinth/TypeName.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Plinth {

template <class T>
class PersistentSingletonComponent : public Engine::Component {
public:
    /// Finds or creates the instance; null only while quitting once it is gone (or with no
    /// engine context). A pointer for this frame only.
    static T* Instance() {
        if (T* stored = _instance.Get()) {
            return stored;
        }
        if (IsApplicationQuitting()) {
            return nullptr;
        }
        T* found = Engine::FindObjectOfType<T>();
        if (found == nullptr) {
            Engine::GameObject* object = Engine::GameObject::Create(FullTypeName<T>());
            if (object == nullptr) {
                return nullptr;
            }
            found = object->template AddComponent<T>();
            if (found == nullptr) {
                return nullptr;
            }
        }
        _instance = Engine::Handle<T>(found);
        if (Engine::Application::IsPlaying()) {
            Engine::DontDestroyOnLoad(found->GetGameObject());
        }
        static_cast<PersistentSingletonComponent*>(found)->OnAwake();
        return _instance.Get();
    }

    /// The stored instance, without finding or creating one.
    static T* UnsafeInstance() { return _instance.Get(); }

    /// Makes sure the instance exists.
    static void Create() { (void)Instance(); }

protected:
    PersistentSingletonComponent() = default;

    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    void Awake() override {
        if (T* stored = _instance.Get(); stored != nullptr && stored != static_cast<T*>(this)) {
            Engine::Destroy(GetGameObject());
        }
        _quitting = Engine::Application::OnQuitting.Subscribe([] { _isApplicationQuitting = true; });
    }

    void OnDestroy() override {
        _quitting.Reset();
        // The stored handle no longer resolves once Destroy marked us, so compare identity.
        if (!(_instance == Engine::Handle<T>(static_cast<T*>(this)))) {
            return;
        }
        try {
            OnDestruction();
        } catch (...) {
            _instance.Reset();
            throw;
        }
        _instance.Reset();
    }

private:
    // The flag outlives one run's Application state in a process that runs several (tests):
    // it counts only while the application still reports the quit it was set for.
    static bool IsApplicationQuitting() {
        if (_isApplicationQuitting && !Engine::Application::IsQuitRequested()) {
            _isApplicationQuitting = false;
        }
        return _isApplicationQuitting;
    }

    static inline Engine::Handle<T> _instance;
    static inline bool _isApplicationQuitting = false;
    Engine::Subscription _quitting;
};

} // namespace Plinth

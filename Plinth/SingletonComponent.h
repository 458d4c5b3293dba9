#pragma once
// The singleton base of scene components: the first component of T to wake becomes the
// instance; any later one destroys its own object. Derived classes put their wake-up and
// teardown work in OnAwake / OnDestruction rather than Awake / OnDestroy. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scheduler.h"

namespace Plinth {

template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// The registered component, or null before one woke and after it was destroyed.
    /// A pointer for this frame only.
    static T* Instance() { return _instance.Get(); }

    /// Keep the object across scene loads (it is moved to the scene root when it wakes).
    /// Read when the component wakes: pass it to the constructor, or set it on an inactive
    /// object before activating it.
    bool GetDontDestroyOnSceneLoad() const { return _dontDestroyOnSceneLoad; }
    void SetDontDestroyOnSceneLoad(bool keep) { _dontDestroyOnSceneLoad = keep; }

protected:
    explicit SingletonComponent(bool dontDestroyOnSceneLoad = false)
        : _dontDestroyOnSceneLoad(dontDestroyOnSceneLoad) {}

    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    void Awake() override {
        if (!_instance.IsNull() && _instance.Get() != nullptr) {
            Engine::Destroy(GetGameObject());
            return;
        }
        _instance = Engine::Handle<T>(static_cast<T*>(this));
        if (_dontDestroyOnSceneLoad) {
            KeepAcrossSceneLoads();
        }
        OnAwake();
    }

    void OnDestroy() override {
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
    void KeepAcrossSceneLoads() {
        Engine::GameObject* object = GetGameObject();
        if (object->GetParent() != nullptr) {
            object->SetParent(nullptr);
        }
        if (object->GetParent() == nullptr) {
            Engine::DontDestroyOnLoad(object);
            return;
        }
        // The engine defers hierarchy changes while it walks the scene (an activation), so
        // the move to the root lands after this wake-up: mark the object once it has.
        Engine::CallLater(this, 0.0f, [this] {
            if (GetGameObject()->GetParent() == nullptr) {
                Engine::DontDestroyOnLoad(GetGameObject());
            }
        }, true);
    }

    static inline Engine::Handle<T> _instance;
    bool _dontDestroyOnSceneLoad = false;
};

} // namespace Plinth

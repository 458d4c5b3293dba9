#pragma once
// The base of every behaviour attached to a GameObject. The engine calls the virtual
// hooks below in a fixed order, on the main thread:
//
//   Awake        once, when the component first belongs to an active hierarchy (at once in
//                AddComponent when the object is active, else when it is first activated).
//   OnEnable     each time it becomes enabled and active in the hierarchy (after Awake).
//   Start        once, at the start of the first frame in which it is enabled and active,
//                before its first Update. A component added during Update starts next frame.
//   Update       every frame while enabled and active, after input and Start.
//   LateUpdate   every frame after Update, delayed calls and routines.
//   OnDisable    each time it stops being enabled and active (also before OnDestroy).
//   OnDestroy    once, in the end-of-frame flush after Destroy, only if Awake ran.
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit: to every awake component
//                that is not destroyed, when the application reports them.
//   OnTransformChildrenChanged: to every awake component of an object that is not
//                destroyed, when a child joins it (Create under it, SetParent) or leaves it
//                (SetParent, or the end-of-frame flush that frees a destroyed child). A
//                reparenting queued during a walk is heard when it is applied.
//
// Activation runs parent-first (an object's components, then its children, in order);
// deactivation and destruction run children-first. Components may be added, objects
// created and Destroy() called from any hook; reparenting during an activation or
// destruction walk is queued until the walk ends.
//
// Components are created only by GameObject::AddComponent and owned by the engine
// context; handles to one go stale at Destroy() of it or of its object, and when the
// context ends.
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class SceneGraph;

class Component : public Object {
public:
    ~Component() override;

    /// The object this component is attached to; never null while the component exists.
    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    /// The object's name.
    const std::string& GetName() const override;

    bool IsEnabled() const { return _enabled; }
    /// Enables or disables the per-frame calls; OnEnable/OnDisable follow when the
    /// object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    Handle<Component> GetHandle() const { return Handle<Component>(const_cast<Component*>(this)); }

    /// Starts `routine` owned by this component and runs its first step at once. Refused
    /// (logged, null handle) when the object is inactive or destroyed. The routine ends
    /// when it returns, throws (logged), is stopped, or this component is destroyed or its
    /// object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this component; a finished or foreign handle does nothing.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    /// Only through GameObject::AddComponent, which sets the owner before the constructor
    /// runs, so a derived constructor may already use GetGameObject().
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class SceneGraph;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableSent = false;  ///< OnEnable delivered without a matching OnDisable yet
    bool _started = false;
    bool _startQueued = false;
    bool _finalized = false;   ///< OnDisable/OnDestroy of its destruction sent
    std::size_t _listIndex = 0; ///< position in the scene's component list
};

} // namespace Engine
